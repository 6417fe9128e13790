// Adafruit GFX headers read back: Bitquill's own (the same glyphs and the
// same bytes again), fontconvert's kind, and the errors of damaged ones.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cli/clirun.h"
#include "cli/freetypedrawing.h"
#include "font/fileio.h"
#include "formats/common/csyntax.h"
#include "formats/fontfiledoor.h"
#include "formats/fontfiles/gfxfont.h"
#include "formats/fontfiles/gfxfontreader.h"

namespace bitquill {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes AsBytes(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

// A file that cannot be read is recorded as a failure under its name, and the caller goes on with
// no bytes.
Bytes DataFile(const std::string& name) {
  const auto bytes = ReadFileBytes(std::string(BITQUILL_TEST_DATA) + "/fonts/" + name);
  EXPECT_TRUE(bytes.ok()) << name;
  return bytes ? bytes.value() : Bytes{};
}

// Runs the two import steps, parsing the file and then filling a FontModel from the parsed font. A
// failing step is recorded with its message and the test goes on, with a default FontModel if
// parsing failed, so later mismatches may only follow from that.
FontModel Imported(FontFileKind kind, const Bytes& bytes, const std::string& symbol = {}) {
  FontModel font;
  const Result<BitmapFont> bitmap = ParseFontFile(kind, bytes, "font", symbol);
  EXPECT_TRUE(bitmap.ok()) << bitmap.message();
  if (bitmap) {
    const auto outcome = ImportFontFile(bitmap.value(), FontCodePage{}, font);
    EXPECT_TRUE(outcome.ok()) << outcome.message();
  }
  return font;
}

// fontconvert's layout: 'A' and 'B' standing on the baseline, a tall 'C'
// from 9 rows above it to 1 below, and a second font over the same arrays.
constexpr char kTinyHeader[] = R"(const uint8_t Tiny7pt7bBitmaps[] PROGMEM = {
  0x57, 0xDA, 0xD7, 0x5C, 0xEA, 0xAA, 0xB0 };

const GFXglyph Tiny7pt7bGlyphs[] PROGMEM = {
  {     0,   3,   5,   4,    0,   -4 },   // 0x41 'A'
  {     2,   3,   5,   6,    0,   -4 },   // 0x42 'B'
  {     4,   2,  10,   3,    0,   -8 } }; // 0x43 'C'

const GFXfont Tiny7pt7b PROGMEM = {
  (uint8_t  *)Tiny7pt7bBitmaps,
  (GFXglyph *)Tiny7pt7bGlyphs,
  0x41, 0x43, 7 };

const GFXfont TinyA PROGMEM = {(uint8_t *)Tiny7pt7bBitmaps, (GFXglyph *)Tiny7pt7bGlyphs, 65, 65, 9};

// Approx. 40 bytes
)";

// Bitquill's header of a real X11 font read back holds the same glyphs at
// the same places, and written again is the same text.
TEST(GfxHeader, BitquillsOwnHeadersComeBackTheSame) {
  for (const char* name :
       {"timR14-ISO8859-1.pcf.gz", "courB18-ISO8859-1.pcf.gz", "6x13-ISO8859-1.pcf.gz"}) {
    const FontModel font = Imported(FontFileKind::kPcf, DataFile(name));
    const Result<std::string> header = WriteGfxHeader(font, 0x20, 0xFF, "Face");
    ASSERT_TRUE(header.ok()) << header.message();
    const FontModel back = Imported(FontFileKind::kGfx, AsBytes(header.value()));
    EXPECT_EQ(test::DrawnFromDocument(back, 0x20, 0xFF, 1),
              test::DrawnFromDocument(font, 0x20, 0xFF, 1))
        << name;
    EXPECT_EQ(back.LineHeight(), font.LineHeight()) << name;
    EXPECT_EQ(back.characters[0x41], U'A');
    // A blank glyph as fontconvert writes one: no rows, yOffset 1.
    EXPECT_NE(header->find("   0,   0,   0,"), std::string::npos) << name;
    EXPECT_NE(header->find("0,    1 }, // 0x20 ' '"), std::string::npos) << name;
    EXPECT_EQ(WriteGfxHeader(back, 0x20, 0xFF, "Face").value(), header.value()) << name;
  }
}

TEST(GfxHeader, ReadsFontconvertsLayoutAndChoosesAmongSeveralFonts) {
  // Without a symbol the first font defined is taken, and the other one is only named.
  const Result<BitmapFont> first = ParseGfxHeader(kTinyHeader);
  ASSERT_TRUE(first.ok()) << first.message();
  EXPECT_EQ(first->familyName, "Tiny7pt7b");
  EXPECT_EQ(first->otherFonts, std::vector<std::string>{"TinyA"});
  EXPECT_EQ(first->lineHeight, 7);
  ASSERT_EQ(first->glyphs.size(), 3u);
  // 'C' starts at byte 4 and is 2 pixels wide, with no padding between rows: 0xEA 0xAA 0xB0 reads
  // as 11, then 10 eight times, then 11. Each parsed row starts a byte of its own, so 11 becomes
  // 0xC0 and 10 becomes 0x80.
  const BitmapGlyph& c = first->glyphs[2];
  EXPECT_EQ(c.code, 'C');
  EXPECT_EQ(c.advance, 3);
  // The header gives the top row, the parsed glyph the bottom one: 1 - yOffset - height, here 1 -
  // (-8) - 10 = -1.
  EXPECT_EQ(c.yOffset, -1);  // the bottom row one below the baseline
  EXPECT_EQ(c.rows, (std::vector<std::uint8_t>{0xC0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,
                                               0xC0}));
  const FontModel font = Imported(FontFileKind::kGfx, AsBytes(kTinyHeader));
  // 0x57 0xDA gives 'A' the rows 010, 101, 111, 101, 101. Its yOffset of -4 is the top row, and
  // with a shift of 1 the last of the five rows lands on y = 0.
  EXPECT_EQ(test::DrawnFromDocument(font, 'A', 'A', 1).at('A'),
            "4: 1,-4 0,-3 2,-3 0,-2 1,-2 2,-2 0,-1 2,-1 0,0 2,0");

  const Result<BitmapFont> second = ParseGfxHeader(kTinyHeader, "TinyA");
  ASSERT_TRUE(second.ok());
  // TinyA covers only code 65, so one glyph is taken although the glyph array it shares holds
  // three.
  EXPECT_EQ(second->glyphs.size(), 1u);
  EXPECT_EQ(second->lineHeight, 9);
  EXPECT_EQ(second->otherFonts, std::vector<std::string>{"Tiny7pt7b"});
  // The import says which font it took and what else the file holds.
  FontModel kept;
  const auto outcome = ImportFontFile(first.value(), FontCodePage{}, kept);
  ASSERT_TRUE(outcome.ok());
  EXPECT_EQ(FontFileNotes(first.value(), outcome.value(), "", false),
            std::vector<std::string>{
                "The file holds 2 fonts; this is Tiny7pt7b, the others TinyA (--symbol chooses)."});

  // Fields wrap to their types as the library reads them.
  const Result<BitmapFont> wrapped = ParseGfxHeader(
      "const uint8_t B[] = {0x80};\nconst GFXglyph G[] = {{0, 1, 1, 260, 255, 250}};\n"
      "const GFXfont F = {(uint8_t *)B, (GFXglyph *)G, 65601, 65601, 300};");
  // Each value is cut to the width of its field: 65601 - 65536 = 65 for the codes, 260 - 256 = 4
  // for the advance, 300 - 256 = 44 for the line height. The offsets are signed bytes, so 255
  // reads as -1 and 250 as -6.
  ASSERT_TRUE(wrapped.ok()) << wrapped.message();
  EXPECT_EQ(wrapped->glyphs[0].code, 65);
  EXPECT_EQ(wrapped->glyphs[0].advance, 4);
  EXPECT_EQ(wrapped->glyphs[0].xOffset, -1);
  EXPECT_EQ(wrapped->glyphs[0].yOffset, 6);  // 1 - (-6) - 1
  EXPECT_EQ(wrapped->lineHeight, 44);
}

TEST(GfxHeader, RefusesDamageWithWhatIsWrong) {
  // One glyph of 8 x 2 pixels, which needs two bitmap bytes: a B of one byte is too short, a B of
  // two just fits.
  const std::string glyphs = "const GFXglyph G[] = {{0, 8, 2, 8, 0, -2}};\n";
  // A text can be wrong in more than one way, and the expected message then fixes which check
  // speaks first: with codes 65 to 66 over one glyph and a one-byte B, the count is reported, not
  // the short bitmap.
  const struct {
    std::string text;
    std::string symbol;
    std::string message;
  } cases[] = {
      {"const uint8_t B[] = {1};", "", "The file holds no Adafruit GFX font."},
      {kTinyHeader, "Bold", "The file has no GFX font Bold; it holds Tiny7pt7b, TinyA."},
      {"const GFXfont F = {(uint8_t *)B, (GFXglyph *)G, 65, 65, 8};", "",
       "The GFX font F names B, which the file does not define."},
      {"const uint8_t B[] = {1};\n" + glyphs +
           "const GFXfont F = {(uint8_t *)B, (GFXglyph *)G, 65, 66, 8};",
       "", "The GFX font F covers 2 characters but G holds 1 glyphs."},
      {"const uint8_t B[] = {1};\n" + glyphs +
           "const GFXfont F = {(uint8_t *)B, (GFXglyph *)G, 65, 65, 8};",
       "", "The bitmap of glyph 0x41 passes the end of B."},
      {"const uint8_t B[] = {1, 2};\n" + glyphs +
           "const GFXfont F = {(uint8_t *)B, (GFXglyph *)G, 66, 65, 8};",
       "", "The GFX font F ends (0x41) before it starts (0x42)."},
      {"const uint8_t B[] = {1, 2};\nconst GFXglyph G[] = {{0, 8}};\n"
       "const GFXfont F = {(uint8_t *)B, (GFXglyph *)G, 65, 65, 8};",
       "", "Glyph 0x41 of G is not { offset, width, height, xAdvance, xOffset, yOffset }."},
      {"const GFXfont F = {1, 2, 3, 4, 5};", "",
       "The GFX font F cannot be read: its GFXfont is not { bitmaps, glyphs, first, last, "
       "yAdvance }."},
  };
  for (const auto& c : cases) {
    const Result<BitmapFont> parsed = ParseGfxHeader(c.text, c.symbol);
    ASSERT_FALSE(parsed.ok()) << c.message;
    EXPECT_EQ(parsed.message(), c.message);
  }
}

// The job that made the reader: add a degree sign to a fontconvert header.
// The old glyphs keep their bytes; the new one stands on the font's baseline.
class GfxHeaderJob : public test::TempDirTest {};
using test::RunCli;

TEST_F(GfxHeaderJob, ADegreeSignJoinsAFontconvertHeader) {
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // command reads it.
  std::ofstream(Path("Tiny.h")) << kTinyHeader;
  const std::string face = std::string(BITQUILL_TEST_DATA) + "/fonts/6x13-ISO8859-1.pcf.gz";
  ASSERT_EQ(RunCli({"import", "gfx", Path("Tiny.h"), "-o", Path("tiny.bqd")}).exitCode, 0);
  // C2 B0 is the degree sign in UTF-8, code 0xB0. It is captured into the imported document, and
  // the result goes to a file of its own.
  const test::CliRun captured =
      RunCli({"capture", "--font-file", face, "--height", "13", "--chars", "'\xC2\xB0'", "--into",
              Path("tiny.bqd"), "-o", Path("degree.bqd")});
  ASSERT_EQ(captured.exitCode, 0) << captured.err;
  // The range starts at 0x41 so that 'A' to 'C' are again the first three entries of the glyph
  // array; the codes between 'C' and the degree sign belong to it too.
  const test::CliRun exported = RunCli({"export", Path("degree.bqd"), "--format", "gfx", "--range",
                                        "0x41-0xB0", "--symbol", "Tiny7pt7b", "-o", Path("out.h")});
  ASSERT_EQ(exported.exitCode, 0) << exported.err;
  const std::string out = [this] {
    std::ifstream in(Path("out.h"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }();
  // The arrays of 'A'..'C' as they were.
  const auto before = ParseCDefinitions(kTinyHeader).value();
  // Definitions are compared by position: 0 is the bitmap array and 1 the glyph array, as in
  // kTinyHeader.
  const auto after = ParseCDefinitions(out).value();
  // Stops at the end of a short list, so missing bytes show up as vectors of unequal length rather
  // than a read past the end.
  const auto numbers = [](const CValue& list, std::size_t count) {
    std::vector<long long> values;
    for (std::size_t i = 0; i < count && i < list.items.size(); ++i) {
      values.push_back(list.items[i].kind == CValue::Kind::kList ? list.items[i].items[5].number
                                                                 : list.items[i].number);
    }
    return values;
  };
  ASSERT_GE(after.size(), 3u);
  // The seven old bytes must still come first and unchanged; bitmap bytes of added glyphs can only
  // follow them, which is what lets the old offsets hold.
  EXPECT_EQ(numbers(after[0].value, 7), numbers(before[0].value, 7));
  for (std::size_t glyph = 0; glyph < 3; ++glyph) {
    for (std::size_t field = 0; field < 6; ++field) {
      EXPECT_EQ(after[1].value.items[glyph].items[field].number,
                before[1].value.items[glyph].items[field].number)
          << glyph << " " << field;
    }
  }
  // The degree sign as 6x13 draws it against its pen.
  const FontModel written = Imported(FontFileKind::kGfx, AsBytes(out));
  const FontModel x11 = Imported(FontFileKind::kPcf, DataFile("6x13-ISO8859-1.pcf.gz"));
  const std::string degree = test::DrawnFromDocument(written, 0xB0, 0xB0, 1).at(0xB0);
  const std::string x11Degree = test::DrawnFromDocument(x11, 0xB0, 0xB0, 1).at(0xB0);
  // Only the part from the colon on is compared, the ink against the pen; the advance before it is
  // left out.
  EXPECT_EQ(degree.substr(degree.find(':')), x11Degree.substr(x11Degree.find(':')));
}

}  // namespace
}  // namespace bitquill
