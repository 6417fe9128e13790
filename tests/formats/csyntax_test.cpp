/*
 * Feeds short C sources to ParseCDefinitions and checks the definitions that come back: names,
 * type words and the tree of numbers, names, strings and lists in each value. The sources are
 * plain text that is never compiled, so casts, unknown macros and conditional branches are the
 * parser's own work. The last test holds the refusals, whose messages name a line.
 */
#include "formats/common/csyntax.h"

#include <gtest/gtest.h>

namespace bitquill {
namespace {

// Returns the first match, or nullptr when there is none. The pointer goes into the caller's
// vector, so the parse result must outlive it.
const CDefinition* Named(const std::vector<CDefinition>& definitions, std::string_view name) {
  for (const CDefinition& definition : definitions) {
    if (definition.name == name) {
      return &definition;
    }
  }
  return nullptr;
}

// The shapes the firmware fonts' sources have: GFX arrays with casts and
// PROGMEM, LVGL's designated initialisers with version branches and
// attribute macros, u8g2's string literals, TFT_eSPI's hyphenated names.
TEST(CSyntax, ReadsTheDefinitionsFirmwareFontsAreMadeOf) {
  // The raw string keeps the backslashes, so the parser, not this file's compiler, decodes the
  // escapes in the u8g2 and Final-Frontier28 data.
  const char* source = R"(// a header
#include <Adafruit_GFX.h>
/* a block
   comment */
const uint8_t Tiny7pt7bBitmaps[] PROGMEM = {
  0xFF, 0x80, 017, 12 };
const GFXglyph Tiny7pt7bGlyphs[] PROGMEM = {
  {     0,   1,   9,   3,    1,   -8 },   // 0x21 '!'
  {     2,   3,   3,   4,    0,   -8 } };
const GFXfont Tiny7pt7b PROGMEM = {
  (uint8_t  *)Tiny7pt7bBitmaps,
  (GFXglyph *)Tiny7pt7bGlyphs,
  0x21, 0x22, 17 };
#if LVGL_VERSION_MAJOR >= 8
LV_ATTRIBUTE_LARGE_CONST static const lv_font_fmt_txt_dsc_t font_dsc = {
#else
static lv_font_fmt_txt_dsc_t font_dsc = {
#endif
  .glyph_bitmap = glyph_bitmap, .cmaps = cmaps, .bpp = 4,
#if LVGL_VERSION_MAJOR == 8
  .cache = &cache
#endif
};
const lv_font_t lv_font_x = { .get_glyph_dsc = f, .line_height = 13, .base_line = -3,
  .subpx = LV_FONT_SUBPX_NONE, .underline_position = -1 | 0, .dsc = &font_dsc };
const uint8_t u8g2_font_t[12] U8G2_FONT_SECTION("u8g2_font_t") =
  "\001\002 a\"\\\3770"
  "\x41\?";
const uint8_t  Final-Frontier28[] PROGMEM = { 'A', '\n' };
void f(void) { int x = 1; }
static int counter;
)";
  const Result<std::vector<CDefinition>> parsed = ParseCDefinitions(source);
  ASSERT_TRUE(parsed.ok()) << parsed.message();
  const std::vector<CDefinition>& d = parsed.value();
  // Seven, because font_dsc counts once although both branches open it, and neither the function f
  // nor counter, which has no initialiser, is a definition here.
  ASSERT_EQ(d.size(), 7u);

  const CDefinition* bitmaps = Named(d, "Tiny7pt7bBitmaps");
  ASSERT_NE(bitmaps, nullptr);
  EXPECT_TRUE(bitmaps->isArray);
  EXPECT_EQ(bitmaps->type, (std::vector<std::string>{"const", "uint8_t"}));
  ASSERT_EQ(bitmaps->value.items.size(), 4u);
  EXPECT_EQ(bitmaps->value.items[1].number, 0x80);
  EXPECT_EQ(bitmaps->value.items[2].number, 15);  // octal
  EXPECT_EQ(Named(d, "Tiny7pt7bGlyphs")->value.items[1].items[5].number, -8);
  const CDefinition* font = Named(d, "Tiny7pt7b");
  ASSERT_NE(font, nullptr);
  EXPECT_TRUE(font->HasType("GFXfont"));
  EXPECT_FALSE(font->isArray);
  EXPECT_EQ(font->value.items[0].kind, CValue::Kind::kName);
  EXPECT_EQ(font->value.items[0].text, "Tiny7pt7bBitmaps");  // the cast dropped

  const CDefinition* dsc = Named(d, "font_dsc");
  ASSERT_NE(dsc, nullptr);
  EXPECT_TRUE(dsc->HasType("lv_font_fmt_txt_dsc_t"));
  EXPECT_EQ(dsc->value.Field("bpp")->number, 4);
  EXPECT_EQ(dsc->value.Field("cache")->text, "cache");
  const CDefinition* lv = Named(d, "lv_font_x");
  EXPECT_EQ(lv->value.Field("base_line")->number, -3);
  EXPECT_EQ(lv->value.Field("subpx")->text, "LV_FONT_SUBPX_NONE");
  // An expression such as -1 | 0 is not evaluated: the field is present but is neither a number
  // nor a name.
  EXPECT_EQ(lv->value.Field("underline_position")->kind, CValue::Kind::kOther);
  EXPECT_EQ(lv->value.Field("dsc")->text, "font_dsc");

  const CDefinition* u8g2 = Named(d, "u8g2_font_t");
  ASSERT_NE(u8g2, nullptr);
  EXPECT_EQ(u8g2->value.kind, CValue::Kind::kString);
  // Adjacent literals join: 8 bytes from the first and 2 from the second. An octal escape takes at
  // most three digits, so \3770 is the byte \377 followed by the character '0'.
  EXPECT_EQ(u8g2->value.text, std::string("\001\002 a\"\\\3770A?", 10));
  const CDefinition* hyphen = Named(d, "Final-Frontier28");
  ASSERT_NE(hyphen, nullptr);
  EXPECT_EQ(hyphen->value.items[1].number, '\n');
}

// A designator right after a value ends it, as a conditional's first branch
// read leaves lv_font_conv's initialisers for LVGL 9.3.
TEST(CSyntax, ADesignatorAfterAValueWithoutAComma) {
  const Result<std::vector<CDefinition>> parsed = ParseCDefinitions(
      "static const lv_font_fmt_txt_dsc_t d = {\n  .bpp = 8,\n#if LVGL_VERSION_MAJOR == 8\n"
      "  .cache = &cache\n#endif\n  .stride = 16\n};\n");
  ASSERT_TRUE(parsed.ok()) << parsed.message();
  const CValue& value = parsed.value()[0].value;
  // With no comma after &cache, the value must stop at .stride, or the name would swallow it and
  // the next field would be lost.
  EXPECT_EQ(value.Field("cache")->text, "cache");
  EXPECT_EQ(value.Field("stride")->number, 16);
}

TEST(CSyntax, RefusesWhatCannotBeReadWithTheLine) {
  const struct {
    const char* source;
    const char* message;
  } cases[] = {
      {"const int a[] = { 1, 2,\n", "The C source cannot be read: a list does not end (line 1)."},
      {"/* open\n\n", "The C source cannot be read: a comment does not end (line 1)."},
      {"const char s[] = \"abc\n\";",
       "The C source cannot be read: a string does not end (line 1)."},
      {"int a[] = { 1 2 };", "The C source cannot be read: a list item does not end (line 1)."},
      {"int a = {{{{{{{{{{{{{{{{{{1}}}}}}}}}}}}}}}}}};",
       "The C source cannot be read: lists nested too deep (line 1)."},
  };
  for (const auto& c : cases) {
    const Result<std::vector<CDefinition>> parsed = ParseCDefinitions(c.source);
    ASSERT_FALSE(parsed.ok()) << c.source;
    EXPECT_EQ(parsed.message(), c.message);
  }
  // An empty source is a success with no definitions, not an error.
  EXPECT_TRUE(ParseCDefinitions("").value().empty());
  // The later branches are skipped, nested ones too.
  const Result<std::vector<CDefinition>> branches = ParseCDefinitions(
      "#if A\n#ifdef B\nint b = 1;\n#elif C\nint c = {;\n#endif\n#else\nint d = {;\n#endif\n"
      "int e = 2;\n");
  ASSERT_TRUE(branches.ok()) << branches.message();
  // Only b and e remain. The skipped branches hold "{;", which would fail if parsed, so success
  // also shows that their content is passed over.
  ASSERT_EQ(branches->size(), 2u);
  EXPECT_EQ(branches.value()[1].name, "e");
}

}  // namespace
}  // namespace bitquill
