/*
 * Draws installed font faces into bitmap fonts and checks the resulting pixels, widths, heights
 * and guides. A test builds a blank FontModel and a CaptureSettings, hands both to a capture that
 * fills the font in place, then reads the glyphs and metrics back. The cell is either given in the
 * settings, measured first by FitCellToFace and copied into them, or fitted and drawn in one call
 * by CaptureFittedFont; the last two must agree. Tests share no state, but they depend on the
 * machine's faces: an absent face is replaced without an error, so ink and width checks would then
 * judge a substitute.
 */
#include "capture/rasteriser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "font/metrics.h"
#include "formats/fontfiles/bitmapfont.h"
#include "support/glyphart.h"

namespace bitquill {
namespace {

FontModel BlankFont(int width = 8, int height = 16) {
  FontModel font;
  font.InitBlankFont(width, height);
  return font;
}

// Starts from the initial capture settings and narrows them to a code range, both ends included.
// The 8 x 16 output equals BlankFont's default cell, so a capture with these settings leaves the
// cell size alone unless a test changes one of the two.
CaptureSettings Settings(int first, int last) {
  CaptureSettings settings = InitialLastCapture();
  settings.rangeStart = first;
  settings.rangeEnd = last;
  settings.outputWidth = 8;
  settings.outputHeight = 16;
  return settings;
}

// Counts the pixels that IsSet reports, walking the glyph's own width and height rather than the
// font's cell. A blank glyph gives 0 and a full 8 x 16 one gives 128.
int InkCount(const FontModel& font, int code) {
  int ink = 0;
  const GlyphImage& glyph = font.glyphs[code];
  for (int y = 0; y < glyph.Height(); ++y) {
    for (int x = 0; x < glyph.Width(); ++x) {
      ink += font.IsSet(code, x, y) ? 1 : 0;
    }
  }
  return ink;
}

TEST(CaptureSystemFont, OneCodeChangesOnlyItsGlyph) {
  FontModel font = BlankFont();
  // Marks the neighbours on both sides of 65 before the snapshot: a glyph at 66 and a width of 3
  // at 64. A capture that cleared or re-measured codes next to its range would then differ from
  // the copy.
  DrawGlyph(font, 66, {"#"});
  font.charWidth[64] = 3;
  const FontModel before = font;
  ASSERT_TRUE(CaptureSystemFont(Settings(65, 65), font).ok());
  for (int code = 0; code < 256; ++code) {
    if (code != 65) {
      ASSERT_EQ(font.glyphs[code], before.glyphs[code]) << code;
      ASSERT_EQ(font.charWidth[code], before.charWidth[code]) << code;
    }
  }
  EXPECT_GT(InkCount(font, 65), 10);
  EXPECT_EQ(font.charWidth[65], 8);
  EXPECT_EQ(font.charHeight[65], 16);
  EXPECT_FALSE(font.variablePitch);
}

TEST(CaptureSystemFont, NonAntialiasedPixelsAreInkOrBackground) {
  FontModel font = BlankFont();
  // The colours are set here so that the check follows the font's own two fields. A capture that
  // drew in fixed colours would fail on the first pixel.
  font.backColor = 0x00FFFF;
  font.foreColor = 0x0000FF;
  ASSERT_TRUE(CaptureSystemFont(Settings(32, 126), font).ok());
  for (int code = 32; code <= 126; ++code) {
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 8; ++x) {
        const Color c = font.glyphs[code].GetPixel(x, y);
        ASSERT_TRUE(c == font.backColor || c == font.foreColor) << code << " " << x << "," << y;
      }
    }
  }
  // The letter sits at the top-left: the baseline is at the ascent, so the
  // bottom rows of a capital stay clear and a descender reaches into them.
  EXPECT_GT(InkCount(font, 'g'), 0);
  EXPECT_GT(InkCount(font, 'W'), InkCount(font, '.'));
}

TEST(CaptureSystemFont, SmoothQualitiesBlendAndClearTypeColours) {
  // Captures A to Z at one quality and returns how many distinct colours appear and whether a
  // pixel has unequal colour bytes. The capture is checked with EXPECT because gtest's ASSERT
  // macros return without a value, which a lambda returning a pair cannot do.
  const auto colours = [](const char* quality) {
    FontModel font = BlankFont(16, 24);
    CaptureSettings settings = Settings('A', 'Z');
    settings.faceName = u"DejaVu Sans";
    settings.quality = quality;
    settings.outputWidth = 16;
    settings.outputHeight = 24;
    settings.pixelHeight = 24;
    EXPECT_TRUE(CaptureSystemFont(settings, font).ok());
    std::set<Color> seen;
    bool fringe = false;
    for (int code = 'A'; code <= 'Z'; ++code) {
      for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 16; ++x) {
          const Color c = font.glyphs[code].GetPixel(x, y);
          seen.insert(c);
          // A pixel is a fringe when its three colour bytes are not all equal: 0x808080 is not,
          // 0x80A080 is. This needs a font whose background and ink are themselves neutral, since
          // a tinted background would already count.
          fringe |= (c & 0xFF) != ((c >> 8) & 0xFF) || ((c >> 8) & 0xFF) != ((c >> 16) & 0xFF);
        }
      }
    }
    return std::make_pair(seen.size(), fringe);
  };
  EXPECT_EQ(colours("Draft").first, 2u);
  const auto grey = colours("Antialiased");
  EXPECT_GT(grey.first, 10u);
  EXPECT_FALSE(grey.second);
  EXPECT_TRUE(colours("ClearType").second);
}

TEST(CaptureSystemFont, VariableWidthFollowsTheAdvance) {
  FontModel font = BlankFont(16, 16);
  font.variablePitch = false;
  CaptureSettings settings = Settings(0, 255);
  settings.faceName = u"Liberation Sans";
  settings.variableWidth = true;
  settings.outputWidth = 16;
  settings.outputHeight = 16;
  ASSERT_TRUE(CaptureSystemFont(settings, font).ok());
  EXPECT_TRUE(font.variablePitch);
  EXPECT_LT(font.charWidth['i'], font.charWidth['W']);
  EXPECT_GT(font.charWidth['i'], 0);
  EXPECT_EQ(font.charWidth[0], 0);  // code 0 draws nothing
  for (int code = 0; code < 256; ++code) {
    ASSERT_LE(font.charWidth[code], 16);
  }

  settings.variableWidth = false;
  // Cleared by hand because the first capture turned it on. The check below therefore shows that a
  // fixed-width capture does not set the flag, and says nothing about one already set.
  font.variablePitch = false;
  ASSERT_TRUE(CaptureSystemFont(settings, font).ok());
  EXPECT_FALSE(font.variablePitch);
  EXPECT_EQ(font.charWidth['i'], 16);
}

// A start of 200 and an end of 100 is an empty range, not an error. The cell still grows from 8 x
// 16 to 10 x 20 and the pitch flag is still set, so neither step may depend on a glyph being
// drawn.
TEST(CaptureSystemFont, ReversedRangeDrawsNothingButResizes) {
  FontModel font = BlankFont();
  CaptureSettings settings = Settings(200, 100);
  settings.outputWidth = 10;
  settings.outputHeight = 20;
  settings.variableWidth = true;
  ASSERT_TRUE(CaptureSystemFont(settings, font).ok());
  EXPECT_EQ(font.cellWidth, 10);
  EXPECT_EQ(font.cellHeight, 20);
  EXPECT_TRUE(font.variablePitch);
  for (int code = 0; code < 256; ++code) {
    ASSERT_EQ(InkCount(font, code), 0);
  }
}

TEST(CaptureSystemFont, OutputSizeResizesFirstAndSetsHeights) {
  FontModel font = BlankFont();
  CaptureSettings settings = Settings(65, 66);
  settings.outputWidth = 10;
  settings.outputHeight = 20;
  ASSERT_TRUE(CaptureSystemFont(settings, font).ok());
  EXPECT_EQ(font.cellWidth, 10);
  EXPECT_EQ(font.charHeight[65], 20);
  EXPECT_EQ(font.charWidth[66], 10);
}

TEST(CaptureSystemFont, WidthsStayInsideTheCellWithoutChangeSize) {
  FontModel font = BlankFont();
  CaptureSettings settings = Settings(65, 66);
  // With the cell kept, the asked size of 20 x 30 is larger than the 8 x 16 cell. The recorded
  // width and height must stop at 8 and 16, or they would point past the glyph's pixels.
  settings.changeSize = false;
  settings.outputWidth = 20;
  settings.outputHeight = 30;
  settings.pixelHeight = 30;
  ASSERT_TRUE(CaptureSystemFont(settings, font).ok());
  EXPECT_EQ(font.cellWidth, 8);
  EXPECT_EQ(font.charWidth[65], 8);
  EXPECT_EQ(font.charHeight[65], 16);
}

TEST(CaptureSystemFont, ParallaxDrawsBoxDrawingAndBoldHasMoreInk) {
  FontModel font = BlankFont();
  CaptureSettings settings = Settings(0x41, 0x90);
  settings.codePageMode = CodePageMode::kParallax;
  ASSERT_TRUE(CaptureSystemFont(settings, font).ok());
  EXPECT_GT(InkCount(font, 0x90), 4);  // the horizontal line U+2500
  EXPECT_GT(InkCount(font, 0x41), 10);

  // Reuses the same settings with a second font, so the weight is the only difference between the
  // two ink counts.
  FontModel bold = BlankFont();
  settings.weight = "800 - Extra Bold";
  ASSERT_TRUE(CaptureSystemFont(settings, bold).ok());
  EXPECT_GT(InkCount(bold, 0x41), InkCount(font, 0x41));
}

// The capture succeeds and a substitute face supplies the ink. A caller that wants to refuse a
// face that is not installed has to check for it before this call, as its result will not tell.
TEST(CaptureSystemFont, UnknownFaceFallsBackWithoutAMessage) {
  FontModel font = BlankFont();
  CaptureSettings settings = Settings(65, 65);
  settings.faceName = u"No Such Font Anywhere";
  ASSERT_TRUE(CaptureSystemFont(settings, font).ok());
  EXPECT_GT(InkCount(font, 65), 10);
}

TEST(CaptureSystemFont, RefusedCodePageChangesNothing) {
  FontModel font = BlankFont();
  const FontModel before = font;
  CaptureSettings settings = Settings(0, 255);
  settings.codePageMode = CodePageMode::kSpecific;
  settings.codePage = 9999;
  // A width other than the cell's 8 makes the comparison below stricter: the code page must be
  // refused before the font is resized, not merely before it is drawn.
  settings.outputWidth = 12;
  const Result<CaptureOutcome> status = CaptureSystemFont(settings, font);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.message(), "Code page 9999 cannot be converted.");
  EXPECT_TRUE(font == before);
}

// Antialiased edges blend, but a fully covered pixel is exactly the ink
// colour and an uncovered one exactly the background, so a 1-bit export
// keeps the glyph.
TEST(CaptureSystemFont, FullCoverageIsExactlyTheInk) {
  for (const char* quality : {"Antialiased", "Proof"}) {
    FontModel font = BlankFont(12, 24);
    CaptureSettings settings = Settings('H', 'H');
    settings.faceName = u"DejaVu Sans Mono";
    settings.quality = quality;
    settings.outputWidth = 12;
    settings.outputHeight = 24;
    settings.pixelHeight = 24;
    ASSERT_TRUE(CaptureSystemFont(settings, font).ok());
    int ink = 0;
    for (int y = 0; y < 24; ++y) {
      for (int x = 0; x < 12; ++x) {
        // Compares for equality, so a blend that ends even one step short of the ink colour counts
        // as nothing here.
        ink += font.glyphs['H'].GetPixel(x, y) == font.foreColor ? 1 : 0;
      }
    }
    EXPECT_GT(ink, 20) << quality;  // the stems and the bar
  }
}

// A glyph drawn from the cell's top-left loses what overhangs to the left
// or hangs below; the capture names it. A cell fitted to the face loses nothing.
TEST(CaptureSystemFont, ClippedInkIsNamedAndAFittedCellHoldsEverything) {
  CaptureSettings settings = Settings(32, 126);
  settings.faceName = u"DejaVu Sans";
  settings.pixelHeight = 16;
  FontModel font = BlankFont();
  // Lost ink is reported in the outcome and is not a failure, so the status stays ok while
  // clippedCodes is filled.
  const Result<CaptureOutcome> clipped = CaptureSystemFont(settings, font);
  ASSERT_TRUE(clipped.ok());
  const std::vector<int>& codes = clipped->clippedCodes;
  EXPECT_NE(std::find(codes.begin(), codes.end(), 'j'), codes.end());
  EXPECT_NE(std::find(codes.begin(), codes.end(), 'W'), codes.end());  // wider than 8

  for (const int height : {4, 13, 16, 40, 100}) {
    settings.pixelHeight = height;
    const Result<FittedCell> cell = FitCellToFace(settings);
    ASSERT_TRUE(cell.ok());
    EXPECT_GT(cell->originColumn, 0) << height;  // 'j' overhangs its origin
    // The four values belong together: the width already includes the columns left of the origin,
    // so taking the size without the origin would shift the glyphs and clip them again.
    settings.outputWidth = cell->width;
    settings.outputHeight = cell->height;
    settings.originColumn = cell->originColumn;
    settings.originRow = cell->originRow;
    FontModel fitted = BlankFont();
    const Result<CaptureOutcome> whole = CaptureSystemFont(settings, fitted);
    ASSERT_TRUE(whole.ok());
    EXPECT_TRUE(whole->clippedCodes.empty())
        << height << ": " << ClippedInkMessage(whole->clippedCodes);
    EXPECT_EQ(OriginColumnOf(fitted), cell->originColumn) << height;
    EXPECT_GE(fitted.cellHeight, height) << height;
    // Variable widths count from the cell's left edge: the origin's columns
    // and the advance, so the data formats keep all of 'A' and 'H'.
    settings.variableWidth = true;
    FontModel variable = BlankFont();
    ASSERT_TRUE(CaptureSystemFont(settings, variable).ok());
    for (const int code : {'A', 'H'}) {
      // (At 4 pixels the hinted ink may pass the advance, which a width does not hold.)
      EXPECT_TRUE(height == 4 || InkBoxOf(variable, code).right < variable.charWidth[code])
          << height << " " << code;
      // The stored width includes the origin's columns and the advance does not. With an origin
      // column of 2 and a width of 13, the advance is 11.
      EXPECT_EQ(AdvanceOf(variable, code), variable.charWidth[code] - cell->originColumn);
    }
    // Restores fixed widths and a zero origin, so the next height is measured and first captured
    // without values left from this one.
    settings.variableWidth = false;
    settings.originColumn = settings.originRow = 0;
  }
}

// One drawing of each glyph fits the cell and fills it: the same font as
// fitting the cell and capturing into it, at every size, smoothed or not,
// underlined and italic, with a range and with a list.
TEST(CaptureFittedFont, IsTheFittedCellThenTheCapture) {
  struct Case {
    int height;
    const char* quality;
    bool underline;
    bool italic;
    bool listed;
  } const cases[] = {{4, "Non-Antialiased", false, false, false},
                     {16, "Non-Antialiased", true, false, false},
                     {16, "Antialiased", false, true, false},
                     {40, "ClearType", false, false, true},
                     {100, "Non-Antialiased", false, true, false}};
  for (const Case& c : cases) {
    CaptureSettings settings = Settings(32, 126);
    settings.faceName = u"DejaVu Sans";
    settings.pixelHeight = c.height;
    settings.quality = c.quality;
    settings.underline = c.underline;
    settings.italic = c.italic;
    settings.variableWidth = true;
    if (c.listed) {
      // With 256 codes to a page, slot 300 is code 44 of page 1. This case is why the comparison
      // below walks pages and not just the first 256 codes.
      settings.listedSlots = {{'A', U'A'}, {'j', U'j'}, {300, U'\u0416'}};
    }
    const Result<FittedCell> cell = FitCellToFace(settings);
    ASSERT_TRUE(cell.ok());
    // The fitted values go into a copy. The original settings still ask for 8 x 16, so
    // CaptureFittedFont has to find the cell by itself.
    CaptureSettings twice = settings;
    twice.changeSize = true;
    twice.outputWidth = cell->width;
    twice.outputHeight = cell->height;
    twice.originColumn = cell->originColumn;
    twice.originRow = cell->originRow;
    FontModel expected = BlankFont();
    const Result<CaptureOutcome> drawnTwice = CaptureSystemFont(twice, expected);
    FontModel got = BlankFont();
    const Result<CaptureOutcome> drawnOnce = CaptureFittedFont(settings, got);
    ASSERT_TRUE(drawnTwice.ok() && drawnOnce.ok());
    EXPECT_EQ(drawnOnce->clippedCodes, drawnTwice->clippedCodes) << c.height;
    EXPECT_EQ(got.cellWidth, expected.cellWidth) << c.height;
    EXPECT_EQ(got.cellHeight, expected.cellHeight) << c.height;
    EXPECT_EQ(got.reservedInt, expected.reservedInt) << c.height;
    EXPECT_EQ(got.PageCount(), expected.PageCount()) << c.height;
    for (int page = 0; page < expected.PageCount(); ++page) {
      for (int code = 0; code < kCharCount; ++code) {
        EXPECT_EQ(got.Page(page).glyphs[code], expected.Page(page).glyphs[code])
            << c.height << " page " << page << " code " << code;
        EXPECT_EQ(got.Page(page).charWidth[code], expected.Page(page).charWidth[code])
            << c.height << " code " << code;
        EXPECT_EQ(got.Page(page).characters[code], expected.Page(page).characters[code]);
      }
    }
  }
}

// A capture gives the font its guides from the face: the tops of 'H' and
// 'x' as drawn, and the descent, in rows from the baseline.
TEST(CaptureFittedFont, SetsTheGuidesFromTheFace) {
  CaptureSettings settings = Settings(32, 126);
  settings.faceName = u"DejaVu Sans";
  settings.pixelHeight = 16;
  FontModel font = BlankFont();
  ASSERT_TRUE(CaptureFittedFont(settings, font).ok());
  const int baseline = BaselineOf(font);
  const auto topInk = [&font](int code) { return InkBoxOf(font, code).top; };
  // The baseline is the row just below the ink of a letter that stands on it. With a baseline of
  // 15 and the top of 'H' in row 3, the ink fills rows 3 to 14 and the cap height is 12.
  EXPECT_EQ(font.capHeight, baseline - topInk('H'));
  EXPECT_EQ(font.xHeight, baseline - topInk('x'));
  EXPECT_GT(font.capHeight, font.xHeight);
  EXPECT_GT(font.descender, 0);
  // The descender is a positive count of rows downwards, so adding it to the baseline must not
  // pass the bottom of the cell.
  EXPECT_LE(baseline + font.descender, font.cellHeight);
}

TEST(CaptureSystemFont, ClippedInkMessage) {
  EXPECT_EQ(ClippedInkMessage({'_', 'g', 'j', 'p', 'q', 'y', '|'}),
            "7 glyphs lost ink at the cell's edge: _ g j p q y |");
  // A space would be invisible in the list, so it is written as its number, 32, like the control
  // code 7 and the code 200.
  EXPECT_EQ(ClippedInkMessage({' ', 7, 200}), "3 glyphs lost ink at the cell's edge: 32 7 200");
  // The printable ones first.
  EXPECT_EQ(ClippedInkMessage({7, 'j', 200, 'g'}),
            "4 glyphs lost ink at the cell's edge: j g 7 200");
  std::vector<int> many;
  for (int code = 'A'; code < 'A' + 40; ++code) {
    many.push_back(code);
  }
  const std::string message = ClippedInkMessage(many);
  // The list stops after 32 entries. The 40 codes run from 65 to 104, the last one shown is the
  // backquote at 96, and 8 remain. The compared tail is 16 characters long.
  EXPECT_EQ(message.substr(message.size() - 16), "^ _ ` and 8 more");
}

// The arguments are points and dots per inch, with 72 points to the inch: 12 * 96 / 72 is exactly
// 16, 10 * 96 / 72 is 13.33 and gives 13, and 128 * 96 / 72 is 170.67 and gives 171.
TEST(EmPixels, RoundsHalvesAwayFromZero) {
  EXPECT_EQ(EmPixels(12, 96), 16);
  EXPECT_EQ(EmPixels(10, 96), 13);
  EXPECT_EQ(EmPixels(3, 84), 4);  // 3.5
  EXPECT_EQ(EmPixels(128, 96), 171);
  EXPECT_EQ(EmPixels(1, 96), 1);
}

}  // namespace
}  // namespace bitquill
