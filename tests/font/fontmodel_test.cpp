/*
 * Checks the in-memory font on fonts built by hand: blank initialisation, clearing a glyph, the
 * rule that decides which pixels are ink, and resizing of the cell. Expected glyphs are drawn as
 * text art, '#' for the foreground and '.' for the background, and compared whole, so a wrong
 * colour fails as surely as a wrong shape. The usual path is to make a blank font, draw into a few
 * slots, make one change, then check both the changed slots and some that should have stayed as
 * they were.
 */
#include "font/fontmodel.h"

#include <gtest/gtest.h>

#include "support/casename.h"
#include "support/glyphart.h"

namespace bitquill {
namespace {

constexpr Color kGreen = 0x00FF00;

// The background has to be set before InitBlankFont, which fills the glyphs with the background
// colour the font has at that moment.
FontModel BlankFont(int width, int height, Color background = kWhite) {
  FontModel font;
  font.backColor = background;
  font.InitBlankFont(width, height);
  return font;
}

TEST(InitBlankFont, MakesEveryGlyphBlankAtTheSizeAndResetsRangeAndFlags) {
  FontModel font;
  font.backColor = kGreen;
  // A reversed range and raised flags differ from what a blank font gets, so the checks below can
  // only pass if the call resets them. The name and reservedInt are set for the opposite reason:
  // they must survive.
  font.firstChar = 10;
  font.lastChar = 5;
  font.variablePitch = true;
  font.reservedFlag = true;
  font.fontName = u"Kept";
  font.reservedInt = 7;
  font.InitBlankFont(5, 3);

  EXPECT_EQ(font.cellWidth, 5);
  EXPECT_EQ(font.cellHeight, 3);
  EXPECT_EQ(font.firstChar, 0);
  EXPECT_EQ(font.lastChar, 255);
  EXPECT_FALSE(font.variablePitch);
  EXPECT_FALSE(font.reservedFlag);
  EXPECT_EQ(font.fontName, u"Kept");
  EXPECT_EQ(font.reservedInt, 7);
  for (int code = 0; code < kCharCount; ++code) {
    EXPECT_EQ(font.charWidth[code], 5);
    EXPECT_EQ(font.charHeight[code], 3);
    ASSERT_EQ(font.glyphs[code], GlyphFromArt({".....", ".....", "....."}, kBlack, kGreen));
  }
}

TEST(ClearGlyph, BlanksOneGlyphInTheBackgroundAndKeepsItsWidths) {
  FontModel font = BlankFont(3, 2, kGreen);
  DrawGlyph(font, 65, {"#.#", ".#."});
  // Slot 66 is full of ink, so a clear that reached beyond slot 65 would show there.
  DrawGlyph(font, 66, {"###", "###"});
  // The width is made narrower than the cell of 3, so that a clear which put widths back to the
  // full cell would be noticed.
  font.charWidth[65] = 2;
  font.ClearGlyph(65);
  EXPECT_EQ(font.glyphs[65], GlyphFromArt({"...", "..."}, kBlack, kGreen));
  EXPECT_EQ(font.glyphs[66], GlyphFromArt({"###", "###"}, kBlack, kGreen));
  EXPECT_EQ(font.charWidth[65], 2);
}

TEST(InkRule, OnlyTheExactForegroundColourIsInk) {
  FontModel font = BlankFont(2, 1);
  // One bit away from black is not ink: the match with foreColor is exact, with no tolerance.
  // Changing foreColor below swaps the two answers without touching a pixel, since ink is worked
  // out when asked for and not stored.
  font.glyphs[0].SetPixel(0, 0, 0x000001);
  font.glyphs[0].SetPixel(1, 0, kBlack);
  EXPECT_FALSE(font.IsSet(0, 0, 0));
  EXPECT_TRUE(font.IsSet(0, 1, 0));
  font.foreColor = 0x000001;
  EXPECT_TRUE(font.IsSet(0, 0, 0));
  EXPECT_FALSE(font.IsSet(0, 1, 0));
}

TEST(InkRule, RangeWithFirstAboveLastHoldsNoCharacter) {
  FontModel font = BlankFont(8, 16);
  font.firstChar = 200;
  font.lastChar = 100;
  // No code can be both at least 200 and at most 100, so a reversed range is simply empty; its
  // ends are not swapped.
  for (int code = 0; code < kCharCount; ++code) {
    EXPECT_FALSE(font.InRange(code));
  }
}

TEST(GlyphImage, SetPixelKeepsOnlyTwentyFourBits) {
  GlyphImage glyph;
  glyph.Create(2, 2);
  EXPECT_EQ(glyph.GetPixel(1, 1), kBlack);
  // The top byte 0xAB is dropped. Were it kept, a colour with stray high bits would never equal a
  // 24-bit foreground and so would not count as ink.
  glyph.SetPixel(1, 0, 0xAB123456);
  EXPECT_EQ(glyph.GetPixel(1, 0), 0x123456u);
  glyph.Release();
  EXPECT_TRUE(glyph.IsEmpty());
}

TEST(ResizeCells, GrowingKeepsPixelsTopLeftAndFillsWithBackground) {
  FontModel font = BlankFont(3, 2, kGreen);
  DrawGlyph(font, 7, {"#..", ".##"});
  font.ResizeCells(5, 3);
  EXPECT_EQ(font.cellWidth, 5);
  EXPECT_EQ(font.cellHeight, 3);
  EXPECT_EQ(font.glyphs[7], GlyphFromArt({"#....", ".##..", "....."}, kBlack, kGreen));
  EXPECT_EQ(font.glyphs[8], GlyphFromArt({".....", ".....", "....."}, kBlack, kGreen));
  // The blank slots still share one image, and a write to one shows in no other.
  EXPECT_TRUE(font.glyphs[8].SharesPixelsWith(font.glyphs[200]));
  EXPECT_FALSE(font.glyphs[7].SharesPixelsWith(font.glyphs[8]));
  font.glyphs[8].SetPixel(4, 2, kBlack);
  EXPECT_EQ(font.glyphs[200], GlyphFromArt({".....", ".....", "....."}, kBlack, kGreen));
}

// An image placed on another lands at its position, clipped at every edge,
// and says whether it fell inside whole.
TEST(GlyphImage, PlaceCopiesAtThePositionClippedToTheImage) {
  const GlyphImage source = GlyphFromArt({"#.", "##"});
  struct Case {
    int left;
    int top;
    std::vector<std::string> art;
    bool whole;
  };
  const Case cases[] = {
      {1, 1, {"....", ".#..", ".##."}, true},  {-1, 0, {"....", "#...", "...."}, false},
      {3, 2, {"....", "....", "...#"}, false}, {0, -1, {"##..", "....", "...."}, false},
      {4, 0, {"....", "....", "...."}, false},
  };
  // At (3, 2) only the source's top left pixel lands inside the 4 x 3 target, at its last column
  // and row. At (-1, 0) the source's left column is cut off, and its right column leaves one inked
  // pixel at (0, 1). The target is made anew for each case because Place writes into it.
  for (const Case& c : cases) {
    GlyphImage target = GlyphFromArt({"....", "....", "...."});
    EXPECT_EQ(target.Place(source, c.left, c.top), c.whole) << c.left << "," << c.top;
    EXPECT_EQ(target, GlyphFromArt(c.art)) << c.left << "," << c.top;
  }
}

TEST(ResizeCells, ShrinkingCropsAndGrowingBackDoesNotRestore) {
  FontModel font = BlankFont(4, 3);
  DrawGlyph(font, 0, {"#..#", ".##.", "#..#"});
  // The crop keeps the top left 2 x 2 pixels, "#." over ".#". Pixels cut off are gone for good, so
  // growing back fills the right and bottom with background.
  font.ResizeCells(2, 2);
  EXPECT_EQ(font.glyphs[0], GlyphFromArt({"#.", ".#"}));
  font.ResizeCells(4, 3);
  EXPECT_EQ(font.glyphs[0], GlyphFromArt({"#...", ".#..", "...."}));
}

TEST(ResizeCells, WidthsClampFirstThenFollowAFullCell) {
  FontModel font = BlankFont(8, 16);
  font.charWidth[1] = 3;
  font.charWidth[2] = 9;  // wider than the old cell, narrower than the new one: kept
  font.charHeight[1] = 12;
  // Slot 0 had width 8, equal to the old cell, so it follows to 12; the 3 is a width of its own
  // and stays. The 9 fits within 12, so the clamp leaves it, and as it is not 8 it does not follow
  // the cell.
  font.ResizeCells(12, 16);
  EXPECT_EQ(font.charWidth[0], 12);  // used the full old width
  EXPECT_EQ(font.charWidth[1], 3);
  EXPECT_EQ(font.charWidth[2], 9);
  EXPECT_EQ(font.charHeight[0], 16);
  EXPECT_EQ(font.charHeight[1], 12);

  FontModel tall = BlankFont(8, 16);
  tall.charHeight[1] = 12;
  tall.charHeight[2] = 7;
  tall.charWidth[3] = 10;  // clamped to the new width 6, not the old 8
  // Here the cell shrinks from 16 to 10 rows: heights 16 and 12 both end at 10, while 7 already
  // fits and is kept.
  tall.ResizeCells(6, 10);
  EXPECT_EQ(tall.charHeight[0], 10);
  EXPECT_EQ(tall.charHeight[1], 10);
  EXPECT_EQ(tall.charHeight[2], 7);
  EXPECT_EQ(tall.charWidth[3], 6);
  EXPECT_EQ(tall.charWidth[0], 6);
}

struct NoChangeCase {
  const char* name;
  int width;
  int height;
};

class ResizeCellsNoChange : public testing::TestWithParam<NoChangeCase> {};

TEST_P(ResizeCellsNoChange, LeavesTheFontUntouched) {
  FontModel font = BlankFont(8, 16);
  DrawGlyph(font, 65, {"#.#.", ".#.#"});
  // A resize that got as far as clamping would cut this 100 to the cell width, so the comparison
  // also proves that a refused or equal size returns before any width is touched.
  font.charWidth[65] = 100;  // exceeds the cell and stays so
  const FontModel before = font;
  font.ResizeCells(GetParam().width, GetParam().height);
  EXPECT_TRUE(font == before);
}

// In the refused sizes just one dimension is out of range, so each limit is tested by itself; 129
// is the first value too large.
INSTANTIATE_TEST_SUITE_P(Sizes, ResizeCellsNoChange,
                         testing::Values(NoChangeCase{"SameSize", 8, 16},
                                         NoChangeCase{"ZeroWidth", 0, 16},
                                         NoChangeCase{"ZeroHeight", 8, 0},
                                         NoChangeCase{"NegativeWidth", -4, 10},
                                         NoChangeCase{"WidthAbove128", 129, 16},
                                         NoChangeCase{"HeightAbove128", 10, 129}),
                         CaseName());

}  // namespace
}  // namespace bitquill
