#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "font/result.h"
#include "formats/fontfiles/inkglyphs.h"

namespace bitquill {

// Writes 1-bit glyphs as the font u8g2 draws (drawUTF8): the 23-byte header
// (glyph count modulo 256, box mode 0, the run-length bit widths that make
// the font smallest, the bit widths of the box fields, the font's box, the
// ascent of 'A' or '1', the descents of 'g' and '(' with its ascent, the
// offsets of 'A', 'a' and the table of glyphs above 255), then each glyph's
// record: its code (one byte; two, big-endian, above 255), the record's
// length, and least significant bit first its box width and height, left
// offset, bottom above the baseline and advance (the signed ones offset by
// half their range), then its pixels as runs of background and ink over
// the box's rows, a repeated pair as one bit, and a final 0 bit. The glyphs
// up to 255 end with a record of length 0; those above follow a lookup
// table of blocks of 101 glyphs and end with code 0. Refused: characters past
// U+FFFF, and glyphs whose record passes 254 bytes (u8g2's limit), named.
Result<std::vector<std::uint8_t>> WriteU8g2Font(const InkGlyphSet& glyphs);

// The font's bytes as the C array u8g2's converter writes: a string literal
// of 32 bytes a line, printable characters as themselves and every other
// byte, digit, quote, backslash and '?' as a 3-digit octal escape; its
// closing NUL is the font's last byte when that is 0. `section` is
// U8G2_FONT_SECTION or U8X8_FONT_SECTION; a font past 32,760 bytes sits
// inside #ifdef U8G2_USE_LARGE_FONTS, as u8g2's own large fonts do.
std::string WriteU8g2CArray(const std::vector<std::uint8_t>& bytes, const std::string& symbol,
                            std::string_view section, const std::string& comment);

}  // namespace bitquill
