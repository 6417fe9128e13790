// Fuzz target for the TFT_eSPI smooth font reader (the .vlw bytes and the C
// array) and its import.

#include "fontfilefuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bitquill::fuzz::FuzzFontFile(bitquill::FontFileKind::kSmooth, data, size);
  return 0;
}
