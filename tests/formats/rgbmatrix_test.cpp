/*
 * Feeds small RGB matrix texts to ParseRgbMatrix and checks the values, width and data size it
 * returns, or the message it refuses with. Only the first test goes on to ApplyRgbMatrix, which
 * turns the parsed columns into glyphs of a font; the others stop at the parsed numbers. Rows
 * builds the regular texts in which the number of lines and values decides the outcome.
 */
#include "formats/presets/rgbmatrix.h"

#include <gtest/gtest.h>

#include "support/casename.h"
#include "support/glyphart.h"

namespace bitquill {
namespace {

// Commas stand only between values and each line ends in CRLF, so Rows(1, 3) gives "byte $01, $01,
// $01".
std::u16string Rows(int rows, int values, const char16_t* keyword = u"byte",
                    const char16_t* value = u"$01") {
  std::u16string text;
  for (int r = 0; r < rows; ++r) {
    text += keyword;
    for (int v = 0; v < values; ++v) {
      text += (v == 0 ? u" " : u", ");
      text += value;
    }
    text += u"\r\n";
  }
  return text;
}

TEST(ImportRgbMatrix, TwoCharactersOfByteColumns) {
  const auto parsed = ParseRgbMatrix(
      u"Font  byte $7E, $11, $11, $11, $7E\n"
      u"  BYTE $7F, $49, $49, $49, $36\n");
  // The first line starts with a label: it is not a data line.
  ASSERT_FALSE(parsed.ok());

  const auto matrix = ParseRgbMatrix(
      u"' letters\r\n  byte $7E, $11, $11, $11, $7E\r\n  Byte $7f, $49, $49, $49, $36\r\n");
  ASSERT_TRUE(matrix.ok()) << matrix.message();
  FontModel font;
  font.backColor = 0x00FFFF;
  font.foreColor = 0x0000FF;
  font.InitBlankFont(8, 16);
  // Each value is one column with its lowest bit at the top: $11 has bits 0 and 4 set, which inks
  // rows 0 and 4 in the middle columns of the first glyph.
  ApplyRgbMatrix(matrix.value(), font);
  EXPECT_EQ(font.cellWidth, 5);
  EXPECT_EQ(font.cellHeight, 8);
  EXPECT_EQ(font.backColor, kWhite);
  EXPECT_EQ(font.foreColor, kBlack);
  EXPECT_EQ(font.glyphs[0],
            GlyphFromArt({".###.", "#...#", "#...#", "#...#", "#####", "#...#", "#...#", "....."}));
  EXPECT_EQ(font.glyphs[1],
            GlyphFromArt({"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####.", "....."}));
  EXPECT_EQ(font.glyphs[2].GetPixel(0, 0), 0x00FFFFu);  // untouched: the old background
}

TEST(ImportRgbMatrix, FieldWidthFollowsTheDataSize) {
  const auto bytes = ParseRgbMatrix(u"byte $F, $0F, $0FX, $\nbyte $1, $22, $333, $4444\n");
  ASSERT_TRUE(bytes.ok()) << bytes.message();
  // A byte field is two digits long: a shorter one reads as 0, so $F is 0 and not 15, and what
  // follows the second digit is dropped, so $333 is 0x33.
  EXPECT_EQ(bytes->values, (std::vector<std::uint32_t>{0, 15, 15, 0, 0, 0x22, 0x33, 0x44}));
  EXPECT_EQ(bytes->width, 4);

  const auto words = ParseRgbMatrix(u"word $FFF, $0FFF, $ffff1\nword $1, $1, $1\n");
  ASSERT_TRUE(words.ok()) << words.message();
  // For words the field is four digits, so $FFF is too short and gives 0, while $ffff1 loses its
  // last digit.
  EXPECT_EQ(words->values, (std::vector<std::uint32_t>{0, 4095, 65535, 0, 0, 0}));
  EXPECT_EQ(words->dataSize, 16);
}

TEST(ImportRgbMatrix, IgnoresOtherLinesAndTokens) {
  const auto matrix =
      ParseRgbMatrix(u"CON\n  label\n byte $01 'comment $02 text\n long $05\n byte 12, $03, $04\n");
  ASSERT_TRUE(matrix.ok()) << matrix.message();
  // "'COMMENT", "TEXT" and "12" are plain tokens; "$02" in the comment is still a value.
  EXPECT_EQ(matrix->values, (std::vector<std::uint32_t>{1, 2, 3, 4}));
  EXPECT_EQ(matrix->width, 2);
}

TEST(ImportRgbMatrix, TabJoinsKeywordAndFirstValue) {
  const auto matrix = ParseRgbMatrix(u"byte\t$01, $02\nbyte\t$03, $04\n");
  ASSERT_TRUE(matrix.ok());
  // The tab does not separate tokens, so $01 is lost with the keyword, yet the line still counts
  // as data and its second value is kept.
  EXPECT_EQ(matrix->values, (std::vector<std::uint32_t>{2, 4}));
  EXPECT_EQ(matrix->width, 1);
}

struct RefusalCase {
  const char* name;
  // Owns its characters, because a view of the temporary that Rows returns would dangle once the
  // case is built.
  std::u16string text;
  const char* message;
};

class ImportRgbMatrixRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(ImportRgbMatrixRefusal, GivesItsMessage) {
  const auto matrix = ParseRgbMatrix(GetParam().text);
  ASSERT_FALSE(matrix.ok());
  EXPECT_EQ(matrix.message(), GetParam().message);
}

// 257 rows of 16 make one character more than the 256 codes, and the bare "byte" line adds no
// value. 2560 such rows also exceed the character limit, but the message about the amount of data
// wins.
INSTANTIATE_TEST_SUITE_P(
    Texts, ImportRgbMatrixRefusal,
    testing::Values(RefusalCase{"Empty", u"", kRgbInvalidWidth},
                    RefusalCase{"SingleRow", Rows(1, 5), kRgbInvalidWidth},
                    RefusalCase{"SeventeenValues", Rows(2, 17), kRgbInvalidWidth},
                    RefusalCase{"WordAfterByte", Rows(2, 4) + Rows(1, 4, u"word"), kRgbNonUniform},
                    RefusalCase{"ByteAfterWord", Rows(2, 4, u"word") + Rows(1, 4), kRgbNonUniform},
                    RefusalCase{"RaggedRows", Rows(1, 4) + Rows(1, 3), kRgbIncorrectCount},
                    RefusalCase{"TooManyCharacters", Rows(257, 16) + u"byte\n", kRgbInvalidChars},
                    RefusalCase{"TooMuchData", Rows(2560, 16) + u"byte\n", kRgbTooMuchData}),
    CaseName());

TEST(ImportRgbMatrix, SixteenValuesPerRowAreAccepted) {
  const auto matrix = ParseRgbMatrix(Rows(256, 16) + u"byte\n");
  ASSERT_TRUE(matrix.ok()) << matrix.message();
  EXPECT_EQ(matrix->width, 16);
  EXPECT_EQ(matrix->values.size(), 4096u);
}

}  // namespace
}  // namespace bitquill
