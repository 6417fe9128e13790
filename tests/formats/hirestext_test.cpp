/*
 * Checks the import of hi-res font text, which runs in two steps: ParseHiResText turns the text
 * into 384 longs or an error, and ApplyHiResText writes those longs into a font. One test feeds a
 * real file through LoadImportText first, and another feeds in what ExportHiResText wrote. The
 * others build small texts by hand to pin down the bit order, the reading of hex fields and the
 * required count.
 */
#include "formats/presets/hirestext.h"

#include <gtest/gtest.h>

#include "font/fileio.h"
#include "formats/presets/hirestext.h"
#include "formats/presets/importtext.h"
#include "support/glyphart.h"

namespace bitquill {
namespace {

// Writes "long  " and then count values separated by commas, each after a "$". The first value's
// digits start at index 7 and the second's at index 17; the field test relies on these positions.
std::u16string Longs(int count, const char16_t* value = u"00000000") {
  std::u16string text = u"long  ";
  for (int i = 0; i < count; ++i) {
    text += (i > 0 ? u",$" : u"$");
    text += value;
  }
  return text;
}

TEST(ImportHiResText, RealFontFromTheField) {
  const auto bytes = ReadFileBytes(BITQUILL_CORPUS_DIR "/onesys_onkyo-final.txt");
  ASSERT_TRUE(bytes.ok()) << bytes.message();
  const auto longs = ParseHiResText(LoadImportText(bytes.value()));
  ASSERT_TRUE(longs.ok()) << longs.message();
  FontModel font;
  // The font starts with another cell size and last character, so the checks below show that
  // applying the longs replaces both.
  font.InitBlankFont(16, 16);
  font.lastChar = 255;
  ApplyHiResText(longs.value(), font);
  EXPECT_EQ(font.cellWidth, 8);
  EXPECT_EQ(font.cellHeight, 12);
  EXPECT_EQ(font.firstChar, 0);
  EXPECT_EQ(font.lastChar, 127);
  EXPECT_EQ(font.glyphs['A'],
            GlyphFromArt({"........", "........", "..####..", ".#....#.", ".#....#.", ".######.",
                          ".#....#.", ".#....#.", ".#....#.", ".#....#.", "........", "........"}));
  // An asymmetric letter shows that columns are not mirrored.
  EXPECT_EQ(font.glyphs['F'],
            GlyphFromArt({"........", "........", ".######.", ".#......", ".#......", ".####...",
                          ".#......", ".#......", ".#......", ".#......", "........", "........"}));
}

TEST(ImportHiResText, ReadsBackTheExportedCornerInBlackAndWhite) {
  FontModel source;
  source.foreColor = 0x0000FF;
  source.InitBlankFont(10, 14);
  for (int c = 0; c < 128; ++c) {
    // The single pixel moves with the character code, so swapped characters, rows or columns show
    // up as a pixel in the wrong place.
    source.glyphs[c].SetPixel(c % 8, c % 12, source.foreColor);
    source.glyphs[c].SetPixel(9, 13, source.foreColor);  // outside the 8 x 12 corner
  }
  // Character 5 has its own pixel at (5, 5), so (3, 3) must come back white.
  source.glyphs[5].SetPixel(3, 3, 0x000001);  // not ink
  const auto text = ExportHiResText(source);
  ASSERT_TRUE(text.ok());
  const auto longs = ParseHiResText(text.value());
  ASSERT_TRUE(longs.ok());
  FontModel font;
  // Set before InitBlankFont, which fills the blank glyphs with this colour.
  font.backColor = 0x00FF00;  // plays no part in the imported pixels
  font.InitBlankFont(8, 16);
  ApplyHiResText(longs.value(), font);
  for (int c = 0; c < 128; ++c) {
    for (int y = 0; y < 12; ++y) {
      for (int x = 0; x < 8; ++x) {
        const bool ink = x == c % 8 && y == c % 12;
        ASSERT_EQ(font.glyphs[c].GetPixel(x, y), ink ? kBlack : kWhite)
            << c << " " << x << "," << y;
      }
    }
  }
  // The import covers codes 0 to 127 only; character 200 keeps the background it had before.
  EXPECT_EQ(font.glyphs[200].GetPixel(0, 0), 0x00FF00u);
}

TEST(ImportHiResText, BitsMapToColumnsAndRowsOfEachBlock) {
  // Each long holds four rows of one character, and 128 longs make a block. Bit b of block n is
  // column b % 8, row 4 * n + b / 8. Long 0 with bit 0 is therefore pixel (0, 0) of character 0,
  // and long 128 with bit 31 is its pixel (7, 7).
  std::u16string text = u"long  $00000001";
  for (int i = 1; i < 384; ++i) {
    text += i == 128 ? u",$80000000" : u",$0";
  }
  const auto longs = ParseHiResText(text);
  ASSERT_TRUE(longs.ok());
  FontModel font;
  ApplyHiResText(longs.value(), font);
  EXPECT_EQ(font.glyphs[0].GetPixel(0, 0), kBlack);
  EXPECT_EQ(font.glyphs[0].GetPixel(1, 0), kWhite);
  EXPECT_EQ(font.glyphs[0].GetPixel(7, 7), kBlack);
  // Would be black if the second block were laid over the first, as bit 31 is row 3 there.
  EXPECT_EQ(font.glyphs[0].GetPixel(7, 3), kWhite);
}

TEST(ImportHiResText, FieldsReadUpToEightHexDigits) {
  std::u16string text = Longs(384);
  text.replace(7, 8, u"fFfF1234");                 // the first value, either case
  // Nine characters replace eight digits and a comma, so the later fields keep their places and
  // the count stays 384.
  text.replace(17, 9, u" 1234567,");               // white space right after "$": 0
  const auto longs = ParseHiResText(text + u"9");  // digits beyond eight are ignored
  ASSERT_TRUE(longs.ok());
  EXPECT_EQ(longs.value()[0], 0xFFFF1234u);
  EXPECT_EQ(longs.value()[1], 0u);
}

TEST(ImportHiResText, AnyOtherCountIsRefused) {
  // The last text has 384 fields after a "$" but no words ahead of the first one, and is refused
  // all the same.
  for (const std::u16string& text :
       {std::u16string(), Longs(383), Longs(385), u"$00000000," + Longs(383).substr(6)}) {
    const auto longs = ParseHiResText(text);
    ASSERT_FALSE(longs.ok());
    EXPECT_EQ(longs.message(), "Import Error.  Font text must contain 384 longs");
  }
  EXPECT_TRUE(ParseHiResText(Longs(384)).ok());
  EXPECT_TRUE(ParseHiResText(u"$$$" + Longs(384)).ok());  // a run of "$" is one cut
}

}  // namespace
}  // namespace bitquill
