// Bitmap fonts in and out: every pixel and every advance of a font stays at
// its place relative to the origin and the baseline through the import and
// the BDF export, as FreeType reads the original and the export.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cli/freetypedrawing.h"
#include "font/fileio.h"
#include "formats/common/gzip.h"
#include "formats/exportdoor.h"
#include "formats/fontfiledoor.h"
#include "formats/fontfiles/gfxfont.h"

namespace bitquill {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::Drawing;

Bytes AsBytes(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

Drawing DrawnByFreeType(const Bytes& file) {
  return test::DrawnByFreeType(IsGzip(file) ? Gunzip(file, 1 << 24).value() : file, 0, 255);
}

struct Imported {
  FontModel font;
  int paddedRows = 0;
};

Imported Import(FontFileKind kind, const Bytes& bytes) {
  Imported imported;
  const Result<BitmapFont> bitmap = ParseFontFile(kind, bytes, "font");
  EXPECT_TRUE(bitmap.ok()) << (bitmap ? "" : bitmap.message());
  if (bitmap) {
    imported.paddedRows = bitmap->paddedRows;
    EXPECT_TRUE(ImportFontFile(bitmap.value(), FontCodePage{}, imported.font).ok());
  }
  return imported;
}

Bytes ExportBdf(const FontModel& font) {
  ExportSettings settings;
  settings.usePreset = false;
  settings.exportFormat = ExportFormat::kBdfFont;
  settings.startChar = font.firstChar;
  settings.endChar = font.lastChar;
  const Result<ExportOutput> output = RunExport(font, u"font", settings);
  EXPECT_TRUE(output.ok());
  return output ? output->bytes : Bytes{};
}

// Every glyph of the original comes back from the export as FreeType draws it.
void ExpectRoundTrip(FontFileKind kind, const Bytes& original, const std::string& where) {
  const Drawing before = DrawnByFreeType(original);
  ASSERT_FALSE(before.empty()) << where;
  const Drawing after = DrawnByFreeType(ExportBdf(Import(kind, original).font));
  int changed = 0;
  for (const auto& [code, pixels] : before) {
    const auto found = after.find(code);
    if (found == after.end() || found->second != pixels) {
      ++changed;
      ADD_FAILURE() << where << " code " << code << "\n  was " << pixels << "\n  now "
                    << (found == after.end() ? "missing" : found->second);
    }
    if (changed == 3) {
      return;  // the first few tell the fault
    }
  }
}

std::string Bdf(std::string_view box, std::string_view glyphs, int count) {
  return "STARTFONT 2.1\nFONT -x-test-\nSIZE 8 75 75\nFONTBOUNDINGBOX " + std::string(box) +
         "\nSTARTPROPERTIES 4\nFONT_ASCENT 3\nFONT_DESCENT 1\nCHARSET_REGISTRY \"ISO8859\"\n"
         "CHARSET_ENCODING \"1\"\nENDPROPERTIES\nCHARS " +
         std::to_string(count) + "\n" + std::string(glyphs) + "ENDFONT\n";
}

// A glyph whose ink starts left of its origin, a monospace font whose ink is
// wider than its advance, glyphs outside the font's box, a short hex row.
constexpr char kOverhang[] =
    "STARTCHAR A\nENCODING 65\nSWIDTH 500 0\nDWIDTH 4 0\nBBX 5 3 -2 0\nBITMAP\n88\n50\nF8\n"
    "ENDCHAR\nSTARTCHAR B\nENCODING 66\nSWIDTH 500 0\nDWIDTH 5 0\nBBX 3 2 1 -1\nBITMAP\nE0\n"
    "A0\nENDCHAR\n";
constexpr char kWideInk[] =
    "STARTCHAR W\nENCODING 87\nSWIDTH 500 0\nDWIDTH 4 0\nBBX 6 2 -1 0\nBITMAP\nFC\n84\nENDCHAR\n"
    "STARTCHAR i\nENCODING 105\nSWIDTH 500 0\nDWIDTH 4 0\nBBX 1 3 1 0\nBITMAP\n80\n00\n80\n"
    "ENDCHAR\n";
constexpr char kOutsideBox[] =
    "STARTCHAR A\nENCODING 192\nSWIDTH 500 0\nDWIDTH 9 0\nBBX 3 6 0 0\nBITMAP\n40\n00\n40\nA0\n"
    "E0\nA0\nENDCHAR\nSTARTCHAR g\nENCODING 103\nSWIDTH 500 0\nDWIDTH 3 0\nBBX 2 3 0 -2\n"
    "BITMAP\nC0\n40\nC0\nENDCHAR\n";
constexpr char kShortRow[] =
    "STARTCHAR M\nENCODING 77\nSWIDTH 500 0\nDWIDTH 12 0\nBBX 12 2 0 0\nBITMAP\nFF1\n801\n"
    "ENDCHAR\n";

// Rows of two bytes, for the scan units that swap bytes.
constexpr char kWideRows[] =
    "STARTCHAR M\nENCODING 77\nSWIDTH 500 0\nDWIDTH 12 0\nBBX 12 3 0 0\nBITMAP\nFF10\n8010\n"
    "C030\nENDCHAR\n";

// All ink below the baseline; a code given twice (FreeType and the import
// keep the later glyph); an 8-bit code above 255.
constexpr char kBelowBaseline[] =
    "STARTCHAR A\nENCODING 65\nDWIDTH 4 0\nBBX 4 2 0 -4\nBITMAP\nF0\n90\nENDCHAR\n";
constexpr char kTwice[] =
    "STARTCHAR A\nENCODING 65\nDWIDTH 4 0\nBBX 2 1 0 0\nBITMAP\nC0\nENDCHAR\n"
    "STARTCHAR A2\nENCODING 65\nDWIDTH 3 0\nBBX 1 2 1 0\nBITMAP\n80\n80\nENDCHAR\n";
constexpr char kAbove255[] =
    "STARTCHAR A\nENCODING 65\nDWIDTH 4 0\nBBX 2 1 0 0\nBITMAP\nC0\nENDCHAR\n"
    "STARTCHAR X\nENCODING 300\nDWIDTH 3 0\nBBX 1 2 1 0\nBITMAP\n80\n80\nENDCHAR\n";

std::vector<std::string> NotesOf(const std::string& bdf) {
  const Result<BitmapFont> bitmap = ParseFontFile(FontFileKind::kBdf, AsBytes(bdf), "font");
  FontModel font;
  const auto outcome = ImportFontFile(bitmap.value(), FontCodePage{}, font);
  return FontFileNotes(bitmap.value(), outcome.value(), "latin1", false);
}

TEST(FontRoundTrip, SmallFontsKeepEveryPixelAndAdvance) {
  const struct {
    const char* name;
    std::string bdf;
    bool variablePitch;
    std::vector<std::string> notes;
  } cases[] = {
      {"overhang", Bdf("5 3 0 0", kOverhang, 2), true, {}},
      {"wide ink", Bdf("4 3 0 0", kWideInk, 2), true, {}},
      {"outside box", Bdf("3 3 0 0", kOutsideBox, 2), true, {}},
      {"ascent 0", Bdf("4 4 0 -4", kBelowBaseline, 1), false, {}},
      {"a code twice",
       Bdf("4 3 0 0", kTwice, 2),
       true,
       {"Code 65 appears twice; the later glyph is kept."}},
      {"above 255",
       Bdf("4 3 0 0", kAbove255, 2),
       false,
       {"1 glyph has a code outside 0 to 255 and was left out."}},
  };
  for (const auto& c : cases) {
    const Imported imported = Import(FontFileKind::kBdf, AsBytes(c.bdf));
    EXPECT_EQ(imported.font.variablePitch, c.variablePitch) << c.name;
    EXPECT_EQ(imported.paddedRows, 0) << c.name;
    EXPECT_EQ(NotesOf(c.bdf), c.notes) << c.name;
    ExpectRoundTrip(FontFileKind::kBdf, AsBytes(c.bdf), c.name);
    // A second round through our own BDF keeps the document as it was.
    const FontModel again = Import(FontFileKind::kBdf, ExportBdf(imported.font)).font;
    EXPECT_EQ(again.cellWidth, imported.font.cellWidth) << c.name;
    EXPECT_EQ(again.cellHeight, imported.font.cellHeight) << c.name;
    EXPECT_EQ(again.reservedInt, imported.font.reservedInt) << c.name;
    EXPECT_EQ(again.variablePitch, imported.font.variablePitch) << c.name;
  }
}

// u8g2's icon fonts have neither CHARS nor ENDFONT, which FreeType refuses:
// they read as the same font with both lines.
TEST(FontRoundTrip, ABdfWithoutCharsOrEndfontReadsAsTheWholeFont) {
  const std::string whole = Bdf("5 3 0 0", kOverhang, 2);
  std::string bare = whole;
  bare.erase(bare.find("CHARS 2\n"), 8);
  bare.erase(bare.find("ENDFONT\n"));
  EXPECT_EQ(NotesOf(bare), std::vector<std::string>{});
  const FontModel font = Import(FontFileKind::kBdf, AsBytes(bare)).font;
  EXPECT_EQ(DrawnByFreeType(ExportBdf(font)), DrawnByFreeType(AsBytes(whole)));
}

// A row with too few digits is padded with zero digits on its right: its
// digits are its leftmost pixels. (FreeType takes an odd last digit as the
// low half of a byte, and drops it.)
TEST(FontRoundTrip, ShortHexRowsArePaddedOnTheRight) {
  const Imported imported = Import(FontFileKind::kBdf, AsBytes(Bdf("12 2 0 0", kShortRow, 1)));
  EXPECT_EQ(imported.paddedRows, 2);
  EXPECT_EQ(PaddedRowsMessage(2), "2 bitmap rows were short and were padded.");
  const FontModel& font = imported.font;
  for (int x = 0; x < 12; ++x) {
    EXPECT_EQ(font.IsSet('M', x, 0), x < 8 || x == 11) << x;
    EXPECT_EQ(font.IsSet('M', x, 1), x == 0 || x == 11) << x;
  }
  const Bytes bdf = ExportBdf(font);
  EXPECT_EQ(DrawnByFreeType(bdf), DrawnByFreeType(ExportBdf(Import(FontFileKind::kBdf, bdf).font)));
}

TEST(FontRoundTrip, TheOriginIsKeptInTheDocument) {
  const FontModel font = Import(FontFileKind::kBdf, AsBytes(Bdf("5 3 0 0", kOverhang, 2))).font;
  EXPECT_EQ(font.cellWidth, 7);  // two columns left of the origin, five right
  EXPECT_EQ(font.cellHeight, 4);
  EXPECT_EQ(font.reservedInt & 0xFFFF, 3);
  EXPECT_EQ(OriginColumnOf(font), 2);
  // Widths count from the cell's left edge: the origin's columns and the advance.
  EXPECT_EQ(font.charWidth['A'], 2 + 4);
  EXPECT_EQ(font.charWidth['B'], 2 + 5);
  // The GFX header places the glyph from the origin too.
  const auto header = WriteGfxHeader(font, 'A', 'A', "Overhang");
  ASSERT_TRUE(header.ok());
  EXPECT_NE(header->find("{     0,   5,   3,   4,   -2,   -2 }  // 0x41 'A'"), std::string::npos)
      << header.value();
}

Bytes DataFile(const std::string& name) {
  const auto bytes = ReadFileBytes(std::string(BITQUILL_TEST_DATA) + "/fonts/" + name);
  EXPECT_TRUE(bytes.ok()) << name;
  return bytes ? bytes.value() : Bytes{};
}

// X11 fonts whose glyphs overhang their origin and whose ink is wider than
// their advance.
TEST(FontRoundTrip, RealX11Fonts) {
  for (const char* name :
       {"timR14-ISO8859-1.pcf.gz", "timBI18-ISO8859-1.pcf.gz", "courB18-ISO8859-1.pcf.gz",
        "6x13-ISO8859-1.pcf.gz", "6x13-ISO8859-1.bdf"}) {
    const std::string file = name;
    const FontFileKind kind =
        file.find(".pcf") != std::string::npos ? FontFileKind::kPcf : FontFileKind::kBdf;
    ExpectRoundTrip(kind, DataFile(file), file);
  }
}

// Every glyph padding, scan unit, bit order and byte order bdftopcf writes.
TEST(FontRoundTrip, EveryPcfLayout) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("bq-pcf-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string bdf = (folder / "in.bdf").string();
  {
    const std::string text = Bdf("12 3 0 0", std::string(kOverhang) + kWideRows, 3);
    std::FILE* out = std::fopen(bdf.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
  }
  for (const char* order : {"-m -M", "-l -L", "-m -L", "-l -M"}) {
    for (const int pad : {1, 2, 4, 8}) {
      for (const int unit : {1, 2, 4}) {
        const std::string options =
            std::string(order) + " -p" + std::to_string(pad) + " -u" + std::to_string(unit);
        const std::string pcf = (folder / "out.pcf").string();
        const std::string command = "bdftopcf " + options + " -o " + pcf + " " + bdf;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const auto bytes = ReadFileBytes(pcf);
        ASSERT_TRUE(bytes.ok());
        ExpectRoundTrip(FontFileKind::kPcf, bytes.value(), options);
      }
    }
  }
  // A font whose glyphs all lie past code 255 (a CJK font) is refused, not imported blank.
  const std::string cjk = Bdf("12 3 0 0",
                              "STARTCHAR x\nENCODING 12354\nSWIDTH 500 0\n"
                              "DWIDTH 12 0\nBBX 1 1 0 0\nBITMAP\n80\nENDCHAR\n",
                              1);
  {
    std::FILE* out = std::fopen(bdf.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(cjk.data(), 1, cjk.size(), out);
    std::fclose(out);
  }
  const std::string pcf = (folder / "cjk.pcf").string();
  ASSERT_EQ(std::system(("bdftopcf -o " + pcf + " " + bdf).c_str()), 0);
  const Result<BitmapFont> parsed =
      ParseFontFile(FontFileKind::kPcf, ReadFileBytes(pcf).value(), "");
  ASSERT_TRUE(parsed.ok());
  FontModel font;
  const auto imported = ImportFontFile(parsed.value(), FontCodePage{}, font);
  ASSERT_FALSE(imported.ok());
  EXPECT_EQ(imported.message(), "None of the font's glyphs has a place among the 256 characters.");
  std::filesystem::remove_all(folder);
}

// A Unicode font of more than 256 characters imports whole, in pages after
// the first, and comes back out as BDF that FreeType draws glyph for glyph
// like the original: every character at its code point, every advance.
TEST(FontRoundTrip, AFontOfManyPagesKeepsEveryGlyph) {
  std::string glyphs;
  int count = 0;
  const auto add = [&glyphs, &count](int code) {
    char hex[3];
    std::string rows;
    for (int row = 0; row < 4; ++row) {
      std::snprintf(hex, sizeof hex, "%02X", (code * 37 + row * 11) & 0xFF);
      rows += std::string(hex) + "\n";
    }
    glyphs += "STARTCHAR u" + std::to_string(code) + "\nENCODING " + std::to_string(code) +
              "\nSWIDTH 500 0\nDWIDTH " + std::to_string(4 + code % 5) +
              " 0\nBBX 8 4 0 -1\nBITMAP\n" + rows + "ENDCHAR\n";
    ++count;
  };
  for (int code = 0x20; code <= 0x7E; ++code)
    add(code);
  for (int code = 0x400; code <= 0x4FF; ++code)
    add(code);
  for (int code = 0x3041; code <= 0x3096; ++code)
    add(code);
  add(0x1F600);
  std::string bdf = Bdf("8 4 0 -1", glyphs, count);
  bdf.replace(bdf.find("\"ISO8859\""), 9, "\"ISO10646\"");
  const Imported imported = Import(FontFileKind::kBdf, AsBytes(bdf));
  EXPECT_EQ(imported.font.PageCount(), 3);  // Latin-1's slots, then 256 + 87 characters
  const Bytes exported = ExportBdf(imported.font);
  const Drawing before = test::DrawnByFreeType(AsBytes(bdf), 0, 0x1FFFF);
  const Drawing after = test::DrawnByFreeType(exported, 0, 0x1FFFF);
  EXPECT_EQ(before.size(), static_cast<std::size_t>(count));
  EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace bitquill
