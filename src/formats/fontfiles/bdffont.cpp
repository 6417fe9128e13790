#include "formats/fontfiles/bdffont.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "font/metrics.h"
#include "font/textcodec.h"

namespace bitquill {
namespace {

constexpr char kNotBdf[] = "The file is not a BDF font.";

std::string Damaged(int line) {
  return "The BDF font is damaged (line " + std::to_string(line) + ").";
}

// Walks the text line by line, each cut into words.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}

  bool Next() {
    if (pos_ >= text_.size()) {
      return false;
    }
    const std::size_t newline = text_.find('\n', pos_);
    const std::size_t end = newline == std::string_view::npos ? text_.size() : newline;
    line_ = text_.substr(pos_, end - pos_);
    if (!line_.empty() && line_.back() == '\r') {
      line_.remove_suffix(1);
    }
    pos_ = end + 1;
    ++number_;
    return true;
  }
  std::string_view Line() const { return line_; }
  int Number() const { return number_; }
  // The first word of the line, and the rest after it (blanks are spaces and tabs).
  std::string_view Keyword() const { return line_.substr(0, WordEnd()); }
  std::string_view Rest() const {
    std::size_t start = WordEnd();
    while (start < line_.size() && IsBlank(line_[start])) {
      ++start;
    }
    return line_.substr(start);
  }

 private:
  static bool IsBlank(char c) { return c == ' ' || c == '\t'; }
  std::size_t WordEnd() const {
    std::size_t end = 0;
    while (end < line_.size() && !IsBlank(line_[end])) {
      ++end;
    }
    return end;
  }

  std::string_view text_;
  std::string_view line_;
  std::size_t pos_ = 0;
  int number_ = 0;
};

// Reads whitespace-separated integers from the start of `text`.
template <std::size_t N>
bool ReadInts(std::string_view text, std::array<long long, N>& values, std::size_t needed = N) {
  const char* p = text.data();
  const char* end = text.data() + text.size();
  for (std::size_t i = 0; i < N; ++i) {
    while (p < end && (*p == ' ' || *p == '\t')) {
      ++p;
    }
    if (p == end) {
      return i >= needed;
    }
    const auto [next, error] = std::from_chars(p, end, values[i]);
    if (error != std::errc()) {
      return false;
    }
    p = next;
  }
  return true;
}

// A property's value: a quoted string without its quotes ("" inside is one quote).
std::string PropertyString(std::string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    value = value.substr(1, value.size() - 2);
  }
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    out += value[i];
    if (value[i] == '"' && i + 1 < value.size() && value[i + 1] == '"') {
      ++i;
    }
  }
  return out;
}

// The value of each hex digit character, -1 for every other byte.
constexpr std::array<std::int8_t, 256> kHexValue = [] {
  std::array<std::int8_t, 256> table{};
  for (int c = 0; c < 256; ++c) {
    table[c] = static_cast<std::int8_t>(c >= '0' && c <= '9'   ? c - '0'
                                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                               : -1);
  }
  return table;
}();

}  // namespace

Result<BitmapFont> ParseBdf(std::span<const std::uint8_t> bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  LineReader lines(text);
  if (!lines.Next() || lines.Keyword() != "STARTFONT") {
    return Error{kNotBdf};
  }
  BitmapFont font;
  std::string fontName;
  bool haveBox = false;
  bool inProperties = false;
  BitmapGlyph* glyph = nullptr;
  bool haveEnd = false;
  while (lines.Next()) {
    const std::string_view keyword = lines.Keyword();
    const std::string_view rest = lines.Rest();
    if (keyword.empty() || keyword == "COMMENT") {
      continue;
    }
    if (inProperties) {
      if (keyword == "ENDPROPERTIES") {
        inProperties = false;
      } else {
        TakeProperty(font, keyword, PropertyString(rest));
      }
      continue;
    }
    if (keyword == "FONT") {
      fontName = std::string(rest);
    } else if (keyword == "FONTBOUNDINGBOX") {
      std::array<long long, 4> box{};
      if (!ReadInts(rest, box) || box[0] < 0 || box[1] < 0 || box[2] < -kMaxGlyphSide ||
          box[2] > kMaxGlyphSide || box[3] < -kMaxGlyphSide || box[3] > kMaxGlyphSide) {
        return Error{Damaged(lines.Number())};
      }
      font.cellWidth = static_cast<int>(box[0]);
      font.cellHeight = static_cast<int>(box[1]);
      font.cellLeft = static_cast<int>(box[2]);
      font.ascent = static_cast<int>(box[1] + box[3]);
      haveBox = true;
    } else if (keyword == "CHARS" && font.glyphs.empty()) {
      // A hint for the glyph list, bounded by what the text can hold. Taken
      // only before the first glyph: growing the list moves the glyphs. A
      // count that disagrees with the glyphs is a note, not damage.
      std::array<long long, 1> count{};
      if (ReadInts(rest, count) && count[0] >= 0 &&
          count[0] <= static_cast<long long>(kMaxBitmapGlyphs)) {
        font.declaredGlyphs = static_cast<int>(count[0]);
        font.glyphs.reserve(static_cast<std::size_t>(
            std::min<long long>(count[0], static_cast<long long>(text.size() / 64))));
      }
    } else if (keyword == "STARTPROPERTIES") {
      inProperties = true;
    } else if (keyword == "STARTCHAR") {
      if (!haveBox) {
        return Error{Damaged(lines.Number())};
      }
      if (font.glyphs.size() >= kMaxBitmapGlyphs) {
        return Error{"The BDF font has too many characters."};
      }
      glyph = &font.glyphs.emplace_back();
      glyph->code = -1;
      glyph->name = std::string(rest);
    } else if (glyph != nullptr && keyword == "ENCODING") {
      std::array<long long, 2> encoding{};
      if (!ReadInts(rest, encoding, 1)) {
        return Error{Damaged(lines.Number())};
      }
      glyph->code = encoding[0] < 0 ? -1 : encoding[0];
    } else if (glyph != nullptr && keyword == "DWIDTH") {
      std::array<long long, 2> width{};
      if (!ReadInts(rest, width, 1) || width[0] < -kMaxGlyphSide || width[0] > kMaxGlyphSide) {
        return Error{Damaged(lines.Number())};
      }
      glyph->advance = static_cast<int>(width[0]);
    } else if (glyph != nullptr && keyword == "BBX") {
      std::array<long long, 4> box{};
      if (!ReadInts(rest, box) || box[0] < 0 || box[0] > kMaxGlyphSide || box[1] < 0 ||
          box[1] > kMaxGlyphSide || box[2] < -kMaxGlyphSide || box[2] > kMaxGlyphSide ||
          box[3] < -kMaxGlyphSide || box[3] > kMaxGlyphSide) {
        return Error{Damaged(lines.Number())};
      }
      glyph->width = static_cast<int>(box[0]);
      glyph->height = static_cast<int>(box[1]);
      glyph->xOffset = static_cast<int>(box[2]);
      glyph->yOffset = static_cast<int>(box[3]);
    } else if (glyph != nullptr && keyword == "BITMAP") {
      const int stride = (glyph->width + 7) / 8;
      // Each row is a line of the text: the input bounds what is allocated.
      if (static_cast<std::size_t>(glyph->height) > text.size()) {
        return Error{Damaged(lines.Number())};
      }
      glyph->rows.assign(static_cast<std::size_t>(stride) * glyph->height, 0);
      for (int row = 0; row < glyph->height; ++row) {
        if (!lines.Next()) {
          return Error{Damaged(lines.Number())};
        }
        std::string_view hex = lines.Line();
        while (!hex.empty() && (hex.back() == ' ' || hex.back() == '\t')) {
          hex.remove_suffix(1);
        }
        // A short row (an odd digit count, as some fonts have) ends in zero
        // bits, as FreeType reads it; digits past the box are padding.
        if (hex.size() < static_cast<std::size_t>(2 * stride)) {
          ++font.paddedRows;
        }
        std::uint8_t* out = glyph->rows.data() + static_cast<std::size_t>(row) * stride;
        const auto* digits = reinterpret_cast<const unsigned char*>(hex.data());
        int bad = 0;
        for (std::size_t i = 0; i < hex.size(); ++i) {
          const int value = kHexValue[digits[i]];
          bad |= value;
          if (i < static_cast<std::size_t>(2 * stride)) {
            out[i / 2] = static_cast<std::uint8_t>(out[i / 2] | value << (i % 2 == 0 ? 4 : 0));
          }
        }
        if (bad < 0) {
          return Error{Damaged(lines.Number())};
        }
        // Bits beyond the box's width are padding.
        if (glyph->width % 8 != 0) {
          out[stride - 1] &= static_cast<std::uint8_t>(0xFF << (8 - glyph->width % 8));
        }
      }
    } else if (keyword == "ENDCHAR") {
      // A glyph's rows must match its box (a BBX after BITMAP, or no BITMAP, does not).
      if (glyph != nullptr &&
          glyph->rows.size() != static_cast<std::size_t>((glyph->width + 7) / 8) * glyph->height) {
        return Error{Damaged(lines.Number())};
      }
      glyph = nullptr;
    } else if (keyword == "ENDFONT") {
      haveEnd = true;
      break;
    }
  }
  // A file may end without ENDFONT (u8g2's icon fonts do), but not inside a glyph.
  if (!haveBox || glyph != nullptr || (!haveEnd && inProperties)) {
    return Error{Damaged(lines.Number())};
  }
  TakeFontName(font, fontName);
  const Status cell = CheckBitmapCell(font);
  if (!cell) {
    return Error{cell.message()};
  }
  return font;
}

namespace {

// A name as BDF takes it: printable ASCII only.
std::string AsciiName(std::u16string_view name) {
  std::string out;
  for (const char16_t c : name) {
    out += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '_';
  }
  return out;
}

// The family field of an XLFD name: no field separator and none of the
// characters XLFD reserves for patterns, lists and quoting.
std::string XlfdField(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    if (c == '-' || c == '"' || c == '*' || c == '?' || c == ',') {
      c = '_';
    }
  }
  return out;
}

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    out += c;
    if (c == '"') {
      out += '"';
    }
  }
  return out + "\"";
}

void AppendHexRow(std::string& out, const FontModel& font, int code, int y, int width) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (int x0 = 0; x0 < width; x0 += 8) {
    unsigned byte = 0;
    for (int bit = 0; bit < 8 && x0 + bit < width; ++bit) {
      if (font.IsSet(code, x0 + bit, y)) {
        byte |= 0x80u >> bit;
      }
    }
    out += kHex[byte >> 4];
    out += kHex[byte & 15];
  }
  out += '\n';
}

// AVERAGE_WIDTH in tenths of a pixel, over the glyphs with ink or an advance;
// SPACING "C" when they all advance alike and keep their ink within the
// advance, "M" when they only advance alike, else "P".
struct BdfSpacing {
  const char* kind = "C";
  long long averageWidth = 0;
};

// One glyph the file holds: its page (as a font of that page alone), its
// slot there, the encoding it is written with, and its ink box, measured
// once for the properties and the boxes.
struct WrittenGlyph {
  const FontModel* page = nullptr;
  int code = 0;
  long long encoding = 0;
  InkBox ink;
};

BdfSpacing SpacingOf(const FontModel& font, const std::vector<WrittenGlyph>& glyphs) {
  const int origin = OriginColumnOf(font);
  int count = 0;
  long long sum = 0;
  int common = -1;
  bool same = true;
  bool within = true;
  for (const WrittenGlyph& glyph : glyphs) {
    const int advance = AdvanceOf(*glyph.page, glyph.code);
    const InkBox& ink = glyph.ink;
    if (advance == 0 && ink.Empty()) {
      continue;
    }
    ++count;
    sum += advance;
    same = same && (common < 0 || common == advance);
    common = advance;
    within = within && (ink.Empty() || (ink.left >= origin && ink.right < origin + advance));
  }
  BdfSpacing spacing;
  spacing.kind = !same ? "P" : within ? "C" : "M";
  spacing.averageWidth = count > 0 ? (sum * 10 + count / 2) / count : 0;
  return spacing;
}

}  // namespace

namespace {

// A glyph name as BDF takes it: one word of printable ASCII.
bool IsGlyphName(std::string_view name) {
  return !name.empty() && name.size() <= 64 &&
         std::all_of(name.begin(), name.end(), [](char c) { return c > ' ' && c < 127; });
}

// The kept property's value, or `fallback`.
std::string PropertyOr(const FontModel& font, std::string_view name, std::string_view fallback) {
  const std::string* value = FindProperty(font.properties, name);
  return value != nullptr ? *value : std::string(fallback);
}

// The kept property as a whole number from 1 to 100000, or `fallback`.
long PositiveOr(const FontModel& font, std::string_view name, long fallback) {
  const std::string* value = FindProperty(font.properties, name);
  long number = 0;
  if (value == nullptr ||
      std::from_chars(value->data(), value->data() + value->size(), number).ptr !=
          value->data() + value->size() ||
      number < 1 || number > 100000) {
    return fallback;
  }
  return number;
}

// A property's text as one line of a BDF: line breaks and other controls
// become spaces.
std::string OneLine(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (static_cast<unsigned char>(c) < ' ') {
      c = ' ';
    }
  }
  return out;
}

}  // namespace

Result<std::string> WriteBdf(const FontModel& font, int first, int last,
                             const std::optional<FontCodePage>& codePage) {
  const Result<FileEncoding> chosen = ChooseFileEncoding(font, first, last, codePage);
  if (!chosen) {
    return Error{chosen.message()};
  }
  const int height = font.cellHeight;
  const int ascent = BaselineOf(font);
  const int descent = height - ascent;
  const int origin = OriginColumnOf(font);
  // Only slots that stand for a character are written: the first page's of
  // first..last, then every later page's of its range.
  std::vector<FontModel> pages;
  for (int page = 1; page < font.PageCount(); ++page) {
    pages.push_back(PageAsFont(font, page));
  }
  std::vector<WrittenGlyph> written;
  const auto take = [&written](const FontModel& page, int from, int to,
                               const std::array<long long, kCharCount>& encoding) {
    for (int code = from; code <= to; ++code) {
      if (encoding[code] >= 0) {
        written.push_back({&page, code, encoding[code], InkBoxOf(page, code)});
      }
    }
  };
  take(font, first, last, chosen->encoding);
  for (const FontModel& page : pages) {
    const Result<std::array<long long, kCharCount>> encoding =
        SlotEncodings(page, page.firstChar, page.lastChar, std::nullopt);
    take(page, page.firstChar, page.lastChar, encoding.value());
  }
  const BdfSpacing spacing = SpacingOf(font, written);
  const int count = static_cast<int>(written.size());
  long long defaultEncoding = 0;
  for (const WrittenGlyph& glyph : written) {
    if (&glyph == &written.front() || (glyph.page == &font && glyph.code == ' ')) {
      defaultEncoding = glyph.encoding;
    }
  }
  // The font file's own default character, when it is still written.
  if (const std::string* kept = FindProperty(font.properties, "DEFAULT_CHAR")) {
    for (const WrittenGlyph& glyph : written) {
      if (std::to_string(glyph.encoding) == *kept) {
        defaultEncoding = glyph.encoding;
      }
    }
  }
  const long long averageWidth = spacing.averageWidth;
  const std::string registry = XlfdField(AsciiName(Utf8ToUtf16(chosen->charset.registry)));
  const std::string charsetEncoding = XlfdField(AsciiName(Utf8ToUtf16(chosen->charset.encoding)));
  const std::string family = AsciiName(font.fontName);
  const std::string h = std::to_string(height);
  const std::string box = " " + h + " " + std::to_string(-origin) + " " + std::to_string(-descent);
  // The file's sizes stay while the glyphs still stand on its ascent and descent.
  const bool sizesKept = PropertyOr(font, "FONT_ASCENT", "") == std::to_string(ascent) &&
                         PropertyOr(font, "FONT_DESCENT", "") == std::to_string(descent);
  const long pixelSize = sizesKept ? PositiveOr(font, "PIXEL_SIZE", height) : height;
  const long pointSize = sizesKept ? PositiveOr(font, "POINT_SIZE", height * 10L) : height * 10L;
  const long resolutionX = sizesKept ? PositiveOr(font, "RESOLUTION_X", 72) : 72;
  const long resolutionY = sizesKept ? PositiveOr(font, "RESOLUTION_Y", 72) : 72;
  const auto field = [&font](std::string_view name, std::string_view fallback) {
    return XlfdField(AsciiName(Utf8ToUtf16(PropertyOr(font, name, fallback))));
  };

  // The FONT line stays within the 255 characters readers take: the family
  // field is cut to fit, FAMILY_NAME keeps the whole name.
  const std::string xlfdTail =
      "-" + field("WEIGHT_NAME", "Medium") + "-" + field("SLANT", "R") + "-" +
      field("SETWIDTH_NAME", "Normal") + "-" + field("ADD_STYLE_NAME", "") + "-" +
      std::to_string(pixelSize) + "-" + std::to_string(pointSize) + "-" +
      std::to_string(resolutionX) + "-" + std::to_string(resolutionY) + "-" + spacing.kind + "-" +
      std::to_string(averageWidth) + "-" + registry + "-" + charsetEncoding;
  constexpr std::size_t kMaxLine = 255;
  const std::string xlfdHead = "FONT -" + field("FOUNDRY", "Bitquill") + "-";
  const std::string xlfdFamily =
      XlfdField(family).substr(0, kMaxLine - std::min(kMaxLine, xlfdHead.size() + xlfdTail.size()));

  // The properties: those every font gets, then the descriptive ones the
  // font file had.
  std::vector<std::string> properties;
  properties.push_back("FONT_ASCENT " + std::to_string(ascent));
  properties.push_back("FONT_DESCENT " + std::to_string(descent));
  properties.push_back("FAMILY_NAME " + Quoted(family));
  properties.push_back("PIXEL_SIZE " + std::to_string(pixelSize));
  // In tenths of a pixel; console converters take the cell width from it.
  properties.push_back("AVERAGE_WIDTH " + std::to_string(averageWidth));
  properties.push_back(std::string("SPACING \"") + spacing.kind + "\"");
  properties.push_back("CHARSET_REGISTRY " + Quoted(registry));
  properties.push_back("CHARSET_ENCODING " + Quoted(charsetEncoding));
  properties.push_back("DEFAULT_CHAR " + std::to_string(defaultEncoding));
  for (const char* name : {"FOUNDRY", "WEIGHT_NAME", "SLANT", "SETWIDTH_NAME", "ADD_STYLE_NAME",
                           "COPYRIGHT", "NOTICE", "FONT_VERSION"}) {
    if (const std::string* value = FindProperty(font.properties, name)) {
      properties.push_back(std::string(name) + " " + Quoted(OneLine(*value)));
    }
  }
  const bool pointsKept = sizesKept && FindProperty(font.properties, "POINT_SIZE") != nullptr;
  if (pointsKept) {
    properties.push_back("POINT_SIZE " + std::to_string(pointSize));
    properties.push_back("RESOLUTION_X " + std::to_string(resolutionX));
    properties.push_back("RESOLUTION_Y " + std::to_string(resolutionY));
  }

  std::string out;
  out += "STARTFONT 2.1\n";
  out += xlfdHead + xlfdFamily + xlfdTail + "\n";
  out += pointsKept ? "SIZE " + std::to_string((pointSize + 5) / 10) + " " +
                          std::to_string(resolutionX) + " " + std::to_string(resolutionY) + "\n"
                    : "SIZE " + h + " 72 72\n";
  out += "FONTBOUNDINGBOX " + std::to_string(font.cellWidth) + box + "\n";
  out += "STARTPROPERTIES " + std::to_string(properties.size()) + "\n";
  for (const std::string& property : properties) {
    out += property + "\n";
  }
  out += "ENDPROPERTIES\n";
  out += "CHARS " + std::to_string(count) + "\n";
  for (const WrittenGlyph& glyph : written) {
    const FontModel& page = *glyph.page;
    const int code = glyph.code;
    const int width = AdvanceOf(page, code);
    char name[32];
    if (IsGlyphName(page.glyphNames[code])) {
      // the font file's own name
    } else if (!chosen->unicode) {
      std::snprintf(name, sizeof name, "char%d", code);
    } else {
      std::snprintf(name, sizeof name, "uni%04llX", glyph.encoding);
    }
    out += "STARTCHAR ";
    out += IsGlyphName(page.glyphNames[code]) ? page.glyphNames[code] : std::string(name);
    out += "\nENCODING " + std::to_string(glyph.encoding) + "\n";
    out += "SWIDTH " + std::to_string((width * 1000 + height / 2) / height) + " 0\n";
    out += "DWIDTH " + std::to_string(width) + " 0\n";
    // The box spans from the cell's left edge over the advance and every ink
    // pixel, also right of the advance, and never past the cell.
    const int boxWidth =
        std::min(font.cellWidth, std::max(width == 0 ? 0 : origin + width, glyph.ink.right + 1));
    if (boxWidth == 0) {
      out += "BBX 0 0 0 0\nBITMAP\nENDCHAR\n";
      continue;
    }
    out += "BBX " + std::to_string(boxWidth) + box + "\n";
    out += "BITMAP\n";
    for (int y = 0; y < height; ++y) {
      AppendHexRow(out, page, code, y, boxWidth);
    }
    out += "ENDCHAR\n";
  }
  out += "ENDFONT\n";
  return out;
}

}  // namespace bitquill
