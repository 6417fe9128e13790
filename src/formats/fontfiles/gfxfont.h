#pragma once

#include <string>
#include <string_view>

#include "font/fontmodel.h"
#include "font/result.h"

namespace bitquill {

inline constexpr char kGfxTooLarge[] = "The font is too large for an Adafruit GFX header.";

// Writes characters first..last of `font` as an Adafruit GFX font header: the
// bitmap, glyph and font arrays (PROGMEM) for the library's own GFXglyph and
// GFXfont, named `symbol`. Each glyph's bitmap is its ink box, rows packed
// without padding, most significant bit first, from a byte boundary. Placed
// as Adafruit's own converter places them: xOffset from the cursor, yOffset
// 1 - (rows of the box above the baseline), so a glyph's lowest row above the
// baseline lands on the cursor's row; xAdvance the width; yAdvance the cell
// height. A blank glyph has no bitmap (and yOffset 1, as fontconvert's). Refused when a glyph's
// bitmap offset passes 65,535 (its field's 16 bits). `bitmapBytes`, when given, receives the bitmap
// array's size.
Result<std::string> WriteGfxHeader(const FontModel& font, int first, int last,
                                   std::string_view symbol, std::size_t* bitmapBytes = nullptr);

// avr-gcc refuses an object of 32,768 bytes or more: what to say of an array
// that size or larger, else nothing.
std::string AvrArrayNote(std::size_t bytes);

}  // namespace bitquill
