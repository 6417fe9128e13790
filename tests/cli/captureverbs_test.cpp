#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "cli/clirun.h"
#include "font/documentfile.h"
#include "font/fileio.h"
#include "font/metrics.h"
#include "font/pixellevels.h"
#include "formats/exportformats.h"

namespace bitquill::test {
namespace {

namespace fs = std::filesystem;

class CliCapture : public TempDirTest {
 protected:
  // A function that returns a value cannot use ASSERT, so a file that does not parse is recorded
  // as a failure and an empty model goes back to the caller, whose own checks still run.
  FontModel Load(const std::string& name) {
    auto font = ReadDocument(ReadFileBytes(Path(name)).value());
    EXPECT_TRUE(font.ok());
    return font.ok() ? std::move(font.value()) : FontModel{};
  }
  // Walks the font's cell rather than a fixed size, because a fitted capture picks its own
  // dimensions.
  static int InkOf(const FontModel& font, int code) {
    int ink = 0;
    for (int y = 0; y < font.cellHeight; ++y) {
      for (int x = 0; x < font.cellWidth; ++x) {
        ink += font.IsSet(code, x, y) ? 1 : 0;
      }
    }
    return ink;
  }
};

// A small BDF face as FreeType reads it, with the font's ascent, descent and glyphs.
std::string FaceBdf(const std::string& ascent, const std::string& descent,
                    const std::string& glyphs) {
  return "STARTFONT 2.1\nFONT -x-test-\nSIZE 8 75 75\nFONTBOUNDINGBOX 4 6 0 -1\n"
         "STARTPROPERTIES 4\nFONT_ASCENT " +
         ascent + "\nFONT_DESCENT " + descent +
         "\nCHARSET_REGISTRY \"ISO8859\"\nCHARSET_ENCODING \"1\"\nENDPROPERTIES\nCHARS 2\n" +
         glyphs + "ENDFONT\n";
}

std::string FaceGlyph(char code, const std::string& advance, bool bitmap = true) {
  return "STARTCHAR " + std::string(1, code) + "\nENCODING " + std::to_string(code) +
         "\nSWIDTH 500 0\nDWIDTH " + advance + " 0\nBBX 3 3 0 0\n" +
         (bitmap ? "BITMAP\nE0\nA0\nE0\n" : "") + "ENDCHAR\n";
}

// Damaged or odd faces: a declared height no cell can hold is refused before
// anything is allocated from it; a glyph without a bitmap draws blank; a
// negative advance becomes a width of 0. Every exit 0 leaves a readable
// document, every refusal leaves no file.
TEST_F(CliCapture, DamagedFacesAreRefusedOrDrawnWithinTheCell) {
  const std::string two = FaceGlyph('A', "4") + FaceGlyph('B', "4");
  const struct {
    const char* name;
    std::string bdf;
    std::string err;  // a part of the message; empty: captured
  } cases[] = {
      {"huge descent", FaceBdf("5", "12500000", two), "pixels, which no cell"},
      {"no height", FaceBdf("-5", "2", two), "pixels, which no cell"},
      {"no bitmap", FaceBdf("5", "1", FaceGlyph('A', "4", false) + FaceGlyph('B', "4")), ""},
      {"negative advance", FaceBdf("5", "1", FaceGlyph('A', "-3") + FaceGlyph('B', "4")), ""},
  };
  for (const auto& c : cases) {
    std::ofstream(Path("face.bdf"), std::ios::binary) << c.bdf;
    for (const char* size : {"8x6", "auto"}) {
      fs::remove(Path("f.bqd"));
      const CliRun run = RunCli({"capture", "--font-file", Path("face.bdf"), "--height", "6",
                                 "--variable", "--size", size, "-o", Path("f.bqd")});
      const std::string where = std::string(c.name) + " " + size;
      if (!c.err.empty()) {
        EXPECT_EQ(run.exitCode, 1) << where;
        EXPECT_EQ(run.err.rfind("The font declares a height of ", 0), 0u) << where << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << where << run.err;
        EXPECT_FALSE(fs::exists(Path("f.bqd"))) << where;
        continue;
      }
      ASSERT_EQ(run.exitCode, 0) << where << ": " << run.err;
      const FontModel font = Load("f.bqd");
      for (int code = 0; code < kCharCount; ++code) {
        ASSERT_GE(font.charWidth[code], 0) << where << " " << code;
        ASSERT_LE(font.charWidth[code], font.cellWidth) << where << " " << code;
      }
      EXPECT_EQ(InkOf(font, 'B'), 8) << where;
      EXPECT_EQ(InkOf(font, 'A'), std::string(c.name) == "no bitmap" ? 0 : 8) << where;
    }
  }
}

// A capture into a document draws on its baseline and origin column; the
// rest of the document keeps its place in every font file.
TEST_F(CliCapture, IntoADocumentKeepsItsBaseline) {
  std::ofstream(Path("face.bdf"), std::ios::binary)
      << FaceBdf("5", "1", FaceGlyph('A', "4") + FaceGlyph('B', "4"));
  ASSERT_EQ(RunCli({"import", "bdf", Path("face.bdf"), "-o", Path("doc.bqd")}).exitCode, 0);
  const FontModel doc = Load("doc.bqd");
  ASSERT_EQ(BaselineOf(doc), 5);
  const std::string face = std::string(BITQUILL_TEST_DATA) + "/fonts/6x13-ISO8859-1.pcf.gz";
  const CliRun run = RunCli({"capture", "--font-file", face, "--height", "13", "--range", "66-66",
                             "--into", Path("doc.bqd"), "-o", Path("out.bqd")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "1 glyph lost ink at the cell's edge: B\n");  // 6x13's B is 9 rows high
  const FontModel out = Load("out.bqd");
  EXPECT_EQ(out.reservedInt, doc.reservedInt);
  EXPECT_TRUE(out.glyphs['A'] == doc.glyphs['A']);
  // B's lowest row stands on the document's baseline: row 4, none below.
  EXPECT_TRUE(out.IsSet('B', 0, 4));
  EXPECT_FALSE(out.IsSet('B', 0, 5));
  // Into a blank font the face sets the baseline (11 rows above it in 6x13).
  ASSERT_EQ(RunCli({"new", "--size", "6x13", "-o", Path("blank.bqd")}).exitCode, 0);
  ASSERT_EQ(RunCli({"capture", "--font-file", face, "--height", "13", "--range", "66-66", "--into",
                    Path("blank.bqd"), "-o", Path("b.bqd")})
                .exitCode,
            0);
  EXPECT_EQ(BaselineOf(Load("b.bqd")), 11);
}

// Control codes and the bytes a code page leaves undefined have no character:
// they stay blank (no fallback face's boxes or control pictures) and are not
// measured for the cell.
TEST_F(CliCapture, CodesWithoutACharacterStayBlank) {
  const CliRun run = RunCli({"capture", "--face", "DejaVu Sans Mono", "--height", "16",
                             "--variable", "--codepage", "1252", "-o", Path("m.bqd")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const FontModel font = Load("m.bqd");
  std::vector<int> blank = {0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D};
  for (int code = 1; code < 0x20; ++code) {
    blank.push_back(code);
  }
  for (const int code : blank) {
    EXPECT_EQ(InkOf(font, code), 0) << code;
    EXPECT_EQ(font.charWidth[code], 0) << code;
  }
  EXPECT_GT(InkOf(font, 0x80), 0);  // the euro sign
  EXPECT_LT(font.cellWidth, 12);    // the characters' own cell, not a box's
}

// Into a new font without a size, the cell fits the face: nothing is lost.
TEST_F(CliCapture, DefaultsCaptureEveryCodeIntoANewFontFittedToTheFace) {
  const CliRun run = RunCli({"capture", "-o", Path("c.bqd")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // An empty stderr is the real check here: glyphs cut at the cell's edge would be named there.
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  const FontModel font = Load("c.bqd");
  EXPECT_GE(font.cellHeight, 16);
  EXPECT_FALSE(font.variablePitch);
  EXPECT_GT(InkOf(font, 'A'), 10);
}

// A capture stores the characters of its code page; a byte the page leaves
// undefined holds no character and draws nothing.
TEST_F(CliCapture, TheCodePagesCharactersAreStored) {
  const CliRun run = RunCli({"capture", "--face", "DejaVu Sans", "--height", "16", "--codepage",
                             "1253", "--range", "0xA9-0xAB", "-o", Path("g.bqd")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const FontModel font = Load("g.bqd");
  EXPECT_EQ(font.characters[0xAA], kNoCharacter);
  EXPECT_EQ(InkOf(font, 0xAA), 0);
  EXPECT_EQ(font.characters[0xAB], U'\u00AB');
  EXPECT_GT(InkOf(font, 0xAB), 0);
  EXPECT_EQ(RunCli({"chars", Path("g.bqd"), "--range", "0xAA-0xAB"}).out, "171 U+00AB \xC2\xAB\n");
}

// A cell given or kept names the glyphs that lost ink at its edge, and the
// capture still succeeds; --size auto fits also a font captured into.
TEST_F(CliCapture, ClippedGlyphsAreNamedAndAutoFits) {
  const CliRun clipped = RunCli({"capture", "--face", "DejaVu Sans", "--height", "16", "--range",
                                 "106-106", "--size", "8x16", "-o", Path("j.bqd")});
  EXPECT_EQ(clipped.exitCode, 0);
  EXPECT_EQ(clipped.err, "1 glyph lost ink at the cell's edge: j\n");
  for (const int height : {4, 13, 40, 100}) {
    const CliRun fitted =
        RunCli({"capture", "--face", "DejaVu Sans", "--height", std::to_string(height), "--into",
                Path("j.bqd"), "--size", "auto", "-o", Path("fit.bqd")});
    EXPECT_EQ(fitted.exitCode, 0) << height;
    EXPECT_EQ(fitted.err, "") << height;
    EXPECT_GE(Load("fit.bqd").cellHeight, height) << height;
  }
}

TEST_F(CliCapture, OptionsReachTheCapture) {
  // A 12 x 20 base differs from the usual 8 x 16, so the widths of 12 checked below can only come
  // from the kept cell.
  ASSERT_EQ(RunCli({"new", "--size", "12x20", "-o", Path("base.bqd")}).exitCode, 0);
  const CliRun run =
      RunCli({"capture", "--into", Path("base.bqd"), "-o", Path("c.bqd"), "--face",
              "Liberation Sans", "--points", "12", "--quality", "Antialiased", "--weight",
              "700 - Bold", "--variable", "--codepage", "437", "--range", "65-90", "--keep-size"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const FontModel font = Load("c.bqd");
  EXPECT_EQ(font.cellWidth, 12);
  EXPECT_TRUE(font.variablePitch);
  EXPECT_LT(font.charWidth['I'], font.charWidth['W']);
  EXPECT_EQ(font.charWidth['a'], 12);  // outside the range: untouched
}

// An anti-aliased capture exported at 4 bits per pixel reads back through
// the table import to the same levels.
TEST_F(CliCapture, GreyCaptureRoundTripsAtFourBitsPerPixel) {
  ASSERT_EQ(RunCli({"capture", "--face", "DejaVu Sans Mono", "--quality", "Antialiased", "--size",
                    "10x20", "--height", "20", "-o", Path("grey.bqd")})
                .exitCode,
            0);
  ASSERT_EQ(RunCli({"export", Path("grey.bqd"), "--format", "c-text", "--bpp", "4", "--range",
                    "48-57", "--header", "-o", Path("grey.c")})
                .exitCode,
            0);
  const CliRun run = RunCli(
      {"import", "table", Path("grey.c"), "--format", "c", "--header", "-o", Path("back.bqd")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const FontModel grey = Load("grey.bqd");
  const FontModel back = Load("back.bqd");
  const PixelLevels levels(grey.backColor, grey.foreColor, 4);
  int between = 0;  // pixels neither background nor foreground
  for (int code = 48; code <= 57; ++code) {
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 10; ++x) {
        const int level = levels.LevelOf(grey.glyphs[code].GetPixel(x, y));
        ASSERT_EQ(levels.LevelOf(back.glyphs[code].GetPixel(x, y)), level) << code;
        ASSERT_EQ(back.glyphs[code].GetPixel(x, y), levels.ColorOf(level)) << code;
        between += level > 0 && level < 15 ? 1 : 0;
      }
    }
  }
  EXPECT_GT(between, 50);  // the capture is grey, not black and white
}

// Points may have decimals on the command line (the em height is rounded
// from them); an inverted range captures nothing and says so.
TEST_F(CliCapture, DecimalPointsAndAnInvertedRange) {
  const std::string face = std::string(BITQUILL_TEST_DATA) + "/fonts/6x13-ISO8859-1.pcf.gz";
  const auto capture = [&](const std::string& points, const std::string& out) {
    return RunCli({"capture", "--face", "DejaVu Sans", "--points", points, "--size", "16x24",
                   "--range", "65-66", "-o", Path(out)});
  };
  for (const auto& [points, out] :
       {std::pair{"13.2", "a.bqd"}, std::pair{"13.5", "b.bqd"}, std::pair{"13", "c.bqd"}}) {
    const CliRun run = capture(points, out);
    ASSERT_EQ(run.exitCode, 0) << points << run.err;
  }
  EXPECT_EQ(ReadText(Path("a.bqd")), ReadText(Path("b.bqd")));  // both an em of 18 pixels
  EXPECT_NE(ReadText(Path("a.bqd")), ReadText(Path("c.bqd")));  // 17 pixels
  const CliRun comma = capture("13,2", "x.bqd");
  EXPECT_EQ(comma.exitCode, 2);
  EXPECT_EQ(comma.err.rfind("bitquill-cli: --points: \"13,2\" is not a number.\n", 0), 0u)
      << comma.err;
  const CliRun inverted =
      RunCli({"capture", "--font-file", face, "--range", "200-100", "-o", Path("d.bqd")});
  EXPECT_EQ(inverted.exitCode, 0) << inverted.err;
  EXPECT_EQ(inverted.err, "No characters in 200..100.\n");
  const CliRun exported =
      RunCli({"export", Path("d.bqd"), "--format", "c-text", "--range", "200-100"});
  EXPECT_EQ(exported.exitCode, 0);
  EXPECT_EQ(exported.err, "No characters in 200..100.\n");
}

TEST_F(CliCapture, ValuesOutOfRangeGiveTheDialogMessages) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--size", "0x16"}, "Enter an integer between 1 and 128.\n"},
      {{"--size", "8x129"}, "Enter an integer between 1 and 128.\n"},
      {{"--points", "200"}, "Enter an integer between 1 and 128.\n"},
      {{"--codepage", "20000"}, "Enter an integer between 0 and 10000.\n"},
      {{"--codepage", "9999"}, "Code page 9999 cannot be converted.\n"},
      {{"--range", "300-5"}, "Enter an integer between 0 and 255.\n"},
  };
  for (const auto& [options, message] : cases) {
    std::vector<std::string> words = {"capture", "-o", Path("c.bqd")};
    words.insert(words.end(), options.begin(), options.end());
    const CliRun run = RunCli(words);
    EXPECT_EQ(run.exitCode, 1) << options[1];
    EXPECT_EQ(run.err, message) << options[1];
    EXPECT_FALSE(fs::exists(Path("c.bqd")));
  }
}

TEST_F(CliCapture, WrongUsage) {
  const struct {
    std::vector<std::string> args;
    const char* line;
  } cases[] = {
      {{"capture"}, "bitquill-cli: -o is required"},
      {{"capture", "-o", "x.bqd", "--quality", "Smooth"},
       "bitquill-cli: --quality: \"Smooth\" is not one of Antialiased, ClearType, Default, Draft, "
       "Non-Antialiased, Proof"},
      {{"capture", "-o", "x.bqd", "--weight", "750"},
       "bitquill-cli: --weight: \"750\" is not a weight: 0 to 900 in steps of 100, or a name "
       "such as bold"},
      {{"capture", "-o", "x.bqd", "--height", "16", "--points", "12"},
       "bitquill-cli: --height and --points cannot be given together"},
      {{"capture", "-o", "x.bqd", "--size", "8x16", "--keep-size"},
       "bitquill-cli: --size and --keep-size cannot be given together"},
      {{"capture", "-o", "x.bqd", "--size", "big"},
       "bitquill-cli: --size: \"big\" is not WIDTHxHEIGHT or auto"},
      {{"capture", "-o", "x.bqd", "--height", "x"},
       "bitquill-cli: --height: \"x\" is not a number"},
      {{"capture", "-o", "x.bqd", "--range", "A-B"},
       "bitquill-cli: --range: \"A-B\" is not a code or a range of codes"},
      // The export's options go with --format; the presets and the export's
      // code page (capture's --codepage chooses what is drawn) do not.
      {{"capture", "-o", "x.bqd", "--scan", "tl-v"}, "bitquill-cli: --scan applies with --format"},
      {{"capture", "-o", "x.bqd", "--header"}, "bitquill-cli: --header applies with --format"},
      {{"capture", "-o", "x.bqd", "--preset", "xml"},
       "bitquill-cli: --preset does not apply to capture: give --format, or capture and export"},
      {{"capture", "-o", "x.h", "--format", "gfx", "--scan", "tl-v"},
       "bitquill-cli: --scan does not apply to --format gfx"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.exitCode, 2) << testing::PrintToString(c.args);
    EXPECT_EQ(run.err, std::string(c.line) + "\nTry 'bitquill-cli help capture'.\n")
        << testing::PrintToString(c.args);
  }
}

// Weights by number, name or list text and qualities in any case reach the
// capture; a face that is not installed is refused with names like it.
TEST_F(CliCapture, WeightsQualitiesAndFaces) {
  // Captures one letter with the extra options and returns its ink. The face, cell and height stay
  // fixed so that counts can be compared between calls, and each call overwrites the same file.
  // The range is written as a quoted character, and since no shell is involved the quotes reach
  // the program.
  const auto ink = [this](const std::vector<std::string>& options) {
    std::vector<std::string> args = {"capture", "--face", "DejaVu Sans", "--range",
                                     "'A'",     "--size", "16x20",       "--height",
                                     "20",      "-o",     Path("w.bqd")};
    args.insert(args.end(), options.begin(), options.end());
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return InkOf(Load("w.bqd"), 'A');
  };
  // The list text gives the reference count; the plain number and the upper-case name must lead to
  // the same ink.
  const int bold = ink({"--weight", "700 - Bold"});
  EXPECT_EQ(ink({"--weight", "700"}), bold);
  EXPECT_EQ(ink({"--weight", "BOLD"}), bold);
  EXPECT_LT(ink({"--weight", "thin", "--quality", "non-antialiased"}), bold);

  const CliRun missing = RunCli({"capture", "--face", "DejaVu Sanz", "-o", Path("x.bqd")});
  EXPECT_EQ(missing.exitCode, 1);
  // Only the first line is compared in full, because the suggestions after it depend on the fonts
  // installed.
  EXPECT_EQ(missing.err.substr(0, missing.err.find('\n')),
            "No installed font family is named \"DejaVu Sanz\".");
  EXPECT_NE(missing.err.find("similar names: DejaVu Sans"), std::string::npos) << missing.err;
  EXPECT_FALSE(std::filesystem::exists(Path("x.bqd")));
  // A metric-compatible alias is drawn by its stand-in and accepted.
  EXPECT_EQ(
      RunCli({"capture", "--face", "Courier New", "--range", "65", "-o", Path("c.bqd")}).exitCode,
      0);

  const CliRun fonts = RunCli({"fonts"});
  EXPECT_EQ(fonts.exitCode, 0);
  // The line breaks on both sides demand a whole line, so a longer name such as "DejaVu Sans Mono"
  // would not satisfy the search.
  EXPECT_NE(fonts.out.find("\nDejaVu Sans\n"), std::string::npos);
}

}  // namespace
// One step from a face to firmware: capture with --format writes the same
// export as capture then export (the text formats' Source line names the
// face file), for every format, a range or a list.
TEST_F(CliCapture, WithAFormatWritesTheExportOfTheCapture) {
  const std::vector<std::string> face = {"--font-file", BITQUILL_DEJAVU_SANS, "--height", "16",
                                         "--variable"};
  for (const std::vector<std::string>& chars :
       {std::vector<std::string>{"--range", "32-126"}, std::vector<std::string>{"--text", "Hej"}}) {
    std::vector<std::string> capture = {"capture", "-o", Path("f.bqd")};
    capture.insert(capture.end(), face.begin(), face.end());
    capture.insert(capture.end(), chars.begin(), chars.end());
    ASSERT_EQ(RunCli(capture).exitCode, 0);
    for (const ExportFormatRow& row : kExportFormats) {
      if (row.format == ExportFormat::kU8x8Font) {
        continue;  // tiles of 8 x 8: the fitted cell is not one
      }
      const bool listed = chars[0] == "--text";
      std::vector<std::string> exportWords = {
          "export", Path("f.bqd"), "--format", std::string(row.cliName), "-o", Path("two")};
      // The range captured, or the list's characters.
      if (!listed || row.fontFile) {
        exportWords.insert(exportWords.end(), chars.begin(), chars.end());
      }
      if (!row.fontFile) {
        exportWords.push_back("--variable");
      }
      const CliRun two = RunCli(exportWords);
      ASSERT_EQ(two.exitCode, 0) << row.cliName << ": " << two.err;
      std::vector<std::string> oneStep = capture;
      oneStep[2] = Path("one");
      oneStep.insert(oneStep.end(), {"--format", std::string(row.cliName)});
      const CliRun one = RunCli(oneStep);
      ASSERT_EQ(one.exitCode, 0) << row.cliName << ": " << one.err;
      EXPECT_EQ(one.err, two.err) << row.cliName;
      std::string oneText = ReadText(Path("one"));
      std::string twoText = ReadText(Path("two"));
      const auto source = [](std::string& text, const std::string& name) {
        const std::size_t at = text.find(name);
        if (at != std::string::npos) {
          text.replace(at, name.size(), "SOURCE");
        }
      };
      source(oneText, "DejaVuSans.ttf");
      source(twoText, "f.bqd");
      EXPECT_EQ(oneText, twoText) << row.cliName;
    }
  }
}

}  // namespace bitquill::test
