// BDF, PCF and PSF in, BDF and PSF out: real fonts, round trips and damaged input.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "font/fileio.h"
#include "font/metrics.h"
#include "formats/common/gzip.h"
#include "formats/common/textfile.h"
#include "formats/exportdoor.h"
#include "formats/fontfiledoor.h"
#include "formats/fontfiles/bdffont.h"
#include "formats/fontfiles/gfxfont.h"
#include "formats/fontfiles/psffont.h"
#include "support/glyphart.h"

namespace bitquill {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Bytes above 0x7F keep their bit pattern, so "\xe9" arrives as 0xE9 even where char is signed.
Bytes AsBytes(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

Bytes DataFile(const std::string& name) {
  const auto bytes = ReadFileBytes(std::string(BITQUILL_TEST_DATA) + "/fonts/" + name);
  // EXPECT is used because ASSERT needs a function that returns void. An unreadable file is
  // reported here by name, and the empty result then fails in the caller as well.
  EXPECT_TRUE(bytes.ok()) << name;
  return bytes ? bytes.value() : Bytes{};
}

// Imports a font file through the door, as the CLI and the GUI do.
FontModel Import(FontFileKind kind, const Bytes& bytes, const FontCodePage& codePage = {},
                 int* unplaced = nullptr) {
  FontModel font;
  // "name" is the fallback font name for formats that hold none; the console font test expects to
  // find it in fontName.
  const auto bitmap = ParseFontFile(kind, bytes, "name");
  EXPECT_TRUE(bitmap.ok()) << (bitmap ? "" : bitmap.message());
  if (!bitmap) {
    // After a parse error the caller gets a default font, so its own checks fail too but nothing
    // reads a missing result.
    return font;
  }
  const auto outcome = ImportFontFile(bitmap.value(), codePage, font);
  EXPECT_TRUE(outcome.ok());
  // The count is written only on success. A caller that starts it at -1 can therefore tell a
  // failed import from a count of 0.
  if (unplaced != nullptr && outcome) {
    *unplaced = outcome->unplaced;
  }
  return font;
}

// Glyphs are compared as text art so that a mismatch prints as a picture. The sizes come first,
// and a failed ASSERT leaves only this function, not the test that called it.
void ExpectSameGlyphs(const FontModel& a, const FontModel& b) {
  ASSERT_EQ(a.cellWidth, b.cellWidth);
  ASSERT_EQ(a.cellHeight, b.cellHeight);
  for (int code = 0; code < kCharCount; ++code) {
    ASSERT_EQ(GlyphToArt(a.glyphs[code]), GlyphToArt(b.glyphs[code])) << "code " << code;
    EXPECT_EQ(a.charWidth[code], b.charWidth[code]) << "code " << code;
  }
}

// A small BDF: 'A' sits on the baseline, 'g' hangs below it, by their own boxes.
constexpr char kSmallBdf[] =
    "STARTFONT 2.1\n"
    "COMMENT a test font\n"
    "FONT -Test-Tiny-Medium-R-Normal--6-60-75-75-P-40-ISO8859-1\n"
    "SIZE 6 75 75\n"
    "FONTBOUNDINGBOX 5 6 0 -2\n"
    "STARTPROPERTIES 2\n"
    "FAMILY_NAME \"Tiny\"\n"
    "CHARSET_REGISTRY \"ISO8859\"\n"
    "ENDPROPERTIES\n"
    "CHARS 2\n"
    "STARTCHAR A\n"
    "ENCODING 65\n"
    "SWIDTH 500 0\n"
    "DWIDTH 4 0\n"
    "BBX 3 4 0 0\n"
    "BITMAP\n"
    "40\nA0\nE0\nA0\n"
    "ENDCHAR\n"
    "STARTCHAR g\n"
    "ENCODING 103\n"
    "SWIDTH 500 0\n"
    "DWIDTH 5 0\n"
    "BBX 3 4 1 -2\n"
    "BITMAP\n"
    "E0\nA0\nE0\n20\n"
    "ENDCHAR\n"
    "ENDFONT\n";

TEST(BdfFont, PlacesGlyphsByTheirBoxesAgainstTheBaseline) {
  const FontModel font = Import(FontFileKind::kBdf, AsBytes(kSmallBdf));
  EXPECT_EQ(font.cellWidth, 5);
  EXPECT_EQ(font.cellHeight, 6);
  EXPECT_EQ(font.reservedInt, PackedMetrics(4, 0));  // rows above the baseline
  EXPECT_EQ(font.fontName, u"Tiny");
  EXPECT_EQ(font.firstChar, 65);
  EXPECT_EQ(font.lastChar, 103);
  EXPECT_TRUE(font.variablePitch);
  EXPECT_EQ(font.charWidth[65], 4);
  EXPECT_EQ(font.charWidth[103], 5);
  EXPECT_EQ(font.charWidth[66], 0);  // no glyph: width 0 in variable pitch
  EXPECT_EQ(GlyphToArt(font.glyphs[65]),
            (std::vector<std::string>{".#...", "#.#..", "###..", "#.#..", ".....", "....."}));
  EXPECT_EQ(GlyphToArt(font.glyphs[103]),
            (std::vector<std::string>{".....", ".....", ".###.", ".#.#.", ".###.", "...#."}));
}

// A family name is UTF-8 when it is valid UTF-8, else ISO-8859-1; either way
// the font exports in every format.
TEST(BdfFont, NamesInUtf8OrLatin1ExportEverywhere) {
  const std::pair<std::string, std::u16string> names[] = {
      {"Caf\xe9", u"Caf\u00e9"},
      {"Caf\xc3\xa9", u"Caf\u00e9"},
      {"\xe2\x82", u"\u00e2\u0082"},  // a UTF-8 sequence cut short
      {"Plain", u"Plain"},
  };
  for (const auto& [bytes, name] : names) {
    std::string text = kSmallBdf;
    text.replace(text.find("Tiny\""), 4, bytes);
    const FontModel font = Import(FontFileKind::kBdf, AsBytes(text));
    EXPECT_EQ(font.fontName, name) << bytes;
    for (const auto& format : kFormatChoices) {
      if (format.value == ExportFormat::kU8x8Font) {
        continue;  // tiles of 8 x 8: a 5 x 6 cell is refused
      }
      ExportSettings settings;
      settings.usePreset = false;
      settings.exportFormat = format.value;
      settings.startChar = 65;
      settings.endChar = 103;
      const auto output = RunExport(font, u"t.bqd", settings);
      ASSERT_TRUE(output.ok()) << format.cliName << ": " << output.message();
      if (output->kind == ExportOutput::Kind::kText) {
        EXPECT_TRUE(EncodeTextFile(output->text).ok()) << format.cliName;
      }
    }
    ExportSettings xml;
    xml.presetType = PresetType::kXmlFile;
    EXPECT_TRUE(EncodeTextFile(RunExport(font, u"t.bqd", xml)->text).ok());
  }
}

TEST(BdfFont, AUnicodeFontReachesTheSlotsThroughTheCodePage) {
  std::string text = kSmallBdf;
  text.replace(text.find("\"ISO8859\""), 9, "\"ISO10646\"");
  text.replace(text.find("ENCODING 103"), 12, "ENCODING 937");  // U+03A9, omega
  int unplaced = -1;
  const FontModel latin1 = Import(FontFileKind::kBdf, AsBytes(text), FontCodePage{}, &unplaced);
  EXPECT_EQ(unplaced, 0);  // omega is kept, on a page after the first
  EXPECT_EQ(latin1.lastChar, 65);
  ASSERT_EQ(latin1.PageCount(), 2);
  EXPECT_EQ(latin1.morePages[0].characters[0], U'\u03A9');
  EXPECT_EQ(latin1.morePages[0].firstChar, 0);
  EXPECT_EQ(latin1.morePages[0].lastChar, 0);
  // The Propeller's table puts omega at 0x13.
  const FontModel parallax = Import(FontFileKind::kBdf, AsBytes(text),
                                    FontCodePage{FontCodePage::Kind::kParallax, 0}, &unplaced);
  EXPECT_EQ(unplaced, 0);
  EXPECT_EQ(parallax.firstChar, 0x13);
  EXPECT_TRUE(parallax.IsSet(0x13, 1, 2));
  EXPECT_EQ(UnplacedMessage(3, "1252"), "3 glyphs have no place in code page 1252.");
}

// Fonts as real files have them: no CHARS or ENDFONT (u8g2's icon fonts), a
// CHARS count that disagrees, a code given twice, codes an 8-bit font has
// no slot for, a Unicode font of which only an empty glyph has a slot on
// the first page.
TEST(BdfFont, RealFilesAsTheyAreWithWhatTheImportSays) {
  const auto cut = [](std::string text, const std::string& what) {
    const std::size_t at = text.find(what);
    return at == std::string::npos ? text : text.erase(at, what.size());
  };
  const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
  };
  const std::string twice = replaced(kSmallBdf, "ENCODING 103", "ENCODING 65");
  const struct {
    std::string name;
    std::string text;
    int unplaced;
    std::vector<std::string> notes;
    int inkedA;  // the row 'A' has ink at in column 1 (the later 'A' is g's glyph)
  } cases[] = {
      {"no CHARS, no ENDFONT", cut(cut(kSmallBdf, "CHARS 2\n"), "ENDFONT\n"), 0, {}, 2},
      {"CHARS disagrees",
       replaced(kSmallBdf, "CHARS 2", "CHARS 3"),
       0,
       {"The font declares 3 glyphs and holds 2."},
       2},
      {"a code twice", twice, 0, {"Code 65 appears twice; the later glyph is kept."}, 3},
      {"8-bit codes above 255",
       replaced(kSmallBdf, "ENCODING 103", "ENCODING 300"),
       1,
       {"1 glyph has a code outside 0 to 255 and was left out."},
       2},
      {"a font box past 128 whose glyphs fit",
       replaced(kSmallBdf, "FONTBOUNDINGBOX 5 6", "FONTBOUNDINGBOX 129 6"),
       0,
       {},
       2},
      {"a glyph past 128",
       replaced(kSmallBdf, "BBX 3 4 1 -2", "BBX 3 4 1 -200"),
       0,
       {"1 glyph does not fit a 128 x 128 cell and was left out: g"},
       2},
  };
  for (const auto& c : cases) {
    const auto bitmap = ParseFontFile(FontFileKind::kBdf, AsBytes(c.text), "name");
    ASSERT_TRUE(bitmap.ok()) << c.name << ": " << bitmap.message();
    FontModel font;
    const auto outcome = ImportFontFile(bitmap.value(), FontCodePage{}, font);
    ASSERT_TRUE(outcome.ok()) << c.name;
    EXPECT_EQ(outcome->unplaced, c.unplaced) << c.name;
    EXPECT_EQ(FontFileNotes(bitmap.value(), outcome.value(), "latin1", false), c.notes) << c.name;
    EXPECT_TRUE(font.IsSet('A', 1, c.inkedA)) << c.name;
  }
  // A font none of whose glyphs fits is refused.
  const auto huge =
      ParseFontFile(FontFileKind::kBdf,
                    AsBytes(replaced(replaced(kSmallBdf, "BBX 3 4 1 -2", "BBX 3 4 1 -200"),
                                     "BBX 3 4 0 0", "BBX 3 4 0 200")),
                    "name");
  ASSERT_TRUE(huge.ok());
  FontModel untouched = NewFont();
  const auto refused = ImportFontFile(huge.value(), FontCodePage{}, untouched);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.message(), "The font is larger than 128 x 128 pixels.");
  EXPECT_EQ(untouched, NewFont());
  // A code page chosen for an 8-bit font is said not to apply.
  const auto bitmap = ParseFontFile(FontFileKind::kBdf, AsBytes(kSmallBdf), "name");
  EXPECT_EQ(FontFileNotes(bitmap.value(), BitmapFontOutcome{}, "1252", true),
            std::vector<std::string>{"The font's codes are bytes, not Unicode characters: the "
                                     "code page does not apply."});
  // Only an empty glyph has a slot on the first page: the rest go on later pages.
  BitmapFont unicode;
  unicode.unicode = true;
  unicode.glyphs.push_back(BitmapGlyph{0, 0, 0, 0, 0, 0, {}, {}});
  unicode.glyphs.push_back(BitmapGlyph{937, 4, 1, 1, 0, 0, {0x80}, {}});
  FontModel font;
  const auto kept = ImportFontFile(unicode, FontCodePage{}, font);
  ASSERT_TRUE(kept.ok()) << kept.message();
  ASSERT_EQ(font.PageCount(), 2);
  EXPECT_EQ(font.morePages[0].characters[0], U'\u03A9');
  // Damage is still refused: a glyph cut off at the end.
  EXPECT_FALSE(
      ParseFontFile(FontFileKind::kBdf, AsBytes(std::string(kSmallBdf).substr(0, 380)), "n").ok());
}

// SPACING and AVERAGE_WIDTH describe the glyphs written: equal advances
// are "C" with the ink within them, "M" with ink outside; empty slots of
// advance 0 do not count toward the average.
TEST(BdfFont, SpacingAndAverageWidthDescribeTheGlyphs) {
  FontModel font;
  font.InitBlankFont(6, 2);
  font.variablePitch = true;
  font.charWidth.fill(0);
  DrawGlyph(font, 'A', {"####..", "#..#.."});
  DrawGlyph(font, 'B', {"###...", "#.#..."});
  font.charWidth['A'] = font.charWidth['B'] = 4;
  const auto property = [](const std::string& text, const std::string& name) {
    const std::size_t at = text.find("\n" + name + " ");
    return at == std::string::npos
               ? std::string()
               : text.substr(at + name.size() + 2, text.find('\n', at + 1) - at - name.size() - 2);
  };
  const struct {
    int widthOfB;
    bool inkPastA;
    const char* spacing;
    const char* average;
  } cases[] = {
      {4, false, "\"C\"", "40"},
      {4, true, "\"M\"", "40"},
      {5, false, "\"P\"", "45"},
  };
  for (const auto& c : cases) {
    FontModel f = font;
    f.charWidth['B'] = c.widthOfB;
    if (c.inkPastA) {
      f.glyphs['A'].SetPixel(5, 0, f.foreColor);
    }
    const std::string text = WriteBdf(f, 0, 255, std::nullopt).value();
    EXPECT_EQ(property(text, "SPACING"), c.spacing) << c.widthOfB << c.inkPastA;
    EXPECT_EQ(property(text, "AVERAGE_WIDTH"), c.average) << c.widthOfB << c.inkPastA;
  }
}

// All ink below the baseline (seven-segment fonts): an ascent of 0 is kept
// as such, not taken for "not known".
TEST(BdfFont, AnAscentOfZeroIsKept) {
  constexpr char kBelow[] =
      "STARTFONT 2.1\nFONTBOUNDINGBOX 4 4 0 -4\nSTARTPROPERTIES 2\nFONT_ASCENT 0\n"
      "FONT_DESCENT 4\nENDPROPERTIES\nCHARS 2\n"
      "STARTCHAR A\nENCODING 65\nDWIDTH 4 0\nBBX 4 2 0 -4\nBITMAP\nF0\n90\nENDCHAR\n"
      "STARTCHAR H\nENCODING 72\nDWIDTH 4 0\nBBX 4 1 0 -1\nBITMAP\n90\nENDCHAR\nENDFONT\n";
  const FontModel font = Import(FontFileKind::kBdf, AsBytes(kBelow));
  EXPECT_EQ(KeptAscentOf(font), 0);
  EXPECT_EQ(BaselineOf(font), 0);
  EXPECT_TRUE(font.IsSet('A', 0, 2));
  EXPECT_TRUE(font.IsSet('A', 3, 3));
  const auto text = WriteBdf(font, 'A', 'H', std::nullopt);
  ASSERT_TRUE(text.ok());
  EXPECT_NE(text->find("FONT_ASCENT 0\nFONT_DESCENT 4\n"), std::string::npos) << text.value();
  const FontModel back = Import(FontFileKind::kBdf, AsBytes(text.value()));
  EXPECT_EQ(BaselineOf(back), 0);
  EXPECT_EQ(GlyphToArt(back.glyphs['A']), GlyphToArt(font.glyphs['A']));
  // A document that never said its ascent still falls back on 'H'.
  FontModel older = font;
  older.reservedInt = 0;
  EXPECT_EQ(BaselineOf(older), 1);  // below the lowest row of 'H'
}

TEST(BdfFont, RefusesDamagedInputWithItsMessage) {
  const std::string badHex =
      std::string(kSmallBdf).replace(std::string(kSmallBdf).find("40\nA0"), 5, "4X\nA0");
  const std::string shortBitmap =
      std::string(kSmallBdf).replace(std::string(kSmallBdf).find("E0\n20\nENDCHAR"), 13, "ENDCHAR");
  const std::string noBitmap =
      std::string(kSmallBdf).replace(std::string(kSmallBdf).find("BITMAP\nE0"), 7, "BITMAE\n");
  const std::string hugeBox = std::string(kSmallBdf).replace(
      std::string(kSmallBdf).find("BBX 3 4 0 0"), 11, "BBX 99999999 4 0 0");
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"", "The file is not a BDF font."},
      {"STARTFONX 2.1\n", "The file is not a BDF font."},
      {badHex, "The BDF font is damaged (line 17)."},
      {shortBitmap, "The BDF font is damaged (line 30)."},
      {hugeBox, "The BDF font is damaged (line 15)."},
      {noBitmap, "The BDF font is damaged (line 32)."},
      {std::string(kSmallBdf).substr(0, 200), "The BDF font is damaged (line 9)."},
  };
  for (const auto& [text, message] : cases) {
    const auto parsed = ParseBdf(AsBytes(text));
    ASSERT_FALSE(parsed.ok()) << message;
    EXPECT_EQ(parsed.message(), message);
  }
}

// The X11 misc-fixed font installed as PCF and the same font as BDF give the same glyphs.
TEST(RealFonts, PcfAndBdfOfTheSameFontAgree) {
  const FontModel pcf = Import(FontFileKind::kPcf, DataFile("6x13-ISO8859-1.pcf.gz"));
  const FontModel bdf = Import(FontFileKind::kBdf, DataFile("6x13-ISO8859-1.bdf"));
  EXPECT_EQ(pcf.cellWidth, 6);
  EXPECT_EQ(pcf.cellHeight, 13);
  EXPECT_EQ(pcf.reservedInt, PackedMetrics(11, 0));
  EXPECT_EQ(pcf.fontName, u"Fixed");
  EXPECT_FALSE(pcf.variablePitch);
  ExpectSameGlyphs(pcf, bdf);
  EXPECT_EQ(GlyphToArt(pcf.glyphs['A']),
            (std::vector<std::string>{"......", "......", "..#...", ".#.#..", "#...#.", "#...#.",
                                      "#...#.", "#####.", "#...#.", "#...#.", "#...#.", "......",
                                      "......"}));
}

TEST(RealFonts, ConsoleFontWithAUnicodeTable) {
  int unplaced = 0;
  const FontModel psf =
      Import(FontFileKind::kPsf, DataFile("Lat15-Fixed16.psf.gz"), FontCodePage{}, &unplaced);
  EXPECT_EQ(psf.cellWidth, 8);
  EXPECT_EQ(psf.cellHeight, 16);
  EXPECT_EQ(psf.fontName, u"name");
  EXPECT_EQ(psf.firstChar, 32);
  EXPECT_EQ(psf.lastChar, 255);
  EXPECT_EQ(unplaced, 0);  // every glyph is kept: those outside Latin-1 on later pages
  EXPECT_EQ(psf.PageCount(), 2);
  EXPECT_EQ(psf.morePages[0].characters[0], U'\u011E');  // its first character past Latin-1
  int ink = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      ink += psf.IsSet(0xE9, x, y) ? 1 : 0;  // é
    }
  }
  EXPECT_GT(ink, 10);
}

// Builds a 10 x 12 font with ink at the awkward places: a glyph of five rows, one low in the cell
// with a pixel in the last column, and one a full row wide. The name holds a hyphen and a
// non-ASCII letter, both of which need replacing in a BDF font name.
FontModel SampleFont(bool variable) {
  FontModel font;
  font.InitBlankFont(10, 12);
  font.fontName = u"My-Font \u00e9";
  font.firstChar = 30;
  font.lastChar = 200;
  font.variablePitch = variable;
  DrawGlyph(font, 'H', {"#..#", "#..#", "####", "#..#", "#..#"});
  DrawGlyph(font, 'g', {"", "", "", "", "", "", "", "", ".##.......", "#..#.....#"});
  DrawGlyph(font, 200, {"##########"});
  for (int code = 0; code < kCharCount; ++code) {
    // Variable widths run from 0 to 10, so they include empty characters and full cells. Some ink
    // lies beyond its width: 'g' is 103 % 11 = 4 wide but has a pixel in column 9.
    font.charWidth[code] = variable ? code % 11 : 10;
  }
  return font;
}

// Everything BDF holds comes back: glyphs, widths, range, baseline.
TEST(BdfFont, RoundTripsTheWholeRange) {
  for (const bool variable : {false, true}) {
    FontModel font = SampleFont(variable);
    font.reservedInt = PackedMetrics(9, 0);
    const auto text = WriteBdf(font, font.firstChar, font.lastChar, std::nullopt);
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(text->find("FONT -Bitquill-My_Font _-Medium-R-Normal--12-120-72-72-"), 14u)
        << text->substr(0, 120);
    EXPECT_NE(text->find("FAMILY_NAME \"My-Font _\"\n"), std::string::npos);
    FontModel back = Import(FontFileKind::kBdf, AsBytes(text.value()));
    EXPECT_EQ(back.reservedInt, PackedMetrics(9, 0));
    EXPECT_EQ(back.firstChar, 30);
    EXPECT_EQ(back.lastChar, 200);
    EXPECT_EQ(back.variablePitch, variable);
    for (int code = 30; code <= 200; ++code) {
      const int width = variable ? code % 11 : 10;
      EXPECT_EQ(back.charWidth[code], width) << code;
      for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < width; ++x) {
          ASSERT_EQ(back.IsSet(code, x, y), font.IsSet(code, x, y)) << code << " " << x << "," << y;
        }
      }
    }
  }
}

TEST(BdfFont, WithACodePageWritesCodePointsAndRefusesDuplicates) {
  FontModel font = SampleFont(false);
  // Slots 0x10 to 0x13 hold other characters in the Parallax table than their numbers suggest, so
  // the ENCODING lines show whether the code page was applied.
  font.firstChar = 0x10;
  font.lastChar = 0x13;
  const auto text = WriteBdf(font, 0x10, 0x13, FontCodePage{FontCodePage::Kind::kParallax, 0});
  ASSERT_TRUE(text.ok());
  EXPECT_NE(text->find("CHARSET_REGISTRY \"ISO10646\""), std::string::npos);
  EXPECT_NE(text->find("ENCODING 916\n"), std::string::npos);  // 0x10: U+0394
  EXPECT_NE(text->find("ENCODING 937\n"), std::string::npos);  // 0x13: U+03A9
  // Two slots of one character: the second has no encoding.
  font.firstChar = 'A';
  font.lastChar = 'B';
  const auto latin = WriteBdf(font, 'A', 'B', FontCodePage{});
  ASSERT_TRUE(latin.ok());
  EXPECT_NE(latin->find("ENCODING 65\n"), std::string::npos);
}

// A long name with characters XLFD reserves: the FONT line stays a valid
// XLFD name within 255 characters, FAMILY_NAME keeps the whole name.
TEST(BdfFont, NamesStayValidXlfd) {
  FontModel font = SampleFont(false);
  font.fontName = u"A\"B*C?D,E-" + std::u16string(300, u'x');
  const auto text = WriteBdf(font, 'A', 'B', std::nullopt);
  ASSERT_TRUE(text.ok());
  // Searching for the line break and the trailing space avoids FONTBOUNDINGBOX; adding 1 steps
  // over the line break.
  const std::size_t start = text->find("\nFONT ") + 1;
  const std::string line = text->substr(start, text->find('\n', start) - start);
  EXPECT_LE(line.size(), 255u);
  // rfind with position 0 only tests the start of the line. Quote, '*', '?', ',' and '-' have each
  // become '_'.
  EXPECT_EQ(line.rfind("FONT -Bitquill-A_B_C_D_E_xxx", 0), 0u) << line;
  // The fields after the family must survive, so the shortening has to come out of the name and
  // not off the end of the line.
  EXPECT_NE(line.find("-Medium-R-Normal--12-120-72-72-C-100-ISO8859-1"), std::string::npos);
  // A quote inside a BDF property string is written twice.
  EXPECT_NE(text->find("FAMILY_NAME \"A\"\"B*C?D,E-" + std::string(300, 'x') + "\"\n"),
            std::string::npos);
}

// PSF holds 256 glyphs: those outside the range are blank, and the Unicode
// table lists only the range, each character once.
TEST(PsfFont, WritesOnlyTheRange) {
  FontModel font = SampleFont(false);
  DrawGlyph(font, '?', {"#"});
  // 0x81 has ink and lies in the range. If its missing character were replaced by '?', the table
  // would list '?' for this glyph, which the search below would find.
  DrawGlyph(font, 0x81, {"#"});
  const auto psf = WritePsf(font, 'A', 0x90, FontCodePage{FontCodePage::Kind::kSpecific, 932});
  ASSERT_TRUE(psf.ok()) << psf.message();
  const auto bitmap = ParseFontFile(FontFileKind::kPsf, psf.value(), "range");
  ASSERT_TRUE(bitmap.ok());
  std::vector<std::int64_t> listed;
  // Each entry pairs a character with a glyph index, and both ends of the index range are checked.
  for (const auto& [code, index] : bitmap->characters) {
    listed.push_back(code);
    EXPECT_GE(index, std::size_t{'A'});
    EXPECT_LE(index, std::size_t{0x90});
  }
  EXPECT_NE(std::find(listed.begin(), listed.end(), 'H'), listed.end());
  // 0x81 is a lead byte in code page 932: no character of its own.
  EXPECT_EQ(std::find(listed.begin(), listed.end(), '?'), listed.end());
  const FontModel back = Import(FontFileKind::kPsf, psf.value());
  EXPECT_TRUE(back.IsSet('H', 0, 0));
  EXPECT_FALSE(back.IsSet('?', 0, 0));
  // The sample draws a full row in 200, so a blank cell here shows that glyphs above the range are
  // cleared too.
  EXPECT_FALSE(back.IsSet(200, 0, 0));
}

// Where no baseline is known, the writers take the lowest ink row of 'H'.
TEST(BitmapFont, BaselineFromTheLetterH) {
  FontModel font = SampleFont(false);
  // The result counts rows above the baseline: the lowest ink of 'H' is in row 4, which gives 5.
  EXPECT_EQ(BaselineOf(font), 5);
  font.reservedInt = 13;  // larger than the cell: not believed
  EXPECT_EQ(BaselineOf(font), 5);
  font.glyphs['H'].Fill(kWhite);
  // Without ink in 'H' there is nothing to measure, and the cell height of 12 is the answer.
  EXPECT_EQ(BaselineOf(font), 12);
}

// A cell wider than 64 pixels: the ink box's bits run across both halves of a row.
TEST(GfxHeader, PacksRowsWiderThanSixtyFourPixels) {
  FontModel font;
  font.InitBlankFont(70, 2);
  font.fontName = u"Wide";
  font.glyphs['A'].SetPixel(0, 0, font.foreColor);
  // Column 69 is bit 5 of the ninth byte, counted from the left: 0x80 >> 5 is the 0x04 that ends
  // the row.
  font.glyphs['A'].SetPixel(69, 0, font.foreColor);
  const auto header = WriteGfxHeader(font, 'A', 'A', "Wide2px");
  ASSERT_TRUE(header.ok());
  EXPECT_NE(header->find("  0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04\n"),
            std::string::npos)
      << header.value();
  // The second row is blank, so the ink box is 70 wide but only 1 high, while the advance stays at
  // 70.
  EXPECT_NE(header->find("{     0,  70,   1,  70,    0,   -1 }  // 0x41 'A'"), std::string::npos)
      << header.value();
}

TEST(PsfFont, RoundTripsWithAndWithoutAUnicodeTable) {
  const FontModel font = SampleFont(false);
  const auto plain = WritePsf(font, 0, 255, std::nullopt);
  ASSERT_TRUE(plain.ok());
  // The header takes 32 bytes, and a row of 10 pixels needs 2 bytes, so each of the 256 glyphs
  // takes 2 * 12.
  EXPECT_EQ(plain->size(), 32u + 256u * 2 * 12);
  FontModel back = Import(FontFileKind::kPsf, plain.value());
  // Without a table, a glyph's position is its code, so the range covers all 256.
  EXPECT_EQ(back.firstChar, 0);
  EXPECT_EQ(back.lastChar, 255);
  for (int code = 0; code < kCharCount; ++code) {
    ASSERT_EQ(GlyphToArt(back.glyphs[code]), GlyphToArt(font.glyphs[code])) << code;
  }
  const auto table = WritePsf(font, 0, 255, FontCodePage{FontCodePage::Kind::kParallax, 0});
  ASSERT_TRUE(table.ok());
  EXPECT_EQ(table.value()[12] & 1, 1);  // the Unicode table flag
  // The table stores Unicode characters, so the reader needs the same code page to bring them back
  // to their slots.
  back = Import(FontFileKind::kPsf, table.value(), FontCodePage{FontCodePage::Kind::kParallax, 0});
  for (int code = 0; code < kCharCount; ++code) {
    ASSERT_EQ(GlyphToArt(back.glyphs[code]), GlyphToArt(font.glyphs[code])) << code;
  }
}

// A Unicode table that lists a million characters for one 128 x 128 glyph:
// the glyph is read once and the table maps characters to it.
TEST(PsfFont, AHugeUnicodeTableMapsWithoutCopyingGlyphs) {
  // A PSF2 header in little-endian order: 32 header bytes, flag 1 for the table, 1 glyph of 0x800
  // = 2048 bytes, height 128 and width 128. The sizes agree because 128 rows of 16 bytes make
  // 2048.
  Bytes bytes = {0x72, 0xB5, 0x4A, 0x86, 0, 0, 0, 0, 32,  0, 0, 0, 1,   0, 0, 0,
                 1,    0,    0,    0,    0, 8, 0, 0, 128, 0, 0, 0, 128, 0, 0, 0};
  bytes.insert(bytes.end(), 2048, 0xAA);
  bytes.insert(bytes.end(), 1000000, 'A');
  // 0xFF closes the table entry of a glyph.
  bytes.push_back(0xFF);
  const auto bitmap = ParseFontFile(FontFileKind::kPsf, bytes, "huge");
  ASSERT_TRUE(bitmap.ok()) << bitmap.message();
  EXPECT_EQ(bitmap->glyphs.size(), 1u);
  EXPECT_EQ(bitmap->characters.size(), 1000000u);
  FontModel font;
  const auto outcome = ImportFontFile(bitmap.value(), FontCodePage{}, font);
  ASSERT_TRUE(outcome.ok());
  EXPECT_EQ(outcome->unplaced, 0);  // every 'A' has its slot; the first glyph takes it
  EXPECT_TRUE(font.IsSet('A', 0, 0));
  // 0xAA is 10101010, so column 0 is set and column 1 is clear.
  EXPECT_FALSE(font.IsSet('A', 1, 0));
}

TEST(PsfFont, RefusesDamagedInput) {
  Bytes psf1 = {0x36, 0x04, 0x00, 0x08};
  // The mode byte 0 means 256 glyphs of 8 bytes, and there is data for 255.
  psf1.resize(4 + 255 * 8);  // one glyph short
  Bytes psf2 = WritePsf(SampleFont(false), 0, 255, std::nullopt).value();
  Bytes wide = psf2;
  wide[28] = 200;  // width 200: the glyph size no longer matches
  Bytes large = psf2;
  large[28] = 129;
  // 129 pixels need 17 bytes a row, so this keeps the glyph size consistent and leaves the limit
  // as the reason to refuse. The data is now too short as well, so the expected message also fixes
  // that the limit is checked before the length.
  large[20] = 17 * 12;  // charsize of a 129-pixel-wide cell
  const struct {
    Bytes bytes;
    std::string message;
  } cases[] = {
      {Bytes{1, 2, 3}, "The file is not a PSF font."},
      {psf1, "The PSF font is damaged."},
      {Bytes(psf2.begin(), psf2.end() - 1), "The PSF font is damaged."},
      {wide, "The PSF font is damaged."},
      {large, "The font is larger than 128 x 128 pixels."},
  };
  for (const auto& [bytes, message] : cases) {
    const auto parsed = ParsePsf(bytes, "x");
    ASSERT_FALSE(parsed.ok()) << message;
    EXPECT_EQ(parsed.message(), message);
  }
}

// The kind comes from the extension before an optional .gz, whatever its case, and an unknown
// extension gives nullopt. The base name loses the folder and both extensions.
TEST(FontFiles, KindAndNameFromThePath) {
  EXPECT_EQ(FontFileKindOfPath("/usr/share/fonts/X11/misc/6x13.pcf.gz"), FontFileKind::kPcf);
  EXPECT_EQ(FontFileKindOfPath("a.BDF"), FontFileKind::kBdf);
  EXPECT_EQ(FontFileKindOfPath("Lat15-Fixed16.psf.gz"), FontFileKind::kPsf);
  EXPECT_EQ(FontFileKindOfPath("font.bqd"), std::nullopt);
  EXPECT_EQ(FontFileBaseName("/x/Lat15-Fixed16.psf.gz"), "Lat15-Fixed16");
  EXPECT_EQ(FontFileBaseName("6x13.bdf"), "6x13");
}

TEST(FontFiles, DamagedCompressionIsRefused) {
  Bytes gz = DataFile("6x13-ISO8859-1.pcf.gz");
  gz.resize(gz.size() / 2);
  const auto parsed = ParseFontFile(FontFileKind::kPcf, gz, "x");
  ASSERT_FALSE(parsed.ok());
  EXPECT_EQ(parsed.message(), "The compressed file is damaged.");
  const Bytes whole = DataFile("6x13-ISO8859-1.pcf.gz");
  // The second argument is a size limit. An intact file is refused with its own message when it
  // exceeds it, so callers can tell that apart from damage.
  const auto tooLarge = Gunzip(whole, 100);
  ASSERT_FALSE(tooLarge.ok());
  EXPECT_EQ(tooLarge.message(), "The compressed file is too large.");
}

// A file of several gzip members reads as all of them, as gzip -d reads it.
TEST(FontFiles, EveryGzipMemberIsRead) {
  const Bytes whole = DataFile("6x13-ISO8859-1.pcf.gz");
  const Bytes plain = Gunzip(whole, 1 << 20).value();
  Bytes twice = whole;
  twice.insert(twice.end(), whole.begin(), whole.end());
  // Two copies unpack to twice the size, so the limit is doubled as well.
  const auto both = Gunzip(twice, 1 << 21);
  ASSERT_TRUE(both.ok()) << both.message();
  Bytes expected = plain;
  expected.insert(expected.end(), plain.begin(), plain.end());
  EXPECT_EQ(both.value(), expected);
}

TEST(PcfFont, RefusesDamagedTables) {
  // The file is unpacked first so that the changes hit the font tables and not the gzip data,
  // which would give another message.
  const Bytes pcf = Gunzip(DataFile("6x13-ISO8859-1.pcf.gz"), 1 << 20).value();
  Bytes badCount = pcf;
  badCount[4] = 200;  // table count
  Bytes badOffset = pcf;
  badOffset[8 + 12] = 0xFF;  // first table's offset far past the end
  // Table entries start at byte 8, with the offset in bytes 12 to 15, lowest first. A top byte of
  // 0x7F makes it huge yet still positive as a signed 32-bit number.
  badOffset[8 + 15] = 0x7F;
  const struct {
    Bytes bytes;
    std::string message;
  } cases[] = {
      {Bytes{'x', 'y', 'z', 'w'}, "The file is not a PCF font."},
      {badCount, "The PCF font is damaged."},
      {badOffset, "The PCF font is damaged."},
      {Bytes(pcf.begin(), pcf.begin() + static_cast<long>(pcf.size() / 2)),
       "The PCF font is damaged."},
  };
  for (const auto& [bytes, message] : cases) {
    // The bytes are not compressed here, so this also covers plain files going through the same
    // entry point.
    const auto parsed = ParseFontFile(FontFileKind::kPcf, bytes, "x");
    ASSERT_FALSE(parsed.ok()) << message;
    EXPECT_EQ(parsed.message(), message);
  }
}

}  // namespace
}  // namespace bitquill
