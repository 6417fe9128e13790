// Fuzz target for the LVGL binary font reader and its import.

#include "fontfilefuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bitquill::fuzz::FuzzFontFile(bitquill::FontFileKind::kLvglBinary, data, size);
  return 0;
}
