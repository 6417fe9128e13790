// Fuzz target for the LVGL C font reader (its character maps, its plain and
// run-length coded bitmaps) and its import.

#include "fontfilefuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bitquill::fuzz::FuzzFontFile(bitquill::FontFileKind::kLvgl, data, size);
  return 0;
}
