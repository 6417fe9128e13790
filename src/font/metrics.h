#pragma once

#include <vector>

#include <cstdint>

#include "font/fontmodel.h"

namespace bitquill {

// Where a glyph stands against the pen and where its ink lies: the one rule
// every font-file writer, the Preview and the transforms use.
//
// `reservedInt` holds the rows above the baseline in bits 0..15, the origin
// column in bits 16..23 (the cell column where the pen stands, right of any
// ink that overhangs to the left) and, in bit 24, that the ascent is known:
// a font whose ink lies wholly below the baseline has a known ascent of 0.
// Files that never set them read as origin 0 and ascent not known.
//
// `charWidth` is the used width from the cell's left edge, so a glyph drawn
// with its pen at origin column o and advancing a pixels stores o + a. Then:
// - fixed pitch: the advance is the cell width (cells tile), whatever the origin;
// - variable pitch: the advance is charWidth - o, never below 0;
// - the data exports keep charWidth columns from the left edge, origin included.
inline constexpr std::int32_t kAscentKnown = 1 << 24;

std::int32_t PackedMetrics(int ascent, int originColumn);
int OriginColumnOf(const FontModel& font);

// The ascent the font keeps, or -1 when it keeps none.
int KeptAscentOf(const FontModel& font);

// The rows above the baseline that writers use: the ascent kept when it lies
// in 0..cellHeight, else the lowest ink row of 'H' plus 1, else the cell height.
int BaselineOf(const FontModel& font);

// The rows of the cell whose top edges the guides run along: the capitals'
// and the lower case's tops above the baseline, and the descenders' bottom
// below it; only those the font has, within the cell.
std::vector<int> GuideRows(const FontModel& font);

// A glyph's advance from the origin (see above).
int AdvanceOf(const FontModel& font, int code);

// The charWidth that holds a pen at `origin` advancing `advance`, within the cell.
int WidthOfAdvance(int origin, int advance, int cellWidth);

// The smallest box that holds a glyph's ink, in cell pixels; empty when it has none.
struct InkBox {
  int left = 0;
  int top = 0;
  int right = -1;  // inclusive
  int bottom = -1;
  bool Empty() const { return right < left; }
};
InkBox InkBoxOf(const FontModel& font, int code);

}  // namespace bitquill
