// Fuzz target for the RGB matrix reader, fed through the import text loader.

#include "formats/presets/rgbmatrix.h"
#include "importfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bitquill;
  const Result<RgbMatrixImport> parsed = ParseRgbMatrix(fuzz::ImportTextOf(data, size));
  fuzz::CheckRefusal(parsed);
  if (parsed.ok()) {
    FontModel font = fuzz::NewFont();
    ApplyRgbMatrix(parsed.value(), font);
    fuzz::CheckInvariants(font);
  }
  return 0;
}
