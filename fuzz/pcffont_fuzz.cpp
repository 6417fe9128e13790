// Fuzz target for the PCF font reader and its import.

#include "fontfilefuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bitquill::fuzz::FuzzFontFile(bitquill::FontFileKind::kPcf, data, size);
  return 0;
}
