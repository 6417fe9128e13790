/*
 * Edits a glyph in place at its given size. Shifts, clones and cuts copy whole columns or rows
 * within the same image, starting at the end where the target is read first or is to be lost, so
 * no source is overwritten before its turn. Rotations need every old pixel while writing, so they
 * build a second image and assign it at the end.
 */
#include "editor/glyphops.h"

namespace bitquill {
namespace {

void CopyColumn(GlyphImage& glyph, int from, int to) {
  for (int y = 0; y < glyph.Height(); ++y) {
    glyph.SetPixel(to, y, glyph.GetPixel(from, y));
  }
}

void CopyRow(GlyphImage& glyph, int from, int to) {
  for (int x = 0; x < glyph.Width(); ++x) {
    glyph.SetPixel(x, to, glyph.GetPixel(x, from));
  }
}

void FillColumn(GlyphImage& glyph, int column, Color paper) {
  for (int y = 0; y < glyph.Height(); ++y) {
    glyph.SetPixel(column, y, paper);
  }
}

void FillRow(GlyphImage& glyph, int row, Color paper) {
  for (int x = 0; x < glyph.Width(); ++x) {
    glyph.SetPixel(x, row, paper);
  }
}

}  // namespace

void ShiftLeft(GlyphImage& glyph, Color paper) {
  const int w = glyph.Width();
  for (int x = 1; x < w; ++x) {
    CopyColumn(glyph, x, x - 1);
  }
  // A glyph of no width has no last column to clear.
  if (w > 0) {
    FillColumn(glyph, w - 1, paper);
  }
}

void ShiftRight(GlyphImage& glyph, Color paper) {
  // Goes from right to left: ABC becomes ABB, then AAB, and the fill leaves paper, A, B. The other
  // direction would smear A over the whole row.
  for (int x = glyph.Width() - 1; x >= 1; --x) {
    CopyColumn(glyph, x - 1, x);
  }
  if (glyph.Width() > 0) {
    FillColumn(glyph, 0, paper);
  }
}

void ShiftUp(GlyphImage& glyph, Color paper) {
  const int h = glyph.Height();
  for (int y = 1; y < h; ++y) {
    CopyRow(glyph, y, y - 1);
  }
  if (h > 0) {
    FillRow(glyph, h - 1, paper);
  }
}

void ShiftDown(GlyphImage& glyph, Color paper) {
  for (int y = glyph.Height() - 2; y >= 0; --y) {
    CopyRow(glyph, y, y + 1);
  }
  if (glyph.Height() > 0) {
    FillRow(glyph, 0, paper);
  }
}

void RotateLeft(GlyphImage& glyph, Color paper) {
  const int w = glyph.Width();
  const int h = glyph.Height();
  GlyphImage turned;
  turned.Create(w, h);
  turned.Fill(paper);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // A quarter turn counter-clockwise: (x, y) goes to (y, W - 1 - x).
      if (y < w && w - 1 - x < h) {
        // In an 8 by 16 cell (3, 2) lands on (2, 4); rows 8 to 15 would need columns past 7 and
        // are dropped.
        turned.SetPixel(y, w - 1 - x, glyph.GetPixel(x, y));
      }
    }
  }
  glyph = turned;
}

void RotateRight(GlyphImage& glyph, Color paper) {
  const int w = glyph.Width();
  const int h = glyph.Height();
  GlyphImage turned;
  turned.Create(w, h);
  turned.Fill(paper);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // A quarter turn clockwise: (x, y) goes to (H - 1 - y, x).
      if (h - 1 - y < w && x < h) {
        // In an 8 by 16 cell the lower half survives: (3, 10) lands on (5, 3), while row 2 would
        // need column 13.
        turned.SetPixel(h - 1 - y, x, glyph.GetPixel(x, y));
      }
    }
  }
  glyph = turned;
}

void CloneColumn(GlyphImage& glyph, int column) {
  // With column 2, ABCDE becomes ABCCD.
  for (int x = glyph.Width() - 1; x >= column + 1; --x) {
    CopyColumn(glyph, x - 1, x);
  }
}

void CutColumn(GlyphImage& glyph, int column, Color paper) {
  // With column 1, ABCDE becomes ACDE and a last column of paper.
  for (int x = column; x <= glyph.Width() - 2; ++x) {
    CopyColumn(glyph, x + 1, x);
  }
  FillColumn(glyph, glyph.Width() - 1, paper);
}

void CloneRow(GlyphImage& glyph, int row) {
  for (int y = glyph.Height() - 1; y >= row + 1; --y) {
    CopyRow(glyph, y - 1, y);
  }
}

void CutRow(GlyphImage& glyph, int row, Color paper) {
  for (int y = row; y <= glyph.Height() - 2; ++y) {
    CopyRow(glyph, y + 1, y);
  }
  FillRow(glyph, glyph.Height() - 1, paper);
}

}  // namespace bitquill
