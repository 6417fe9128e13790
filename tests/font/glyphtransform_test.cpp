/*
 * Checks ApplyTransform by drawing small glyphs as text art, running one operation and comparing
 * pixels, widths, metrics and the outcome's counts. ApplyTransform writes into the font it is
 * given, so tests that need the font afterwards transform a copy. Hand-drawn cases pin exact
 * results, while fonts from fixed random seeds check identities over all codes. The last test
 * expects refused settings to leave the font as it was.
 */
#include "font/glyphtransform.h"

#include <gtest/gtest.h>

#include <random>

#include "font/metrics.h"
#include "font/pixellevels.h"
#include "support/glyphart.h"

namespace bitquill {
namespace {

using Art = std::vector<std::string>;

// The cell takes its width from the first row and its height from the row count, so the art needs
// at least one row.
FontModel FontWith(const Art& art, int code = 'A') {
  FontModel font;
  font.InitBlankFont(static_cast<int>(art[0].size()), static_cast<int>(art.size()));
  DrawGlyph(font, code, art);
  return font;
}

TransformSettings Op(TransformOp op) {
  TransformSettings settings;
  settings.op = op;
  return settings;
}

// The clipped field counts glyphs, not pixels: the shift case loses two pixels of one glyph and
// expects 1.
struct ArtCase {
  const char* name;
  TransformSettings settings;
  Art before;
  Art after;
  int clipped;
};

// Positive dx moves right and positive dy moves down. With wrap, pixels that leave one side come
// back on the opposite one.
TransformSettings Shift(int dx, int dy, bool wrap) {
  TransformSettings s = Op(TransformOp::kShift);
  s.dx = dx;
  s.dy = dy;
  s.wrap = wrap;
  return s;
}

// A slant of 2 moves a row right by one column for each two rows it lies above the bottom: in a
// cell of 4 rows, rows 0 to 3 move by 1, 1, 0 and 0.
TransformSettings Italic(int slant) {
  TransformSettings s = Op(TransformOp::kItalic);
  s.slant = slant;
  return s;
}

TEST(GlyphTransform, EachOperationOnAGlyph) {
  // Bold copies each pixel one column to the right, and a copy that falls off the edge is not
  // counted as clipped: row #..# gives ##.# with 0. In scale-2 the pixel at (3, 2) would land at
  // (6, 4), outside the cell.
  const ArtCase cases[] = {
      {"flip-h",
       Op(TransformOp::kFlipHorizontal),
       {"##..", "#...", "...."},
       {"..##", "...#", "...."},
       0},
      {"flip-v",
       Op(TransformOp::kFlipVertical),
       {"##..", "#...", "...."},
       {"....", "#...", "##.."},
       0},
      {"rotate-180",
       Op(TransformOp::kRotate180),
       {"##..", "#...", "...."},
       {"....", "...#", "..##"},
       0},
      {"invert", Op(TransformOp::kInvert), {"##..", "#..."}, {"..##", ".###"}, 0},
      {"shift", Shift(1, 1, false), {"#..#", "....", "#..."}, {"....", ".#..", "...."}, 1},
      {"shift wrap", Shift(1, -1, true), {"#..#", "....", "#..."}, {"....", ".#..", "##.."}, 0},
      {"bold", Op(TransformOp::kBold), {"#..#", ".#..", "...."}, {"##.#", ".##.", "...."}, 0},
      {"italic", Italic(2), {"#...", "#...", "#...", "#..."}, {".#..", ".#..", "#...", "#..."}, 0},
      {"italic clips",
       Italic(2),
       {"...#", "....", "....", "...."},
       {"....", "....", "....", "...."},
       1},
      {"outline",
       Op(TransformOp::kOutline),
       {".....", ".....", "..#..", ".....", "....."},
       {".....", ".###.", ".#.#.", ".###.", "....."},
       0},
      {"scale-2", Op(TransformOp::kScale2), {"#...", ".#..", "...#"}, {"##..", "##..", "..##"}, 1},
      {"scale-half",
       Op(TransformOp::kScaleHalf),
       {"##..", "##..", "..##", "..##"},
       {"#...", ".#..", "....", "...."},
       0},
  };
  for (const ArtCase& c : cases) {
    FontModel font = FontWith(c.before);
    TransformSettings settings = c.settings;
    // Limiting the range to A lets the check on B below prove that a neighbour stays untouched;
    // Invert would otherwise fill the blank B with ink.
    settings.first = 'A';
    settings.last = 'A';
    const Result<TransformOutcome> outcome = ApplyTransform(font, settings);
    ASSERT_TRUE(outcome.ok()) << c.name << ": " << outcome.message();
    EXPECT_EQ(GlyphToArt(font.glyphs['A']), c.after) << c.name;
    EXPECT_EQ(outcome->changed, c.before == c.after ? 0 : 1) << c.name;
    EXPECT_EQ(outcome->clipped, c.clipped) << c.name;
    EXPECT_EQ(GlyphToArt(font.glyphs['B']), GlyphToArt(FontWith(c.before).glyphs['B'])) << c.name;
  }
}

// Under variable pitch the flips and Invert stay within the glyph's width.
TEST(GlyphTransform, FlipsAndInvertStayWithinTheWidth) {
  FontModel font = FontWith({"##.#", "#..#"});
  font.variablePitch = true;
  // Column 3 lies past the width of 3 and must stay as drawn. In the top row ##.# the flip turns
  // the first three columns into .## and leaves the last #, giving .###.
  font.charWidth['A'] = 3;
  for (const auto& [op, after] : {std::pair{TransformOp::kFlipHorizontal, Art{".###", "..##"}},
                                  std::pair{TransformOp::kInvert, Art{"..##", ".###"}}}) {
    FontModel copy = font;
    TransformSettings s = Op(op);
    ASSERT_TRUE(ApplyTransform(copy, s).ok());
    EXPECT_EQ(GlyphToArt(copy.glyphs['A']), after);
    EXPECT_EQ(copy.charWidth['A'], 3);
  }
}

TEST(GlyphTransform, InvertMirrorsGreyLevels) {
  FontModel font;
  font.InitBlankFont(4, 1);
  // Two bits give levels 0 to 3, one for each of the four columns, and Invert maps level n to 3 -
  // n, so 1 becomes 2.
  const PixelLevels levels(font.backColor, font.foreColor, 2);
  for (int x = 0; x < 4; ++x) {
    font.glyphs['A'].SetPixel(x, 0, levels.ColorOf(x));
  }
  ASSERT_TRUE(ApplyTransform(font, Op(TransformOp::kInvert)).ok());
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(levels.LevelOf(font.glyphs['A'].GetPixel(x, 0)), 3 - x) << x;
  }
}

TEST(GlyphTransform, FitWidthsFollowsTheInk) {
  FontModel font = FontWith({"##....", "...#..", "......"});
  DrawGlyph(font, 'B', {"#####.", "......", "......"});
  font.charWidth[' '] = 6;
  TransformSettings s = Op(TransformOp::kFitWidths);
  // The width becomes the last ink column plus one plus spacing: 3 + 1 + 1 = 5 for A, and 4 + 1 +
  // 1 = 6 for B, which it already had. So changed counts A alone.
  s.spacing = 1;
  const Result<TransformOutcome> outcome = ApplyTransform(font, s);
  ASSERT_TRUE(outcome.ok());
  EXPECT_TRUE(font.variablePitch);
  EXPECT_EQ(font.charWidth['A'], 5);
  EXPECT_EQ(font.charWidth['B'], 6);  // at most the cell
  EXPECT_EQ(font.charWidth[' '], 6);  // blank: kept
  EXPECT_EQ(outcome->changed, 1);
}

TEST(GlyphTransform, ResizeKeepsGlyphsAgainstTheAnchor) {
  const struct {
    CellAnchor anchor;
    int width, height;
    Art after;
    int ascent;
    int narrowWidth;  // of a glyph 2 columns wide: it moves with the glyph's right edge
    int origin;       // the origin column moves with the glyphs
  } cases[] = {
      {CellAnchor::kTopLeft, 4, 3, {"#.#.", ".#..", "...."}, 2, 2, 1},
      {CellAnchor::kBottomRight, 4, 3, {"....", ".#.#", "..#."}, 3, 3, 2},
      {CellAnchor::kCenter, 5, 4, {".....", ".#.#.", "..#..", "....."}, 3, 3, 2},
      {CellAnchor::kRight, 2, 2, {".#", "#."}, 2, 1, 0},
  };
  for (const auto& c : cases) {
    // The anchor sets how far the content of the old 3 by 2 cell moves. Bottom right to 4 by 3
    // moves it by 1 and 1, so ascent 2, narrow width 2 and origin 1 become 3, 3 and 2. Right to 2
    // by 2 moves it by -1, which cuts off column 0.
    FontModel font = FontWith({"#.#", ".#."});
    font.variablePitch = true;
    font.charWidth['B'] = 2;
    font.reservedInt = PackedMetrics(2, 1);
    TransformSettings s = Op(TransformOp::kResizeCell);
    s.anchor = c.anchor;
    s.width = c.width;
    s.height = c.height;
    const Result<TransformOutcome> outcome = ApplyTransform(font, s);
    ASSERT_TRUE(outcome.ok());
    const std::string where(TextOf(kAnchorChoices, c.anchor));
    EXPECT_EQ(GlyphToArt(font.glyphs['A']), c.after) << where;
    EXPECT_EQ(font.cellWidth, c.width);
    EXPECT_EQ(font.reservedInt & 0xFFFF, c.ascent) << where;
    EXPECT_EQ(OriginColumnOf(font), c.origin) << where;
    EXPECT_EQ(font.charWidth['A'], c.width) << where;  // a full width follows the cell
    EXPECT_EQ(font.charWidth['B'], c.narrowWidth) << where;
  }
}

// The top-left anchor is the font settings' resize, to the pixel.
TEST(GlyphTransform, TopLeftResizeIsTheSettingsResize) {
  std::mt19937 random(3);
  FontModel font;
  font.InitBlankFont(9, 13);
  for (auto& glyph : font.glyphs) {
    for (int y = 0; y < 13; ++y) {
      for (int x = 0; x < 9; ++x) {
        if (random() % 3 == 0) {
          glyph.SetPixel(x, y, font.foreColor);
        }
      }
    }
  }
  font.charWidth[7] = 4;
  for (const auto& [w, h] : {std::pair{5, 20}, std::pair{12, 6}}) {
    FontModel viaSettings = font;
    viaSettings.ResizeCells(w, h);
    FontModel viaTransform = font;
    // The anchor is left at its default, which must be top-left for the two results to match.
    TransformSettings s = Op(TransformOp::kResizeCell);
    s.width = w;
    s.height = h;
    ASSERT_TRUE(ApplyTransform(viaTransform, s).ok());
    for (int code = 0; code < kCharCount; ++code) {
      ASSERT_EQ(viaTransform.glyphs[code], viaSettings.glyphs[code]) << code;
      ASSERT_EQ(viaTransform.charWidth[code], viaSettings.charWidth[code]) << code;
      ASSERT_EQ(viaTransform.charHeight[code], viaSettings.charHeight[code]) << code;
    }
    EXPECT_EQ(viaTransform.reservedInt, viaSettings.reservedInt);
  }
}

// Identities on random fonts of grey and ink pixels.
TEST(GlyphTransform, OperationsThatUndoThemselves) {
  std::mt19937 random(11);
  FontModel font;
  font.InitBlankFont(13, 17);
  font.variablePitch = true;
  const PixelLevels levels(font.backColor, font.foreColor, 4);
  for (int code = 0; code < kCharCount; ++code) {
    font.charWidth[code] = static_cast<int>(random() % 14);
    for (int y = 0; y < 17; ++y) {
      for (int x = 0; x < 13; ++x) {
        font.glyphs[code].SetPixel(x, y, levels.ColorOf(static_cast<int>(random() % 16)));
      }
    }
  }
  // The shifts undo each other because they wrap; without wrap the pixels pushed out of the cell
  // would be gone before the way back.
  const std::vector<std::pair<TransformSettings, TransformSettings>> pairs = {
      {Op(TransformOp::kFlipHorizontal), Op(TransformOp::kFlipHorizontal)},
      {Op(TransformOp::kFlipVertical), Op(TransformOp::kFlipVertical)},
      {Op(TransformOp::kRotate180), Op(TransformOp::kRotate180)},
      {Op(TransformOp::kInvert), Op(TransformOp::kInvert)},
      {Shift(5, -3, true), Shift(-5, 3, true)},
  };
  for (const auto& [there, back] : pairs) {
    FontModel copy = font;
    ASSERT_TRUE(ApplyTransform(copy, there).ok());
    ASSERT_TRUE(ApplyTransform(copy, back).ok());
    for (int code = 0; code < kCharCount; ++code) {
      ASSERT_EQ(copy.glyphs[code], font.glyphs[code])
          << TextOf(kTransformChoices, there.op) << " code " << code;
    }
  }
  // Scale 2 then 1/2 gives back glyphs whose ink lies in the top-left quarter.
  FontModel quarter = font;
  for (auto& glyph : quarter.glyphs) {
    for (int y = 0; y < 17; ++y) {
      for (int x = 0; x < 13; ++x) {
        // In the 13 by 17 cell this keeps columns 0 to 6 and rows 0 to 8. Column 6 doubles onto 12
        // and 13, and 13 is outside, yet clipped must be 0: a doubled pixel that keeps part of
        // itself does not count as lost.
        if (2 * x >= 13 || 2 * y >= 17) {
          glyph.SetPixel(x, y, quarter.backColor);
        }
      }
    }
  }
  FontModel scaled = quarter;
  const Result<TransformOutcome> up = ApplyTransform(scaled, Op(TransformOp::kScale2));
  ASSERT_TRUE(up.ok());
  EXPECT_EQ(up->clipped, 0);
  ASSERT_TRUE(ApplyTransform(scaled, Op(TransformOp::kScaleHalf)).ok());
  for (int code = 0; code < kCharCount; ++code) {
    ASSERT_EQ(scaled.glyphs[code], quarter.glyphs[code]) << code;
  }
}

TEST(GlyphTransform, RefusesSettingsOutOfRangeAndChangesNothing) {
  const FontModel font = FontWith({"#.", ".#"});
  // Each breaks a different limit: a first code after the last, a slant of 9, a shift of 3 in a
  // cell 2 columns wide, and a width of 129.
  TransformSettings badRange = Op(TransformOp::kBold);
  badRange.first = 9;
  badRange.last = 3;
  TransformSettings badSlant = Italic(9);
  TransformSettings badShift = Shift(3, 0, false);
  TransformSettings badSize = Op(TransformOp::kResizeCell);
  badSize.width = 129;
  badSize.height = 4;
  for (const TransformSettings& s : {badRange, badSlant, badShift, badSize}) {
    FontModel copy = font;
    EXPECT_FALSE(ApplyTransform(copy, s).ok()) << TextOf(kTransformChoices, s.op);
    EXPECT_EQ(copy.glyphs['A'], font.glyphs['A']);
    EXPECT_EQ(copy.cellWidth, font.cellWidth);
  }
}

}  // namespace
}  // namespace bitquill
