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

// A bitmap font as BDF, PCF and PSF files hold it, before it reaches the
// 256 slots: glyphs placed by their own boxes against a baseline.
struct BitmapGlyph {
  std::int64_t code = 0;  // its encoding: a byte, or a Unicode code point
  int advance = 0;        // pixels the cursor moves
  int width = 0;          // the bitmap's box
  int height = 0;
  int xOffset = 0;                 // of the box's left edge from the origin
  int yOffset = 0;                 // of the box's bottom edge from the baseline, up
  std::vector<std::uint8_t> rows;  // rows top down, (width + 7) / 8 bytes each, MSB first
};

struct BitmapFont {
  std::string familyName;
  bool unicode = false;  // codes are Unicode code points (else bytes of an 8-bit charset)
  int cellLeft = 0;      // the cell's left edge from the origin
  int cellWidth = 0;
  int cellHeight = 0;
  int ascent = 0;  // rows of the cell above the baseline
  std::vector<BitmapGlyph> glyphs;
};

inline constexpr char kFontTooLarge[] = "The font is larger than 128 x 128 pixels.";
// Limits on what a reader accepts before it allocates.
inline constexpr std::size_t kMaxBitmapGlyphs = 1 << 21;
inline constexpr int kMaxGlyphSide = 4096;

// ASCII text compared without case, as font properties name charsets ("ISO10646").
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Checks the cell against 1..128 each way (the font's own message).
Status CheckBitmapCell(const BitmapFont& font);

// A font file's name as text: its bytes as UTF-8 when they are valid UTF-8,
// else as ISO-8859-1.
std::u16string FontNameOf(std::string_view bytes);

// How many glyphs found no slot: a Unicode glyph whose character the code
// page does not hold.
struct BitmapFontOutcome {
  int unplaced = 0;
};

// Makes `font` a new font holding the bitmap font: each glyph in the slot of
// its code (8-bit fonts) or of its character in `slots` (Unicode fonts),
// placed by its box against the baseline, cut to the cell; ink foreColor,
// the rest backColor; widths the advances (clamped to the cell), variable
// pitch when they differ; the range the filled slots; `reservedInt` the
// ascent; the name the family name.
BitmapFontOutcome ApplyBitmapFont(const BitmapFont& bitmap, const SlotCharacters& slots,
                                  FontModel& font);

// The rows above the baseline that writers use: `reservedInt` when it lies
// in 1..cellHeight, else the lowest ink row of 'H' plus 1, else the cell height.
int BaselineOf(const FontModel& font);

}  // namespace bitquill
