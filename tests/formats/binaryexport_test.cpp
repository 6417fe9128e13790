/*
 * Compares the binary font export byte by byte with hand-computed results. The output is an
 * optional header, width table and offset table followed by the glyph data, so switching a part on
 * or off moves what comes after it, and the stored offsets must follow.
 */
#include "formats/tables/binaryexport.h"

#include <gtest/gtest.h>

#include "exportfixtures.h"
#include "support/glyphart.h"

namespace bitquill {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(BuildBinaryExport, DemoSampleIsExact) {
  // The header takes 12 bytes and the single offset entry 4, so the entry holds width 8 and offset
  // 0x10, which is where the data 0x18, 0x24 begins.
  EXPECT_EQ(BuildBinaryExport(DemoFont(), DemoSettings(ExportFormat::kBinaryFile)),
            (Bytes{'B', 'Q', 'D', '1', 0x41, 0x41, 0x02, 0x08, 0x01, 0x00, 0x01, 0x01, 0x08, 0x00,
                   0x00, 0x10, 0x18, 0x24}));
}

TEST(BuildBinaryExport, WithEveryOptionOffHoldsOnlyTheData) {
  ExportSettings settings = DemoSettings(ExportFormat::kBinaryFile);
  settings.includeHeader = false;
  settings.includeOffsetTable = false;
  settings.endChar = 66;
  EXPECT_EQ(BuildBinaryExport(DemoFont(), settings), (Bytes{0x18, 0x24, 0x00, 0x00}));
}

TEST(BuildBinaryExport, EmptyRangeKeepsHeaderAndWidthTable) {
  FontModel font = DemoFont();
  font.charWidth[200] = 3;
  ExportSettings settings = DemoSettings(ExportFormat::kBinaryFile);
  // A start above the end selects no glyphs, but the width table still has one byte for each of
  // the 256 codes.
  settings.startChar = 70;
  settings.endChar = 60;
  settings.includeWidthTable = true;
  const Bytes bytes = BuildBinaryExport(font, settings);
  ASSERT_EQ(bytes.size(), 12u + 256u);
  EXPECT_EQ(bytes[4], 70);
  EXPECT_EQ(bytes[5], 60);
  EXPECT_EQ(bytes[12 + 199], 8);
  EXPECT_EQ(bytes[12 + 200], 3);
}

TEST(BuildBinaryExport, LongUnitsAreMostSignificantByteFirst) {
  FontModel font;
  font.InitBlankFont(5, 3);
  DrawGlyph(font, 0, {"#...#", ".#.#.", "#####"});
  ExportSettings settings;
  settings.usePreset = false;
  settings.exportFormat = ExportFormat::kBinaryFile;
  settings.byteAlignment = ByteAlignment::kLong;
  settings.startChar = 0;
  settings.endChar = 0;
  // The rows run on without padding between them: 10001 01010 11111 reads as 0x8A, 0xBE after one
  // clear bit, and two zero bytes fill the 32-bit unit.
  EXPECT_EQ(BuildBinaryExport(font, settings), (Bytes{0x8A, 0xBE, 0x00, 0x00}));
}

TEST(BuildBinaryExport, VariableWidthsAndWidthPrefixMoveTheOffsets) {
  FontModel font;
  font.InitBlankFont(8, 2);
  font.charWidth[10] = 0;
  font.charWidth[11] = 12;  // wider than the cell: extra columns are clear
  font.charWidth[12] = 3;
  DrawGlyph(font, 12, {"#.#", "###"});
  ExportSettings settings;
  settings.usePreset = false;
  settings.exportFormat = ExportFormat::kBinaryFile;
  settings.byteAlignment = ByteAlignment::kWord;
  settings.startChar = 10;
  settings.endChar = 12;
  settings.variableSize = true;
  settings.includeOffsetTable = true;
  settings.includeWidthPrefix = true;
  // No header is written, so the data starts right after the table, at 3 entries * 4 bytes = 12.
  const Bytes expected = {
      0,    0,    0,    12,          // code 10: width 0 at 12
      12,   0,    0,    14,          // code 11: width 12 at 12 + 2
      3,    0,    0,    20,          // code 12: width 3 at 14 + 2 + 2 units * 2
      0x00, 0x00,                    // code 10: width prefix only
      0x00, 0x0C, 0,    0,    0, 0,  // code 11: prefix, 24 clear bits in two words
      0x00, 0x03, 0xBC, 0x00,        // code 12: prefix, 101 111 padded
  };
  EXPECT_EQ(BuildBinaryExport(font, settings), expected);
}

TEST(BuildBinaryExport, HeaderFlagsFollowTheOptionsNotThePitch) {
  FontModel font = DemoFont();
  font.variablePitch = true;
  ExportSettings settings = DemoSettings(ExportFormat::kBinaryFile);
  settings.includeOffsetTable = false;
  Bytes bytes = BuildBinaryExport(font, settings);
  // Byte 9 reflects variableSize and byte 11 the offset table; the font's own variable pitch must
  // not set byte 9.
  EXPECT_EQ(bytes[9], 0);
  EXPECT_EQ(bytes[11], 0);
  settings.variableSize = true;
  bytes = BuildBinaryExport(font, settings);
  EXPECT_EQ(bytes[9], 1);
}

}  // namespace
}  // namespace bitquill
