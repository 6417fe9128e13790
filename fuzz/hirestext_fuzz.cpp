// Fuzz target for the hi-res text reader, fed through the import text loader.

#include "formats/presets/hirestext.h"
#include "importfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bitquill;
  const Result<HiResLongs> parsed = ParseHiResText(fuzz::ImportTextOf(data, size));
  fuzz::CheckRefusal(parsed);
  if (parsed.ok()) {
    FontModel font = fuzz::NewFont();
    ApplyHiResText(parsed.value(), font);
    fuzz::CheckInvariants(font);
  }
  return 0;
}
