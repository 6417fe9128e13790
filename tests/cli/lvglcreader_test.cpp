// LVGL fonts' C sources read back: Bitquill's own at every depth, plain and
// compressed (the same levels at the same places, and the same text again),
// lv_font_conv's shapes (the four character maps, kerning), and the errors.

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "cli/clirun.h"
#include "font/fileio.h"
#include "font/metrics.h"
#include "font/pixellevels.h"
#include "formats/exportdoor.h"
#include "formats/fontfiledoor.h"
#include "formats/fontfiles/lvglbinfontreader.h"
#include "formats/fontfiles/lvglcfontreader.h"

namespace bitquill {
namespace {

// Each glyph's levels at `bits` against its pen, with its advance (unless not).
std::map<int, std::string> Levels(const FontModel& font, int bits, int first, int last,
                                  bool withAdvance = true) {
  // Levels are measured between this font's own paper and ink colours, so two fonts with different
  // colours still compare equal when their shades match.
  const PixelLevels levels(font.backColor, font.foreColor, bits);
  std::map<int, std::string> drawn;
  for (int code = first; code <= last; ++code) {
    // The text starts with the advance and a colon, then one entry for each inked pixel. With the
    // pen at column 1 and the baseline at row 9, a pixel at (1, 0) of level 3 adds " 0,-9=3"; rows
    // above the baseline are negative. Without the advance the text starts with the colon alone,
    // so fonts that round advances differently can still be compared.
    std::string text = withAdvance ? std::to_string(AdvanceOf(font, code)) + ":" : ":";
    for (int y = 0; y < font.cellHeight; ++y) {
      for (int x = 0; x < font.cellWidth; ++x) {
        // Pixels of level 0 are left out, so cells of different sizes compare equal as long as the
        // ink keeps its place from the pen. A faint grey that falls to 0 at a low depth drops out
        // in the same way.
        if (const int level = levels.LevelOf(font.glyphs[code].GetPixel(x, y)); level != 0) {
          text += " " + std::to_string(x - OriginColumnOf(font)) + "," +
                  std::to_string(y - BaselineOf(font)) + "=" + std::to_string(level);
        }
      }
    }
    drawn[code] = text;
  }
  return drawn;
}

// Builds the same font on every run: the seed is fixed and the values are taken straight from the
// generator with a remainder, not through a library distribution. Adding or moving a draw changes
// every glyph after it.
FontModel GreyFont() {
  std::mt19937 random(7);
  FontModel font = NewFont();
  font.InitBlankFont(9, 12);
  font.variablePitch = true;
  font.firstChar = 32;
  font.lastChar = 126;
  font.fontName = u"Grey";
  const PixelLevels greys(font.backColor, font.foreColor, 8);
  for (int code = 32; code <= 126; ++code) {
    // Advances run from 0 to 9 in a cell 9 wide, so some glyphs have ink past their advance, or an
    // advance of 0, and must still come back.
    font.charWidth[code] = static_cast<int>(random() % 10);
    for (int y = 0; y < 12; ++y) {
      for (int x = 0; x < 9; ++x) {
        // Codes divisible by 7 (35, 42, up to 126) stay blank, so empty glyphs are part of every
        // round trip. In the others about a third of the pixels get a random grey, which may
        // itself be level 0.
        if (code % 7 != 0 && random() % 3 == 0) {
          font.glyphs[code].SetPixel(x, y, greys.ColorOf(static_cast<int>(random() % 256)));
        }
      }
    }
  }
  return font;
}

// Exports codes 32 to 126, the range GreyFont fills, and returns the file's bytes as a string. A
// failed export is recorded without stopping the test and gives an empty string.
std::string Written(const FontModel& font, int bpp, bool compress,
                    ExportFormat format = ExportFormat::kLvglC) {
  ExportSettings settings;
  settings.usePreset = false;
  settings.exportFormat = format;
  settings.startChar = 32;
  settings.endChar = 126;
  settings.bitsPerPixel = bpp;
  settings.compress = compress;
  // The symbol and the name passed to RunExport are constants, so two exports of equal fonts can
  // be compared byte for byte.
  settings.symbol = "grey";
  const Result<ExportOutput> out = RunExport(font, u"grey", settings);
  EXPECT_TRUE(out.ok()) << out.message();
  // A std::string holds zero bytes as well, so the same return type serves the C text and the
  // binary font.
  return out ? std::string(out->bytes.begin(), out->bytes.end()) : std::string();
}

// Parses the text and imports it into a new model. The checks are EXPECT because ASSERT cannot be
// used in a function that returns a value; after a failure the caller gets the model as far as it
// was filled, and its own comparisons fail too.
FontModel Read(const std::string& text) {
  FontModel font;
  const Result<BitmapFont> bitmap = ParseLvglCFont(text);
  EXPECT_TRUE(bitmap.ok()) << bitmap.message();
  // The value may be taken only from a result that holds one, so a failed parse skips the import.
  if (bitmap) {
    const auto outcome = ImportFontFile(bitmap.value(), FontCodePage{}, font);
    EXPECT_TRUE(outcome.ok()) << outcome.message();
  }
  return font;
}

// Each font is written, read back and written again. The levels and line height show that the
// drawing survived; the equal second text shows that whatever else the writer puts in the file
// survived as well.
TEST(LvglCReader, BitquillsOwnFontsComeBackAtEveryDepth) {
  const FontModel font = GreyFont();
  for (const int bpp : {1, 2, 4, 8}) {
    for (const bool compress : {false, true}) {
      if (compress && bpp != 2 && bpp != 4) {
        continue;  // LVGL compresses these depths only
      }
      const std::string text = Written(font, bpp, compress);
      const FontModel back = Read(text);
      const std::string where = std::to_string(bpp) + (compress ? " compressed" : " plain");
      // The original is measured at the depth of the export, not at 8 bits: at 1 bit its 256 greys
      // have already become two levels in the file, and only those can come back.
      EXPECT_EQ(Levels(back, bpp, 32, 126), Levels(font, bpp, 32, 126)) << where;
      EXPECT_EQ(back.LineHeight(), font.LineHeight()) << where;
      EXPECT_EQ(Written(back, bpp, compress), text) << where;
    }
  }
}

TEST(LvglBinaryReader, BitquillsOwnFontsComeBackAtEveryDepth) {
  const FontModel font = GreyFont();
  for (const int bpp : {1, 2, 4, 8}) {
    for (const bool compress : {false, true}) {
      if (compress && bpp != 2 && bpp != 4) {
        continue;
      }
      const std::string file = Written(font, bpp, compress, ExportFormat::kLvglBinary);
      // The parser takes unsigned bytes, so the string's characters are copied into a vector,
      // which must live as long as the parser reads from it.
      const std::vector<std::uint8_t> bytes(file.begin(), file.end());
      const Result<BitmapFont> bitmap = ParseLvglBinaryFont(bytes);
      // ASSERT ends the test here, since the next lines take the value of the result.
      ASSERT_TRUE(bitmap.ok()) << bitmap.message();
      FontModel back;
      ASSERT_TRUE(ImportFontFile(bitmap.value(), FontCodePage{}, back).ok());
      const std::string where = std::to_string(bpp) + (compress ? " compressed" : " plain");
      EXPECT_EQ(Levels(back, bpp, 32, 126), Levels(font, bpp, 32, 126)) << where;
      EXPECT_EQ(back.LineHeight(), font.LineHeight()) << where;
      // The byte comparison also covers the tables that Levels does not look at, such as the
      // character maps and offsets.
      EXPECT_EQ(Written(back, bpp, compress, ExportFormat::kLvglBinary), file) << where;
      EXPECT_EQ(FontFileKindOfPath("x.bin", bytes), FontFileKind::kLvglBinary);
    }
  }
  // Damage anywhere is refused, never read past.
  const std::string file = Written(font, 4, true, ExportFormat::kLvglBinary);
  const std::vector<std::uint8_t> whole(file.begin(), file.end());
  // The cuts fall before any data, inside the head table, in the middle, and one byte before the
  // end. The last shows that even a single missing byte is noticed.
  for (const std::size_t cut :
       {std::size_t{0}, std::size_t{12}, whole.size() / 2, whole.size() - 1}) {
    const Result<BitmapFont> cutShort = ParseLvglBinaryFont(std::span(whole).subspan(0, cut));
    ASSERT_FALSE(cutShort.ok()) << cut;
    // The first 8 bytes are the head table's size and tag. A cut of 0 leaves nothing to recognise
    // the format by, while a cut of 12 keeps the tag, so the file counts as an LVGL font that is
    // damaged.
    EXPECT_EQ(cutShort.message(),
              cut < 8 ? "The file is not an LVGL binary font." : "The LVGL binary font is damaged.")
        << cut;
  }
}

// lv_font_conv's own fonts at every depth: its C and binary fonts, plain and
// compressed, hold the same glyphs (its run-length coding decoded as LVGL
// decodes it); the C fonts the same advances too (the binary ones round
// theirs to whole pixels).
class LvglFieldFonts : public test::TempDirTest {};

TEST_F(LvglFieldFonts, LvFontConvsFontsAgreeInEveryForm) {
  const std::string converter = BITQUILL_LV_FONT_CONV;
  const std::string face = BITQUILL_DEJAVU_SANS;
  if (converter.empty() || face.empty()) {
    GTEST_SKIP() << "lv_font_conv or DejaVu Sans is not installed";
  }
  for (const int bpp : {1, 2, 3, 4, 8}) {
    // Holds the forms of one depth by name, such as "bin-compressed". It starts empty for each
    // depth, so fonts of different depths never meet.
    std::map<std::string, FontModel> fonts;
    for (const std::string format : {"lvgl", "bin"}) {
      for (const bool compress : {false, true}) {
        if (bpp == 3 && !compress) {
          continue;  // 3 bits are written compressed only
        }
        const std::string name = format + (compress ? "-compressed" : "-plain");
        const std::string out = Path(name + std::to_string(bpp));
        // Two ranges are converted: ASCII, whose glyphs are compared below, and 64 Cyrillic
        // letters, which are checked only by the page they take.
        std::vector<std::string> args = {
            "--font",      face,     "-r", "0x20-0x7E", "-r",
            "0x410-0x44F", "--size", "14", "--bpp",     std::to_string(bpp),
            "--format",    format,   "-o", out};
        // Compression is what the converter does unless told otherwise, so only the plain form
        // needs a flag.
        if (!compress) {
          args.push_back("--no-compress");
        }
        const test::CliRun run = test::RunProgram(converter, args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const Result<std::vector<std::uint8_t>> bytes = ReadFileBytes(out);
        ASSERT_TRUE(bytes.ok());
        const Result<BitmapFont> bitmap = ParseFontFile(
            format == "bin" ? FontFileKind::kLvglBinary : FontFileKind::kLvgl, bytes.value(), name);
        ASSERT_TRUE(bitmap.ok()) << name << " " << bpp << ": " << bitmap.message();
        ASSERT_TRUE(ImportFontFile(bitmap.value(), FontCodePage{}, fonts[name]).ok());
      }
    }
    // Fonts of 3 bits are compared on the 8-bit scale, which has room for all eight of their
    // levels.
    const int depth = bpp == 3 ? 8 : bpp;
    // The compressed C font is the reference because the plain forms do not exist at 3 bits.
    const FontModel& reference = fonts.at("lvgl-compressed");
    for (const auto& [name, font] : fonts) {
      EXPECT_EQ(Levels(font, depth, 0x20, 0x7E, false), Levels(reference, depth, 0x20, 0x7E, false))
          << name << " " << bpp;
      EXPECT_EQ(font.morePages.size(), 1u) << name;  // the Cyrillic on a page of its own
    }
    // Only the C fonts are compared with their advances. At 3 bits there is no "lvgl-plain" entry,
    // and at() would throw.
    if (bpp != 3) {
      EXPECT_EQ(Levels(fonts.at("lvgl-plain"), depth, 0x20, 0x7E),
                Levels(reference, depth, 0x20, 0x7E));
    }
  }
}

// lv_font_conv's layout, with a character map of each type and kerning by
// classes; 1 bit per pixel.
constexpr char kConverted[] = R"(
#ifdef LV_LVGL_H_INCLUDE_SIMPLE
#include "lvgl.h"
#else
#include "lvgl/lvgl.h"
#endif
static LV_ATTRIBUTE_LARGE_CONST const uint8_t glyph_bitmap[] = {
    /* U+0041 "A" */
    0xf6, 0xf0,
    /* U+0042 "B" */
    0xff
};
static const lv_font_fmt_txt_glyph_dsc_t glyph_dsc[] = {
    {.bitmap_index = 0, .adv_w = 0, .box_w = 0, .box_h = 0, .ofs_x = 0, .ofs_y = 0} /* id = 0 reserved */,
    {.bitmap_index = 0, .adv_w = 56, .box_w = 3, .box_h = 4, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 2, .adv_w = 40, .box_w = 2, .box_h = 4, .ofs_x = 1, .ofs_y = -1}
};
static const uint16_t unicode_list_2[] = { 0x0, 0x5 };
static const uint8_t glyph_id_ofs_list_1[] = { 0, 0, 1 };
static const uint16_t glyph_id_ofs_list_3[] = { 1, 0 };
static const lv_font_fmt_txt_cmap_t cmaps[] = {
    {.range_start = 65, .range_length = 2, .glyph_id_start = 1, .unicode_list = NULL,
     .glyph_id_ofs_list = NULL, .list_length = 0, .type = LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY},
    {.range_start = 0x100, .range_length = 3, .glyph_id_start = 1, .unicode_list = NULL,
     .glyph_id_ofs_list = glyph_id_ofs_list_1, .list_length = 3, .type = LV_FONT_FMT_TXT_CMAP_FORMAT0_FULL},
    {.range_start = 0x200, .range_length = 6, .glyph_id_start = 1, .unicode_list = unicode_list_2,
     .glyph_id_ofs_list = NULL, .list_length = 2, .type = LV_FONT_FMT_TXT_CMAP_SPARSE_TINY},
    {.range_start = 0x300, .range_length = 6, .glyph_id_start = 1, .unicode_list = unicode_list_2,
     .glyph_id_ofs_list = glyph_id_ofs_list_3, .list_length = 2, .type = LV_FONT_FMT_TXT_CMAP_SPARSE_FULL}
};
static const uint8_t kern_left_class_mapping[] = { 0, 1, 2 };
static const uint8_t kern_right_class_mapping[] = { 0, 1, 2 };
static const int8_t kern_class_values[] = { 0, -3, 5, 0 };
static const lv_font_fmt_txt_kern_classes_t kern_classes = {
    .class_pair_values   = kern_class_values,
    .left_class_mapping  = kern_left_class_mapping,
    .right_class_mapping = kern_right_class_mapping,
    .left_class_cnt      = 2,
    .right_class_cnt     = 2,
};
#if LVGL_VERSION_MAJOR == 8
static  lv_font_fmt_txt_glyph_cache_t cache;
#endif
#if LVGL_VERSION_MAJOR >= 8
static const lv_font_fmt_txt_dsc_t font_dsc = {
#else
static lv_font_fmt_txt_dsc_t font_dsc = {
#endif
    .glyph_bitmap = glyph_bitmap,
    .glyph_dsc = glyph_dsc,
    .cmaps = cmaps,
    .kern_dsc = &kern_classes,
    .kern_scale = 16,
    .cmap_num = 4,
    .bpp = 1,
    .kern_classes = 1,
    .bitmap_format = 0,
#if LVGL_VERSION_MAJOR == 8
    .cache = &cache
#endif
};
#if LVGL_VERSION_MAJOR >= 8
const lv_font_t tiny = {
#else
lv_font_t tiny = {
#endif
    .get_glyph_dsc = lv_font_get_glyph_dsc_fmt_txt,
    .get_glyph_bitmap = lv_font_get_bitmap_fmt_txt,
    .line_height = 6,
    .base_line = 1,
#if !(LVGL_VERSION_MAJOR == 6 && LVGL_VERSION_MINOR == 0)
    .subpx = LV_FONT_SUBPX_NONE,
#endif
    .dsc = &font_dsc,
    .user_data = NULL,
};
)";

TEST(LvglCReader, ReadsLvFontConvsLayoutWithEveryCharacterMap) {
  const Result<BitmapFont> bitmap = ParseLvglCFont(kConverted);
  ASSERT_TRUE(bitmap.ok()) << bitmap.message();
  // Advances are in sixteenths of a pixel and come back rounded: 56 / 16 = 3.5 gives 4 for A, and
  // 40 / 16 = 2.5 gives 3 for B. The two differ, so the advance alone tells which glyph a code
  // point reached.
  std::map<long long, long long> advanceOf;
  for (const BitmapGlyph& glyph : bitmap->glyphs) {
    advanceOf[glyph.code] = glyph.advance;
  }
  // A and B; 0x100 (A) and 0x102 (B), 0x101 missing; 0x200 (A), 0x205 (B);
  // 0x300 (B), 0x305 (A).
  EXPECT_EQ(advanceOf, (std::map<long long, long long>{{0x41, 4},
                                                       {0x42, 3},
                                                       {0x100, 4},
                                                       {0x102, 3},
                                                       {0x200, 4},
                                                       {0x205, 3},
                                                       {0x300, 3},
                                                       {0x305, 4}}));
  // Of the four class values 0, -3, 5, 0 two are not zero: A before B, and B before A.
  EXPECT_EQ(bitmap->kerningPairs, 2);
  EXPECT_EQ(bitmap->lineHeight, 6);
  // The ascent is the line height less the base line, 6 - 1.
  EXPECT_EQ(bitmap->ascent, 5);
  const BitmapGlyph& a = bitmap->glyphs[0];
  // The bits 0xf6, 0xf0 run on from row to row without padding; the parsed rows each start at a
  // byte's top bit, so 111 becomes 0xE0 and 101 becomes 0xA0.
  EXPECT_EQ(a.rows, (std::vector<std::uint8_t>{0xE0, 0xA0, 0xA0, 0xE0}));  // 111 101 101 111
  FontModel font;
  const auto outcome = ImportFontFile(bitmap.value(), FontCodePage{}, font);
  ASSERT_TRUE(outcome.ok());
  EXPECT_EQ(font.cellHeight, 6);  // the line's box
  EXPECT_EQ(BaselineOf(font), 5);
  EXPECT_EQ(FontFileNotes(bitmap.value(), outcome.value(), "", false),
            std::vector<std::string>{"The font's kerning (2 pairs) is not kept."});
}

// LVGL 9.3's strided rows: each row of a glyph padded to the stride's bytes.
TEST(LvglCReader, ReadsRowsPaddedToTheStride) {
  // Each edit finds a piece of kConverted and replaces exactly its length. If that text changes so
  // that a piece is no longer found, replace throws std::out_of_range.
  std::string strided = kConverted;
  strided.replace(strided.find(".bpp = 1"), 8, ".bpp = 8, .stride = 4");
  // 'A' 3 x 4 at 8 bits, each row of 3 bytes padded to 4; 'B' 2 x 4.
  strided.replace(strided.find("0xf6, 0xf0,"), 11,
                  "0xff, 0x00, 0x80, 0xAA, 0x10, 0x20, 0x30, 0xAA, 0x40, 0x50, 0x60, 0xAA, "
                  "0x70, 0x80, 0x90, 0xAA,");
  // The last row of B stops after its two pixels, without padding, and the font must still be
  // read.
  strided.replace(strided.find("    0xff\n"), 9,
                  "    0x01, 0x02, 0, 0, 0x03, 0x04, 0, 0, 0x05, 0x06, 0, 0, 0x07, 0x08\n");
  // A now takes 4 rows of 4 bytes, so B starts at byte 16.
  strided.replace(strided.find(".bitmap_index = 2,"), 18, ".bitmap_index = 16,");
  const Result<BitmapFont> bitmap = ParseLvglCFont(strided);
  ASSERT_TRUE(bitmap.ok()) << bitmap.message();
  EXPECT_EQ(bitmap->bitsPerPixel, 8);
  // The padding bytes 0xAA must be gone: 4 rows of 3 pixels leave 12 bytes.
  EXPECT_EQ(bitmap->glyphs[0].rows,
            (std::vector<std::uint8_t>{0xff, 0x00, 0x80, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70,
                                       0x80, 0x90}));
}

TEST(LvglCReader, RefusesWhatLvglCouldNotDraw) {
  std::string subpixel = kConverted;
  subpixel.replace(subpixel.find("LV_FONT_SUBPX_NONE"), 18, "LV_FONT_SUBPX_HOR");
  std::string shortBitmap = kConverted;
  // B's only byte is removed, and then the comma after A's bytes, so the array holds 2 bytes while
  // glyph 2 starts at index 2.
  shortBitmap.replace(shortBitmap.find("    0xff\n"), 9, "");
  shortBitmap.replace(shortBitmap.find("0xf6, 0xf0,"), 11, "0xf6, 0xf0");
  std::string badId = kConverted;
  // The long search text matches only the first map, the one for code points 65 and 66; only its
  // first 20 characters are replaced. Glyph 9 is then out of range, as glyph_dsc has ids 0 to 2.
  badId.replace(
      badId.find(".glyph_id_start = 1, .unicode_list = NULL,\n     .glyph_id_ofs_list = NULL"), 20,
      ".glyph_id_start = 9,");
  std::string deep = kConverted;
  deep.replace(deep.find(".bpp = 1"), 8, ".bpp = 5");
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"const int x = 1;", "The file holds no LVGL font."},
      {subpixel, "The LVGL font tiny is a subpixel (LCD) font, which Bitquill does not read."},
      {shortBitmap,
       "The LVGL font tiny cannot be read: the bitmap of glyph 2 passes the end of glyph_bitmap."},
      {badId,
       "The LVGL font tiny cannot be read: code point 65 maps to glyph 9, which glyph_dsc does "
       "not hold."},
      {deep,
       "The LVGL font tiny cannot be read: its bpp, bitmap_format or stride is not one LVGL "
       "draws."},
  };
  // The whole message is compared, so each case must fail for its own reason and not for an
  // earlier one.
  for (const auto& c : cases) {
    const Result<BitmapFont> parsed = ParseLvglCFont(c.text);
    ASSERT_FALSE(parsed.ok()) << c.message;
    EXPECT_EQ(parsed.message(), c.message);
  }
}

}  // namespace
}  // namespace bitquill
