// u8g2 fonts read as u8g2 draws them: u8g2's own build of the misc-fixed
// 6x13 font holds the glyphs of the X11 font it was made from.

#include <gtest/gtest.h>

#include "cli/freetypedrawing.h"
#include "font/charmap.h"
#include "font/fileio.h"
#include "formats/fontfiledoor.h"
#include "formats/fontfiles/u8g2fontreader.h"

namespace bitquill {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes DataFile(const std::string& name) {
  const auto bytes = ReadFileBytes(std::string(BITQUILL_TEST_DATA) + "/fonts/" + name);
  EXPECT_TRUE(bytes.ok()) << name;
  return bytes ? bytes.value() : Bytes{};
}

FontModel Imported(FontFileKind kind, const Bytes& bytes) {
  FontModel font;
  const Result<BitmapFont> bitmap = ParseFontFile(kind, bytes, "font");
  EXPECT_TRUE(bitmap.ok()) << bitmap.message();
  if (bitmap) {
    EXPECT_TRUE(ImportFontFile(bitmap.value(), FontCodePage{}, font).ok());
  }
  return font;
}

TEST(U8g2Reader, U8g2sBuildOfAFontHoldsItsGlyphs) {
  const Bytes source = DataFile("u8g2_font_6x13_tf.c");
  EXPECT_EQ(FontFileKindOfPath("u8g2_font_6x13_tf.c", source), FontFileKind::kU8g2);
  const FontModel u8g2 = Imported(FontFileKind::kU8g2, source);
  const FontModel x11 = Imported(FontFileKind::kPcf, DataFile("6x13-ISO8859-1.pcf.gz"));
  for (const auto& [first, last] : {std::pair{0x20, 0x7E}, std::pair{0xA0, 0xFF}}) {
    EXPECT_EQ(test::DrawnFromDocument(u8g2, first, last, 1),
              test::DrawnFromDocument(x11, first, last, 1));
  }
  // Glyphs above 255: the Cyrillic build, 357 glyphs (its header counts 101).
  const Bytes cyrillic = DataFile("u8g2_font_6x13_t_cyrillic.c");
  const Result<BitmapFont> bitmap = ParseU8g2Font(cyrillic);
  ASSERT_TRUE(bitmap.ok()) << bitmap.message();
  EXPECT_EQ(bitmap->glyphs.size(), 357u);
  EXPECT_EQ(bitmap->symbol, "u8g2_font_6x13_t_cyrillic");
  const FontModel font = Imported(FontFileKind::kU8g2, cyrillic);
  const std::optional<CharacterSlot> zhe = SlotHolding(font, U'\u0416');
  ASSERT_TRUE(zhe.has_value());
  EXPECT_FALSE(font.IsBlank(font.Page(zhe->page).glyphs[zhe->code]));
}

// u8x8's tile fonts: codes first..last, tiles of eight column bytes, the
// top row in bit 0, across then down. A u8g2 font in u8x8's section (as
// some of u8g2's are) is still read as one.
TEST(U8g2Reader, ReadsU8x8TileFontsToo) {
  // 'A' and 'B', one tile across and two down: 'A' a bar in column 0 of the
  // top tile, 'B' a dot at the bottom right of the lower tile.
  std::string tiles = "\\101\\102\\1\\2";
  for (int i = 0; i < 32; ++i) {
    tiles += i == 0 ? "\\377" : i == 31 ? "\\200" : "\\0";
  }
  const std::string source =
      "const uint8_t u8x8_font_t[37] U8X8_FONT_SECTION(\"u8x8_font_t\") = \"" + tiles + "\";\n";
  const Result<BitmapFont> font = ParseU8g2Font(Bytes(source.begin(), source.end()));
  ASSERT_TRUE(font.ok()) << font.message();
  ASSERT_EQ(font->glyphs.size(), 2u);
  const BitmapGlyph& a = font->glyphs[0];
  EXPECT_EQ(a.code, 'A');
  EXPECT_EQ(a.width, 8);
  EXPECT_EQ(a.height, 16);
  EXPECT_EQ(std::vector<std::uint8_t>(a.rows.begin(), a.rows.begin() + 9),
            (std::vector<std::uint8_t>{0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00}));
  EXPECT_EQ(font->glyphs[1].rows.back(), 0x01);  // column 7, row 15

  std::string text(reinterpret_cast<const char*>(DataFile("u8g2_font_6x13_tf.c").data()),
                   DataFile("u8g2_font_6x13_tf.c").size());
  text.replace(text.find("U8G2_FONT_SECTION"), 17, "U8X8_FONT_SECTION");
  const Result<BitmapFont> u8g2 = ParseU8g2Font(Bytes(text.begin(), text.end()));
  ASSERT_TRUE(u8g2.ok()) << u8g2.message();
  EXPECT_EQ(u8g2->glyphs.size(), ParseU8g2Font(DataFile("u8g2_font_6x13_tf.c"))->glyphs.size());
}

TEST(U8g2Reader, RefusesDamageBeforeKeepingAnything) {
  const Bytes source = DataFile("u8g2_font_6x13_tf.c");
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"const uint8_t f[3] U8G2_FONT_SECTION(\"f\") = \"\\1\\2\";", "The file is not a u8g2 font."},
      {"const uint8_t f[30] U8G2_FONT_SECTION(\"f\") = "
       "\"\\1\\0\\4\\2\\4\\5\\1\\3\\5\\12\\24\\0\\374\\15\\374\\15\\0\\0\\0\\0\\0\\0\\0A\\30\";",
       "The u8g2 font is damaged."},
      {"const uint8_t f[] U8X8_FONT_SECTION(\"f\") = \"\\101\\102\\1\\1\";",
       "The file is not a u8g2 font."},  // short of its tiles: not a tile font
      {"const uint8_t f[] = { 1 };", "The u8g2 font is damaged."},  // read as its bytes
  };
  for (const auto& c : cases) {
    const Result<BitmapFont> parsed = ParseU8g2Font(Bytes(c.text.begin(), c.text.end()));
    ASSERT_FALSE(parsed.ok()) << c.message;
    EXPECT_EQ(parsed.message(), c.message);
  }
  // Cut anywhere, the real font is refused, never read past.
  const std::string text(source.begin(), source.end());
  const std::size_t open = text.find("= \n") + 3;
  for (const std::size_t keep : {std::size_t{40}, std::size_t{400}, std::size_t{2000}}) {
    const std::string cut = text.substr(0, open + keep) + "\";\n";
    const Result<BitmapFont> parsed = ParseU8g2Font(Bytes(cut.begin(), cut.end()));
    EXPECT_FALSE(parsed.ok()) << keep;
  }
}

}  // namespace
}  // namespace bitquill
