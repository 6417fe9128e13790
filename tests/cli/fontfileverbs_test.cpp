// bitquill-cli import bdf|pcf|psf and export --format bdf|psf|gfx.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "cli/clirun.h"
#include "font/documentfile.h"
#include "font/fileio.h"
#include "font/metrics.h"
#include "support/glyphart.h"

namespace bitquill::test {
namespace {

namespace fs = std::filesystem;

// Runs the command line's import, export and capture verbs through RunCli and judges them by exit
// code, exact error text and the documents or files left behind. Input comes either from the test
// data's fonts or from a FontModel that Save writes as a document, and Load parses a command's
// output back into a FontModel for comparison. Exit code 0 stands for success, 1 for work that was
// refused and 2 for wrong usage. The GFX test goes furthest: it compiles the exported header and
// compares what the program prints with the source glyphs.
std::string DataFont(const std::string& name) {
  return std::string(BITQUILL_TEST_DATA) + "/fonts/" + name;
}

class CliFontFiles : public TempDirTest {
 protected:
  // The ASSERT ends only this helper, not the test that called it, so a failed write shows up
  // again in the command that needs the file.
  void Save(const FontModel& font, const std::string& name) {
    std::vector<std::uint8_t> bytes;
    WriteDocument(font, bytes);
    ASSERT_TRUE(WriteFileAtomically(Path(name), bytes).ok());
  }
  // Uses EXPECT because gtest's ASSERT macros need a function returning void. A document that does
  // not parse comes back as a default FontModel, so the caller's comparisons still run.
  FontModel Load(const std::string& name) {
    const auto bytes = ReadFileBytes(Path(name));
    EXPECT_TRUE(bytes.ok());
    auto font = ReadDocument(bytes.value());
    EXPECT_TRUE(font.ok());
    return font ? font.value() : FontModel{};
  }
};

TEST_F(CliFontFiles, ImportsEachKindIntoANewFont) {
  const CliRun pcf =
      RunCli({"import", "pcf", DataFont("6x13-ISO8859-1.pcf.gz"), "-o", Path("p.bqd")});
  ASSERT_EQ(pcf.exitCode, 0) << pcf.err;
  EXPECT_EQ(pcf.err, "");
  const CliRun bdf = RunCli({"import", "bdf", DataFont("6x13-ISO8859-1.bdf"), "-o", Path("b.bqd")});
  ASSERT_EQ(bdf.exitCode, 0) << bdf.err;
  // Both files hold the same font, so the two documents must match to the last character; anything
  // stored that depends on the source format breaks this.
  EXPECT_EQ(ReadText(Path("p.bqd")), ReadText(Path("b.bqd")));
  EXPECT_EQ(Load("p.bqd").cellWidth, 6);

  const CliRun psf =
      RunCli({"import", "psf", DataFont("Lat15-Fixed16.psf.gz"), "-o", Path("c.bqd")});
  ASSERT_EQ(psf.exitCode, 0) << psf.err;
  EXPECT_EQ(psf.err, "");  // every glyph kept, those past Latin-1 on a later page
  // The listing has one line per page, starting with its number. The leading newline in the next
  // search ties the 2 to the start of a line.
  EXPECT_EQ(RunCli({"pages", Path("c.bqd")}).out.substr(0, 2), "1 ");
  EXPECT_NE(RunCli({"pages", Path("c.bqd")}).out.find("\n2 U+"), std::string::npos);
  // The name comes from the file name with both endings, .psf and .gz, removed.
  EXPECT_EQ(Load("c.bqd").fontName, u"Lat15-Fixed16");
}

// A capture from a font file, without fontconfig: a bitmap font draws its own
// pixels; a character the file lacks stays background (no fallback faces).
TEST_F(CliFontFiles, CaptureFromAFontFile) {
  const CliRun capture =
      RunCli({"capture", "--font-file", DataFont("6x13-ISO8859-1.pcf.gz"), "--height", "13",
              "--size", "6x13", "--codepage", "parallax", "-o", Path("cap.bqd")});
  ASSERT_EQ(capture.exitCode, 0) << capture.err;
  const CliRun import =
      RunCli({"import", "pcf", DataFont("6x13-ISO8859-1.pcf.gz"), "-o", Path("imp.bqd")});
  ASSERT_EQ(import.exitCode, 0) << import.err;
  const FontModel captured = Load("cap.bqd");
  const FontModel imported = Load("imp.bqd");
  // The baseline lies under the 11th of the 13 rows and the origin is the cell's left edge, column
  // 0.
  EXPECT_EQ(captured.reservedInt, PackedMetrics(11, 0));
  for (const int code : {'A', 'g', '~'}) {
    EXPECT_EQ(GlyphToArt(captured.glyphs[code]), GlyphToArt(imported.glyphs[code])) << code;
  }
  EXPECT_EQ(GlyphToArt(captured.glyphs[0x10]), std::vector<std::string>(13, "......"));  // Delta
  const CliRun missing = RunCli({"capture", "--font-file", Path("none.ttf"), "-o", Path("x.bqd")});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "The font file \"" + Path("none.ttf") + "\" cannot be opened.\n");
  // The two sources exclude each other. The test creates no a.ttf, so 2 instead of the 1 above
  // shows that the words are judged before the file.
  EXPECT_EQ(RunCli({"capture", "--face", "A", "--font-file", "a.ttf", "-o", "x.bqd"}).exitCode, 2);
}

TEST_F(CliFontFiles, RefusalsAndWrongUsage) {
  // 9999 is well formed as an option value, so it fails as refused work with 1, while the unknown
  // name ebcdic below is wrong usage with 2.
  const CliRun badPage = RunCli({"import", "psf", DataFont("Lat15-Fixed16.psf.gz"), "--codepage",
                                 "9999", "-o", Path("x.bqd")});
  EXPECT_EQ(badPage.exitCode, 1);
  EXPECT_EQ(badPage.err, "Code page 9999 cannot be converted.\n");
  const CliRun notBdf =
      RunCli({"import", "bdf", DataFont("Lat15-Fixed16.psf.gz"), "-o", Path("x.bqd")});
  EXPECT_EQ(notBdf.exitCode, 1);
  EXPECT_EQ(notBdf.err, "The file is not a BDF font.\n");
  // Both refusals named x.bqd as their output, so this one check covers the two of them.
  EXPECT_FALSE(fs::exists(Path("x.bqd")));
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"import", "bdf", "a.bdf", "--into", "b.bqd", "-o", "c.bqd"},
        std::vector<std::string>{"import", "pcf", "a.pcf", "--codepage", "ebcdic", "-o", "c.bqd"},
        std::vector<std::string>{"import", "xml", "a.lcd", "--codepage", "latin1", "-o", "c.bqd"},
        std::vector<std::string>{"export", "a.bqd", "--format", "bdf", "--codepage", "x"}}) {
    EXPECT_EQ(RunCli(words).exitCode, 2) << words[1];
  }
  // A font file's layout is its own: data layout options are refused by name.
  const struct {
    std::vector<std::string> options;
    const char* line;
  } inapplicable[] = {
      {{"--format", "bdf", "--scan", "tl-v"},
       "bitquill-cli: --scan does not apply to --format bdf"},
      {{"--format", "psf", "--variable"},
       "bitquill-cli: --variable does not apply to --format psf"},
      {{"--format", "gfx", "--bpp", "2"}, "bitquill-cli: --bpp does not apply to --format gfx"},
      {{"--format", "gfx", "--codepage", "latin1"},
       "bitquill-cli: --codepage does not apply to --format gfx"},
      {{"--format", "bdf", "--symbol", "x"},
       "bitquill-cli: --symbol does not apply to --format bdf"},
      {{"--format", "psf", "--width-table"},
       "bitquill-cli: --width-table does not apply to --format psf"},
  };
  for (const auto& c : inapplicable) {
    std::vector<std::string> words = {"export", "a.bqd"};
    words.insert(words.end(), c.options.begin(), c.options.end());
    const CliRun run = RunCli(words);
    EXPECT_EQ(run.exitCode, 2) << c.line;
    // Only the first line is compared, which leaves room for further text after it. Without a
    // newline, find gives npos and substr takes the whole text.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.line);
  }
}

// A BDF whose rows are short is read with them padded, and the import says so.
TEST_F(CliFontFiles, ShortBitmapRowsAreNamed) {
  // A row 12 pixels wide takes two bytes, or four hex digits. FF1 is read as FF10, giving eight
  // set pixels, three clear and one set; 8 is read as 8000, giving the first pixel alone. Both
  // rows are short, hence the count of 2.
  const std::string bdf =
      "STARTFONT 2.1\nFONTBOUNDINGBOX 12 2 0 0\nCHARS 1\nSTARTCHAR M\nENCODING 77\n"
      "DWIDTH 12 0\nBBX 12 2 0 0\nBITMAP\nFF1\n8\nENDCHAR\nENDFONT\n";
  std::ofstream(Path("short.bdf"), std::ios::binary) << bdf;
  const CliRun run = RunCli({"import", "bdf", Path("short.bdf"), "-o", Path("short.bqd")});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "2 bitmap rows were short and were padded.\n");
  EXPECT_EQ(GlyphToArt(Load("short.bqd").glyphs['M']),
            (std::vector<std::string>{"########...#", "#..........."}));
}

// The baseline of 8 puts rows 0 to 7 above it and rows 8 to 10 below. The glyphs cover the
// placement cases: A stands on the baseline, B lies wholly under it at full cell width, C has an
// advance but no ink, and D is one pixel in the top left corner. The GFX harness repeats the 8,
// the cell width 9 and the name Sample11px, so change them together.
FontModel SampleFont() {
  FontModel font;
  font.InitBlankFont(9, 11);
  font.fontName = u"Sample";
  font.firstChar = 'A';
  font.lastChar = 'D';
  font.variablePitch = true;
  font.reservedInt = 8;
  DrawGlyph(font, 'A', {"..#..", ".#.#.", "#...#", "#####", "#...#", "#...#", "#...#", "#...#"});
  DrawGlyph(font, 'B', {"", "", "", "", "", "", "", "", "#########", "#.......#", "#########"});
  DrawGlyph(font, 'D', {"#"});  // 'C' stays empty
  font.charWidth['A'] = 6;
  font.charWidth['B'] = 9;
  font.charWidth['C'] = 3;
  font.charWidth['D'] = 2;
  return font;
}

TEST_F(CliFontFiles, BdfAndPsfExportsReadBack) {
  Save(SampleFont(), "s.bqd");
  const CliRun bdf = RunCli({"export", Path("s.bqd"), "--format", "bdf", "-o", Path("s.bdf")});
  ASSERT_EQ(bdf.exitCode, 0) << bdf.err;
  const CliRun back = RunCli({"import", "bdf", Path("s.bdf"), "-o", Path("t.bqd")});
  ASSERT_EQ(back.exitCode, 0) << back.err;
  const FontModel font = Load("t.bqd");
  // SampleFont stores a plain 8, which must come back as the same baseline with the origin at
  // column 0.
  EXPECT_EQ(font.reservedInt, PackedMetrics(8, 0));
  EXPECT_EQ(font.charWidth['B'], 9);
  EXPECT_EQ(GlyphToArt(font.glyphs['A']), GlyphToArt(SampleFont().glyphs['A']));

  const CliRun psf = RunCli(
      {"export", Path("s.bqd"), "--format", "psf", "--codepage", "parallax", "-o", Path("s.psf")});
  ASSERT_EQ(psf.exitCode, 0) << psf.err;
  // These four bytes are the magic number that opens a PSF version 2 file.
  EXPECT_EQ(ReadText(Path("s.psf")).substr(0, 4), "\x72\xb5\x4a\x86");
}

// The header compiles against our own copy of the library's two structs, and
// drawing each glyph as the library does gives back the font's glyphs.
TEST_F(CliFontFiles, GfxHeaderCompilesAndDrawsEachGlyph) {
  Save(SampleFont(), "s.bqd");
  const CliRun gfx = RunCli({"export", Path("s.bqd"), "--format", "gfx", "-o", Path("font.h")});
  ASSERT_EQ(gfx.exitCode, 0) << gfx.err;
  // The temporary stream closes at the end of the statement, so the source is on disk before the
  // compiler runs, and font.h is found because it lies beside it. The harness never resets its bit
  // counter between rows: glyph bits are packed without row padding, so row 1 of the
  // five-pixel-wide A starts at bit 5. A yOffset counts from the row just above the baseline, so
  // A's top row 0 needs -7 and B's row 8 needs 1.
  std::ofstream(Path("harness.cpp")) << R"(#include <cstdint>
#include <cstdio>
#define PROGMEM
typedef struct { uint16_t bitmapOffset; uint8_t width, height, xAdvance; int8_t xOffset, yOffset; } GFXglyph;
typedef struct { uint8_t *bitmap; GFXglyph *glyph; uint16_t first, last; uint8_t yAdvance; } GFXfont;
#include "font.h"
int main() {
  const GFXfont& font = Sample11px;
  const int baseline = 8, width = 9;
  for (int code = font.first; code <= font.last; ++code) {
    const GFXglyph& g = font.glyph[code - font.first];
    char cell[32][32];
    for (int y = 0; y < font.yAdvance; ++y) for (int x = 0; x < width; ++x) cell[y][x] = '.';
    int bit = 0;
    for (int yy = 0; yy < g.height; ++yy)
      for (int xx = 0; xx < g.width; ++xx, ++bit)
        if (font.bitmap[g.bitmapOffset + bit / 8] & (0x80 >> (bit % 8)))
          cell[baseline - 1 + g.yOffset + yy][g.xOffset + xx] = '#';
    std::printf("%d %d\n", code, g.xAdvance);
    for (int y = 0; y < font.yAdvance; ++y) std::printf("%.*s\n", width, cell[y]);
  }
}
)";
  const std::string build = std::string(BITQUILL_CXX) + " -std=c++17 -o " + Path("harness") + " " +
                            Path("harness.cpp") + " 2>&1";
  ASSERT_EQ(std::system(build.c_str()), 0) << build;
  FILE* run = popen(Path("harness").c_str(), "r");
  ASSERT_NE(run, nullptr);
  std::string drawn;
  char buffer[256];
  // fgets keeps each newline, so joining the pieces restores the output exactly.
  while (std::fgets(buffer, sizeof buffer, run) != nullptr) {
    drawn += buffer;
  }
  ASSERT_EQ(pclose(run), 0);
  std::string expected;
  const FontModel font = SampleFont();
  for (int code = 'A'; code <= 'D'; ++code) {
    // Mirrors the harness's format: code and advance, such as "65 6" for A, then the 11 rows of
    // the cell.
    expected += std::to_string(code) + " " + std::to_string(font.charWidth[code]) + "\n";
    for (const std::string& row : GlyphToArt(font.glyphs[code])) {
      expected += row + "\n";
    }
  }
  EXPECT_EQ(drawn, expected);
}

TEST_F(CliFontFiles, GfxRefusesABitmapPast64K) {
  FontModel font;
  font.InitBlankFont(128, 128);
  // Solid ink leaves no empty edge to trim, so each glyph needs 128 * 128 / 8 = 2048 bytes. The
  // 33rd glyph would start at 65536, one past what the 16-bit bitmapOffset can hold.
  for (int code = 0; code < kCharCount; ++code) {
    font.glyphs[code].Fill(font.foreColor);
  }
  Save(font, "big.bqd");
  const CliRun gfx = RunCli({"export", Path("big.bqd"), "--format", "gfx", "-o", Path("big.h")});
  EXPECT_EQ(gfx.exitCode, 1);
  EXPECT_EQ(gfx.err, "The font is too large for an Adafruit GFX header.\n");
  EXPECT_FALSE(fs::exists(Path("big.h")));
}

}  // namespace
}  // namespace bitquill::test

namespace bitquill::test {
namespace {

class CliFontFileList : public TempDirTest {};

// A font file imported with a list keeps the glyphs of its characters
// alone, an 8-bit font's found by its charset.
TEST_F(CliFontFileList, ImportsTheListedCharacters) {
  const CliRun run =
      RunCli({"import", "bdf", std::string(BITQUILL_TEST_DATA) + "/fonts/6x13-ISO8859-1.bdf",
              "--chars", "'A','\xC3\xA9'", "-o", Path("l.bqd")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The list is given in UTF-8, where C3 A9 is U+00E9; the font's ISO8859-1 charset places that
  // character at code 233. The range then runs from the lowest kept code to the highest, though
  // nothing between them was kept.
  EXPECT_EQ(RunCli({"chars", Path("l.bqd")}).out, "65 U+0041 A\n233 U+00E9 \xC3\xA9\n");
  EXPECT_EQ(RunCli({"info", Path("l.bqd")}).out.find("range: 65-233\n") != std::string::npos, true);
  const CliRun both =
      RunCli({"import", "bdf", std::string(BITQUILL_TEST_DATA) + "/fonts/6x13-ISO8859-1.bdf",
              "--chars", "'A'", "--codepage", "1252", "-o", Path("x.bqd")});
  // Code page 1252 is no bad value here: it is the pairing of --codepage with --chars that counts
  // as wrong usage.
  EXPECT_EQ(both.exitCode, 2);
}

}  // namespace
}  // namespace bitquill::test
