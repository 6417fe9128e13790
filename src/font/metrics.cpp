/*
 * Packs and reads the font's pen metrics and measures its glyphs. OriginColumnOf and KeptAscentOf
 * test the packed bits against the current cell, and the baseline, advance and guide rows build on
 * their answers. The same bits can therefore read differently once the cell size changes.
 */
#include "font/metrics.h"

#include <algorithm>
#include <iterator>

namespace bitquill {

std::int32_t PackedMetrics(int ascent, int originColumn) {
  // Ascent 10 with origin 2 packs to 0x0102000A. Values too large for their bits are cut, not
  // clamped.
  return static_cast<std::int32_t>((ascent & 0xFFFF) | (originColumn & 0xFF) << 16 | kAscentKnown);
}

int OriginColumnOf(const FontModel& font) {
  const int column = (font.reservedInt >> 16) & 0xFF;
  return std::min(column, std::max(0, font.cellWidth - 1));
}

int KeptAscentOf(const FontModel& font) {
  const int ascent = font.reservedInt & 0xFFFF;
  const bool known = (font.reservedInt & kAscentKnown) != 0;
  // Older files say nothing of it: their 0 is "not known".
  if (known ? ascent > font.cellHeight : ascent < 1 || ascent > font.cellHeight) {
    return -1;
  }
  return ascent;
}

int BaselineOf(const FontModel& font) {
  if (const int ascent = KeptAscentOf(font); ascent >= 0) {
    return ascent;
  }
  constexpr int kH = 'H';
  // Scans upwards, so the first ink met is the lowest: ink in row 9 gives a baseline of 10.
  for (int y = font.cellHeight - 1; y >= 0; --y) {
    for (int x = 0; x < font.cellWidth; ++x) {
      if (font.IsSet(kH, x, y)) {
        return y + 1;
      }
    }
  }
  return font.cellHeight;
}

int AdvanceOf(const FontModel& font, int code) {
  if (!font.variablePitch) {
    return font.cellWidth;
  }
  const int origin = OriginColumnOf(font);
  // With origin 2, a width of 7 advances 5, and a width of 1 gives 0 rather than -1.
  return std::clamp(font.charWidth[code] - origin, 0, font.cellWidth - origin);
}

std::vector<int> GuideRows(const FontModel& font) {
  const int baseline = BaselineOf(font);
  std::vector<int> rows;
  for (const int row : {font.capHeight > 0 ? baseline - font.capHeight : -1,
                        font.xHeight > 0 ? baseline - font.xHeight : -1,
                        font.descender > 0 ? baseline + font.descender : -1}) {
    // Drops the -1 of a measure the font lacks, so a row's position in the result does not tell
    // which guide it is.
    if (row >= 0 && row <= font.cellHeight) {
      rows.push_back(row);
    }
  }
  return rows;
}

int WidthOfAdvance(int origin, int advance, int cellWidth) {
  return std::clamp(origin + advance, 0, cellWidth);
}

InkBox InkBoxOf(const FontModel& font, int code) {
  // Starts inside out, so a glyph without ink stays Empty() and the first inked row sets all four
  // sides.
  InkBox box{font.cellWidth, font.cellHeight, -1, -1};
  const GlyphImage& glyph = font.glyphs[code];
  const auto ink = [&font](Color c) { return font.IsInk(c); };
  for (int y = 0; y < font.cellHeight; ++y) {
    const Color* row = glyph.Bits() + static_cast<std::ptrdiff_t>(y) * glyph.Width();
    const Color* end = row + font.cellWidth;
    const Color* first = std::find_if(row, end, ink);
    if (first == end) {
      continue;
    }
    // base() points one past the last ink pixel, hence the minus 1 below: ink in columns 2 and 5
    // gives 6, then right 5.
    const Color* last =
        std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first + 1), ink)
            .base();
    box.left = std::min(box.left, static_cast<int>(first - row));
    box.right = std::max(box.right, static_cast<int>(last - row) - 1);
    box.top = std::min(box.top, y);
    box.bottom = y;
  }
  return box;
}

}  // namespace bitquill
