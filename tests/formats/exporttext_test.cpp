/*
 * Checks the text that BuildExportText makes from a font, a source title and export settings. One
 * test compares the whole demo sample, and a parameterised suite compares the whole text of one
 * small glyph for several formats and unit sizes. The remaining tests change the demo font or its
 * settings and search for fragments around the header, the tables, empty ranges and zero widths.
 * Expected text is either written with "\n" and passed through CrLf, or spells out the "\r\n"
 * itself.
 */
#include "formats/tables/exporttext.h"

#include <gtest/gtest.h>

#include "exportfixtures.h"
#include "font/textcodec.h"
#include "support/casename.h"
#include "support/glyphart.h"

namespace bitquill {
namespace {

// Both sides of a comparison go through this, and the searches below can then use narrow literals
// and stream the whole text into a failure message.
std::string Utf8(const std::u16string& text) {
  return Utf16ToUtf8(text);
}

TEST(BuildExportText, DemoSampleIsExact) {
  EXPECT_EQ(
      Utf8(BuildExportText(DemoFont(), u"demo.bqd", DemoSettings(ExportFormat::kPropellerHex))),
      Utf8(DemoHexText()));
}

// One row of the suite: a format and unit size with the complete text expected for the same glyph.
// The name becomes part of the test's name through CaseName.
struct FormatCase {
  const char* name;
  ExportFormat format;
  ByteAlignment alignment;
  const char* expected;  // "\n" stands for CR LF
};

class BuildExportTextFormat : public testing::TestWithParam<FormatCase> {};

// The 5 x 3 glyph "#...#" ".#.#." "#####", width prefix on, no header or tables.
TEST_P(BuildExportTextFormat, WritesTheFormatsSyntax) {
  FontModel font;
  font.InitBlankFont(5, 3);
  font.fontName = u"F";
  DrawGlyph(font, 1, {"#...#", ".#.#.", "#####"});
  // The width is set to the full cell, and this 5 is the value expected in the "Width" unit of
  // each case.
  font.charWidth[1] = 5;
  ExportSettings settings;
  settings.usePreset = false;
  settings.exportFormat = GetParam().format;
  settings.byteAlignment = GetParam().alignment;
  // A range of one character keeps the expected text down to the title lines and a single
  // character block.
  settings.startChar = 1;
  settings.endChar = 1;
  settings.includeWidthPrefix = true;
  const std::u16string text = BuildExportText(font, u"t.bqd", settings);
  // The whole text is compared, so a stray blank or a missing line end fails as surely as a wrong
  // value.
  EXPECT_EQ(Utf8(text), Utf8(CrLf(Utf8ToUtf16(GetParam().expected))));
}

// Read row by row, the 15 pixels are 10001 01010 11111. With zeros filling the end they give the
// bytes 8a and be, the word 8abe or the long 8abe0000. The width 5 takes a whole unit of its own,
// so it grows to 0005 or 00000005 with the unit size. Assembler values carry a 0 ahead of their
// hex digits, because a number there must begin with a decimal digit. Binary text has one unit per
// line and ends the last line; the other formats leave it open.
INSTANTIATE_TEST_SUITE_P(
    Formats, BuildExportTextFormat,
    testing::Values(
        FormatCase{"PropellerHexByte", ExportFormat::kPropellerHex, ByteAlignment::kByte,
                   "'Bitquill generated font text\n'Source: t.bqd\n'Font Name: F\n"
                   "\n 'Character #1\nbyte    $05'Width\nbyte    $8a, $be"},
        FormatCase{"PropellerHexLong", ExportFormat::kPropellerHex, ByteAlignment::kLong,
                   "'Bitquill generated font text\n'Source: t.bqd\n'Font Name: F\n"
                   "\n 'Character #1\nlong    $00000005'Width\nlong    $8abe0000"},
        FormatCase{"PropellerBinaryByte", ExportFormat::kPropellerBinary, ByteAlignment::kByte,
                   "'Bitquill generated font text\n'Source: t.bqd\n'Font Name: F\n"
                   "\n 'Character #1\nbyte    $05'Width\nbyte    %10001010\nbyte    %10111110\n"},
        FormatCase{"PropellerBinaryWord", ExportFormat::kPropellerBinary, ByteAlignment::kWord,
                   "'Bitquill generated font text\n'Source: t.bqd\n'Font Name: F\n"
                   "\n 'Character #1\nword    $0005'Width\nword    %1000101010111110\n"},
        FormatCase{"CWord", ExportFormat::kCText, ByteAlignment::kWord,
                   "//Bitquill generated font text\n//Source: t.bqd\n//Font Name: F\n"
                   "\n //Character #1\nshort    0x0005//Width\nshort    0x8abe"},
        FormatCase{"CByte", ExportFormat::kCText, ByteAlignment::kByte,
                   "//Bitquill generated font text\n//Source: t.bqd\n//Font Name: F\n"
                   "\n //Character #1\nchar    0x05//Width\nchar    0x8a, 0xbe"},
        FormatCase{"CLong", ExportFormat::kCText, ByteAlignment::kLong,
                   "//Bitquill generated font text\n//Source: t.bqd\n//Font Name: F\n"
                   "\n //Character #1\nint    0x00000005//Width\nint    0x8abe0000"},
        FormatCase{"AsmByte", ExportFormat::kAssembly8088, ByteAlignment::kByte,
                   "; Bitquill generated font text\n; Source: t.bqd\n; Font Name: F\n"
                   "\n ; Character #1\nDB    005H; Width\nDB    08aH, 0beH"},
        FormatCase{"AsmWord", ExportFormat::kAssembly8088, ByteAlignment::kWord,
                   "; Bitquill generated font text\n; Source: t.bqd\n; Font Name: F\n"
                   "\n ; Character #1\nDW    00005H; Width\nDW    08abeH"},
        FormatCase{"AsmLong", ExportFormat::kAssembly8088, ByteAlignment::kLong,
                   "; Bitquill generated font text\n; Source: t.bqd\n; Font Name: F\n"
                   "\n ; Character #1\nDD    000000005H; Width\nDD    08abe0000H"}),
    CaseName());

TEST(BuildExportText, HeaderAndTablesInEachSyntax) {
  FontModel font = DemoFont();
  // Makes entry 0 differ from its neighbours, which proves that the width table starts at
  // character 0 and not at startChar, 65.
  font.charWidth[0] = 3;
  ExportSettings settings = DemoSettings(ExportFormat::kCText);
  settings.includeWidthTable = true;
  settings.variableSize = true;
  // Word units are what the first 2 in the header's last line reports.
  settings.byteAlignment = ByteAlignment::kWord;
  const std::string text = Utf8(BuildExportText(font, u"demo.bqd", settings));
  EXPECT_NE(text.find("\r\n//12-byte info header:\r\nchar  'B','Q','D','1'\r\n"
                      "char  65,65,2,8  //start char, end char, height, max. width\r\n"
                      "char  2,1,1,1  //#bytes aligned to"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\r\n//Byte-Size table of 256 character widths\r\n"
                      "char   3 //Char# 0\r\nchar   8 //Char# 1\r\n"),
            std::string::npos);
  // The width table runs to character 255 although only character 65 is exported. In the offset
  // table below, the entry is the width 8 followed by the offset 272 in three bytes, highest
  // first: 0, 1, 16, since 272 is 1 * 256 + 16.
  EXPECT_NE(text.find("char   8 //Char# 255\r\n"), std::string::npos);
  // 12 + 256 + 4: the offset counts both tables.
  EXPECT_NE(text.find("char   8,0,1,16 //Char# 65\r\n"), std::string::npos) << text;
}

TEST(BuildExportText, EmptyRangeWritesOnlyTitleHeaderAndTables) {
  ExportSettings settings = DemoSettings(ExportFormat::kPropellerHex);
  // A first code above the last one means an empty range, not an error; the header still shows
  // both codes as they were given.
  settings.startChar = 66;
  settings.endChar = 65;
  settings.includeWidthTable = true;
  const std::string text = Utf8(BuildExportText(DemoFont(), u"demo.bqd", settings));
  EXPECT_EQ(text.find("Character #"), std::string::npos);
  EXPECT_NE(text.find("byte  66,65,2,8"), std::string::npos);
  // The offset table's title follows the width table after one empty line, even when it has no
  // entries to announce.
  EXPECT_NE(text.find("'Char# 255\r\n\r\n'32-bit table of 8-bit width and 24-bit offset to used "
                      "characters\r\n"),
            std::string::npos);
  // "characters" and its CR LF are 12 units long, so this proves that nothing at all follows the
  // table's title.
  EXPECT_EQ(text.substr(text.size() - 12), "characters\r\n");
}

TEST(BuildExportText, CharacterWithoutUnitsWritesOnlyItsCommentLines) {
  FontModel font = DemoFont();
  // With variableSize on, a width of 0 leaves character 65 no pixels to pack and therefore no data
  // line.
  font.charWidth[65] = 0;
  ExportSettings settings = DemoSettings(ExportFormat::kPropellerHex);
  settings.includeHeader = false;
  settings.includeOffsetTable = false;
  settings.variableSize = true;
  // Character 66 follows to show that the next block starts normally: its blank 8 x 2 cell still
  // gives two zero bytes.
  settings.endChar = 66;
  const std::string text = Utf8(BuildExportText(font, u"demo.bqd", settings));
  EXPECT_NE(text.find(" 'Character #65\r\n\r\n 'Character #66\r\nbyte    $00, $00"),
            std::string::npos)
      << text;
}

TEST(BuildExportText, NameAndTitleAreWrittenLiterally) {
  FontModel font = DemoFont();
  // The percent sequences would be altered or read missing arguments if the name or title were
  // ever used as a format string. The accented letter must also come through unchanged.
  font.fontName = u"100%d \u00e9";
  const std::u16string text =
      BuildExportText(font, u"%s.bqd", DemoSettings(ExportFormat::kPropellerHex));
  EXPECT_NE(text.find(u"'Font Name: 100%d \u00e9\r\n"), std::u16string::npos);
  EXPECT_NE(text.find(u"'Source: %s.bqd\r\n"), std::u16string::npos);
}

}  // namespace
}  // namespace bitquill
