// Fuzz target for the u8g2 font reader (the C array and the raw bytes) and
// its import.

#include "fontfilefuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bitquill::fuzz::FuzzFontFile(bitquill::FontFileKind::kU8g2, data, size);
  return 0;
}
