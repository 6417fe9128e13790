/*
 * Runs the command-line tool's export command on font documents and compares exit code, standard
 * output, standard error and written files with what is expected. The fixture saves the demo font
 * as a document in a temporary directory; a test passes that path, or the path of a changed font
 * it saved itself, to RunCli. Messages and syntax are compared with literal strings. Binary and
 * XML output is compared with the library's own builders run on the same font in memory, which
 * checks that options reach the exporter, not that the builders' bytes are right. In these cases
 * exit code 1 means a request was understood but refused, and 2 that the command line itself was
 * wrong.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "cli/clirun.h"
#include "font/documentfile.h"
#include "font/fileio.h"
#include "font/textcodec.h"
#include "formats/exportfixtures.h"
#include "formats/presets/xmlfont.h"
#include "formats/tables/binaryexport.h"

namespace bitquill::test {
namespace {

namespace fs = std::filesystem;

class CliExport : public TempDirTest {
 protected:
  // The base SetUp has to run first, because Save writes below the directory that Path resolves
  // against. A fatal failure in here makes GoogleTest skip the test body, so no test runs without
  // demo.bqd.
  void SetUp() override {
    TempDirTest::SetUp();
    Save(DemoFont(), "demo.bqd");
  }

  // Serializes the font in memory and then writes it under the test's directory; saving under a
  // name already used replaces that document for later runs.
  void Save(const FontModel& font, const std::string& name) {
    std::vector<std::uint8_t> bytes;
    WriteDocument(font, bytes);
    // ASSERT_TRUE returns from Save only. When a test body calls Save, a failed write is recorded
    // but the body goes on.
    ASSERT_TRUE(WriteFileAtomically(Path(name), bytes).ok());
  }
  // Turns exporter bytes into a string of the same length, zero bytes included, so that binary
  // output can be compared directly with the captured text of a run.
  static std::string Bytes(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
  }
};

TEST_F(CliExport, DemoSampleAsTextAndAsBinary) {
  const CliRun text = RunCli({"export", Path("demo.bqd"), "--format", "propeller-hex", "--range",
                              "65-65", "--header", "--offset-table"});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  EXPECT_EQ(text.out, Utf16ToUtf8(DemoHexText()));

  // The same options as above, but the result goes to a file, so this run also covers -o with
  // binary data.
  const CliRun binary = RunCli({"export", Path("demo.bqd"), "--format", "binary", "--range",
                                "65-65", "--header", "--offset-table", "-o", Path("demo.dat")});
  ASSERT_EQ(binary.exitCode, 0) << binary.err;
  EXPECT_EQ(ReadText(Path("demo.dat")),
            Bytes(BuildBinaryExport(DemoFont(), DemoSettings(ExportFormat::kBinaryFile))));
}

TEST_F(CliExport, EveryScanUnitAndOptionReachesTheExporter) {
  // The order matters: a name's index is cast to ScanDirection below, so "tr-h" at index 2 must be
  // the name of the direction with value 2. Reordering either side alone breaks the comparison.
  const char* scans[] = {"tl-h", "tl-v", "tr-h", "tr-v", "bl-h", "bl-v", "br-h", "br-v"};
  const std::pair<const char*, ByteAlignment> units[] = {
      {"1", ByteAlignment::kByte}, {"2", ByteAlignment::kWord}, {"4", ByteAlignment::kLong}};
  FontModel font = DemoFont();
  // A width of 5 covers columns 0 to 4. The pixel at column 6 lies past that width and the one at
  // column 0 inside it, so the glyph has ink on both sides of the edge that variable size depends
  // on.
  font.charWidth[66] = 5;
  font.glyphs[66].SetPixel(6, 1, font.foreColor);
  font.glyphs[66].SetPixel(0, 0, font.foreColor);
  Save(font, "font.bqd");
  // Eight scans times three units give 24 exports, each with every table and prefix option
  // switched on.
  for (int scan = 0; scan < 8; ++scan) {
    for (const auto& [unitName, alignment] : units) {
      // These settings must mirror the words passed to RunCli below one for one. An option added
      // to only one side makes all the comparisons differ.
      ExportSettings settings;
      settings.usePreset = false;
      settings.exportFormat = ExportFormat::kBinaryFile;
      settings.scanDirection = static_cast<ScanDirection>(scan);
      settings.byteAlignment = alignment;
      settings.startChar = 64;
      settings.endChar = 66;
      settings.includeHeader = true;
      settings.includeWidthTable = true;
      settings.includeOffsetTable = true;
      settings.includeWidthPrefix = true;
      settings.variableSize = true;
      // No -o is given, so the binary bytes arrive on standard output and are compared from
      // run.out.
      const CliRun run =
          RunCli({"export", Path("font.bqd"), "--format", "binary", "--scan", scans[scan], "--unit",
                  unitName, "--range", "64-66", "--header", "--width-table", "--offset-table",
                  "--width-prefix", "--variable"});
      ASSERT_EQ(run.exitCode, 0) << run.err;
      EXPECT_EQ(run.out, Bytes(BuildBinaryExport(font, settings)))
          << scans[scan] << " unit " << unitName;
    }
  }
}

TEST_F(CliExport, FormatsNameTheirSyntaxAndTheSourceIsTheFileName) {
  // Each entry is the same two bytes in another syntax: 0x18 is %00011000 and 0x24 is %00100100.
  // Only propeller-binary puts each byte on a line of its own and ends with a line break.
  const std::pair<const char*, const char*> cases[] = {
      {"propeller-hex", "byte    $18, $24"},
      {"propeller-binary", "byte    %00011000\r\nbyte    %00100100\r\n"},
      {"c-text", "char    0x18, 0x24"},
      {"asm8088", "DB    018H, 024H"},
  };
  for (const auto& [format, data] : cases) {
    const CliRun run = RunCli({"export", Path("demo.bqd"), "--format", format, "--range", "65-65"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // RunCli gets the full path, yet the name must follow "Source: " directly, so the directory
    // part has to be dropped.
    EXPECT_NE(run.out.find("Source: demo.bqd\r\n"), std::string::npos) << format;
    // Compares the tail of the output, so nothing may follow the glyph data, not even an extra
    // line break.
    EXPECT_EQ(run.out.substr(run.out.size() - std::string(data).size()), data) << format;
  }
  // Without --range the font's range is exported.
  const CliRun all = RunCli({"export", Path("demo.bqd"), "--format", "c-text"});
  EXPECT_NE(all.out.find(" //Character #0\r\n"), std::string::npos);
  EXPECT_NE(all.out.find(" //Character #255\r\n"), std::string::npos);
}

TEST_F(CliExport, PresetsWriteTheirFormsOrTheirMessages) {
  const CliRun xml = RunCli({"export", Path("demo.bqd"), "--preset", "xml"});
  ASSERT_EQ(xml.exitCode, 0) << xml.err;
  // WriteXmlFont ends its lines with a bare line feed while the tool writes CR LF, so the expected
  // text is converted before comparing.
  std::string expected = Utf16ToUtf8(WriteXmlFont(DemoFont()));
  // Inserting the CR moves the line feed one place on, so the search resumes two places later. In
  // "a\nb" the line feed is at 1, moves to 2, and the search goes on at 3; a step of one would
  // find the same line feed forever.
  for (std::size_t at = 0; (at = expected.find('\n', at)) != std::string::npos; at += 2) {
    expected.insert(at, "\r");
  }
  EXPECT_EQ(xml.out, expected);

  const CliRun rom = RunCli({"export", Path("demo.bqd"), "--preset", "rom", "-o", Path("r.dat")});
  EXPECT_EQ(rom.exitCode, 1);
  EXPECT_EQ(rom.err, "Error:  Font must be at least 16x32 pixels.\n");
  // A refused export must not leave a file behind. The same path is used again for the successful
  // rom export below, so a leftover would also blur that check.
  EXPECT_FALSE(fs::exists(Path("r.dat")));

  const CliRun hires = RunCli({"export", Path("demo.bqd"), "--preset", "hires"});
  EXPECT_EQ(hires.exitCode, 1);
  EXPECT_EQ(hires.err, "Font must be at least 8x12 pixels to export\n");

  // 16x32 is exactly the smallest size rom accepts and is above the 8x12 that hires asks for, so
  // one font serves both successful exports.
  FontModel big;
  big.InitBlankFont(16, 32);
  big.firstChar = 32;
  big.lastChar = 126;
  Save(big, "big.bqd");
  const CliRun romOk = RunCli({"export", Path("big.bqd"), "--preset", "rom", "-o", Path("r.dat")});
  ASSERT_EQ(romOk.exitCode, 0) << romOk.err;
  EXPECT_EQ(romOk.err, "");  // the ROM font's own size: nothing left out
  EXPECT_EQ(fs::file_size(Path("r.dat")), 6144u);
  const CliRun hiresOk = RunCli({"export", Path("big.bqd"), "--preset", "hires"});
  ASSERT_EQ(hiresOk.exitCode, 0);
  // The glyphs were left blank, so the first long is zero; the 16 characters compared run up to
  // and including the comma.
  EXPECT_EQ(hiresOk.out.substr(0, 16), "long  $00000000,");
  // What a preset leaves out is said on stderr.
  EXPECT_EQ(hiresOk.err,
            "--preset hires keeps codes 0..127, rows 0..11 and columns 0..7 of each "
            "glyph.\n");
  // 20x40 is 4 columns and 8 rows more than rom keeps, so this export has something to cut.
  big.InitBlankFont(20, 40);
  Save(big, "bigger.bqd");
  const CliRun romCut =
      RunCli({"export", Path("bigger.bqd"), "--preset", "rom", "-o", Path("r2.dat")});
  // Cutting is reported on standard error but is not a failure: the exit code stays 0.
  EXPECT_EQ(romCut.exitCode, 0);
  EXPECT_EQ(romCut.err, "--preset rom keeps rows 0..31 and columns 0..15 of each glyph.\n");
}

TEST_F(CliExport, RangeIsCheckedAsTheDialogChecksIt) {
  // Out of range: the dialog's message; malformed: a usage line naming --range.
  const auto malformed = [](const std::string& range) {
    return "bitquill-cli: --range: \"" + range +
           "\" is not a code or a range of codes\nTry 'bitquill-cli help export'.\n";
  };
  // "-1-5" reads as the codes -1 and 5, so its first minus is a sign and the case is out of range,
  // not malformed. "300-x" has both faults and exits with 2, which shows that the form of the
  // whole range is judged before its values.
  const struct {
    std::string range;
    int exitCode;
    std::string message;
  } cases[] = {
      {"256-300", 1, "Enter an integer between 0 and 255.\n"},
      {"-1-5", 1, "Enter an integer between 0 and 255.\n"},
      {"5-256", 1, "Enter an integer between 0 and 255.\n"},
      {"a-5", 2, malformed("a-5")},
      {"5-", 2, malformed("5-")},
      {"300-x", 2, malformed("300-x")},
      {"0xZZ-5", 2, malformed("0xZZ-5")},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli({"export", Path("demo.bqd"), "--preset", "xml", "--range", c.range});
    EXPECT_EQ(run.exitCode, c.exitCode) << c.range;
    EXPECT_EQ(run.err, c.message) << c.range;
  }
  // An end below the start is allowed: no character data.
  const CliRun reversed =
      RunCli({"export", Path("demo.bqd"), "--format", "binary", "--range", "66-65"});
  // Neither a header nor a table was asked for, so with no characters to write the output is
  // completely empty.
  EXPECT_EQ(reversed.exitCode, 0);
  EXPECT_EQ(reversed.out, "");
}

TEST_F(CliExport, TextOutsideLatin1IsRefusedAndNothingWritten) {
  FontModel font = DemoFont();
  // The euro sign has no code in ISO-8859-1, so this name cannot be written into the text output.
  font.fontName = u"\u20ac";
  Save(font, "euro.bqd");
  const CliRun run =
      RunCli({"export", Path("euro.bqd"), "--format", "c-text", "-o", Path("euro.txt")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err,
            "The font name \"\u20ac\" holds characters that cannot be saved as ISO-8859-1.\n");
  EXPECT_FALSE(fs::exists(Path("euro.txt")));
}

// Names go into comment lines: a control character there could start a live
// line, so it becomes a space; a file name outside ISO-8859-1 is written with
// '?' instead of refusing the export.
TEST_F(CliExport, NamesInCommentLinesStayInTheirLine) {
  FontModel font = DemoFont();
  // Each of the three control characters becomes one space: the line feed gives the one before
  // "#error", the CR and 0x7F give the two at the end of the expected name.
  font.fontName = u"Evil\n#error injected\r\x7f";
  // The dash and the ideograph take three bytes each in UTF-8 but become a single '?' each, so
  // replacement goes by character, not by byte.
  Save(font, "font \u2013 v2\u5b57.bqd");
  const CliRun run = RunCli({"export", Path("font \u2013 v2\u5b57.bqd"), "--format", "c-text"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Compares everything before the first blank line, so an extra line slipped into the opening
  // comments would show up here.
  EXPECT_EQ(run.out.substr(0, run.out.find("\r\n\r\n")),
            "//Bitquill generated font text\r\n//Source: font ? v2?.bqd\r\n"
            "//Font Name: Evil #error injected  ");
}

// Files: "-o -" is standard output, "--" ends the options, and an export
// that would replace its own document is refused, whatever the path's spelling.
TEST_F(CliExport, OutputsAndOwnInput) {
  const CliRun dash = RunCli({"export", Path("demo.bqd"), "--format", "binary", "-o", "-"});
  EXPECT_EQ(dash.exitCode, 0) << dash.err;
  // Without --range the tool exports the document's own range, so the expected settings name 0 to
  // 255 explicitly; header and tables stay at their defaults because no option asks for them.
  EXPECT_EQ(dash.out, Bytes(BuildBinaryExport(DemoFont(), [] {
              ExportSettings settings;
              settings.usePreset = false;
              settings.exportFormat = ExportFormat::kBinaryFile;
              settings.startChar = 0;
              settings.endChar = 255;
              return settings;
            }())));
  // A file named "-" would land in the working directory, not in the test's directory, hence the
  // bare name.
  EXPECT_FALSE(fs::exists("-"));
  // After "--" a name starting with '-' is a file to open, not an unknown option.
  const CliRun named = RunCli({"info", "--", "-no-such.bqd"});
  // Exit code 1 shows that the name was taken as a file and failed to open. The same word without
  // "--" is read as an option and ends with 2.
  EXPECT_EQ(named.exitCode, 1) << named.err;
  EXPECT_NE(named.err.find("\"-no-such.bqd\""), std::string::npos) << named.err;
  EXPECT_EQ(RunCli({"info", "-no-such.bqd"}).exitCode, 2);
  // The link gives the document a second name, which comparing path strings alone would not
  // notice.
  fs::create_symlink(Path("demo.bqd"), Path("link.bqd"));
  const std::string before = ReadText(Path("demo.bqd"));
  for (const std::string& out :
       {Path("demo.bqd"), Path("link.bqd"), dir.string() + "/./demo.bqd"}) {
    const CliRun run = RunCli({"export", Path("demo.bqd"), "--format", "c-text", "-o", out});
    EXPECT_EQ(run.exitCode, 1) << out;
    EXPECT_EQ(run.err, "The output would replace the document being exported.\n") << out;
  }
  // The refusal has to come before any writing: after three attempts the document's content must
  // be unchanged.
  EXPECT_EQ(ReadText(Path("demo.bqd")), before);
}

// --label makes the assembler texts paste-ready; --symbol names the C outputs.
TEST_F(CliExport, LabelsAndSymbols) {
  // The label's form follows the format: the Propeller texts get a DAT line and then the bare
  // name, asm8088 gets the name with a colon. An empty label is accepted and gives the plain text.
  const struct {
    std::vector<std::string> options;
    std::string begins;  // what the text starts with before the plain text
  } labelled[] = {
      {{"--format", "propeller-hex", "--label", "Font8"}, "DAT\r\nFont8\r\n'Bitquill"},
      {{"--format", "propeller-binary", "--label", "_f"}, "DAT\r\n_f\r\n'Bitquill"},
      {{"--format", "asm8088", "--label", "font"}, "font:\r\n; Bitquill"},
      {{"--format", "c-text", "--label", "font"}, "//Bitquill"},  // C Text takes no label
      {{"--format", "propeller-hex", "--label", ""}, "'Bitquill"},
  };
  for (const auto& [options, begins] : labelled) {
    std::vector<std::string> words = {"export", Path("demo.bqd")};
    words.insert(words.end(), options.begin(), options.end());
    const CliRun run = RunCli(words);
    ASSERT_EQ(run.exitCode, 0) << options[1] << run.err;
    // Entry 1 of the options is the format's name, used to tell the cases apart when one fails.
    EXPECT_EQ(run.out.substr(0, begins.size()), begins) << options[1];
  }
  const CliRun named = RunCli({"export", Path("demo.bqd"), "--format", "c-source", "--symbol",
                               "DemoFont", "-o", Path("demo.h")});
  ASSERT_EQ(named.exitCode, 0) << named.err;
  EXPECT_NE(ReadText(Path("demo.h")).find("static const uint8_t DemoFont[]"), std::string::npos);
  // No --symbol is given here, so the exporter has to supply the name Demo2px itself.
  const CliRun gfx = RunCli({"export", Path("demo.bqd"), "--format", "gfx"});
  EXPECT_NE(gfx.out.find("const GFXfont Demo2px PROGMEM"), std::string::npos) << gfx.out;

  // "int" is spelled like an identifier but is a C keyword, so checking the characters alone would
  // let it through. An empty symbol is refused, unlike the empty label above.
  const std::pair<std::vector<std::string>, std::string> refused[] = {
      {{"--format", "c-source", "--symbol", "9lives"},
       "The symbol \"9lives\" is not a C identifier."},
      {{"--format", "gfx", "--symbol", "int"}, "The symbol \"int\" is not a C identifier."},
      {{"--format", "gfx", "--symbol", ""}, "The symbol \"\" is not a C identifier."},
      {{"--format", "asm8088", "--label", "a b"}, "The label \"a b\" is not a C identifier."},
      // The 8-row page scans take single bytes of 1-bit pixels, without line options.
      {{"--format", "c-text", "--scan", "col-pages", "--unit", "2"},
       "The 8-row page scans write single bytes: choose the 1-byte unit."},
      {{"--format", "binary", "--scan", "col-pages-msb", "--bpp", "2"},
       "The 8-row page scans write 1 bit per pixel."},
      {{"--format", "c", "--scan", "col-pages", "--line-units"},
       "The 8-row page scans start every column in a byte of its own: line units do not "
       "apply."},
      {{"--format", "c-text", "--scan", "col-pages", "--pad-first"},
       "The 8-row page scans have no padding bits to put first."},
  };
  for (const auto& [options, message] : refused) {
    // All cases share the path x.h, so the check that it does not exist holds only while no
    // earlier case has created it.
    std::vector<std::string> words = {"export", Path("demo.bqd"), "-o", Path("x.h")};
    words.insert(words.end(), options.begin(), options.end());
    const CliRun run = RunCli(words);
    EXPECT_EQ(run.exitCode, 1) << message;
    EXPECT_EQ(run.err, message + "\n");
    EXPECT_FALSE(fs::exists(Path("x.h"))) << message;
  }
}

// Faults in the command line end with 2 and a pointer to the help text. The lists of accepted
// names are spelled out in full, so adding a format, preset or unit to the tool's message means
// updating the text here.
TEST_F(CliExport, WrongUsage) {
  // "bdf" is a valid format but not a preset, so the two options are checked against separate
  // lists.
  const struct {
    std::vector<std::string> args;
    const char* line;
  } cases[] = {
      {{"export", Path("demo.bqd")}, "bitquill-cli: give either --format or --preset"},
      {{"export", Path("demo.bqd"), "--format", "c-text", "--preset", "xml"},
       "bitquill-cli: give either --format or --preset"},
      {{"export", Path("demo.bqd"), "--format", "pascal"},
       "bitquill-cli: --format: \"pascal\" is not one of propeller-hex, c-text, binary, "
       "asm8088, propeller-binary, bdf, psf, gfx, c, lvgl, lvgl-bin, vlw, vlw-h, u8g2, u8x8, "
       "micropython"},
      {{"export", Path("demo.bqd"), "--preset", "bdf"},
       "bitquill-cli: --preset: \"bdf\" is not one of hires, xml, rom"},
      {{"export", Path("demo.bqd"), "--format", "c-text", "--unit", "3"},
       "bitquill-cli: --unit: \"3\" is not one of 1, 2, 4"},
      {{"export", "--format", "c-text"}, "bitquill-cli: missing FILE.bqd"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.exitCode, 2) << testing::PrintToString(c.args);
    EXPECT_EQ(run.err, std::string(c.line) + "\nTry 'bitquill-cli help export'.\n")
        << testing::PrintToString(c.args);
  }
}

// Codes are decimal, 0x hex or quoted characters; a range may be one code;
// choices take any case.
TEST_F(CliExport, CodesInEveryNotation) {
  const std::string plain =
      RunCli({"export", Path("demo.bqd"), "--format", "c-text", "--range", "65-66"}).out;
  // The exit code of this run is not checked, and two failed runs with empty output would compare
  // equal, so the reference text must not be empty.
  ASSERT_FALSE(plain.empty());
  // 0x41 and 'A' are both 65, 0x42 and 'B' both 66; the last entry mixes notations within one
  // range.
  for (const char* range : {"0x41-0x42", "'A'-'B'", "0x41-'B'"}) {
    // This also covers the "--format=" spelling, with the value joined to the option by an equals
    // sign.
    const CliRun run = RunCli({"export", Path("demo.bqd"), "--format=C-Text", "--range", range});
    EXPECT_EQ(run.exitCode, 0) << range << run.err;
    EXPECT_EQ(run.out, plain) << range;
  }
  // A single code stands for both ends of the range, so 0x41 must give the same text as 65-65.
  const CliRun one = RunCli({"export", Path("demo.bqd"), "--format", "c-text", "--range", "0x41"});
  EXPECT_EQ(one.out,
            RunCli({"export", Path("demo.bqd"), "--format", "c-text", "--range", "65-65"}).out);
}

}  // namespace
}  // namespace bitquill::test
