// Fuzz target for the BDF font reader and its import.

#include "fontfilefuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bitquill::fuzz::FuzzFontFile(bitquill::FontFileKind::kBdf, data, size);
  return 0;
}
