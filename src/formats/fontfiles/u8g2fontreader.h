#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "font/result.h"
#include "formats/fontfiles/bitmapfont.h"

namespace bitquill {

// Reads a u8g2 font as u8g2 draws it: the C array u8g2's converter writes
// (`const uint8_t NAME[N] U8G2_FONT_SECTION("NAME") = "..."`; `symbol`
// chooses among several, empty: the first) or its raw bytes. The 23-byte
// header gives the bit widths; each glyph record (the glyphs up to 255 from
// offset 23, those above after the table of blocks) its box and advance in
// those widths, least significant bits first, signed fields offset by half
// their range, and its pixels as runs of background then ink over the rows,
// each pair repeated while a one-bit follows. A u8x8 tile font's source
// (`U8X8_FONT_SECTION`): codes first..last of tiles of 8 x 8, each tile's
// eight column bytes with the top row in bit 0. Refused with what is wrong
// before anything is kept.
Result<BitmapFont> ParseU8g2Font(std::span<const std::uint8_t> bytes, std::string_view symbol = {});

// Whether a C source holds a u8g2 font (or a u8x8 one).
bool LooksLikeU8g2Source(std::span<const std::uint8_t> text);

}  // namespace bitquill
