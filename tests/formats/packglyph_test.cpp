/*
 * Checks how PackGlyph turns a glyph's pixels into units of 1, 2 or 4 bytes, and the functions
 * that must agree with it. Small glyphs with hand-written bits fix the scan orders, the padding
 * and the column pages, and a second implementation of the walk checks many sizes at once.
 * PixelBitPositions is compared with the packing of single pixels, and UnitCount with the number
 * of units packed. DataOffsets is checked last, as it adds up the sizes of header, tables and
 * character data.
 */
#include "formats/tables/packglyph.h"

#include <gtest/gtest.h>

#include <bitset>
#include <random>

#include "support/casename.h"
#include "support/glyphart.h"

namespace bitquill {
namespace {

// Packs black or another ink on white paper, one bit to a pixel. The width and height are passed
// apart from the image, so a test can pack fewer or more columns than the image has.
std::vector<std::uint32_t> Pack(const GlyphImage& glyph, int width, int height,
                                ScanDirection direction, int nBytesOut, Color ink = kBlack) {
  std::vector<std::uint32_t> units;
  PackGlyph(glyph, width, height, UnitLayout{direction, nBytesOut}, PixelLevels(kWhite, ink, 1),
            units);
  return units;
}

// Packs the whole image with the line and padding options. Each call also checks that UnitCount
// foretells the number of units, so the tests using it cover both functions.
std::vector<std::uint32_t> PackLines(const GlyphImage& glyph, ScanDirection direction,
                                     int nBytesOut, bool lineUnits, bool padFirst) {
  std::vector<std::uint32_t> units;
  PackGlyph(glyph, glyph.Width(), glyph.Height(),
            UnitLayout{direction, nBytesOut, lineUnits, padFirst}, PixelLevels(kWhite, kBlack, 1),
            units);
  EXPECT_EQ(units.size(), static_cast<std::size_t>(
                              UnitCount(glyph.Width(), glyph.Height(),
                                        UnitLayout{direction, nBytesOut, lineUnits, padFirst})));
  return units;
}

// A scan direction and the pixels in the order it must visit them, 1 for ink.
struct ScanCase {
  const char* name;
  ScanDirection direction;
  const char* bits;  // the walk's six bits over "##." / "..#"
};

class PackGlyphScan : public testing::TestWithParam<ScanCase> {};

TEST_P(PackGlyphScan, WalksTheGlyphInItsOrder) {
  const GlyphImage glyph = GlyphFromArt({"##.", "..#"});
  // The two zeros are the fill of the last unit, and the leftmost character of the string is the
  // top bit: "110001" becomes 11000100, or 0xC4.
  const auto expected =
      static_cast<std::uint32_t>(std::bitset<8>(std::string(GetParam().bits) + "00").to_ulong());
  EXPECT_EQ(Pack(glyph, 3, 2, GetParam().direction, 1), std::vector<std::uint32_t>{expected});
}

// The glyph is lopsided enough that all eight orders give different bits. For BottomLeftVertical
// the columns are read upwards from the left: 0 1, then 0 1, then 1 0, which is 010110.
INSTANTIATE_TEST_SUITE_P(
    Directions, PackGlyphScan,
    testing::Values(
        ScanCase{"TopLeftHorizontal", ScanDirection::kTopLeftHorizontal, "110001"},
        ScanCase{"TopLeftVertical", ScanDirection::kTopLeftVertical, "101001"},
        ScanCase{"TopRightHorizontal", ScanDirection::kTopRightHorizontal, "011100"},
        ScanCase{"TopRightVertical", ScanDirection::kTopRightVertical, "011010"},
        ScanCase{"BottomLeftHorizontal", ScanDirection::kBottomLeftHorizontal, "001110"},
        ScanCase{"BottomLeftVertical", ScanDirection::kBottomLeftVertical, "010110"},
        ScanCase{"BottomRightHorizontal", ScanDirection::kBottomRightHorizontal, "100011"},
        ScanCase{"BottomRightVertical", ScanDirection::kBottomRightVertical, "100101"}),
    CaseName());

// The walk as a start point, a step after every pixel and an extra step when
// the walk leaves the character, with wrapping: an independent reference.
std::vector<std::uint32_t> ReferenceWalk(const GlyphImage& glyph, int w, int h, int direction,
                                         int nBytesOut) {
  // The start point (sx, sy), the step (dx, dy) after each pixel, and the extra step (rx, ry)
  // taken when a scan line has ended.
  struct Points {
    int sx, sy, dx, dy, rx, ry;
  };
  // The rows must stand in the numeric order of ScanDirection, because the test casts the same
  // index to that type.
  const Points table[] = {
      {0, 0, 1, 0, 0, 1},           {0, 0, 0, 1, 1, 0},           {w - 1, 0, -1, 0, 0, 1},
      {w - 1, 0, 0, 1, -1, 0},      {0, h - 1, 1, 0, 0, -1},      {0, h - 1, 0, -1, 1, 0},
      {w - 1, h - 1, -1, 0, 0, -1}, {w - 1, h - 1, 0, -1, -1, 0},
  };
  const Points& p = table[direction];
  int x = p.sx;
  int y = p.sy;
  const int top = 8 * nBytesOut - 1;
  std::uint64_t acc = 0;
  // Pixels fill a unit from its top bit down, from bit 7, 15 or 31.
  int bit = top;
  std::vector<std::uint32_t> units;
  for (int i = 0; i < w * h; ++i) {
    // Columns past the image count as paper and are not read.
    if (x < glyph.Width() && glyph.GetPixel(x, y) == kBlack) {
      acc += std::uint64_t{1} << bit;
    }
    if (--bit < 0) {
      units.push_back(static_cast<std::uint32_t>(acc));
      acc = 0;
      bit = top;
    }
    x += p.dx;
    y += p.dy;
    // The extra step must come before the wrapping below, which would hide that a line has ended.
    // In a 3 x 2 glyph read from the top left, x becomes 3 after pixel (2, 0); y then goes to 1
    // and x wraps to 0.
    if (x < 0 || x == w || y < 0 || y == h) {
      x += p.rx;
      y += p.ry;
    }
    if (x < 0)
      x = w - 1;
    if (x == w)
      x = 0;
    if (y < 0)
      y = h - 1;
    if (y == h)
      y = 0;
  }
  // Writes a partly filled last unit. When the pixels ended exactly on a unit, bit is back at top
  // and no empty unit is added.
  if (bit != top) {
    units.push_back(static_cast<std::uint32_t>(acc));
  }
  return units;
}

TEST(PackGlyph, MatchesTheReferenceWalkForEveryDirectionSizeAndUnit) {
  // The fixed seed gives the same glyphs in every run, so a failure can be repeated.
  std::mt19937 random(7);
  // The sizes include a single pixel, cells that fill their units exactly, rows that end inside a
  // byte, and lines longer than a 32-bit unit in both directions (33 wide, 40 high).
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{
           {1, 1}, {5, 3}, {8, 8}, {7, 13}, {16, 2}, {33, 5}, {3, 40}}) {
    GlyphImage glyph;
    glyph.Create(w, h);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        glyph.SetPixel(x, y, random() % 3 == 0 ? kBlack : kWhite);
      }
    }
    for (int direction = 0; direction < 8; ++direction) {
      for (const int nBytesOut : {1, 2, 4}) {
        EXPECT_EQ(Pack(glyph, w, h, static_cast<ScanDirection>(direction), nBytesOut),
                  ReferenceWalk(glyph, w, h, direction, nBytesOut))
            << w << "x" << h << " direction " << direction << " unit " << nBytesOut;
      }
    }
  }
}

// Page-addressed displays: a byte per column of each 8-row page, the top
// row in bit 0 (or bit 7), the last page's missing rows zero; a 10-row
// glyph needs two pages.
TEST(PackGlyph, ColumnPagesWriteAByteAColumnOfEachPage) {
  // Column 0 has ink in rows 0 and 7, so its first byte is 0x81 in either bit order. Column 1 has
  // row 1, which is 0x02 with the top row in bit 0 and 0x40 with it in bit 7. Row 9 is the second
  // row of page two and gives the last three bytes.
  const GlyphImage glyph =
      GlyphFromArt({"#..", ".#.", "..#", "...", "...", "...", "...", "#..", "...", "###"});
  EXPECT_EQ(Pack(glyph, 3, 10, ScanDirection::kColumnPagesTopBit0, 1),
            (std::vector<std::uint32_t>{0x81, 0x02, 0x04, 0x02, 0x02, 0x02}));
  EXPECT_EQ(Pack(glyph, 3, 10, ScanDirection::kColumnPagesTopBit7, 1),
            (std::vector<std::uint32_t>{0x81, 0x40, 0x20, 0x40, 0x40, 0x40}));
  // Ten rows need two pages of three columns, six bytes; eight rows fill one page exactly, five
  // bytes for five columns.
  EXPECT_EQ(UnitCount(3, 10, UnitLayout{ScanDirection::kColumnPagesTopBit0, 1}), 6);
  EXPECT_EQ(UnitCount(5, 8, UnitLayout{ScanDirection::kColumnPagesTopBit7, 1}), 5);
}

TEST(PackGlyph, FiveByThreeBytesSplitRowsAcrossUnitsAndPadTheLast) {
  const GlyphImage glyph = GlyphFromArt({"#...#", ".#.#.", "#####"});
  // 10001 010 | 10 11111 0
  EXPECT_EQ(Pack(glyph, 5, 3, ScanDirection::kTopLeftHorizontal, 1),
            (std::vector<std::uint32_t>{0b10001010, 0b10111110}));
  // One long: the 15 bits at the top, the low 17 bits zero.
  EXPECT_EQ(Pack(glyph, 5, 3, ScanDirection::kTopLeftHorizontal, 4),
            (std::vector<std::uint32_t>{0b100010101011111u << 17}));
}

TEST(PackGlyph, OnlyTheExactInkColourIsSet) {
  GlyphImage glyph = GlyphFromArt({"##"});
  glyph.SetPixel(1, 0, 0x000001);
  EXPECT_EQ(Pack(glyph, 2, 1, ScanDirection::kTopLeftHorizontal, 1),
            std::vector<std::uint32_t>{0x80});
  // With 0x000001 as the ink, the black pixel is the one left out, and only the second pixel's
  // bit, bit 30 of the long, is set.
  EXPECT_EQ(Pack(glyph, 2, 1, ScanDirection::kTopLeftHorizontal, 4, 0x000001),
            std::vector<std::uint32_t>{0x40000000});
}

TEST(PackGlyph, WidthsOutsideTheImage) {
  const GlyphImage glyph = GlyphFromArt({"########"});
  // A width of zero gives no units at all, not one empty unit.
  EXPECT_TRUE(Pack(glyph, 0, 1, ScanDirection::kTopLeftHorizontal, 1).empty());
  // A right-hand start begins at the used width's right edge.
  const GlyphImage narrow = GlyphFromArt({"#...####"});
  // Reading leftwards from column 4 gives 10001 and three fill bits. A start at the image's own
  // right edge would give 11110 instead.
  EXPECT_EQ(Pack(narrow, 5, 1, ScanDirection::kTopRightHorizontal, 1),
            std::vector<std::uint32_t>{0b10001000});
  // Columns beyond the image are clear.
  EXPECT_EQ(Pack(glyph, 10, 1, ScanDirection::kTopLeftHorizontal, 2),
            std::vector<std::uint32_t>{0xFF00});
}

TEST(PackGlyph, LineUnitsStartEveryScanLineInANewUnit) {
  const GlyphImage glyph = GlyphFromArt({"#...#", ".#.#.", "#####"});
  // Rows of five in one byte each, the fill after or before the pixels.
  EXPECT_EQ(PackLines(glyph, ScanDirection::kTopLeftHorizontal, 1, true, false),
            (std::vector<std::uint32_t>{0b10001000, 0b01010000, 0b11111000}));
  EXPECT_EQ(PackLines(glyph, ScanDirection::kTopLeftHorizontal, 1, true, true),
            (std::vector<std::uint32_t>{0b10001, 0b01010, 0b11111}));
  // Columns of three, bottom first, in the low bits of a word each.
  EXPECT_EQ(PackLines(glyph, ScanDirection::kBottomLeftVertical, 2, true, true),
            (std::vector<std::uint32_t>{0b101, 0b110, 0b100, 0b110, 0b101}));
  // Without line units the fill of the whole run goes first.
  EXPECT_EQ(PackLines(glyph, ScanDirection::kTopLeftHorizontal, 1, false, true),
            (std::vector<std::uint32_t>{0b1000101, 0b01011111}));
  // A line longer than a unit spans units; its fill still goes once.
  const GlyphImage wide = GlyphFromArt({"##########", "#........#"});
  // Ten pixels need two bytes, so six fill bits come before each line: 000000 11 and 11111111,
  // then 000000 10 and 00000001.
  EXPECT_EQ(PackLines(wide, ScanDirection::kTopLeftHorizontal, 1, true, true),
            (std::vector<std::uint32_t>{0b11, 0xFF, 0b10, 0b00000001}));
}

// Each pixel's place agrees with what the packing does to that pixel alone.
TEST(PixelBitPositions, AgreeWithThePacking) {
  for (const auto& scan : kScanChoices) {
    for (const int nBytesOut : {1, 2, 4}) {
      for (int options = 0; options < 4; ++options) {
        // The two low bits of options switch line units and leading fill, so the four rounds cover
        // each combination.
        const UnitLayout layout{scan.value, nBytesOut, (options & 1) != 0, (options & 2) != 0};
        const int width = 5;
        const int height = 3;
        const std::vector<BitPosition> positions = PixelBitPositions(width, height, layout);
        for (int y = 0; y < height; ++y) {
          for (int x = 0; x < width; ++x) {
            GlyphImage glyph;
            glyph.Create(width, height, kWhite);
            glyph.SetPixel(x, y, kBlack);
            std::vector<std::uint32_t> units;
            PackGlyph(glyph, width, height, layout, PixelLevels(kWhite, kBlack, 1), units);
            // Positions are stored row by row from the top left, whatever the scan direction is.
            const BitPosition place = positions[static_cast<std::size_t>(y * width + x)];
            // Stops before the index is used; a negative unit would turn into a huge number here
            // and fail as well.
            ASSERT_LT(static_cast<std::size_t>(place.unit), units.size());
            // With a single pixel set, the whole unit must equal that one bit, so a stray bit
            // elsewhere in the unit fails too.
            EXPECT_EQ(units[static_cast<std::size_t>(place.unit)], 1u << place.bit)
                << scan.cliName << " unit " << nBytesOut << " options " << options << " at " << x
                << "," << y;
          }
        }
      }
    }
  }
}

TEST(UnitCount, RoundsUpToWholeUnits) {
  struct Case {
    int width, height, nBytesOut;
    bool lineUnits;
    ScanDirection scan;
    int expected;
  };
  // Without line units all pixels run together: 5 x 3 is 15 bits, two bytes. With them each scan
  // line is rounded up by itself, and the direction decides what a line is. Read vertically, 10 x
  // 12 has ten lines of 12 pixels, which take ten words or twenty bytes. A width of 0 gives 0
  // either way.
  const Case cases[] = {
      {5, 3, 1, false, ScanDirection::kTopLeftHorizontal, 2},
      {8, 16, 1, false, ScanDirection::kTopLeftHorizontal, 16},
      {16, 16, 2, false, ScanDirection::kTopLeftHorizontal, 16},
      {5, 3, 4, false, ScanDirection::kTopLeftHorizontal, 1},
      {0, 16, 4, false, ScanDirection::kTopLeftHorizontal, 0},
      {128, 128, 4, false, ScanDirection::kTopLeftHorizontal, 512},
      {5, 7, 1, true, ScanDirection::kTopLeftHorizontal, 7},
      {5, 8, 1, true, ScanDirection::kBottomLeftVertical, 5},
      {10, 12, 2, true, ScanDirection::kTopLeftVertical, 10},
      {10, 12, 1, true, ScanDirection::kTopLeftVertical, 20},
      {0, 12, 1, true, ScanDirection::kTopLeftVertical, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnitCount(c.width, c.height, UnitLayout{c.scan, c.nBytesOut, c.lineUnits}),
              c.expected)
        << c.width << "x" << c.height << " unit " << c.nBytesOut << " lines " << c.lineUnits;
  }
}

TEST(DataOffsets, CountTablesAndEachCharactersData) {
  FontModel font;
  font.InitBlankFont(6, 8);
  ExportSettings settings;
  settings.startChar = 32;
  settings.endChar = 33;
  settings.includeOffsetTable = true;
  // The offset table takes 4 bytes for each of the two characters, so the data starts at 8. A 6 x
  // 8 glyph is 48 bits, six bytes, which puts the second character at 14.
  EXPECT_EQ(DataOffsets(font, settings, 1), (std::vector<std::uint32_t>{8, 14}));

  settings.includeHeader = true;
  settings.includeWidthTable = true;
  settings.includeWidthPrefix = true;
  // Agrees with the unit size of 2 passed below; the width prefix fills one such unit.
  settings.byteAlignment = ByteAlignment::kWord;
  settings.variableSize = true;
  font.charWidth[32] = 0;
  // 12 + 256 + 8, then 2 prefix bytes and no data, then the next.
  EXPECT_EQ(DataOffsets(font, settings, 2), (std::vector<std::uint32_t>{276, 278}));

  // Without an offset table there are no offsets to give, and the list is empty rather than filled
  // with zeros.
  settings.includeOffsetTable = false;
  EXPECT_TRUE(DataOffsets(font, settings, 2).empty());
}

}  // namespace
}  // namespace bitquill
