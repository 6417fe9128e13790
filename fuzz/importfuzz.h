#pragma once

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "font/fontmodel.h"
#include "font/result.h"
#include "formats/presets/importtext.h"

namespace bitquill::fuzz {

// The import text the window would hold after loading these bytes from a file.
inline std::u16string ImportTextOf(const std::uint8_t* data, std::size_t size) {
  return LoadImportText(std::span<const std::uint8_t>(data, size));
}

// A refusal must carry a message.
template <class T>
void CheckRefusal(const Result<T>& result) {
  if (!result.ok() && result.message().empty()) {
    std::abort();
  }
}

// Every glyph must keep the cell size after an import.
inline void CheckInvariants(const FontModel& font) {
  for (const GlyphImage& glyph : font.glyphs) {
    if (glyph.Width() != font.cellWidth || glyph.Height() != font.cellHeight) {
      std::abort();
    }
  }
}

inline FontModel NewFont() {
  FontModel font;
  font.InitBlankFont(8, 16);
  return font;
}

}  // namespace bitquill::fuzz
