// u8g2 fonts read as u8g2 draws them: u8g2's own build of the misc-fixed
// 6x13 font holds the glyphs of the X11 font it was made from.

#include <gtest/gtest.h>

#include "cli/freetypedrawing.h"
#include "font/charmap.h"
#include "font/fileio.h"
#include "formats/fontfiledoor.h"
#include "formats/u8g2fontreader.h"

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
      {"const uint8_t f[] U8X8_FONT_SECTION(\"f\") = \"\\1\\2\";",
       "The file holds a u8x8 tile font, which Bitquill does not read."},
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
