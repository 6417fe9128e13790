#include "process/heaptuning.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace bitquill {
namespace {

// Above the largest buffer the program makes (a 16.8 MB document plus slack).
constexpr int kLargeBlock = 64 * 1024 * 1024;
constexpr std::uintptr_t kHugePage = 2 * 1024 * 1024;
}  // namespace

// Kept for its measured gain (heaptuning.h): a 128 x 128 export 48.6 ms
// with it, 84.3 ms without.
void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
  // Grow the heap in large steps and let the kernel back it with huge pages
  // where it can: a font's buffers then cost a few dozen page faults instead
  // of thousands.
  mallopt(M_TOP_PAD, kLargeBlock);
  // A block larger than the heap's free top makes the heap grow now, by the pad.
  void* probe = std::malloc(kHugePage);
  const auto begin = (reinterpret_cast<std::uintptr_t>(probe) + kHugePage - 1) & ~(kHugePage - 1);
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0)) & ~(kHugePage - 1);
  if (end > begin) {
    madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
  }
  std::free(probe);
#endif
}

}  // namespace bitquill
