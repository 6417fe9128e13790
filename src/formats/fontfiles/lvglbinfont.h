#pragma once

#include <cstdint>
#include <vector>

#include "font/result.h"
#include "formats/fontfiles/lvglglyphs.h"

namespace bitquill {

// Writes glyphs as the binary font LVGL loads at run time: the tables
// "head" (48 bytes), "cmap", "loca" and "glyf", little-endian, no kerning.
// Each glyph's record is its advance, box offsets and box size in as few bits
// as the font needs, then its bitmap's bits, padded to a whole byte; glyph
// id 0 is an empty record. Compression is refused at other depths than 2 and 4.
Result<std::vector<std::uint8_t>> WriteLvglBinaryFont(const LvglGlyphSet& set, bool compress);

}  // namespace bitquill
