#pragma once

#include "font/glyphimage.h"

namespace bitquill {

// Whole-glyph operations of the character editor. Pixels moved out are
// dropped and uncovered pixels take `paper`.
void ShiftLeft(GlyphImage& glyph, Color paper);
void ShiftRight(GlyphImage& glyph, Color paper);
void ShiftUp(GlyphImage& glyph, Color paper);
void ShiftDown(GlyphImage& glyph, Color paper);

// Quarter turns into the top-left square of the cell; the rest becomes `paper`.
void RotateLeft(GlyphImage& glyph, Color paper);
void RotateRight(GlyphImage& glyph, Color paper);

// Clone doubles a column (row) and drops the last; Cut removes it and clears the last.
void CloneColumn(GlyphImage& glyph, int column);
void CutColumn(GlyphImage& glyph, int column, Color paper);
void CloneRow(GlyphImage& glyph, int row);
void CutRow(GlyphImage& glyph, int row, Color paper);

}  // namespace bitquill
