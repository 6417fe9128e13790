/*
 * Turns rows of text into glyph images and back, so that a test can write a glyph as a picture and
 * read a wrong one the same way; PrintTo takes the reading direction for failure messages.
 */
#include "support/glyphart.h"

namespace bitquill {

GlyphImage GlyphFromArt(const std::vector<std::string>& rows, Color ink, Color background) {
  GlyphImage glyph;
  const int height = static_cast<int>(rows.size());
  // The first row sets the width, so no later row may be shorter.
  const int width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  glyph.Create(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      glyph.SetPixel(x, y, rows[y][x] == '#' ? ink : background);
    }
  }
  return glyph;
}

std::vector<std::string> GlyphToArt(const GlyphImage& glyph, Color ink, Color background) {
  std::vector<std::string> rows;
  for (int y = 0; y < glyph.Height(); ++y) {
    std::string row;
    for (int x = 0; x < glyph.Width(); ++x) {
      const Color c = glyph.GetPixel(x, y);
      row += c == ink ? '#' : c == background ? '.' : 'o';
    }
    rows.push_back(row);
  }
  return rows;
}

void DrawGlyph(FontModel& font, int code, const std::vector<std::string>& rows) {
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
      // Pixels that the rows don't cover keep their colour, and rows may differ in length.
      font.glyphs[code].SetPixel(x, y, rows[y][x] == '#' ? font.foreColor : font.backColor);
    }
  }
}

void PrintTo(const GlyphImage& glyph, std::ostream* out) {
  *out << glyph.Width() << "x" << glyph.Height() << "\n";
  for (const std::string& row : GlyphToArt(glyph)) {
    *out << row << "\n";
  }
}

}  // namespace bitquill
