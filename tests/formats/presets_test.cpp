/*
 * Checks three exporters that write a font in a fixed layout: ExportRomFont gives bytes,
 * ExportHiResText gives text with longs, and WriteXmlFont gives an XML document. The first two
 * take a fixed corner of the cell, 16 x 32 or 8 x 12, and return an error when the cell is
 * smaller. Each test starts from a blank font, sets a few pixels and compares the bits or text
 * they must lead to.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "font/textcodec.h"
#include "formats/presets/hirestext.h"
#include "formats/presets/romfont.h"
#include "formats/presets/xmlfont.h"
#include "support/glyphart.h"

namespace bitquill {
namespace {

FontModel Blank(int width, int height) {
  FontModel font;
  font.InitBlankFont(width, height);
  return font;
}

// Puts four bytes together, lowest first, whatever the byte order of the machine. The index counts
// longs, not bytes. Each byte is widened before the shift, so a high bit shifted by 24 does not
// overflow a signed int.
std::uint32_t RomLong(const std::vector<std::uint8_t>& bytes, std::size_t index) {
  return std::uint32_t{bytes[4 * index]} | std::uint32_t{bytes[4 * index + 1]} << 8 |
         std::uint32_t{bytes[4 * index + 2]} << 16 | std::uint32_t{bytes[4 * index + 3]} << 24;
}

TEST(ExportRomFont, InterleavesPairsRowByRow) {
  FontModel font = Blank(24, 40);
  font.firstChar = 32;
  font.lastChar = 126;
  DrawGlyph(font, 32, {"#..............#"});        // row 0 of the even member
  DrawGlyph(font, 33, {"................", "#"});   // row 1 of the odd member
  font.glyphs[32].SetPixel(16, 0, font.foreColor);  // outside the 16 x 32 corner
  const auto bytes = ExportRomFont(font);
  ASSERT_TRUE(bytes.ok());
  // Codes 32 to 126 are 95 characters, so the last pair also takes in 127. A pair has 32 rows of
  // one long each, 128 bytes.
  EXPECT_EQ(bytes->size(), 6144u);  // 48 pairs of 128 bytes
  // Column x of the pair's first character goes to bit 2x and that of the second to bit 2x + 1, so
  // columns 0 and 15 are bits 0 and 30.
  EXPECT_EQ(RomLong(bytes.value(), 0), (1u << 0) | (1u << 30));
  EXPECT_EQ(RomLong(bytes.value(), 1), 1u << 1);
  EXPECT_EQ(bytes.value()[0], 0x01);  // least significant byte first
  EXPECT_EQ(bytes.value()[3], 0x40);
}

TEST(ExportRomFont, PairsStartAtFirstCharAndWrapTo1) {
  FontModel font = Blank(16, 32);
  DrawGlyph(font, 1, {"################"});
  // Character 255 still needs a partner, and the pair is completed with character 1, not 0.
  font.firstChar = 255;
  font.lastChar = 255;
  auto bytes = ExportRomFont(font);
  ASSERT_TRUE(bytes.ok());
  ASSERT_EQ(bytes->size(), 128u);
  EXPECT_EQ(RomLong(bytes.value(), 0), 0xAAAAAAAAu);  // character 1 in the odd bits

  // Pairs are counted from firstChar even when it is odd, so 33 takes the even bits here.
  font.firstChar = 33;
  font.lastChar = 36;
  DrawGlyph(font, 36, {"#"});
  bytes = ExportRomFont(font);
  ASSERT_EQ(bytes->size(), 256u);  // (33, 34), (35, 36)
  // Long 32 is the top row of the second pair, where column 0 of character 36 is bit 1.
  EXPECT_EQ(RomLong(bytes.value(), 32), 2u);

  // An empty range succeeds with no bytes; it is not an error.
  font.firstChar = 40;
  font.lastChar = 39;
  EXPECT_TRUE(ExportRomFont(font)->empty());
}

TEST(ExportRomFont, RefusesSmallCells) {
  // Each cell is one pixel short in one direction only, so both limits are tested apart.
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{{15, 32}, {16, 31}}) {
    const auto bytes = ExportRomFont(Blank(w, h));
    ASSERT_FALSE(bytes.ok());
    EXPECT_EQ(bytes.message(), "Error:  Font must be at least 16x32 pixels.");
  }
}

TEST(ExportHiResText, LaysOutThreeBlocksOfSixteenLines) {
  FontModel font = Blank(24, 40);
  // The range plays no part in this export: characters 1 and 8 lie outside it and are still
  // written.
  font.firstChar = 65;
  font.lastChar = 66;
  for (int y = 0; y < 12; ++y) {
    DrawGlyph(font, 1, {});
    for (int x = 0; x < 8; ++x) {
      font.glyphs[1].SetPixel(x, y, font.foreColor);
    }
  }
  DrawGlyph(font, 8, {"#......#", "", "", "", ".#"});
  DrawGlyph(font, 200, {"########"});  // beyond 127: not exported
  const auto text = ExportHiResText(font);
  ASSERT_TRUE(text.ok());
  const std::string utf8 = Utf16ToUtf8(text.value());
  // Each of the 128 characters is written as three longs, one for every four rows.
  EXPECT_EQ(std::count(utf8.begin(), utf8.end(), '$'), 384);
  EXPECT_EQ(utf8.substr(0, utf8.find("\r\n") + 2),
            "long  $00000000,$ffffffff,$00000000,$00000000,$00000000,$00000000,$00000000,"
            "$00000000\r\n");
  // Line 1 starts with character 8: pixel (0,0) bit 0, (7,0) bit 7.
  const std::size_t line1 = utf8.find("\r\n") + 2;
  EXPECT_EQ(utf8.substr(line1, 15), "long  $00000081");
  // Part 1 (rows 4 to 7) starts after 16 lines and an empty one; (1,4) is bit 1.
  std::size_t part1 = 0;
  // Passes 17 line ends, 16 of lines and one of the empty line, to reach the second block.
  for (int i = 0; i < 17; ++i) {
    part1 = utf8.find("\r\n", part1) + 2;
  }
  // Starts four characters early to take in the empty line. The second value is rows 4 to 7 of
  // character 1, which are all ink.
  EXPECT_EQ(utf8.substr(part1 - 4, 4 + 25), "\r\n\r\nlong  $00000000,$ffffffff");
  EXPECT_EQ(utf8.substr(utf8.find("\r\n", part1) + 2, 15), "long  $00000002");
  EXPECT_EQ(utf8.substr(utf8.size() - 4), "\r\n\r\n");
  // Three blocks of 16 lines, each with an empty line after it, make 51 line ends.
  EXPECT_EQ(std::count(utf8.begin(), utf8.end(), '\n'), 51);
}

TEST(ExportHiResText, RefusesSmallCells) {
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{{7, 12}, {8, 11}}) {
    const auto text = ExportHiResText(Blank(w, h));
    ASSERT_FALSE(text.ok());
    EXPECT_EQ(text.message(), "Font must be at least 8x12 pixels to export");
  }
}

TEST(WriteXmlFont, TinyFontIsExact) {
  FontModel font = Blank(2, 2);
  font.fontName = u"Tiny";
  font.firstChar = 65;
  font.lastChar = 65;
  // Pixels are written as decimal colour values: black is 0 and white, 0xFFFFFF, is 16777215.
  DrawGlyph(font, 65, {"#.", ".#"});
  EXPECT_EQ(Utf16ToUtf8(WriteXmlFont(font)),
            "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
            "<FONT>\n"
            "     <FONTNAME>Tiny</FONTNAME>\n"
            "     <FONTSIZE WIDTH=\"2\" HEIGHT=\"2\" PROPORTIONAL=\"0\" FONTKIND=\"0\"/>\n"
            "     <RANGE FROM=\"65\" TO=\"65\"/>\n"
            "     <CHARS>\n"
            "         <CHAR CODE=\"65\" WIDTH=\"2\" HEIGHT=\"2\" "
            "PIXELS=\"0,16777215,16777215,0\"/>\n"
            "     </CHARS>\n"
            "</FONT>\n");
}

TEST(WriteXmlFont, EscapesMarkupInTheNameAndWritesColoursColumnByColumn) {
  FontModel font = Blank(1, 3);
  font.fontName = u"A&B <\"x\"> \u00e9";
  font.firstChar = 0;
  font.lastChar = 0;
  font.glyphs[0].SetPixel(0, 1, 0x0000FF);
  // A character width of 0 changes only the WIDTH attribute; the pixel list still covers the whole
  // cell, three values here.
  font.charWidth[0] = 0;
  const std::string text = Utf16ToUtf8(WriteXmlFont(font));
  EXPECT_NE(text.find("<FONTNAME>A&amp;B &lt;&quot;x&quot;&gt; \xC3\xA9</FONTNAME>"),
            std::string::npos);
  EXPECT_NE(
      text.find("<CHAR CODE=\"0\" WIDTH=\"0\" HEIGHT=\"3\" PIXELS=\"16777215,255,16777215\"/>"),
      std::string::npos);
}

TEST(WriteXmlFont, EmptyRangeWritesNoCharacters) {
  FontModel font = Blank(8, 8);
  // With no codes in the range the CHARS element is still opened and closed, so the document stays
  // well formed.
  font.firstChar = 10;
  font.lastChar = 9;
  const std::string text = Utf16ToUtf8(WriteXmlFont(font));
  EXPECT_NE(text.find("     <CHARS>\n     </CHARS>\n</FONT>\n"), std::string::npos);
}

}  // namespace
}  // namespace bitquill
