#pragma once

#include <cstdint>
#include <span>

#include "font/result.h"
#include "formats/fontfiles/bitmapfont.h"

namespace bitquill {

// Reads an LVGL binary font (lv_font_conv's --format bin, and Bitquill's) as
// LVGL's loader reads it: the tables head, cmap, loca and glyf, each glyph's
// bit fields and its bitmap after them, plain or compressed; kerning (the
// kern table) counted, not kept. The line height is ascent - descent, the
// baseline -descent. Refused with what is wrong before anything is kept.
Result<BitmapFont> ParseLvglBinaryFont(std::span<const std::uint8_t> bytes);

// Whether the bytes start as an LVGL binary font does (a "head" table's label).
bool LooksLikeLvglBinaryFont(std::span<const std::uint8_t> bytes);

}  // namespace bitquill
