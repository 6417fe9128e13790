// Fuzz target for the font sheet image reader.

#include <cstdlib>
#include <span>

#include "image/sheetimage.h"
#include "importfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bitquill;
  Result<SheetImport> sheet = ReadSheetImage(std::span<const std::uint8_t>(data, size));
  fuzz::CheckRefusal(sheet);
  if (sheet.ok()) {
    FontModel font = fuzz::NewFont();
    // The sheet's value is handed over by std::move, which is why the result above is not const;
    // nothing may read the sheet after this.
    ApplySheetImage(std::move(sheet.value()), font);
    fuzz::CheckInvariants(font);
  }
  return 0;
}
