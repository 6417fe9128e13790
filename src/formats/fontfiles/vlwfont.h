#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "font/result.h"
#include "formats/fontfiles/inkglyphs.h"

namespace bitquill {

// Writes glyphs at 8 bits a pixel as the smooth font TFT_eSPI loads
// (loadFont): big-endian 32-bit numbers, the header (glyph count, version
// 11, size, 0, ascent, descent), seven numbers a glyph (code point, box
// height, width, advance, box top above the baseline, left offset, 0), every
// glyph's alpha bytes in the same order, then the font's name and its
// PostScript name (each a 2-byte length and the bytes) and a smoothing byte
// 1. TFT_eSPI keeps code points in 16 bits: a font with characters past
// U+FFFF is refused, naming them. `descent` is the rows below the baseline.
Result<std::vector<std::uint8_t>> WriteSmoothFont(const InkGlyphSet& glyphs, int descent,
                                                  const std::string& name);

// The same bytes as a C array named `symbol`, for loadFont(symbol).
std::string WriteSmoothFontHeader(const std::vector<std::uint8_t>& bytes, const std::string& symbol,
                                  const std::string& notice);

}  // namespace bitquill
