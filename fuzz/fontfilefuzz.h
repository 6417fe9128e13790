#pragma once

#include <cstdint>
#include <span>

#include "formats/fontfiledoor.h"
#include "importfuzz.h"

namespace bitquill::fuzz {

// One bitmap font file reader (gzip-compressed input included) and its
// import through the Propeller code page, which every Unicode font meets:
// an import keeps every glyph at the cell size, a refused one changes nothing.
inline void FuzzFontFile(FontFileKind kind, const std::uint8_t* data, std::size_t size) {
  const Result<BitmapFont> bitmap =
      ParseFontFile(kind, std::span<const std::uint8_t>(data, size), "fuzz");
  CheckRefusal(bitmap);
  if (bitmap.ok()) {
    FontModel font = NewFont();
    const FontModel before = font;
    const Result<BitmapFontOutcome> outcome =
        ImportFontFile(bitmap.value(), FontCodePage{FontCodePage::Kind::kParallax, 0}, font);
    CheckRefusal(outcome);
    if (outcome.ok()) {
      CheckInvariants(font);
    } else if (!(font == before)) {
      std::abort();  // a refused import changes nothing
    }
  }
}

}  // namespace bitquill::fuzz
