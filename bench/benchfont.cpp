/*
 * Draws the fonts and BDF text the benchmarks measure with, by arithmetic on the character code,
 * so each run gets the same input. The full-size font and the text are built on first use and kept
 * until the process ends; a smaller font is sampled from the kept one at each call.
 */
#include "benchfont.h"

#include <cstdio>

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
        // Adding 128 keeps the left side of % positive: x - y goes down to -127, and a negative
        // remainder would pass the < 3 test. For code 0, row 10 is inked at x = 10 to 12.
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

FontModel StrokeFontScaled(int side) {
  FontModel small;
  small.InitBlankFont(side, side);
  const FontModel& big = StrokeFont();
  // At side 32 the step is 4: pixel (5, 2) comes from (20, 8).
  const int step = big.cellWidth / side;
  for (int code = 0; code < kCharCount; ++code) {
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        small.glyphs[code].SetPixel(x, y, big.glyphs[code].GetPixel(step * x, step * y));
      }
    }
  }
  return small;
}

const std::string& UnifontSizedBdf() {
  static const std::string text = [] {
    std::string out =
        "STARTFONT 2.1\nFONT -Bench-Unifont-Medium-R-Normal--16-160-75-75-C-160-ISO10646-1\n"
        "SIZE 16 75 75\nFONTBOUNDINGBOX 16 16 0 -2\nSTARTPROPERTIES 1\n"
        "CHARSET_REGISTRY \"ISO10646\"\nENDPROPERTIES\nCHARS 65536\n";
    // A glyph takes at most 169 characters, so appending never reallocates.
    out.reserve(65536 * 230);
    char line[64];
    for (int code = 0; code < 65536; ++code) {
      std::snprintf(line, sizeof line, "STARTCHAR uni%04X\nENCODING %d\n", code, code);
      out += line;
      out += "SWIDTH 1000 0\nDWIDTH 16 0\nBBX 16 16 0 -2\nBITMAP\n";
      for (int row = 0; row < 16; ++row) {
        // The mask keeps each row to four digits: code 1, row 2 gives 31 + 1954 = 1985, written
        // 07C1.
        std::snprintf(line, sizeof line, "%04X\n", (code * 31 + row * 977) & 0xFFFF);
        out += line;
      }
      out += "ENDCHAR\n";
    }
    return out + "ENDFONT\n";
  }();
  return text;
}

}  // namespace bitquill::bench
