#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "font/codepage.h"
#include "font/fontmodel.h"
#include "font/result.h"

namespace bitquill {

// The glyphs of the Unicode font files that store each glyph's ink box (LVGL,
// TFT_eSPI's smooth fonts, u8g2): every character of the font with its box
// placed against the pen, at a depth.

// One glyph: its box is the smallest that holds every pixel above level 0.
struct InkGlyph {
  char32_t codePoint = 0;
  int slot = 0;     // its code in the font
  int advance = 0;  // pixels the cursor moves
  int boxWidth = 0;
  int boxHeight = 0;
  int xOffset = 0;                   // the box's left edge from the origin
  int yOffset = 0;                   // the box's bottom edge above the baseline
  std::vector<std::uint8_t> levels;  // the box's pixels, rows top down
};

struct InkGlyphSet {
  int bitsPerPixel = 1;
  int lineHeight = 0;  // the font's line height (the cell height unless set)
  int ascent = 0;      // rows above the baseline
  // In the order of their code points.
  std::vector<InkGlyph> glyphs;
  int leftOut = 0;     // slots of the range with ink but without a character of their own
  std::string notice;  // the font file's family and copyright, as a comment line
};

// The glyphs of slots first..last that have a Unicode character under
// `codePage` (without one: the slot's number), and every later page's
// characters, at a depth of 1, 2, 4 or 8.
Result<InkGlyphSet> CollectInkGlyphs(const FontModel& font, int first, int last,
                                     const std::optional<FontCodePage>& codePage, int bitsPerPixel);

// The characters of the glyphs that `refused` says a format cannot hold.
template <class Refused>
std::vector<char32_t> CharactersWhere(const std::vector<InkGlyph>& glyphs, Refused&& refused) {
  std::vector<char32_t> characters;
  for (const InkGlyph& glyph : glyphs) {
    if (refused(glyph)) {
      characters.push_back(glyph.codePoint);
    }
  }
  return characters;
}

// What refuses the glyphs past U+FFFF for a format that keeps code points in
// 16 bits ("A u8g2 font holds characters up to U+FFFF; these are past it:
// ..."), or nothing when there are none.
std::optional<std::string> PastBasicPlane(const InkGlyphSet& set, std::string_view format);

inline constexpr char kNoGlyphsToWrite[] = "The font has no characters to write.";

}  // namespace bitquill
