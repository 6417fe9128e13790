#pragma once

#include <QRect>

#include "font/glyphimage.h"

namespace bitquill {

// The character editor's drawing tools and the selection's operations, on
// a glyph's pixels. Pixels that would land outside the glyph are dropped.

enum class DrawTool { kPencil, kLine, kRectangle, kFilledRectangle, kFill, kSelect };

// The pixels of a straight line from (x0, y0) to (x1, y1), both ends included.
void DrawLine(GlyphImage& glyph, QPoint from, QPoint to, Color color);

// The rectangle with corners `from` and `to` (in either order): its outline, or filled.
void DrawRectangle(GlyphImage& glyph, QPoint from, QPoint to, Color color, bool filled);

// Paints `color` over the 4-connected area around `at`: the background
// pixels there when `at` is background, else the pixels that are not.
void FloodFill(GlyphImage& glyph, QPoint at, Color color, Color paper);

// The pixels of `area` (within the glyph) as a glyph of their own.
GlyphImage CopyArea(const GlyphImage& glyph, const QRect& area);

// Puts `pixels` with its top-left corner at `at`.
void PasteArea(GlyphImage& glyph, const GlyphImage& pixels, QPoint at);

// Moves the pixels of `area` by `offset`, leaving the background behind.
// The area moved, within the glyph.
QRect MoveArea(GlyphImage& glyph, const QRect& area, QPoint offset, Color paper);

}  // namespace bitquill
