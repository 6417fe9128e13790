/*
 * Runs XML font texts through parsing and then applying, and compares the font that results with
 * glyphs, widths and ranges worked out by hand. Import joins the two steps and returns the
 * parser's message before the font is touched, so the refusal cases can compare whole fonts.
 * XmlText wraps the elements under test in a small document. The last test goes the other way
 * round, reading back what WriteXmlFont made of a font.
 */
#include "formats/presets/xmlfont.h"

#include <gtest/gtest.h>

#include "font/textcodec.h"
#include "formats/presets/xmlfont.h"
#include "support/casename.h"
#include "support/glyphart.h"

namespace bitquill {
namespace {

// PIXELS runs down the columns: 0,16777215 is column 0, black above white, and 16777215,0 is
// column 1, white above black. The glyph is therefore a falling diagonal.
const char16_t kTiny[] =
    u"<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
    u"<FONT>\n"
    u"     <FONTNAME>Tiny</FONTNAME>\n"
    u"     <FONTSIZE WIDTH=\"2\" HEIGHT=\"2\" PROPORTIONAL=\"0\" FONTKIND=\"0\"/>\n"
    u"     <RANGE FROM=\"65\" TO=\"65\"/>\n"
    u"     <CHARS>\n"
    u"         <CHAR CODE=\"65\" WIDTH=\"2\" HEIGHT=\"2\" PIXELS=\"0,16777215,16777215,0\"/>\n"
    u"     </CHARS>\n"
    u"</FONT>\n";

FontModel NewFont() {
  FontModel font;
  font.InitBlankFont(8, 16);
  return font;
}

// Reads `text` into `font`; the message of a refused text, or "" on success.
std::string Import(std::u16string_view view, FontModel& font) {
  // The local copy keeps the text alive until ApplyXmlFont has run, whatever the parse result may
  // refer to.
  const std::u16string text(view);
  const Result<XmlFontImport> parsed = ParseXmlFont(text);
  if (!parsed) {
    return parsed.message();
  }
  ApplyXmlFont(parsed.value(), font);
  return "";
}

// An XML text with the given size and range elements and CHAR elements.
std::u16string XmlText(const std::string& size, const std::string& range,
                       const std::string& chars) {
  // The size comes before the range here; the RangeBeforeSize case gets the reverse order by
  // passing the two arguments swapped.
  return Utf8ToUtf16("<?xml version=\"1.0\"?>\n<FONT>\n<FONTNAME>N</FONTNAME>\n" + size + "\n" +
                     range + "\n<CHARS>\n" + chars + "</CHARS>\n</FONT>\n");
}

TEST(ImportXmlFont, TinyFontMergesIntoANewFont) {
  FontModel font = NewFont();
  ASSERT_EQ(Import(kTiny, font), "");
  // A 2 x 2 font does not shrink the 8 x 16 cell. Its glyph lands in the top-left corner and the
  // rest stays background.
  EXPECT_EQ(font.cellWidth, 8);
  EXPECT_EQ(font.cellHeight, 16);
  EXPECT_EQ(font.firstChar, 0);
  EXPECT_EQ(font.lastChar, 255);
  EXPECT_EQ(font.charWidth[65], 2);
  // The width of 2 differs from the cell's 8, which makes the font variable-pitch.
  EXPECT_TRUE(font.variablePitch);
  // The font keeps its own name; "Tiny" from the text is not taken over.
  EXPECT_EQ(font.fontName, u"New");
  std::vector<std::string> expected(16, "........");
  expected[0] = "#.......";
  expected[1] = ".#......";
  EXPECT_EQ(font.glyphs[65], GlyphFromArt(expected));
}

TEST(ImportXmlFont, LargerCellsResizeBothDimensions) {
  FontModel font = NewFont();
  ASSERT_EQ(
      Import(XmlText("<FONTSIZE WIDTH=\"10\" HEIGHT=\"8\"/>", "<RANGE FROM=\"0\" TO=\"0\"/>", ""),
             font),
      "");
  // Only the width exceeds the 8 x 16 cell, yet the height follows the text as well and drops from
  // 16 to 8.
  EXPECT_EQ(font.cellWidth, 10);
  EXPECT_EQ(font.cellHeight, 8);
}

TEST(ImportXmlFont, WidthsEqualToTheCellKeepTheFontFixed) {
  FontModel font = NewFont();
  // A leftover width in a fixed font. Both widths in the text equal the cell's 8, so the font
  // stays fixed and this 5 is not overwritten.
  font.charWidth[66] = 5;
  ASSERT_EQ(
      Import(XmlText("<FONTSIZE WIDTH=\"8\" HEIGHT=\"16\"/>", "<RANGE FROM=\"65\" TO=\"66\"/>",
                     "<CHAR CODE=\"65\" WIDTH=\"8\"/>\n<CHAR CODE=\"66\" WIDTH=\"8\"/>\n"),
             font),
      "");
  EXPECT_FALSE(font.variablePitch);
  EXPECT_EQ(font.charWidth[66], 5);
}

TEST(ImportXmlFont, WidthsAreClampedToTheCell) {
  FontModel font = NewFont();
  ASSERT_EQ(Import(XmlText("<FONTSIZE WIDTH=\"4\" HEIGHT=\"4\"/>", "<RANGE FROM=\"1\" TO=\"3\"/>",
                           "<CHAR CODE=\"1\" WIDTH=\"-3\"/><CHAR CODE=\"2\" WIDTH=\"99\"/>"
                           "<CHAR CODE=\"3\" WIDTH=\"3\"/>"),
                   font),
            "");
  // The upper limit is the font's cell width, not the 4 of the text: 99 becomes 8, because a 4 x 4
  // size leaves the cell at 8 x 16.
  EXPECT_EQ(font.charWidth[1], 0);
  EXPECT_EQ(font.charWidth[2], 8);
  EXPECT_EQ(font.charWidth[3], 3);
}

// A text to refuse and its exact message. The name becomes part of the test's name through
// CaseName, so it must be unique and hold only letters, digits and underscores.
struct RefusalCase {
  const char* name;
  std::u16string text;
  const char* message;
};

class ImportXmlFontRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(ImportXmlFontRefusal, ChangesNothing) {
  FontModel font = NewFont();
  // A copy of the whole font also catches a text that was applied in part.
  const FontModel before = font;
  EXPECT_EQ(Import(GetParam().text, font), GetParam().message);
  EXPECT_TRUE(font == before);
}

// The size is judged before the range, so a text lacking both reports the size. Names must match
// in upper case with no space before the equals sign, or the attribute counts as missing. 129 is
// one past the largest cell side and 256 one past the last code.
INSTANTIATE_TEST_SUITE_P(
    Texts, ImportXmlFontRefusal,
    testing::Values(
        RefusalCase{"Empty", u"", kInvalidFontSize},
        RefusalCase{"StartsWithFontSize",
                    u"<FONTSIZE WIDTH=\"2\" HEIGHT=\"2\"/><RANGE FROM=\"0\" TO=\"1\"/>",
                    kInvalidFontSize},
        RefusalCase{
            "LowerCaseNames",
            XmlText("<fontsize width=\"2\" height=\"2\"/>", "<range from=\"0\" to=\"1\"/>", ""),
            kInvalidFontSize},
        RefusalCase{
            "SpaceAroundEquals",
            XmlText("<FONTSIZE WIDTH = \"2\" HEIGHT=\"2\"/>", "<RANGE FROM=\"0\" TO=\"1\"/>", ""),
            kInvalidFontSize},
        RefusalCase{"HeightMissing",
                    XmlText("<FONTSIZE WIDTH=\"2\"/>", "<RANGE FROM=\"0\" TO=\"1\"/>", ""),
                    kInvalidFontSize},
        RefusalCase{
            "Width129",
            XmlText("<FONTSIZE WIDTH=\"129\" HEIGHT=\"2\"/>", "<RANGE FROM=\"0\" TO=\"1\"/>", ""),
            kInvalidFontSize},
        RefusalCase{
            "RangeBeforeSize",
            XmlText("<RANGE FROM=\"0\" TO=\"1\"/>", "<FONTSIZE WIDTH=\"2\" HEIGHT=\"2\"/>", ""),
            kInvalidCharRange},
        RefusalCase{"ToMissing",
                    XmlText("<FONTSIZE WIDTH=\"2\" HEIGHT=\"2\"/>", "<RANGE FROM=\"0\"/>", ""),
                    kInvalidCharRange},
        RefusalCase{
            "ToBelowFrom",
            XmlText("<FONTSIZE WIDTH=\"2\" HEIGHT=\"2\"/>", "<RANGE FROM=\"9\" TO=\"8\"/>", ""),
            kInvalidCharRange},
        RefusalCase{
            "To256",
            XmlText("<FONTSIZE WIDTH=\"2\" HEIGHT=\"2\"/>", "<RANGE FROM=\"0\" TO=\"256\"/>", ""),
            kInvalidCharRange}),
    CaseName());

TEST(ImportXmlFont, PixelListsRunColumnByColumnAndStopAtASpace) {
  FontModel font = NewFont();
  ASSERT_EQ(Import(XmlText("<FONTSIZE WIDTH=\"2\" HEIGHT=\"3\"/>", "<RANGE FROM=\"0\" TO=\"1\"/>",
                           "<CHAR CODE=\"0\" PIXELS=\"1,2,3,4,5,6,7,8\"/>\n"
                           "<CHAR CODE=\"1\" PIXELS=\"9,10, 11,12\"/>\n"),
                   font),
            "");
  // Value n, counted from 0, goes to column n / 3 and row n % 3 of the 2 x 3 glyph. The value 4
  // has n = 3 and so lands at (1, 0).
  const GlyphImage& g0 = font.glyphs[0];
  EXPECT_EQ(g0.GetPixel(0, 0), 1u);
  EXPECT_EQ(g0.GetPixel(0, 2), 3u);
  EXPECT_EQ(g0.GetPixel(1, 0), 4u);
  EXPECT_EQ(g0.GetPixel(1, 2), 6u);  // values beyond 2 x 3 are ignored
  EXPECT_EQ(g0.GetPixel(2, 0), kWhite);
  const GlyphImage& g1 = font.glyphs[1];
  EXPECT_EQ(g1.GetPixel(0, 0), 9u);
  EXPECT_EQ(g1.GetPixel(0, 1), 10u);
  EXPECT_EQ(g1.GetPixel(0, 2), kWhite);  // the list ended at the space: the rest stays clear
}

TEST(ImportXmlFont, CodeCarriesOverAndCodesOutsideTheFontAreSkipped) {
  FontModel font = NewFont();
  // The range is narrower than the codes used below: glyphs 0 and 200 are still written, because
  // codes are checked against 0 to 255 and not against this range.
  font.firstChar = 32;
  font.lastChar = 127;
  ASSERT_EQ(Import(XmlText("<FONTSIZE WIDTH=\"1\" HEIGHT=\"1\"/>", "<RANGE FROM=\"48\" TO=\"57\"/>",
                           "<CHAR PIXELS=\"5\"/>\n"               // no CODE yet: code 0
                           "<CHAR CODE=\"200\" PIXELS=\"6\"/>\n"  // outside the range: read
                           "<CHAR WIDTH=\"0\" PIXELS=\"7\"/>\n"   // still code 200
                           "<CHAR CODE=\"256\" WIDTH=\"0\" PIXELS=\"8\"/>\n"  // names no glyph
                           "<CHAR CODE=\"-1\" PIXELS=\"9\"/>\n"),
                   font),
            "");
  EXPECT_EQ(font.glyphs[0].GetPixel(0, 0), 5u);
  // Two CHAR elements name code 200; the later one's 7 replaces the 6.
  EXPECT_EQ(font.glyphs[200].GetPixel(0, 0), 7u);
  EXPECT_EQ(font.charWidth[200], 0);
  // Neither 256 nor -1 is clamped or wrapped onto the last glyph.
  EXPECT_EQ(font.glyphs[255].GetPixel(0, 0), kWhite);
  EXPECT_EQ(font.firstChar, 32);  // 48..57 does not narrow the range
  EXPECT_EQ(font.lastChar, 127);
}

TEST(ImportXmlFont, RangeOnlyWidens) {
  FontModel font = NewFont();
  font.firstChar = 32;
  font.lastChar = 127;
  ASSERT_EQ(
      Import(XmlText("<FONTSIZE WIDTH=\"1\" HEIGHT=\"1\"/>", "<RANGE FROM=\"0\" TO=\"255\"/>", ""),
             font),
      "");
  // The result takes the smaller start and the larger end: 0 from 0 and 32, 255 from 255 and 127.
  EXPECT_EQ(font.firstChar, 0);
  EXPECT_EQ(font.lastChar, 255);
}

TEST(ImportXmlFont, EntitiesInTheNameAndAUtf8DeclarationDoNotDisturb) {
  const std::u16string text =
      u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FONT>\n"
      u"     <FONTNAME>A&amp;B &lt;x&gt;</FONTNAME>\n"
      u"     <FONTSIZE WIDTH=\"2\" HEIGHT=\"1\" PROPORTIONAL=\"0\" FONTKIND=\"0\"/>\n"
      u"     <RANGE FROM=\"7\" TO=\"7\"/>\n     <CHARS>\n"
      u"         <CHAR CODE=\"7\" WIDTH=\"2\" HEIGHT=\"1\" PIXELS=\"0,0\"/>\n"
      u"     </CHARS>\n</FONT>\n";
  FontModel font = NewFont();
  ASSERT_EQ(Import(text, font), "");
  // Cells start out white, so black here shows that the CHAR after the name with entities was
  // reached and read.
  EXPECT_EQ(font.glyphs[7].GetPixel(1, 0), kBlack);
}

TEST(ImportXmlFont, ReadsBackWhatTheWriterWrites) {
  FontModel source;
  source.InitBlankFont(5, 7);
  source.fontName = u"A&B";
  source.firstChar = 10;
  source.lastChar = 12;
  // The bottom-right pixel and a colour of three different bytes show a wrong index or a channel
  // order swapped on one side.
  source.glyphs[11].SetPixel(4, 6, 0x123456);
  source.glyphs[12].SetPixel(0, 3, kBlack);
  source.charWidth[12] = 3;

  FontModel font;
  // The target needs the source's cell size, since a larger cell would be kept and the glyphs
  // would then differ in size.
  font.InitBlankFont(5, 7);
  ASSERT_EQ(Import(WriteXmlFont(source), font), "");
  for (int code = 10; code <= 12; ++code) {
    EXPECT_EQ(font.glyphs[code], source.glyphs[code]) << code;
    EXPECT_EQ(font.charWidth[code], source.charWidth[code]) << code;
  }
  // Glyph 12's width of 3 in a cell of 5 brings this about.
  EXPECT_TRUE(font.variablePitch);
}

}  // namespace
}  // namespace bitquill
