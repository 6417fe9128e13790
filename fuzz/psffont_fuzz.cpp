// Fuzz target for the PSF font reader (gzip-compressed input included) and its import.

#include <span>

#include "formats/fontfiledoor.h"
#include "importfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bitquill;
  const Result<BitmapFont> bitmap =
      ParseFontFile(FontFileKind::kPsf, std::span<const std::uint8_t>(data, size), "fuzz");
  fuzz::CheckRefusal(bitmap);
  if (bitmap.ok()) {
    FontModel font;
    const Result<BitmapFontOutcome> outcome =
        ImportFontFile(bitmap.value(), FontCodePage{FontCodePage::Kind::kParallax, 0}, font);
    fuzz::CheckRefusal(outcome);
    fuzz::CheckInvariants(font);
  }
  return 0;
}
