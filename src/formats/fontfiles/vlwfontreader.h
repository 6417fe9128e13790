#pragma once

#include <cstdint>
#include <span>

#include "font/result.h"
#include "formats/fontfiles/bitmapfont.h"

namespace bitquill {

// Reads a TFT_eSPI smooth font, its .vlw bytes or the same bytes as a C
// array (`const uint8_t NAME[] PROGMEM = {...}`, as TFT_eSPI's tools write
// them for loadFont), as TFT_eSPI reads it: big-endian; the glyph count, the
// version, the size, ascent and descent; each glyph's code point (16 bits),
// height, width, advance (8 bits), box top above the baseline (16 bits) and
// left offset (8 bits, signed); then each glyph's alpha bytes, kept as 8-bit
// grey levels; the font's name after them, read if it is there. The line
// height is ascent + descent. Refused with what is wrong before anything is
// kept.
Result<BitmapFont> ParseSmoothFont(std::span<const std::uint8_t> bytes);

// Whether the bytes, or a C source's first byte array, start as a smooth
// font does.
bool LooksLikeSmoothFont(std::span<const std::uint8_t> bytes);

}  // namespace bitquill
