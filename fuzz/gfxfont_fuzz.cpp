// Fuzz target for the Adafruit GFX header reader (and the C source reader
// under it) and its import.

#include "fontfilefuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bitquill::fuzz::FuzzFontFile(bitquill::FontFileKind::kGfx, data, size);
  return 0;
}
