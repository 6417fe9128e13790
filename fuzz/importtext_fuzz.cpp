// Fuzz target for turning a loaded file into the import text.

#include <cstdlib>

#include "importfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::u16string text = bitquill::fuzz::ImportTextOf(data, size);
  // 8-bit text never shrinks; UTF-16 text is half the bytes.
  const bool utf16 = size >= 2 && data[0] == 0xFF && data[1] == 0xFE;
  if (utf16 ? text.size() != size / 2 : text.size() < size) {
    std::abort();
  }
  return 0;
}
