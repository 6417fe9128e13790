#pragma once

#include <string>

#include "font/fontmodel.h"
#include "font/result.h"

namespace bitquill {

inline constexpr char kGfxTooLarge[] = "The font is too large for an Adafruit GFX header.";

// Writes characters first..last of `font` as an Adafruit GFX font header: the bitmap,
// glyph and font arrays (PROGMEM) for the library's own GFXglyph and GFXfont.
// Each glyph's bitmap is its ink box, rows packed without padding, most
// significant bit first, from a byte boundary; xOffset from the cursor,
// yOffset from the baseline (negative above it); xAdvance the width; yAdvance
// the cell height. Refused when the bitmap passes 65,535 bytes.
Result<std::string> WriteGfxHeader(const FontModel& font, int first, int last);

}  // namespace bitquill
