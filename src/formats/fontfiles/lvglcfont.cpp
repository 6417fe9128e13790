/*
 * Writes a glyph set as C source that compiles into an LVGL font. The bitmaps are packed first,
 * because their start offsets go into the glyph descriptions and decide whether a large-font build
 * is demanded. The text then follows the order C needs, with objects defined before others take
 * their address: bitmap, glyphs, character lists, maps, descriptor, and the font itself. Names of
 * the helper objects are built from the symbol plus a suffix, so a change to a suffix must be made
 * where it is defined and where it is referred to.
 */
#include "formats/fontfiles/lvglcfont.h"

#include <cstdio>
#include <vector>

#include "formats/common/cname.h"

namespace bitquill {
namespace {

constexpr int kValuesPerLine = 16;
// LVGL's glyph descriptions hold bitmap offsets in 20 bits unless built large.
constexpr std::size_t kMaxSmallIndex = (1u << 20) - 1;

std::string Number(long long value) {
  return std::to_string(value);
}

// Printable ASCII is shown as itself, 65 giving U+0041 'A', and other characters by number alone,
// which keeps the source plain ASCII here. The quotes also stop a '*' from joining the slash that
// closes the comment.
std::string CodePointComment(char32_t cp) {
  char text[40];
  if (cp >= 0x20 && cp < 0x7F) {
    std::snprintf(text, sizeof text, "/* U+%04X '%c' */", static_cast<unsigned>(cp),
                  static_cast<char>(cp));
  } else {
    std::snprintf(text, sizeof text, "/* U+%04X */", static_cast<unsigned>(cp));
  }
  return text;
}

// Columns count from `begin`, so a glyph's bytes start on a fresh line wherever they lie in the
// bitmap. `more` asks for a comma after the last value too, for when further values follow the
// run.
void AppendBytes(std::string& out, const std::vector<std::uint8_t>& bytes, std::size_t begin,
                 std::size_t end, bool more) {
  for (std::size_t i = begin; i < end; ++i) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", bytes[i]);
    out += (i - begin) % kValuesPerLine == 0 ? "    " : " ";
    out += text;
    if (i + 1 < end || more) {
      out += ',';
    }
    // One test covers a full line and the end of the run, so a run of exactly 16 values gets a
    // single line break.
    if ((i - begin) % kValuesPerLine == kValuesPerLine - 1 || i + 1 == end) {
      out += '\n';
    }
  }
}

}  // namespace

Result<std::string> WriteLvglCFont(const LvglGlyphSet& set, bool compress, std::string_view symbol,
                                   std::u16string_view fontName) {
  const int bpp = set.bitsPerPixel;
  if (compress && bpp != 2 && bpp != 4) {
    return Error{kLvglCompressDepth};
  }
  const std::string name(symbol);
  // Each glyph's bitmap from a byte boundary; a blank glyph has none.
  std::vector<std::uint8_t> bitmap;
  // Runs parallel to the glyphs: starts[i] is the byte where glyph i's bitmap begins. A blank
  // glyph shares its start with the one after it.
  std::vector<std::size_t> starts;
  for (const InkGlyph& g : set.glyphs) {
    starts.push_back(bitmap.size());
    BitWriter bits;
    AppendLvglBitmap(g, bpp, compress, bits);
    bitmap.insert(bitmap.end(), bits.Bytes().begin(), bits.Bytes().end());
  }
  // Starts never decrease, so the last is the largest. It is the index that must fit, up to
  // 1,048,575; the array itself may extend beyond that.
  const bool large = !starts.empty() && starts.back() > kMaxSmallIndex;
  // Positive here, as LVGL's base_line counts the rows below the baseline: line height 16 and
  // ascent 13 give 3.
  const int descent = set.lineHeight - set.ascent;

  std::string out;
  out += "/* LVGL font \"" + CommentText(fontName) +
         "\", written by Bitquill: " + Number(static_cast<long long>(set.glyphs.size())) +
         " glyphs, " + Number(set.lineHeight) + " pixels high, baseline " + Number(descent) +
         " above the bottom, " + Number(bpp) + (bpp == 1 ? " bit" : " bits") + " per pixel" +
         (compress ? ", compressed" : "") + ". */\n";
  out += set.notice + "\n";
  // Uses lvgl.h directly when the compiler can find it, or when the build defines the macro
  // itself, and otherwise the path through the lvgl folder.
  out +=
      "#ifdef __has_include\n"
      "#if __has_include(\"lvgl.h\")\n"
      "#ifndef LV_LVGL_H_INCLUDE_SIMPLE\n"
      "#define LV_LVGL_H_INCLUDE_SIMPLE\n"
      "#endif\n"
      "#endif\n"
      "#endif\n\n"
      "#ifdef LV_LVGL_H_INCLUDE_SIMPLE\n"
      "#include \"lvgl.h\"\n"
      "#else\n"
      "#include \"lvgl/lvgl.h\"\n"
      "#endif\n\n";
  // The #error stops the build when LVGL's configuration lacks what the font needs, instead of
  // letting the text fail to draw at run time.
  if (compress) {
    out += "#if !LV_USE_FONT_COMPRESSED\n#error \"" + std::string(kLvglNeedsCompressed) +
           "\"\n#endif\n\n";
  }
  if (large) {
    out +=
        "#if !LV_FONT_FMT_TXT_LARGE\n#error \"" + std::string(kLvglNeedsLarge) + "\"\n#endif\n\n";
  }

  out += "static LV_ATTRIBUTE_LARGE_CONST const uint8_t " + name + "_bitmap[] = {\n";
  for (std::size_t i = 0; i < set.glyphs.size(); ++i) {
    // The next glyph's start is this one's end; the last glyph ends with the bitmap.
    const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : bitmap.size();
    if (end > starts[i]) {
      out += "    " + CodePointComment(set.glyphs[i].codePoint) + "\n";
      // A comma always follows, because the closing 0x00 comes after the last glyph.
      AppendBytes(out, bitmap, starts[i], end, true);
    }
  }
  // A C array is never empty, and the decompressor may read one byte past a glyph's bits.
  out += "    0x00\n};\n\n";

  out += "static const lv_font_fmt_txt_glyph_dsc_t " + name + "_glyphs[] = {\n";
  out +=
      "    {.bitmap_index = 0, .adv_w = 0, .box_w = 0, .box_h = 0, .ofs_x = 0, .ofs_y = 0}, "
      "/* id 0: no glyph */\n";
  // The reserved entry above shifts ids by one: glyph i of the set has id i + 1. Advances are in
  // sixteenths of a pixel, so 8 pixels are written as 128.
  for (std::size_t i = 0; i < set.glyphs.size(); ++i) {
    const InkGlyph& g = set.glyphs[i];
    out += "    {.bitmap_index = " + Number(static_cast<long long>(starts[i])) +
           ", .adv_w = " + Number(g.advance * 16) + ", .box_w = " + Number(g.boxWidth) +
           ", .box_h = " + Number(g.boxHeight) + ", .ofs_x = " + Number(g.xOffset) +
           ", .ofs_y = " + Number(g.yOffset) + "}" + (i + 1 < set.glyphs.size() ? ", " : " ") +
           CodePointComment(g.codePoint) + "\n";
  }
  out += "};\n\n";

  // Lists keep the index of their map, so numbers can be skipped: if map 0 is dense and map 1
  // sparse, the only list is _list1. The map table below builds the same name from the same index.
  for (std::size_t m = 0; m < set.maps.size(); ++m) {
    const LvglCharMap& map = set.maps[m];
    if (map.offsets.empty()) {
      continue;
    }
    out +=
        "static const uint16_t " + name + "_list" + Number(static_cast<long long>(m)) + "[] = {\n";
    for (std::size_t i = 0; i < map.offsets.size(); ++i) {
      out += (i % kValuesPerLine == 0 ? "    " : " ") + Number(map.offsets[i]) +
             (i + 1 < map.offsets.size() ? "," : "");
      if (i % kValuesPerLine == kValuesPerLine - 1 || i + 1 == map.offsets.size()) {
        out += '\n';
      }
    }
    out += "};\n\n";
  }
  // Without maps the array is left out, since standard C has no empty initializer for it before
  // C23, and the descriptor points to NULL with a count of 0.
  if (!set.maps.empty()) {
    out += "static const lv_font_fmt_txt_cmap_t " + name + "_cmaps[] = {\n";
    for (std::size_t m = 0; m < set.maps.size(); ++m) {
      const LvglCharMap& map = set.maps[m];
      const bool sparse = !map.offsets.empty();
      out += "    {.range_start = " + Number(map.rangeStart) +
             ", .range_length = " + Number(map.rangeLength) +
             ", .glyph_id_start = " + Number(map.firstId) + ", .unicode_list = " +
             (sparse ? name + "_list" + Number(static_cast<long long>(m)) : std::string("NULL")) +
             ", .glyph_id_ofs_list = NULL, .list_length = " +
             Number(static_cast<long long>(map.offsets.size())) + ", .type = " +
             (sparse ? "LV_FONT_FMT_TXT_CMAP_SPARSE_TINY" : "LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY") +
             "}" + (m + 1 < set.maps.size() ? "," : "") + "\n";
    }
    out += "};\n\n";
  }

  // LVGL 8 keeps its lookup cache outside the descriptor. It is written at run time and so is not
  // const, and it must precede the descriptor that takes its address.
  out += "#if LVGL_VERSION_MAJOR == 8\nstatic lv_font_fmt_txt_glyph_cache_t " + name +
         "_cache;\n#endif\n\n";
  out += "static const lv_font_fmt_txt_dsc_t " + name + "_dsc = {\n";
  out += "    .glyph_bitmap = " + name + "_bitmap,\n";
  out += "    .glyph_dsc = " + name + "_glyphs,\n";
  out += "    .cmaps = " + (set.maps.empty() ? std::string("NULL") : name + "_cmaps") + ",\n";
  out += "    .kern_dsc = NULL,\n    .kern_scale = 0,\n";
  out += "    .cmap_num = " + Number(static_cast<long long>(set.maps.size())) + ",\n";
  out += "    .bpp = " + Number(bpp) + ",\n";
  out += "    .kern_classes = 0,\n";
  // Has to agree with the `compress` passed to AppendLvglBitmap above, or LVGL would decode the
  // bytes the wrong way.
  out += "    .bitmap_format = " + Number(compress ? 1 : 0) + ",\n";
  out += "#if LVGL_VERSION_MAJOR == 8\n    .cache = &" + name + "_cache,\n#endif\n";
  out += "};\n\n";

  // The one object without `static`: other source files reach the font by this symbol.
  out += "const lv_font_t " + name + " = {\n";
  out += "    .get_glyph_dsc = lv_font_get_glyph_dsc_fmt_txt,\n";
  out += "    .get_glyph_bitmap = lv_font_get_bitmap_fmt_txt,\n";
  out += "    .line_height = " + Number(set.lineHeight) + ",\n";
  out += "    .base_line = " + Number(descent) + ",\n";
  out += "    .subpx = LV_FONT_SUBPX_NONE,\n";
  out += "    .underline_position = 0,\n    .underline_thickness = 0,\n";
  // A compressed bitmap has to be unpacked into a buffer first, so it does not get the flag.
  if (!compress) {
    // LVGL 9.3 and later draw a stored bitmap in place.
    out +=
        "#if LVGL_VERSION_MAJOR > 9 || (LVGL_VERSION_MAJOR == 9 && LVGL_VERSION_MINOR >= 3)\n"
        "    .static_bitmap = 1,\n#endif\n";
  }
  out += "    .dsc = &" + name + "_dsc,\n";
  out += "};\n";
  return out;
}

}  // namespace bitquill
