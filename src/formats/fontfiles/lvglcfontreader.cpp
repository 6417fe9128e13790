/*
 * Turns the C source of an LVGL font into a BitmapFont. The source is parsed into a list of
 * definitions, and ParseLvglCFont follows names through it: from the chosen lv_font_t to its dsc,
 * and from there to the bitmap, glyph descriptions, character maps and kerning. The maps are first
 * flattened into pairs of code point and glyph id, and each pair is then checked and decoded into
 * a glyph. The small helpers report an absent field as an empty result, which leaves the caller to
 * refuse the font or take a default.
 */
#include "formats/fontfiles/lvglcfontreader.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formats/common/csyntax.h"
#include "formats/fontfiles/lvgldecode.h"

namespace bitquill {
namespace {

// The pixels a reader decodes at most, all glyphs together, before the
// document's own limits apply.
constexpr long long kMaxDecodedPixels = 64LL << 20;

// A field of a struct's initialiser: by its designator, else by its place.
const CValue* FieldOf(const CValue& value, std::string_view name, std::size_t place) {
  if (const CValue* named = value.Field(name)) {
    return named;
  }
  // An item with a designator is not taken by its place: in `{.box_w = 4, 7}` the 4 sits at place
  // 0 but must not be read as bitmap_index.
  if (place < value.items.size() && value.items[place].field.empty()) {
    return &value.items[place];
  }
  return nullptr;
}

std::optional<long long> NumberField(const CValue& value, std::string_view name,
                                     std::size_t place) {
  const CValue* field = FieldOf(value, name, place);
  // A field given as a name, such as a macro, comes back empty just like an absent one, so a
  // caller's value_or default covers both.
  if (field == nullptr || field->kind != CValue::Kind::kNumber) {
    return std::nullopt;
  }
  return field->number;
}

// The array a field names (NULL or absent: none).
const CDefinition* ArrayField(const std::vector<CDefinition>& definitions, const CValue& value,
                              std::string_view name, std::size_t place) {
  const CValue* field = FieldOf(value, name, place);
  if (field == nullptr || field->kind != CValue::Kind::kName || field->text == "NULL") {
    return nullptr;
  }
  return FindDefinition(definitions, field->text);
}

// Passes a null array on as an empty result, so that the result of ArrayField can be handed
// straight in and tested once.
std::optional<std::vector<long long>> Numbers(const CDefinition* array) {
  return array == nullptr ? std::nullopt : NumbersOf(array->value);
}

// A character map's type, by name or by number.
std::optional<int> MapType(const CValue& map) {
  const CValue* type = FieldOf(map, "type", 6);
  if (type == nullptr) {
    return std::nullopt;
  }
  if (type->kind == CValue::Kind::kNumber && type->number >= 0 && type->number <= 3) {
    return static_cast<int>(type->number);
  }
  // The order matters: a name's index here is its numeric type, and ParseLvglCFont tests those
  // numbers (0 and 1 have an offset list, 1 and 3 a code point list).
  static constexpr std::array<std::string_view, 4> kTypes = {
      "LV_FONT_FMT_TXT_CMAP_FORMAT0_FULL", "LV_FONT_FMT_TXT_CMAP_SPARSE_FULL",
      "LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY", "LV_FONT_FMT_TXT_CMAP_SPARSE_TINY"};
  for (std::size_t i = 0; i < kTypes.size(); ++i) {
    if (type->kind == CValue::Kind::kName && type->text == kTypes[i]) {
      return static_cast<int>(i);
    }
  }
  return std::nullopt;
}

}  // namespace

bool LooksLikeLvglCFont(std::string_view text) {
  // A plain substring search without parsing, so a match inside a comment counts too and
  // ParseLvglCFont may still refuse the text.
  return text.find("lv_font_t") != std::string_view::npos ||
         text.find("glyph_dsc") != std::string_view::npos;
}

Result<BitmapFont> ParseLvglCFont(std::string_view text, std::string_view symbol) {
  const Result<std::vector<CDefinition>> parsed = ParseCDefinitions(text);
  if (!parsed) {
    return Error{parsed.message()};
  }
  const std::vector<CDefinition>& d = parsed.value();
  BitmapFont font;
  // A candidate must have a braced list as its value, since the fields below are looked up in it.
  // The call also gets font.otherFonts to fill, which the error message below relies on.
  const CDefinition* chosen = ChooseDefinition(
      d,
      [](const CDefinition& definition) {
        return definition.HasType("lv_font_t") && definition.value.kind == CValue::Kind::kList;
      },
      symbol, font.otherFonts);
  if (chosen == nullptr) {
    return Error{symbol.empty() || font.otherFonts.empty()
                     ? std::string("The file holds no LVGL font.")
                     : "The file has no LVGL font " + std::string(symbol) + "."};
  }
  const std::string& name = chosen->name;
  const auto missing = [&name](std::string_view what) {
    return Error{"The LVGL font " + name + " cannot be read: " + std::string(what) + "."};
  };
  const CValue& lv = chosen->value;
  if (const CValue* subpx = lv.Field("subpx");
      subpx != nullptr &&
      !(subpx->kind == CValue::Kind::kName && subpx->text == "LV_FONT_SUBPX_NONE") &&
      !(subpx->kind == CValue::Kind::kNumber && subpx->number == 0)) {
    return Error{"The LVGL font " + name +
                 " is a subpixel (LCD) font, which Bitquill does not read."};
  }
  // Place 99 lies far past the fields of these structs, so such a field is in practice found by
  // its designator alone. Places are given for the structs whose initialisers may leave
  // designators out.
  const CDefinition* dscDefinition = ArrayField(d, lv, "dsc", 99);
  if (dscDefinition == nullptr || dscDefinition->value.kind != CValue::Kind::kList) {
    return missing("its dsc is not defined");
  }
  const CValue& dsc = dscDefinition->value;
  const std::optional<long long> bpp = NumberField(dsc, "bpp", 99);
  // An absent bitmap_format means plain and an absent stride means unpadded rows, while bpp has no
  // default and its absence refuses the font.
  const long long format = NumberField(dsc, "bitmap_format", 99).value_or(0);
  const long long stride = NumberField(dsc, "stride", 99).value_or(0);
  if (!bpp || (*bpp != 1 && *bpp != 2 && *bpp != 3 && *bpp != 4 && *bpp != 8) || format < 0 ||
      format > 2 || (*bpp == 3 && format == 0) || stride < 0 || stride > 64) {
    return missing("its bpp, bitmap_format or stride is not one LVGL draws");
  }
  const std::optional<std::vector<long long>> bitmapValues =
      Numbers(ArrayField(d, dsc, "glyph_bitmap", 99));
  const CDefinition* glyphs = ArrayField(d, dsc, "glyph_dsc", 99);
  if (!bitmapValues || glyphs == nullptr || glyphs->value.kind != CValue::Kind::kList) {
    return missing("its glyph_bitmap or glyph_dsc is not a defined list");
  }
  std::vector<std::uint8_t> bitmap;
  bitmap.reserve(bitmapValues->size());
  for (const long long value : *bitmapValues) {
    // Keeps the low byte, so a value written as -1 becomes 255.
    bitmap.push_back(static_cast<std::uint8_t>(value & 0xFF));
  }

  // Code points and glyph ids from the character maps.
  std::vector<std::pair<long long, long long>> characters;
  if (const CDefinition* maps = ArrayField(d, dsc, "cmaps", 99)) {
    // cmap_num may be smaller than the list, in which case the maps after it are ignored; a larger
    // one would index past the list and is refused.
    const long long count =
        NumberField(dsc, "cmap_num", 99).value_or(static_cast<long long>(maps->value.items.size()));
    if (maps->value.kind != CValue::Kind::kList || count < 0 ||
        count > static_cast<long long>(maps->value.items.size())) {
      return missing("its cmaps do not hold cmap_num maps");
    }
    for (long long m = 0; m < count; ++m) {
      const CValue& map = maps->value.items[static_cast<std::size_t>(m)];
      const std::optional<long long> start = NumberField(map, "range_start", 0);
      const std::optional<long long> length = NumberField(map, "range_length", 1);
      const std::optional<long long> firstId = NumberField(map, "glyph_id_start", 2);
      const std::optional<int> type = MapType(map);
      // The upper limit on range_length also bounds the loop below, which for the types that are
      // not sparse runs once per code point of the range.
      if (!start || !length || !firstId || !type || *length < 0 || *length > 0x10FFFF) {
        return missing("character map " + std::to_string(m) + " is not one LVGL reads");
      }
      const std::optional<std::vector<long long>> list =
          Numbers(ArrayField(d, map, "unicode_list", 3));
      const std::optional<std::vector<long long>> offsets =
          Numbers(ArrayField(d, map, "glyph_id_ofs_list", 4));
      const long long listLength = NumberField(map, "list_length", 5).value_or(0);
      const bool sparse = *type == 1 || *type == 3;
      const bool full = *type == 0 || *type == 1;
      // A sparse map has one entry per listed code point, and the others one per code point of the
      // range. The check that follows makes sure the lists the type uses reach that far, since the
      // loop indexes them without further tests.
      const long long entries = sparse ? listLength : *length;
      if ((sparse && (!list || static_cast<long long>(list->size()) < entries)) ||
          (full && (!offsets || static_cast<long long>(offsets->size()) < entries))) {
        return missing("character map " + std::to_string(m) + " has lists shorter than it says");
      }
      for (long long i = 0; i < entries; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        // With a range_start of 0x20, a sparse list entry of 5 gives 0x25; in a map that is not
        // sparse, entry 5 itself gives 0x25.
        const long long cp = *start + (sparse ? (*list)[at] : i);
        if (*type == 0 && (*offsets)[at] == 0 && i != 0) {
          continue;  // format 0 full: an offset of 0 past the first is a missing character
        }
        // With a glyph_id_start of 10, entry 4 of a tiny map is glyph 14; in a full map whose
        // offset there is 7 it is glyph 17.
        const long long id = *firstId + (full ? (*offsets)[at] : i);
        characters.emplace_back(cp, id);
      }
    }
  }

  // The glyphs, each decoded once by its id.
  const LvglBitmapLayout layout{static_cast<int>(*bpp), static_cast<int>(format),
                                static_cast<int>(stride)};
  // Counts box pixels per character, so a glyph that several code points share is counted, and
  // decoded, for each of them.
  long long decoded = 0;
  for (const auto& [cp, id] : characters) {
    if (id == 0) {
      continue;  // glyph 0 is none
    }
    // The ids come from sums of values in the file, so they are checked here before they index
    // glyph_dsc.
    if (id < 0 || id >= static_cast<long long>(glyphs->value.items.size()) || cp < 0 ||
        cp > 0x10FFFF) {
      return missing("code point " + std::to_string(cp) + " maps to glyph " + std::to_string(id) +
                     ", which glyph_dsc does not hold");
    }
    const CValue& g = glyphs->value.items[static_cast<std::size_t>(id)];
    const std::optional<long long> index = NumberField(g, "bitmap_index", 0);
    const std::optional<long long> advance = NumberField(g, "adv_w", 1);
    const std::optional<long long> width = NumberField(g, "box_w", 2);
    const std::optional<long long> height = NumberField(g, "box_h", 3);
    const std::optional<long long> xOffset = NumberField(g, "ofs_x", 4);
    const std::optional<long long> yOffset = NumberField(g, "ofs_y", 5);
    // All six fields are required. The advance may be 16 times the side limit because adv_w is in
    // sixteenths of a pixel.
    if (!index || !advance || !width || !height || !xOffset || !yOffset || *width < 0 ||
        *height < 0 || *width > kMaxGlyphSide || *height > kMaxGlyphSide || *advance < 0 ||
        *advance > 16LL * kMaxGlyphSide || *xOffset < -kMaxGlyphSide || *xOffset > kMaxGlyphSide ||
        *yOffset < -kMaxGlyphSide || *yOffset > kMaxGlyphSide || *index < 0) {
      return missing("glyph " + std::to_string(id) + " of glyph_dsc is not one LVGL draws");
    }
    decoded += *width * *height;
    // Tested before the decoder allocates the glyph's values. The limit is 67,108,864 pixels, so
    // 1024 characters with boxes of 256 by 256 just fit and one more pixel is refused.
    if (decoded > kMaxDecodedPixels) {
      return Error{"The LVGL font " + name + " is too large to read."};
    }
    std::optional<std::vector<std::uint8_t>> values;
    // A glyph with an empty box, such as a space, has no bits to read; it is still added below for
    // its advance, with no values.
    if (*width > 0 && *height > 0) {
      values = DecodeLvglGlyph(bitmap, static_cast<std::size_t>(*index) * 8,
                               static_cast<int>(*width), static_cast<int>(*height), layout);
      if (!values) {
        return missing("the bitmap of glyph " + std::to_string(id) + " passes the end of " +
                       "glyph_bitmap");
      }
    }
    font.glyphs.push_back(
        LvglBitmapGlyph(cp, *advance, static_cast<int>(*width), static_cast<int>(*height),
                        static_cast<int>(*xOffset), static_cast<int>(*yOffset),
                        values.value_or(std::vector<std::uint8_t>{}), static_cast<int>(*bpp)));
  }
  font.bitsPerPixel = LvglDocumentDepth(static_cast<int>(*bpp));
  font.unicode = true;
  // The symbol serves as the family name unless the opening comment below supplies one.
  font.familyName = name;
  font.symbol = name;
  // Bitquill's files open with the font's name, then its notice.
  constexpr std::string_view kOwnOpening = "/* LVGL font \"";
  if (text.starts_with(kOwnOpening)) {
    const std::size_t quote = text.find('"', kOwnOpening.size());
    const std::size_t line = text.find('\n');
    if (quote != std::string_view::npos && line != std::string_view::npos && quote < line) {
      TakeNoticeComment(text.substr(line + 1), font);
      font.familyName = std::string(text.substr(kOwnOpening.size(), quote - kOwnOpening.size()));
    }
  }
  const long long lineHeight = NumberField(lv, "line_height", 99).value_or(0);
  const long long baseLine = NumberField(lv, "base_line", 99).value_or(0);
  // Values out of range do not refuse the font; its box fields just keep their defaults. base_line
  // is measured up from the bottom of the line, so a line height of 20 with a base line of 4 gives
  // an ascent of 16.
  if (lineHeight > 0 && lineHeight <= kMaxGlyphSide && baseLine >= -kMaxGlyphSide &&
      baseLine <= kMaxGlyphSide) {
    font.lineHeight = static_cast<int>(lineHeight);
    font.cellHeight = static_cast<int>(lineHeight);
    font.ascent = static_cast<int>(lineHeight - baseLine);
  }
  // Kerning: pairs, or classes (each non-zero value of the class table a pair of classes).
  if (const CDefinition* kern = ArrayField(d, dsc, "kern_dsc", 99)) {
    // The two kinds of kerning have different structs behind kern_dsc, so this flag must be read
    // before its fields. Missing or unreadable kerning never refuses the font.
    if (NumberField(dsc, "kern_classes", 99).value_or(0) == 1) {
      if (const auto values = Numbers(ArrayField(d, kern->value, "class_pair_values", 0))) {
        for (const long long value : *values) {
          // A table of {0, -5, 3} counts as 2, as a zero means no adjustment for that pair of
          // classes.
          font.kerningPairs += value != 0 ? 1 : 0;
        }
      }
    } else {
      // Clamped before the cast, so a negative pair_cnt becomes 0 and a huge one INT32_MAX.
      font.kerningPairs = static_cast<int>(
          std::clamp<long long>(NumberField(kern->value, "pair_cnt", 2).value_or(0), 0, INT32_MAX));
    }
  }
  return font;
}

}  // namespace bitquill
