// TFT_eSPI smooth fonts read as TFT_eSPI reads them: the .vlw bytes and the
// same bytes as a C array.

#include <gtest/gtest.h>

#include "font/metrics.h"
#include "font/pixellevels.h"
#include "formats/exportdoor.h"
#include "formats/exportfixtures.h"
#include "formats/fontfiledoor.h"
#include "formats/fontfiles/vlwfontreader.h"

namespace bitquill {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Put(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    out.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

// Two glyphs: 'A' (2 x 3, its top 3 rows above the baseline) and 'g'
// (1 x 2 reaching one row below it, one column left of the pen), then the
// names and the smoothing byte.
Bytes SmoothFont() {
  Bytes out;
  for (const std::uint32_t value : {2u, 11u, 12u, 0u, 9u, 3u}) {
    Put(out, value);
  }
  for (const std::uint32_t value : {0x41u, 3u, 2u, 4u, 3u, 0u, 0u}) {
    Put(out, value);
  }
  for (const std::uint32_t value : {0x67u, 2u, 1u, 2u, 1u, 0xFFu, 0u}) {
    Put(out, value);
  }
  out.insert(out.end(), {255, 0, 128, 64, 0, 255, 200, 100});
  for (const std::string name : {"Tiny", "Tiny-Regular"}) {
    out.push_back(0);
    out.push_back(static_cast<std::uint8_t>(name.size()));
    out.insert(out.end(), name.begin(), name.end());
  }
  out.push_back(1);
  return out;
}

std::string AsArray(const Bytes& bytes) {
  std::string text = "#include <pgmspace.h>\nconst uint8_t  Final-Frontier28[] PROGMEM = {\n";
  for (const std::uint8_t byte : bytes) {
    text += "0x" + std::string(1, "0123456789ABCDEF"[byte >> 4]) +
            std::string(1, "0123456789ABCDEF"[byte & 15]) + ", ";
  }
  return text + "};\n";
}

TEST(SmoothFont, ReadsTheFileAndItsCArrayAsTftEspiDoes) {
  const Bytes file = SmoothFont();
  const std::string array = AsArray(file);
  const Bytes text(array.begin(), array.end());
  EXPECT_EQ(FontFileKindOfPath("Tiny.vlw", file), FontFileKind::kSmooth);
  EXPECT_EQ(FontFileKindOfPath("Final_Frontier_28.h", text), FontFileKind::kSmooth);
  for (const Bytes* input : {&file, &text}) {
    const Result<BitmapFont> font = ParseSmoothFont(*input);
    ASSERT_TRUE(font.ok()) << font.message();
    EXPECT_EQ(font->familyName, "Tiny");
    EXPECT_EQ(font->lineHeight, 12);
    ASSERT_EQ(font->glyphs.size(), 2u);
    const BitmapGlyph& g = font->glyphs[1];
    EXPECT_EQ(g.code, 'g');
    EXPECT_EQ(g.xOffset, -1);
    EXPECT_EQ(g.yOffset, -1);  // its top one row above the baseline, two rows high
    EXPECT_EQ(g.rows, (Bytes{200, 100}));
    FontModel doc;
    ASSERT_TRUE(ImportFontFile(font.value(), FontCodePage{}, doc).ok());
    EXPECT_EQ(doc.cellHeight, 12);
    EXPECT_EQ(BaselineOf(doc), 9);
    const PixelLevels levels(doc.backColor, doc.foreColor, 8);
    const int origin = OriginColumnOf(doc);
    EXPECT_EQ(levels.LevelOf(doc.glyphs['A'].GetPixel(origin + 0, 9 - 3)), 255);
    EXPECT_EQ(levels.LevelOf(doc.glyphs['A'].GetPixel(origin + 1, 9 - 2)), 64);
    EXPECT_EQ(levels.LevelOf(doc.glyphs['g'].GetPixel(origin - 1, 9)), 100);
    EXPECT_EQ(AdvanceOf(doc, 'A'), 4);
  }
}

TEST(SmoothFont, RefusesDamageBeforeKeepingAnything) {
  const Bytes file = SmoothFont();
  const struct {
    std::size_t size;
    const char* message;
  } cases[] = {
      {10, "The file is not a smooth font."},
      {24 + 28, "The smooth font is damaged."},      // the second glyph's fields cut
      {24 + 56 + 5, "The smooth font is damaged."},  // the bitmaps cut
  };
  for (const auto& c : cases) {
    const Result<BitmapFont> font = ParseSmoothFont(std::span(file).subspan(0, c.size));
    ASSERT_FALSE(font.ok()) << c.size;
    EXPECT_EQ(font.message(), c.message);
  }
  // The names are read leniently: without them the font is whole.
  const Result<BitmapFont> nameless = ParseSmoothFont(std::span(file).subspan(0, 24 + 56 + 8));
  ASSERT_TRUE(nameless.ok());
  EXPECT_EQ(nameless->familyName, "");
  const std::string notFont = "const int x[] = { 1, 2 };\n";
  EXPECT_FALSE(ParseSmoothFont(Bytes(notFont.begin(), notFont.end())).ok());
}

ExportSettings SmoothExport(ExportFormat format, const FontModel& doc) {
  return CustomExport(format, doc.firstChar, doc.lastChar);
}

// A font as TFT_eSPI's tools write it, opened and exported again: the same
// header, glyph fields and alpha bytes; the names the document's, then the
// smoothing byte. The C array holds the same bytes.
TEST(SmoothFont, WrittenBackAsTftEspiWroteIt) {
  const Bytes file = SmoothFont();
  const Result<BitmapFont> font = ParseSmoothFont(file);
  ASSERT_TRUE(font.ok());
  FontModel doc;
  ASSERT_TRUE(ImportFontFile(font.value(), FontCodePage{}, doc).ok());
  const Result<ExportOutput> written =
      RunExport(doc, u"t", SmoothExport(ExportFormat::kSmoothFont, doc));
  ASSERT_TRUE(written.ok()) << written.message();
  constexpr std::size_t kGlyphData = 24 + 56 + 8;
  ASSERT_GE(written->bytes.size(), kGlyphData);
  // The fixture's left offset of 'g' is 0xFF, which TFT_eSPI takes as -1;
  // written back it is the full 32-bit -1.
  Bytes expected(file.begin(), file.begin() + kGlyphData);
  std::fill(expected.begin() + 72, expected.begin() + 76, 0xFF);
  EXPECT_EQ(Bytes(written->bytes.begin(), written->bytes.begin() + kGlyphData), expected);
  EXPECT_EQ(Bytes(written->bytes.begin() + kGlyphData, written->bytes.end()),
            (Bytes{0, 4, 'T', 'i', 'n', 'y', 0, 4, 'T', 'i', 'n', 'y', 1}));
  EXPECT_EQ(written->fileExtension, "vlw");

  ExportSettings header = SmoothExport(ExportFormat::kSmoothFontHeader, doc);
  header.symbol = "Tiny12";
  const Result<ExportOutput> array = RunExport(doc, u"t", header);
  ASSERT_TRUE(array.ok());
  const std::string text(array->bytes.begin(), array->bytes.end());
  EXPECT_NE(text.find("const uint8_t Tiny12[] PROGMEM = {\n  0x00, 0x00, 0x00, 0x02, 0x00,"),
            std::string::npos)
      << text;
  const Result<BitmapFont> again = ParseSmoothFont(array->bytes);
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(again->glyphs.size(), 2u);
  EXPECT_EQ(again->glyphs[1].rows, (Bytes{200, 100}));
}

// TFT_eSPI keeps code points in 16 bits: characters past U+FFFF are refused
// by name.
TEST(SmoothFont, CharactersPastTheBasicPlaneAreRefused) {
  FontModel doc;
  doc.InitBlankFont(8, 8);
  doc.characters[65] = U'\U0001F600';
  const Result<ExportOutput> written =
      RunExport(doc, u"t", SmoothExport(ExportFormat::kSmoothFont, doc));
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.message(),
            "A smooth font holds characters up to U+FFFF; these are past it: \xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace bitquill
