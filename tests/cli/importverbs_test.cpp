/*
 * Runs the command line program on files in a temporary directory and checks exit codes, messages
 * and the documents written. A typical test writes its input, as text or as a saved FontModel,
 * starts the program, then loads the result back as a FontModel and compares ranges, widths and
 * glyphs. The table tests have a fixture that saves a small font beforehand, and several export it
 * first so that import reads what export wrote. Exit codes carry a meaning throughout: 0 for
 * success, 1 for a request that fails, 2 for a command line that is wrong.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdlib>

#include <filesystem>
#include <fstream>

#include "cli/clirun.h"
#include "font/documentfile.h"
#include "font/fileio.h"
#include "font/textcodec.h"
#include "formats/presets/xmlfont.h"
#include "support/glyphart.h"

namespace bitquill::test {
namespace {

namespace fs = std::filesystem;

// Gives the tests short names for files in the temporary directory: Write puts raw bytes there,
// Save and Load move a FontModel out and back.
class CliImport : public TempDirTest {
 protected:
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  void Save(const FontModel& font, const std::string& name) {
    std::vector<std::uint8_t> bytes;
    WriteDocument(font, bytes);
    // ASSERT_TRUE leaves only this helper when it fails; the failure is recorded, but the calling
    // test runs on.
    ASSERT_TRUE(WriteFileAtomically(Path(name), bytes).ok());
  }
  FontModel Load(const std::string& name) {
    auto font = ReadDocument(ReadFileBytes(Path(name)).value());
    EXPECT_TRUE(font.ok());
    return font.ok() ? std::move(font.value()) : FontModel{};
  }
};

TEST_F(CliImport, HiResFromTheFieldIntoANewFont) {
  const CliRun run = RunCli(
      {"import", "hires", BITQUILL_CORPUS_DIR "/onesys_onkyo-final.txt", "-o", Path("onkyo.bqd")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "Import Complete.\n");
  const CliRun info = RunCli({"info", Path("onkyo.bqd")});
  // A hires text holds 384 longs of four bytes, 1536 bytes in all, which is 128 glyphs of 12 rows
  // at one byte a row: hence the cell and the range.
  EXPECT_NE(info.out.find("cell: 8x12\nrange: 0-127\n"), std::string::npos) << info.out;
}

TEST_F(CliImport, XmlMergesIntoAnExistingFont) {
  FontModel target;
  target.InitBlankFont(8, 16);
  target.fontName = u"Target";
  target.firstChar = 32;
  target.lastChar = 126;
  Save(target, "target.bqd");

  FontModel source;
  source.InitBlankFont(8, 16);
  // The source covers only 65 to 66, so the checks can tell what merging takes over: the glyph,
  // but not the range, which stays the target's, as does the name.
  source.firstChar = 65;
  source.lastChar = 66;
  DrawGlyph(source, 65, {"#..#"});
  Write("font.lcd", Utf16ToUtf8(WriteXmlFont(source)));

  const CliRun run = RunCli(
      {"import", "xml", Path("font.lcd"), "--into", Path("target.bqd"), "-o", Path("out.bqd")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "Import Complete.\n");
  const FontModel out = Load("out.bqd");
  EXPECT_EQ(out.fontName, u"Target");
  EXPECT_EQ(out.firstChar, 32);
  EXPECT_EQ(out.glyphs[65], source.glyphs[65]);
}

TEST_F(CliImport, RgbMatrixSaysNothingOnSuccess) {
  Write("m.spin", "byte $7E, $11, $11, $11, $7E\nbyte $7F, $49, $49, $49, $36\n");
  const CliRun run = RunCli({"import", "rgb", Path("m.spin"), "-o", Path("m.bqd")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(Load("m.bqd").cellWidth, 5);
}

// Into a document the matrix sets the cell: what that cut is said.
TEST_F(CliImport, RgbMatrixIntoADocumentSaysWhatTheCellChangeCut) {
  Write("m.spin", "byte $7E, $11, $11, $11, $7E\nbyte $7F, $49, $49, $49, $36\n");
  // The cell goes from 8 x 16 to 5 x 8, so ink in column 7 is lost. 'A' and code 1 both have some
  // there, but the matrix fills codes 0 and 1, so only 'A' counts and the message says 1 glyph.
  FontModel target;
  target.InitBlankFont(8, 16);
  DrawGlyph(target, 'A', {"#......#"});  // cut at column 5
  DrawGlyph(target, 'B', {"#"});         // kept
  DrawGlyph(target, 1, {"#......#"});    // replaced by the matrix
  Save(target, "target.bqd");
  const CliRun run = RunCli(
      {"import", "rgb", Path("m.spin"), "--into", Path("target.bqd"), "-o", Path("out.bqd")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "The cells became 5 x 8: 1 glyph lost ink.\n");
  // out.bqd already has 5 x 8 cells, so the second import changes no cell and has nothing to
  // report.
  const CliRun same =
      RunCli({"import", "rgb", Path("m.spin"), "--into", Path("out.bqd"), "-o", Path("again.bqd")});
  EXPECT_EQ(same.err, "");
}

// Running out of memory ends a verb with one line and exit 1, the output as
// it was: the address space is capped for the child. AddressSanitizer's own
// allocator reports and aborts instead, and cannot run under such a cap, so
// the sanitized build leaves this to the plain one.
TEST_F(CliImport, RunningOutOfMemoryIsAFailureWithOneLine) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer ends the process itself when memory runs out";
#else
  // 120 << 20 is 125,829,120 bytes, which is below the cap of 200000 KiB, or 204,800,000 bytes. In
  // UTF-16 the same text takes 251,658,240 bytes and is not.
  Write("big.txt", std::string(120 << 20, ' '));  // its UTF-16 text passes the cap
  Write("out.bqd", "old");
  // After -c the shell takes the next arguments as $0, $1 and $2, so the paths are never pasted
  // into the script text. exec replaces the shell with the program, which keeps the limit and
  // whose exit code is the one checked.
  const CliRun run =
      RunProgram("/bin/sh", {"-c", "ulimit -v 200000 && exec \"$0\" import hires \"$1\" -o \"$2\"",
                             BITQUILL_CLI, Path("big.txt"), Path("out.bqd")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "Not enough memory to read \"" + Path("big.txt") + "\".\n");
  // The earlier content must survive: a failed import may not truncate an output that already
  // exists.
  EXPECT_EQ(ReadText(Path("out.bqd")), "old");
#endif
}

TEST_F(CliImport, RefusedImportsPrintTheReadersMessageAndWriteNothing) {
  Write("bad.txt", "long $1,$2\n");
  Write("one.spin", "byte $01\n");
  Write("bad.lcd", "<?xml?><RANGE FROM=\"0\" TO=\"1\"/>");
  Write("bad.png", "not an image");
  // A real sheet with a damaged chunk: the decoder's own complaint is not shown.
  ASSERT_EQ(RunCli({"new", "-o", Path("n.bqd")}).exitCode, 0);
  ASSERT_EQ(RunCli({"sheet", Path("n.bqd"), "-o", Path("good.png")}).exitCode, 0);
  std::string png = ReadText(Path("good.png"));
  // Byte 60 lies past the signature (8 bytes) and the IHDR chunk (25), so the file still starts as
  // a PNG, and XOR with 0xFF is sure to change the byte.
  png[60] = static_cast<char>(png[60] ^ 0xFF);
  Write("damaged.png", png);
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"sheet", Path("damaged.png")}, "Image cannot be opened\n"},
      {{"hires", Path("bad.txt")}, "Import Error.  Font text must contain 384 longs\n"},
      {{"rgb", Path("one.spin")}, "Import Error:  invalid width.\n"},
      {{"xml", Path("bad.lcd")}, "Invalid font size\n"},
      {{"sheet", Path("bad.png")}, "Image cannot be opened\n"},
      {{"xml", Path("missing.lcd")}, "Failed to open given filename.\n"},
  };
  for (const auto& [args, message] : cases) {
    std::vector<std::string> words = {"import"};
    words.insert(words.end(), args.begin(), args.end());
    words.insert(words.end(), {"-o", Path("out.bqd")});
    const CliRun run = RunCli(words);
    EXPECT_EQ(run.exitCode, 1) << args[0];
    EXPECT_EQ(run.err, message) << args[0];
    EXPECT_EQ(run.out, "") << args[0];
    EXPECT_FALSE(fs::exists(Path("out.bqd"))) << args[0];
  }
}

TEST_F(CliImport, SheetRoundTrip) {
  FontModel font;
  font.InitBlankFont(6, 9);
  font.backColor = 0x00FFFF;
  // One pixel per glyph, at a place that depends on the code: 65 gets column 5, row 2, and 66 gets
  // column 0, row 3. Glyphs read from the neighbouring cell of the sheet are thus noticed.
  for (int c = 0; c < 256; ++c) {
    font.glyphs[c].SetPixel(c % 6, c % 9, 0x0000FF);
  }
  Save(font, "font.bqd");
  // The upper-case .BMP checks that the case of the ending does not matter.
  for (const char* image : {"sheet.png", "sheet.BMP"}) {
    const CliRun save = RunCli({"sheet", Path("font.bqd"), "-o", Path(image)});
    ASSERT_EQ(save.exitCode, 0) << save.err;
    const CliRun load = RunCli({"import", "sheet", Path(image), "-o", Path("back.bqd")});
    ASSERT_EQ(load.exitCode, 0) << load.err;
    const FontModel back = Load("back.bqd");
    EXPECT_EQ(back.cellWidth, 6);
    EXPECT_EQ(back.backColor, kWhite);
    for (int c = 0; c < 256; ++c) {
      ASSERT_EQ(back.glyphs[c], font.glyphs[c]) << image << " " << c;
    }
  }
  const CliRun jpeg = RunCli({"sheet", Path("font.bqd"), "-o", Path("sheet.jpg")});
  EXPECT_EQ(jpeg.exitCode, 1);
  EXPECT_EQ(jpeg.err, "The file name must end in .bmp or .png.\n");
}

TEST_F(CliImport, WrongUsage) {
  const std::vector<std::vector<std::string>> cases = {
      {"import", "hires", "a.txt"},
      {"import", "ttf", "a.txt", "-o", "x.bqd"},
      {"import", "xml", "-o", "x.bqd"},
      {"sheet", "a.bqd"},
  };
  for (const auto& args : cases) {
    EXPECT_EQ(RunCli(args).exitCode, 2) << testing::PrintToString(args);
  }
}

// Adds font.bqd, a font the tests can export from or import into; its 6 x 5 cell appears in the
// expected messages below.
class CliImportTable : public CliImport {
 protected:
  // A 6 x 5 font with a few glyphs of their own widths.
  void SetUp() override {
    CliImport::SetUp();
    FontModel font;
    font.InitBlankFont(6, 5);
    DrawGlyph(font, 65, {".##...", "#..#..", "####..", "#..#..", "#..#.."});
    DrawGlyph(font, 66, {"###...", "#..#..", "###...", "#..#..", "###..."});
    DrawGlyph(font, 67, {".###..", "#.....", "#.....", "#.....", ".###.."});
    font.charWidth[65] = 4;
    font.charWidth[66] = 4;
    // 'C' has ink in four columns but a width of 5, so a width guessed from the ink would not
    // pass.
    font.charWidth[67] = 5;
    Save(font, "font.bqd");
  }
};

TEST_F(CliImportTable, ReadsBackWhatExportWrote) {
  struct Case {
    const char* format;
    std::vector<std::string> options;
  };
  // The cases vary format, scan order, unit size, padding and the place of the widths (a table, a
  // prefix or nowhere), since import has to undo each of these.
  const Case cases[] = {
      // "c" is the C file that compiles (its arrays), "c-text" the C Text lines.
      {"c", {"--scan", "bl-v", "--unit", "2", "--line-units", "--pad-first"}},
      {"c-text", {"--scan", "bl-v", "--unit", "2", "--line-units", "--pad-first"}},
      {"c", {"--width-table", "--variable", "--unit", "4"}},
      {"binary", {"--unit", "4", "--width-table", "--variable"}},
      {"propeller-binary", {"--width-prefix", "--variable", "--scan", "tr-h"}},
      {"asm8088", {"--offset-table", "--variable"}},
      {"propeller-hex", {"--bpp", "8", "--scan", "br-v"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> exportArgs = {"export",     Path("font.bqd"), "--format", c.format,
                                           "--range",    "65-67",          "--header", "-o",
                                           Path("table")};
    exportArgs.insert(exportArgs.end(), c.options.begin(), c.options.end());
    ASSERT_EQ(RunCli(exportArgs).exitCode, 0) << c.format;

    // The header gives range, cell, unit and flags; the rest comes from the options.
    std::vector<std::string> importArgs = {"import", "table",    Path("table"), "--format",
                                           c.format, "--header", "-o",          Path("back.bqd")};
    for (const std::string& option : c.options) {
      // Drops --unit and its value by matching the words themselves. A case that gives 2 or 4 to
      // some other option would lose that value here; the 8 of --bpp passes.
      if (option != "--unit" && option != "2" && option != "4") {
        importArgs.push_back(option);
      }
    }
    const CliRun run = RunCli(importArgs);
    ASSERT_EQ(run.exitCode, 0) << c.format << ": " << run.err;
    const FontModel back = Load("back.bqd");
    const FontModel font = Load("font.bqd");
    EXPECT_EQ(back.firstChar, 65) << c.format;
    EXPECT_EQ(back.lastChar, 67) << c.format;
    for (int code = 65; code <= 67; ++code) {
      // Fixed-size data carries no widths: the new font's are the cell's.
      const bool fixed =
          std::find(c.options.begin(), c.options.end(), "--variable") == c.options.end();
      const int width = fixed ? 6 : font.charWidth[code];
      EXPECT_EQ(back.charWidth[code], width) << c.format;
      EXPECT_EQ(GlyphToArt(back.glyphs[code]), GlyphToArt(font.glyphs[code])) << c.format;
    }
  }
}

TEST_F(CliImportTable, OptionsAndTheHeaderMustAgree) {
  // With --line-units a row starts at a new byte, so its five pixels are the top bits: 0x88 is
  // 10001 and three unused bits, drawn as "#...#". A 5x5 glyph takes five bytes, so seven numbers
  // give one glyph and leave two over.
  Write("rows.c", "const unsigned char f[] = { 0xF8, 0x88, 0xF8, 0x88, 0x88, 1, 2 };\n");
  CliRun run = RunCli({"import", "table", Path("rows.c"), "--format", "c", "--size", "5x5",
                       "--line-units", "--first", "48", "-o", Path("rows.bqd")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "2 numbers after the last whole glyph were ignored.\n");
  const FontModel rows = Load("rows.bqd");
  EXPECT_EQ(rows.cellWidth, 5);
  EXPECT_EQ(rows.firstChar, 48);
  EXPECT_EQ(rows.lastChar, 48);
  EXPECT_EQ(GlyphToArt(rows.glyphs[48])[1], "#...#");

  // Into a font of another cell.
  run = RunCli({"import", "table", Path("rows.c"), "--format", "c", "--size", "5x5", "--into",
                Path("font.bqd"), "-o", Path("x.bqd")});
  // A mismatch of cells ends with 1, not 2: the options are valid by themselves, and the conflict
  // only shows against the font.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "The table's cell 5x5 differs from the font's 6x5.\n");

  ASSERT_EQ(RunCli({"export", Path("font.bqd"), "--format", "binary", "--range", "65-66",
                    "--header", "-o", Path("t.dat")})
                .exitCode,
            0);
  run = RunCli({"import", "table", Path("t.dat"), "--format", "binary", "--header", "--size",
                "8x16", "-o", Path("x.bqd")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "The table's header gives the cell 6x5; the command line gives 8x16.\n");

  // Wrong usage: no size and no header, a format that is no table, a bad count.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"import", "table", Path("rows.c"), "--format", "c", "-o", Path("x.bqd")},
           {"import", "table", Path("rows.c"), "--format", "bdf", "--size", "5x5", "-o",
            Path("x.bqd")},
           {"import", "table", Path("rows.c"), "--format", "c", "--size", "5x5", "--count", "0",
            "-o", Path("x.bqd")}}) {
    EXPECT_EQ(RunCli(args).exitCode, 2) << args[3] << " " << args[4];
  }
  // The five refused runs above all name x.bqd, so one check covers them.
  EXPECT_FALSE(fs::exists(Path("x.bqd")));
}

// Into a variable-pitch font a glyph takes the table's width, or the cell's
// when the table carries none: never the 0 of a slot that was empty.
TEST_F(CliImportTable, IntoAVariableFontAGlyphGetsAWidth) {
  FontModel target;
  target.InitBlankFont(6, 5);
  target.variablePitch = true;
  // With the widths at 0 beforehand, a width that the import fails to set stays visible.
  target.charWidth.fill(0);
  Save(target, "variable.bqd");
  ASSERT_EQ(RunCli({"export", Path("font.bqd"), "--format", "c", "--range", "65-66", "-o",
                    Path("fixed.c")})
                .exitCode,
            0);
  ASSERT_EQ(RunCli({"export", Path("font.bqd"), "--format", "c", "--range", "67-67", "--variable",
                    "--width-table", "-o", Path("widths.c")})
                .exitCode,
            0);
  // Neither --size nor --header is given: the cell is that of the font named by --into.
  ASSERT_EQ(RunCli({"import", "table", Path("fixed.c"), "--format", "c", "--first", "65", "--into",
                    Path("variable.bqd"), "-o", Path("one.bqd")})
                .exitCode,
            0);
  // Builds on one.bqd, so the result also shows that a second import leaves the widths of the
  // first in place.
  const CliRun run =
      RunCli({"import", "table", Path("widths.c"), "--format", "c", "--first", "67", "--variable",
              "--width-table", "--into", Path("one.bqd"), "-o", Path("two.bqd")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const FontModel out = Load("two.bqd");
  EXPECT_EQ(out.charWidth[65], 6);
  EXPECT_EQ(out.charWidth[66], 6);
  EXPECT_EQ(out.charWidth[67], 5);
  EXPECT_EQ(out.charWidth[68], 0);
}

// The README's round trip: the C file that compiles, back with its header.
TEST_F(CliImportTable, TheReadmesRoundTrip) {
  // --header writes range and cell next to the data, which is why the import below needs neither
  // --size nor --first.
  ASSERT_EQ(RunCli({"export", Path("font.bqd"), "--format", "c", "--range", "32-127", "--header",
                    "-o", Path("font.c")})
                .exitCode,
            0);
  EXPECT_NE(ReadText(Path("font.c")).find("_header[]"), std::string::npos);
  const CliRun run = RunCli(
      {"import", "table", Path("font.c"), "--format", "c", "--header", "-o", Path("back.bqd")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const FontModel font = Load("font.bqd");
  const FontModel back = Load("back.bqd");
  EXPECT_EQ(back.firstChar, 32);
  EXPECT_EQ(back.lastChar, 127);
  for (int code = 32; code <= 127; ++code) {
    EXPECT_EQ(GlyphToArt(back.glyphs[code]), GlyphToArt(font.glyphs[code])) << code;
  }
}

// The README's example: a table shaped as Adafruit's glcdfont.c (256 glyphs
// from code 0, five column bytes each, least significant bit at the top).
TEST_F(CliImportTable, GlcdFontShapedTableAsTheReadmeReadsIt) {
  std::string table = "static const unsigned char font[] PROGMEM = {\n";
  for (int code = 0; code < 256; ++code) {
    const bool isA = code == 'A';
    for (const int column : {0x7C, 0x12, 0x11, 0x12, 0x7C}) {
      // Writes a byte as two hexadecimal digits, 0x7C as '7' (0x7C >> 4) and 'C' (0x7C & 15).
      // std::string(1, ...) makes the first digit a string, so that + joins text instead of adding
      // to a pointer.
      table += isA ? "0x" + std::string(1, "0123456789ABCDEF"[column >> 4]) +
                         "0123456789ABCDEF"[column & 15] + ", "
                   : "0x00, ";
    }
    table += "\n";
  }
  table += "};\n";
  Write("glcdfont.c", table);
  const CliRun run = RunCli({"import", "table", Path("glcdfont.c"), "--format", "c", "--size",
                             "5x8", "--scan", "bl-v", "-o", Path("glcd.bqd")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // 256 glyphs of five bytes use up the 1280 numbers exactly, so there is no note about ignored
  // ones.
  EXPECT_EQ(run.err, "");
  const FontModel font = Load("glcd.bqd");
  EXPECT_EQ(font.firstChar, 0);
  EXPECT_EQ(font.lastChar, 255);
  // Bit 0 is the top row: 0x11 sets rows 0 and 4 of the middle column, 0x12 rows 1 and 4 beside
  // it, 0x7C rows 2 to 6 at the edges. Row 4 is thus full and row 7 empty.
  EXPECT_EQ(GlyphToArt(font.glyphs['A']),
            (std::vector<std::string>{"..#..", ".#.#.", "#...#", "#...#", "#####", "#...#", "#...#",
                                      "....."}));
}

}  // namespace
}  // namespace bitquill::test
