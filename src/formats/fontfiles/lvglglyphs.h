#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "font/codepage.h"
#include "font/fontmodel.h"
#include "font/result.h"

namespace bitquill {

// What the two LVGL font formats (the C font and the binary font) share: the
// glyphs as LVGL places them, the character maps, and the glyph bitmaps.

inline constexpr char kLvglCompressDepth[] = "LVGL compresses glyphs of 2 or 4 bits per pixel.";

// One glyph: its box is the smallest that holds every pixel above level 0.
struct LvglGlyph {
  char32_t codePoint = 0;
  int slot = 0;     // its code in the font
  int advance = 0;  // pixels the cursor moves
  int boxWidth = 0;
  int boxHeight = 0;
  int xOffset = 0;                   // the box's left edge from the origin
  int yOffset = 0;                   // the box's bottom edge above the baseline
  std::vector<std::uint8_t> levels;  // the box's pixels, rows top down
};

// A character map: code points rangeStart.. to glyph ids firstId... Without
// offsets every code point of the range has a glyph, in order ("format 0
// tiny"); with them only rangeStart + offset has, the n-th offset glyph
// firstId + n ("sparse tiny").
struct LvglCharMap {
  char32_t rangeStart = 0;
  int rangeLength = 0;
  int firstId = 0;
  std::vector<std::uint16_t> offsets;
};

struct LvglGlyphSet {
  int bitsPerPixel = 1;
  int lineHeight = 0;  // the font's line height (the cell height unless set)
  int ascent = 0;      // rows above the baseline
  // Glyph id n (from 1; LVGL keeps 0 for "no glyph") is glyphs[n - 1], in
  // the order of their code points.
  std::vector<LvglGlyph> glyphs;
  std::vector<LvglCharMap> maps;
  int leftOut = 0;     // slots of the range without a character of their own
  std::string notice;  // the font file's family and copyright, as a comment line
};

// The glyphs of slots first..last that have a Unicode character under
// `codePage` (without one: the slot's number), at a depth of 1, 2, 4 or 8.
Result<LvglGlyphSet> CollectLvglGlyphs(const FontModel& font, int first, int last,
                                       const std::optional<FontCodePage>& codePage,
                                       int bitsPerPixel);

// Bits appended most significant first.
class BitSink {
 public:
  void Put(std::uint32_t value, int bits);
  // Fills the last byte with zero bits.
  void Align();
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::size_t BitCount() const { return bytes_.size() * 8 - free_; }

 private:
  std::vector<std::uint8_t> bytes_;
  int free_ = 0;  // unused low bits of the last byte
};

// A glyph's bitmap as LVGL decodes it: its levels at the set's depth, row
// after row without padding, or compressed (each row XORed with the one
// above, then run-length coded as LVGL's decoder reads it).
void AppendLvglBitmap(const LvglGlyph& glyph, int bitsPerPixel, bool compress, BitSink& out);

// "N characters have no Unicode character in code page C and were left out."
std::string LvglLeftOutMessage(int count);

}  // namespace bitquill
