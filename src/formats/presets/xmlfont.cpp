#include "formats/presets/xmlfont.h"

#include <algorithm>

#include "formats/common/textbuilder.h"
#include "formats/common/textscan.h"

namespace bitquill {

namespace {

struct IsTagDelimiter {
  bool operator()(char16_t c) const { return c == u'<' || c == u'>'; }
};
struct IsSpaceDelimiter {
  bool operator()(char16_t c) const { return c == u' '; }
};

// The value of a NAME word: the word without NAME, the equals sign and the
// opening quote, and without its last character, read as a decimal integer.
std::int32_t AttributeValue(std::u16string_view word, std::u16string_view name) {
  const std::size_t skip = std::min(word.size(), name.size() + 2);
  std::u16string_view value = word.substr(skip);
  if (!value.empty()) {
    value.remove_suffix(1);
  }
  return LeadingDecimal(value);
}

// Reads the WIDTH and HEIGHT words of a FONTSIZE piece, or FROM and TO of a RANGE piece.
struct AttributePair {
  bool hasFirst = false;
  bool hasSecond = false;
  std::int32_t first = 0;
  std::int32_t second = 0;
};

AttributePair ReadPair(std::u16string_view piece, std::u16string_view firstName,
                       std::u16string_view secondName) {
  AttributePair pair;
  auto words = Pieces(piece, IsSpaceDelimiter{});
  std::u16string_view word;
  words.Next(word);  // the element name
  while (words.Next(word)) {
    if (StartsWith(word, firstName)) {
      pair.hasFirst = true;
      pair.first = AttributeValue(word, firstName);
    } else if (StartsWith(word, secondName)) {
      pair.hasSecond = true;
      pair.second = AttributeValue(word, secondName);
    }
  }
  return pair;
}

}  // namespace

Result<XmlFontImport> ParseXmlFont(const std::u16string& text) {
  XmlFontImport result;
  auto pieces = Pieces(text, IsTagDelimiter{});
  std::u16string_view piece;
  pieces.Next(piece);  // the first piece is never examined

  // Size phase.
  AttributePair size;
  bool foundSize = false;
  bool more = pieces.Next(piece);
  while (more) {
    if (StartsWith(piece, u"FONTNAME")) {
      more = pieces.Next(piece);  // the name itself; it is not stored
      if (!more) {
        break;
      }
    }
    if (StartsWith(piece, u"FONTSIZE")) {
      size = ReadPair(piece, u"WIDTH", u"HEIGHT");
      foundSize = true;
      break;
    }
    more = pieces.Next(piece);
  }
  if (!foundSize || !size.hasFirst || !size.hasSecond || !IsValidCellSize(size.first) ||
      !IsValidCellSize(size.second)) {
    return Error{kInvalidFontSize};
  }
  result.fontWidth = size.first;
  result.fontHeight = size.second;

  // Range phase.
  AttributePair range;
  bool foundRange = false;
  while (pieces.Next(piece)) {
    if (StartsWith(piece, u"RANGE")) {
      range = ReadPair(piece, u"FROM", u"TO");
      foundRange = true;
      break;
    }
  }
  if (!foundRange || !range.hasFirst || !range.hasSecond || !IsValidCharCode(range.first) ||
      range.second < range.first || range.second > kMaxCharCode) {
    return Error{kInvalidCharRange};
  }
  result.firstCode = range.first;
  result.lastCode = range.second;

  result.characters = pieces.Rest();
  return result;
}

namespace {

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// One value of a PIXELS list, read as LeadingDecimal reads it; plain short
// digit runs, nearly every value, are read on the spot.
Color ListValue(std::u16string_view value) {
  constexpr std::size_t kSafeDigits = 9;  // cannot overflow 32 bits
  std::size_t n = 0;
  std::uint32_t number = 0;
  while (n < value.size() && n < kSafeDigits && IsDigit(value[n])) {
    number = number * 10 + static_cast<std::uint32_t>(value[n] - u'0');
    ++n;
  }
  if (n > 0 && (n == value.size() || !IsDigit(value[n]))) {
    return number;
  }
  return static_cast<Color>(LeadingDecimal(value));
}

// Sets the pixels of one glyph from a PIXELS list, column by column; values
// are cut at commas (a run of commas is one cut), those beyond the cell ignored.
void ReadPixelList(std::u16string_view list, int width, int height, GlyphImage& glyph) {
  std::size_t i = 0;
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      while (i < list.size() && list[i] == u',') {
        ++i;
      }
      if (i == list.size()) {
        return;
      }
      std::size_t end = i;
      while (end < list.size() && list[end] != u',') {
        ++end;
      }
      glyph.SetPixel(x, y, ListValue(list.substr(i, end - i)));
      i = end;
    }
  }
}

// The words of a CHAR element, applied in their order to the current code.
class CharReader {
 public:
  CharReader(const XmlFontImport& import, FontModel& font) : import_(import), font_(font) {}

  void Word(std::u16string_view word) {
    if (StartsWith(word, u"CODE")) {
      code_ = AttributeValue(word, u"CODE");
    }
    // A code outside the font names no glyph: its element is skipped.
    if (!IsValidCharCode(code_)) {
      return;
    }
    if (StartsWith(word, u"WIDTH")) {
      const std::int32_t width = AttributeValue(word, u"WIDTH");
      if (width != font_.cellWidth) {
        font_.charWidth[code_] = std::clamp(width, 0, font_.cellWidth);
        font_.variablePitch = true;
      }
    }
    if (StartsWith(word, u"PIXELS")) {
      std::u16string_view list = word.substr(std::min<std::size_t>(word.size(), 8));
      if (!list.empty()) {
        list.remove_suffix(1);
      }
      font_.ClearGlyph(code_);
      ReadPixelList(list, import_.fontWidth, import_.fontHeight, font_.glyphs[code_]);
    }
  }

 private:
  const XmlFontImport& import_;
  FontModel& font_;
  int code_ = 0;  // carries over from one CHAR element to the next
};

}  // namespace

void ApplyXmlFont(const XmlFontImport& import, FontModel& font) {
  if (import.fontWidth > font.cellWidth || import.fontHeight > font.cellHeight) {
    font.ResizeCells(import.fontWidth, import.fontHeight);
  }
  font.WidenRange(import.firstCode, import.lastCode);
  font.variablePitch = false;

  // One walk over the pieces and, inside CHAR pieces, their words: a 128 x 128
  // font is 34 MB of text, so each character is looked at once.
  const std::u16string_view text = import.characters;
  const auto isTag = [](char16_t c) { return c == u'<' || c == u'>'; };
  const auto isWordEnd = [&isTag](char16_t c) { return c == u' ' || isTag(c); };
  CharReader reader(import, font);
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (isTag(text[pos])) {
      ++pos;
      continue;
    }
    if (!StartsWith(text.substr(pos), u"CHAR ")) {
      while (pos < text.size() && !isTag(text[pos])) {
        ++pos;
      }
      continue;
    }
    while (pos < text.size() && !isWordEnd(text[pos])) {
      ++pos;  // the element name
    }
    while (pos < text.size() && !isTag(text[pos])) {
      if (text[pos] == u' ') {
        ++pos;
        continue;
      }
      const std::size_t wordStart = pos;
      while (pos < text.size() && !isWordEnd(text[pos])) {
        ++pos;
      }
      reader.Word(text.substr(wordStart, pos - wordStart));
    }
  }
}

// The writer.
namespace {

void AppendEscaped(TextBuilder& out, std::u16string_view text) {
  for (const char16_t c : text) {
    switch (c) {
      case u'&':
        out.Ascii("&amp;");
        break;
      case u'<':
        out.Ascii("&lt;");
        break;
      case u'>':
        out.Ascii("&gt;");
        break;
      case u'"':
        out.Ascii("&quot;");
        break;
      default:
        out.Text(std::u16string_view(&c, 1));
    }
  }
}

}  // namespace

std::u16string WriteXmlFont(const FontModel& font) {
  TextBuilder out;

  out.Ascii("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n");
  out.Ascii("<FONT>\n");
  out.Ascii("     <FONTNAME>");
  AppendEscaped(out, font.fontName);
  out.Ascii("</FONTNAME>\n");
  out.Ascii("     <FONTSIZE WIDTH=\"")
      .Decimal(font.cellWidth)
      .Ascii("\" HEIGHT=\"")
      .Decimal(font.cellHeight)
      .Ascii("\" PROPORTIONAL=\"0\" FONTKIND=\"0\"/>\n");
  out.Ascii("     <RANGE FROM=\"")
      .Decimal(font.firstChar)
      .Ascii("\" TO=\"")
      .Decimal(font.lastChar)
      .Ascii("\"/>\n");
  out.Ascii("     <CHARS>\n");
  for (int code = font.firstChar; code <= font.lastChar; ++code) {
    out.Ascii("         <CHAR CODE=\"")
        .Decimal(code)
        .Ascii("\" WIDTH=\"")
        .Decimal(font.charWidth[code])
        .Ascii("\" HEIGHT=\"")
        .Decimal(font.charHeight[code])
        .Ascii("\" PIXELS=\"");
    const GlyphImage& glyph = font.glyphs[code];
    for (int x = 0; x < font.cellWidth; ++x) {
      for (int y = 0; y < font.cellHeight; ++y) {
        if (x > 0 || y > 0) {
          out.Ascii(",");
        }
        // Colours are 24-bit, so the signed form is the plain value.
        out.Decimal(static_cast<std::int32_t>(glyph.GetPixel(x, y)));
      }
    }
    out.Ascii("\"/>\n");
  }
  out.Ascii("     </CHARS>\n");
  out.Ascii("</FONT>\n");
  return out.Take();
}

}  // namespace bitquill
