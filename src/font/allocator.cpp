#include "font/allocator.h"

#include <malloc.h>

namespace bitquill {
namespace {

// Above the largest buffer the program makes (a 16.8 MB document plus slack).
constexpr int kLargeBlock = 64 * 1024 * 1024;

}  // namespace

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
#endif
}

}  // namespace bitquill
