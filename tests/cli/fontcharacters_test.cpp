// The characters, properties and glyph names of a font file travel through
// the document and back out: read by our readers and by FreeType.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "cli/freetypedrawing.h"
#include "font/documentfile.h"
#include "formats/fontfiledoor.h"
#include "formats/fontfiles/bdffont.h"
#include "formats/fontfiles/lvglglyphs.h"
#include "formats/fontfiles/psffont.h"

namespace bitquill {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes AsBytes(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

// A KOI8-R font of two glyphs: 'A' and Cyrillic small a (byte 0xC1).
constexpr std::string_view kKoi8Bdf =
    "STARTFONT 2.1\n"
    "FONT -Test-Koi-Bold-R-Normal--2-20-75-75-C-20-KOI8-R\n"
    "SIZE 2 75 75\n"
    "FONTBOUNDINGBOX 2 2 0 0\n"
    "STARTPROPERTIES 12\n"
    "FOUNDRY \"Test\"\n"
    "FAMILY_NAME \"Koi\"\n"
    "WEIGHT_NAME \"Bold\"\n"
    "COPYRIGHT \"(c) 2027 The Koi Authors\"\n"
    "CHARSET_REGISTRY \"KOI8\"\n"
    "CHARSET_ENCODING \"R\"\n"
    "PIXEL_SIZE 2\n"
    "POINT_SIZE 20\n"
    "RESOLUTION_X 75\n"
    "RESOLUTION_Y 75\n"
    "FONT_ASCENT 2\n"
    "FONT_DESCENT 0\n"
    "ENDPROPERTIES\n"
    "CHARS 2\n"
    "STARTCHAR A\nENCODING 65\nSWIDTH 1000 0\nDWIDTH 2 0\nBBX 2 2 0 0\nBITMAP\n80\n40\nENDCHAR\n"
    "STARTCHAR a.cyr\nENCODING 193\nSWIDTH 1000 0\nDWIDTH 2 0\nBBX 2 2 0 0\nBITMAP\nC0\n"
    "C0\nENDCHAR\n"
    "ENDFONT\n";

FontModel Imported(std::string_view bdf) {
  const Result<BitmapFont> bitmap = ParseBdf(AsBytes(bdf));
  EXPECT_TRUE(bitmap.ok()) << bitmap.message();
  FontModel font;
  const auto applied = ImportFontFile(bitmap.value(), FontCodePage{}, font);
  EXPECT_TRUE(applied.ok()) << applied.message();
  return font;
}

// The one glyph a drawing holds, whatever its code.
std::string OnlyGlyph(const test::Drawing& drawing) {
  EXPECT_EQ(drawing.size(), 1u);
  return drawing.empty() ? std::string() : drawing.begin()->second;
}

std::string Line(const std::string& text, std::string_view start) {
  const std::size_t at = text.find("\n" + std::string(start));
  return at == std::string::npos ? std::string()
                                 : text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

// A KOI8-R font keeps its charset, its copyright and its glyph names through
// the document file and back out as BDF.
TEST(FontCharacters, AKoi8FontRoundTripsWithItsCharsetAndProperties) {
  const FontModel font = Imported(kKoi8Bdf);
  EXPECT_EQ(font.characters[0xC1], U'\u0430');
  EXPECT_EQ(font.characters['A'], U'A');
  EXPECT_EQ(font.glyphNames[0xC1], "a.cyr");

  Bytes file;
  WriteDocument(font, file);
  const Result<FontModel> reopened = ReadDocument(file);
  ASSERT_TRUE(reopened.ok());
  EXPECT_EQ(reopened.value(), font);

  const Result<std::string> bdf = WriteBdf(reopened.value(), 'A', 0xC1, std::nullopt);
  ASSERT_TRUE(bdf.ok());
  EXPECT_EQ(Line(*bdf, "CHARSET_REGISTRY"), "CHARSET_REGISTRY \"KOI8\"");
  EXPECT_EQ(Line(*bdf, "CHARSET_ENCODING"), "CHARSET_ENCODING \"R\"");
  EXPECT_EQ(Line(*bdf, "COPYRIGHT"), "COPYRIGHT \"(c) 2027 The Koi Authors\"");
  EXPECT_EQ(Line(*bdf, "FONT "), "FONT -Test-Koi-Bold-R-Normal--2-20-75-75-C-20-KOI8-R");
  EXPECT_EQ(Line(*bdf, "STARTCHAR a"), "STARTCHAR a.cyr");
  // Read back, the same glyphs in the same slots with the same characters.
  const FontModel again = Imported(*bdf);
  EXPECT_EQ(again.characters, font.characters);
  EXPECT_EQ(again.glyphs[0xC1], font.glyphs[0xC1]);
  EXPECT_EQ(again.glyphs['A'], font.glyphs['A']);
}

// A document's own characters decide the file's charset: the first 8-bit
// charset whose bytes are its slots' characters, else Unicode; FreeType
// finds each glyph by its character.
TEST(FontCharacters, TheCharsetIsTheOneThatHoldsEveryCharacter) {
  FontModel font = NewFont();
  for (int code = 0; code < kCharCount; ++code) {
    if (code < 32 || code > 126) {
      font.characters[code] = kNoCharacter;
    }
  }
  font.characters[128] = U'\u20AC';
  for (const int code : {int{'A'}, 128, 129}) {
    font.glyphs[code].FillRect(0, 0, 2, code == 'A' ? 3 : 5, font.foreColor);
  }
  const Result<std::string> euro = WriteBdf(font, 32, 128, std::nullopt);
  ASSERT_TRUE(euro.ok());
  EXPECT_EQ(Line(*euro, "FONT "),
            "FONT -Bitquill-New-Medium-R-Normal--16-160-72-72-C-80-MICROSOFT-CP1250");
  EXPECT_NE(euro->find("STARTCHAR char128\nENCODING 128\n"), std::string::npos);

  font.characters[129] = U'\u2603';
  const Result<std::string> snowman = WriteBdf(font, 32, 129, std::nullopt);
  ASSERT_TRUE(snowman.ok());
  EXPECT_EQ(Line(*snowman, "CHARSET_REGISTRY"), "CHARSET_REGISTRY \"ISO10646\"");
  EXPECT_NE(snowman->find("STARTCHAR uni2603\nENCODING 9731\n"), std::string::npos);
  const Bytes bytes = AsBytes(*snowman);
  EXPECT_EQ(OnlyGlyph(test::DrawnByFreeType(bytes, 0x20AC, 0x20AC)),
            OnlyGlyph(test::DrawnFromDocument(font, 128, 128)));
  EXPECT_EQ(OnlyGlyph(test::DrawnByFreeType(bytes, 0x2603, 0x2603)),
            OnlyGlyph(test::DrawnFromDocument(font, 129, 129)));
  EXPECT_EQ(test::DrawnByFreeType(bytes, 'A', 'A'), test::DrawnFromDocument(font, 'A', 'A'));

  // A PSF carries the characters in its Unicode table.
  const Result<std::vector<std::uint8_t>> psf = WritePsf(font, 0, 255, std::nullopt);
  ASSERT_TRUE(psf.ok());
  const Result<BitmapFont> read = ParsePsf(psf.value(), "t");
  ASSERT_TRUE(read.ok());
  bool euroFound = false;
  for (const auto& [character, glyph] : read->characters) {
    euroFound = euroFound || (character == 0x20AC && glyph == 128);
  }
  EXPECT_TRUE(euroFound);
}

// PSF and LVGL hold every page's characters: PSF's glyphs after the first
// page's 256, each with its table entry; LVGL's maps.
TEST(FontCharacters, PsfAndLvglWriteEveryPage) {
  FontModel font = NewFont();
  FontPage& page = font.morePages.emplace_back();
  for (int code = 0; code < kCharCount; ++code) {
    page.glyphs[code].Create(font.cellWidth, font.cellHeight, font.backColor);
  }
  page.glyphs[3].FillRect(0, 0, 3, 3, font.foreColor);
  page.characters[3] = U'\u0416';
  page.characters[4] = U'\u0417';
  page.firstChar = 3;
  page.lastChar = 4;

  const Result<std::vector<std::uint8_t>> psf = WritePsf(font, 0, 255, std::nullopt);
  ASSERT_TRUE(psf.ok());
  const Result<BitmapFont> read = ParsePsf(psf.value(), "t");
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read->glyphs.size(), 258u);
  std::map<std::int64_t, std::size_t> glyphOf;
  for (const auto& [character, glyph] : read->characters) {
    glyphOf.emplace(character, glyph);
  }
  ASSERT_EQ(glyphOf.count(0x416), 1u);
  EXPECT_EQ(glyphOf[0x416], 256u);
  EXPECT_EQ(glyphOf[0x417], 257u);
  EXPECT_FALSE(read->glyphs[256].rows.empty());

  const Result<LvglGlyphSet> lvgl = CollectLvglGlyphs(font, 0, 255, std::nullopt, 1);
  ASSERT_TRUE(lvgl.ok());
  std::set<char32_t> points;
  for (const InkGlyph& glyph : lvgl->glyphs) {
    points.insert(glyph.codePoint);
  }
  EXPECT_EQ(points.size(), 258u);
  EXPECT_EQ(points.count(U'\u0416'), 1u);
}

// A font of a charset of two bytes a character (JIS X 0208 here) is kept
// whole: each glyph by its character, on the pages after the first.
TEST(FontCharacters, ATwoByteCharsetIsKeptByItsCharacters) {
  const std::string bdf =
      "STARTFONT 2.1\nFONT -Misc-Test-Medium-R-Normal--2-20-75-75-C-20-JISX0208.1983-0\n"
      "SIZE 2 75 75\nFONTBOUNDINGBOX 2 2 0 0\nSTARTPROPERTIES 2\n"
      "CHARSET_REGISTRY \"JISX0208.1983\"\nCHARSET_ENCODING \"0\"\nENDPROPERTIES\nCHARS 3\n"
      "STARTCHAR a\nENCODING 9250\nSWIDTH 1000 0\nDWIDTH 2 0\nBBX 2 2 0 0\nBITMAP\n80\n40\n"
      "ENDCHAR\nSTARTCHAR b\nENCODING 12321\nSWIDTH 1000 0\nDWIDTH 2 0\nBBX 2 2 0 0\n"
      "BITMAP\nC0\nC0\nENDCHAR\nSTARTCHAR s\nENCODING 8568\nSWIDTH 1000 0\nDWIDTH 2 0\n"
      "BBX 2 2 0 0\nBITMAP\n40\n40\nENDCHAR\nENDFONT\n";
  const FontModel font = Imported(bdf);
  ASSERT_EQ(font.PageCount(), 2);
  // 0x2178 is the section sign, U+00A7: its own slot on the first page.
  SlotCharacters first = NoCharacters();
  first[0xA7] = U'\u00A7';
  EXPECT_EQ(font.characters, first);
  EXPECT_TRUE(font.IsSet(0xA7, 1, 0));
  EXPECT_EQ(font.morePages[0].characters[0], U'\u3042');  // 0x2422: hiragana a
  EXPECT_EQ(font.morePages[0].characters[1], U'\u4E9C');  // 0x3021
  EXPECT_EQ(font.morePages[0].lastChar, 1);
  const Result<std::string> out = WriteBdf(font, 0, 255, std::nullopt);
  ASSERT_TRUE(out.ok());
  EXPECT_NE(out->find("ENCODING 12354\n"), std::string::npos);
  EXPECT_NE(out->find("\nCHARS 3\n"), std::string::npos);
}

// Big5 and GB2312 fonts as the X11 ones are: the charset in the XLFD name
// alone (Big5), codes GB2312 leaves empty (read through GB18030), Big5's
// codes past Big5 (through Big5-HKSCS) and its two codes of one character.
TEST(FontCharacters, Big5AndGb2312FontsKeepEveryGlyphTheirCharsetsName) {
  const auto font = [](const std::string& xlfd, const std::vector<int>& codes) {
    std::string bdf = "STARTFONT 2.1\nFONT " + xlfd +
                      "\nSIZE 2 75 75\nFONTBOUNDINGBOX 2 2 0 0\nCHARS " +
                      std::to_string(codes.size()) + "\n";
    for (const int code : codes) {
      bdf += "STARTCHAR c\nENCODING " + std::to_string(code) +
             "\nSWIDTH 1000 0\nDWIDTH 2 0\nBBX 2 2 0 0\nBITMAP\n80\n40\nENDCHAR\n";
    }
    return bdf + "ENDFONT\n";
  };
  const std::string big5 = font("-ETen-Fixed-Medium-R-Normal--2-20-75-75-C-20-Big5.ETen-0",
                                {0xA440, 0xA2CC, 0xA451, 0xFA40});
  const Result<BitmapFont> bitmap = ParseBdf(AsBytes(big5));
  ASSERT_TRUE(bitmap.ok());
  FontModel kept;
  const auto outcome = ImportFontFile(bitmap.value(), FontCodePage{}, kept);
  ASSERT_TRUE(outcome.ok());
  EXPECT_EQ(
      FontFileNotes(bitmap.value(), outcome.value(), "", false),
      std::vector<std::string>{"1 glyph has the character of a later code and was left out."});
  ASSERT_EQ(kept.PageCount(), 2);
  const SlotCharacters& later = kept.morePages[0].characters;
  EXPECT_EQ(std::vector<char32_t>(later.begin(), later.begin() + 4),
            (std::vector<char32_t>{U'\u4E00', U'\u5341', U'\U00020547', kNoCharacter}));

  const FontModel gb =
      Imported(font("-Misc-Song-Medium-R-Normal--2-20-75-75-C-20-GB2312.1980-0", {0x2221, 0x3021}));
  ASSERT_EQ(gb.PageCount(), 2);
  EXPECT_EQ(gb.morePages[0].characters[0], U'\u2170');  // small Roman numeral one
  EXPECT_EQ(gb.morePages[0].characters[1], U'\u554A');
}

// A font whose pages would hold more pixels than a document may is refused
// before they are made, with what would keep a part.
TEST(FontCharacters, AFontTooLargeToKeepWholeIsRefused) {
  std::string bdf =
      "STARTFONT 2.1\nFONT -x-big-\nSIZE 8 75 75\nFONTBOUNDINGBOX 128 128 0 0\n"
      "STARTPROPERTIES 1\nCHARSET_REGISTRY \"ISO10646\"\nENDPROPERTIES\n";
  for (int code = 0x4E00; code < 0x4E00 + 9000; ++code) {
    bdf += "STARTCHAR c\nENCODING " + std::to_string(code) +
           "\nSWIDTH 500 0\nDWIDTH 1 0\nBBX 1 1 0 0\nBITMAP\n80\nENDCHAR\n";
  }
  bdf += "ENDFONT\n";
  const Result<BitmapFont> bitmap = ParseBdf(AsBytes(bdf));
  ASSERT_TRUE(bitmap.ok());
  FontModel font;
  const auto refused = ImportFontFile(bitmap.value(), FontCodePage{}, font);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.message(),
            "The font is too large to keep whole: 9000 glyphs of 128 x 128 pixels. A character "
            "list (--chars) keeps a part.");
}

}  // namespace
}  // namespace bitquill
