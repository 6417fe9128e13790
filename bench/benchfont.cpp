#include "benchfont.h"

namespace bitquill::bench {

void MakeStrokeFont(FontModel& font) {
  font.InitBlankFont(128, 128);
  for (int code = 0; code < kCharCount; ++code) {
    GlyphImage& glyph = font.glyphs[code];
    // A vertical stem, a horizontal bar at a per-code height and a diagonal,
    // each 8 pixels thick: about 15 % of the cell.
    const int stemX = 16 + code % 64;
    const int barY = 20 + (code * 7) % 80;
    for (int y = 0; y < 128; ++y) {
      for (int x = 0; x < 128; ++x) {
        const bool stem = x >= stemX && x < stemX + 8;
        const bool bar = y >= barY && y < barY + 8 && x >= 8 && x < 120;
        const bool diagonal = (x - y + 128 + code) % 128 < 3;
        if (stem || bar || diagonal) {
          glyph.SetPixel(x, y, font.foreColor);
        }
      }
    }
  }
}

const FontModel& StrokeFont() {
  static const FontModel font = [] {
    FontModel f;
    MakeStrokeFont(f);
    return f;
  }();
  return font;
}

}  // namespace bitquill::bench
