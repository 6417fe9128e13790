/*
 * Parses a tagged font text into checked numbers and a list of changes, which a second step
 * applies to a font. One cursor moves forward through size, range and characters, so the elements
 * must come in that order. Parsing never touches a font, so a refused text leaves it as it was.
 * The pixel values of all characters share one vector, and each pixel change names its part of it
 * by start and count.
 */
#include "import/xmlfont.h"

#include <algorithm>

#include "import/textscan.h"

namespace bitquill {
namespace {

bool IsTagDelimiter(char16_t c) {
  return c == u'<' || c == u'>';
}
bool IsSpaceDelimiter(char16_t c) {
  return c == u' ';
}
bool IsComma(char16_t c) {
  return c == u',';
}

// The value of a NAME word: the word without NAME, the equals sign and the
// opening quote, and without its last character, read as a decimal integer.
std::int32_t AttributeValue(std::u16string_view word, std::u16string_view name) {
  // For WIDTH="8" this skips 7 characters and leaves 8", whose quote is then removed. The min
  // keeps substr in range for a bare WIDTH, which reads as 0.
  const std::size_t skip = std::min(word.size(), name.size() + 2);
  std::u16string_view value = word.substr(skip);
  if (!value.empty()) {
    value.remove_suffix(1);
  }
  return LeadingDecimal(value);
}

// Reads the WIDTH and HEIGHT words of a FONTSIZE piece, or FROM and TO of a RANGE piece.
struct AttributePair {
  // The flags tell a missing attribute from one whose value reads as 0.
  bool hasFirst = false;
  bool hasSecond = false;
  std::int32_t first = 0;
  std::int32_t second = 0;
};

AttributePair ReadPair(std::u16string_view piece, std::u16string_view firstName,
                       std::u16string_view secondName) {
  AttributePair pair;
  auto words = Pieces(piece, IsSpaceDelimiter);
  std::u16string_view word;
  words.Next(word);  // the element name
  while (words.Next(word)) {
    // Names match as prefixes, and when one occurs twice the later word wins.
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

Result<XmlFontImport> ParseXmlFont(std::u16string_view text) {
  XmlFontImport result;
  // Cutting at both brackets makes a tag's inside and the text between tags pieces alike. A
  // closing tag's piece starts with a slash, so the name tests below pass over it.
  auto pieces = Pieces(text, IsTagDelimiter);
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
  // Continues where the size search stopped; a RANGE standing before FONTSIZE is not seen.
  while (pieces.Next(piece)) {
    if (StartsWith(piece, u"RANGE")) {
      range = ReadPair(piece, u"FROM", u"TO");
      foundRange = true;
      break;
    }
  }
  // A range of one character, with both ends equal, is accepted. The second code needs no lower
  // check of its own, as it may not be below the valid first one.
  if (!foundRange || !range.hasFirst || !range.hasSecond || !IsValidCharCode(range.first) ||
      range.second < range.first || range.second > kMaxCharCode) {
    return Error{kInvalidCharRange};
  }
  result.firstCode = range.first;
  result.lastCode = range.second;

  // Character phase.
  const std::size_t cellPixels =
      static_cast<std::size_t>(result.fontWidth) * static_cast<std::size_t>(result.fontHeight);
  // Lives outside the loop, so a CHAR element without CODE keeps the code of the one before it, or
  // 0 at the start.
  int code = 0;
  while (pieces.Next(piece)) {
    // The space in the prefix keeps the enclosing CHARS element from matching.
    if (!StartsWith(piece, u"CHAR ")) {
      continue;
    }
    auto words = Pieces(piece, IsSpaceDelimiter);
    std::u16string_view word;
    words.Next(word);  // the element name
    while (words.Next(word)) {
      // Words take effect in their order: WIDTH and PIXELS use the code known when they are
      // reached, so CODE has to precede them.
      if (StartsWith(word, u"CODE")) {
        code = AttributeValue(word, u"CODE");
      }
      // A code outside the font names no glyph: its element is skipped.
      const bool validCode = IsValidCharCode(code);
      if (StartsWith(word, u"WIDTH") && validCode) {
        result.changes.push_back(
            {XmlFontImport::Change::Kind::kWidth, code, AttributeValue(word, u"WIDTH")});
      }
      if (StartsWith(word, u"PIXELS") && validCode) {
        // 8 is the length of PIXELS, the equals sign and the opening quote.
        std::u16string_view list = word.substr(std::min<std::size_t>(word.size(), 8));
        if (!list.empty()) {
          list.remove_suffix(1);
        }
        // Kept as an index because the vector may move its storage as later characters add values.
        const std::size_t firstValue = result.pixelValues.size();
        auto values = Pieces(list, IsComma);
        std::u16string_view value;
        std::size_t count = 0;
        // The count is tested first, so values beyond the cell are neither read nor stored: an 8 x
        // 16 cell takes at most 128.
        while (count < cellPixels && values.Next(value)) {
          result.pixelValues.push_back(static_cast<Color>(LeadingDecimal(value)));
          ++count;
        }
        result.changes.push_back(
            {XmlFontImport::Change::Kind::kPixels, code, 0, firstValue, count});
      }
    }
  }
  return result;
}

void ApplyXmlFont(const XmlFontImport& import, FontModel& font) {
  // Has to precede the changes, whose widths are compared with and clamped to the resulting cell
  // width.
  if (import.fontWidth > font.cellWidth || import.fontHeight > font.cellHeight) {
    font.ResizeCells(import.fontWidth, import.fontHeight);
  }
  font.firstChar = std::min(font.firstChar, import.firstCode);
  font.lastChar = std::max(font.lastChar, import.lastCode);
  font.variablePitch = false;

  for (const XmlFontImport::Change& change : import.changes) {
    if (change.kind == XmlFontImport::Change::Kind::kWidth) {
      std::int32_t width = change.width;
      // Compares the width as written: in a cell 8 wide, 8 changes nothing, while 12 is stored as
      // 8 and still sets the pitch flag.
      if (width != font.cellWidth) {
        width = std::clamp(width, 0, font.cellWidth);
        font.charWidth[change.code] = width;
        font.variablePitch = true;
      }
      continue;
    }
    // Clearing first means that pixels the list does not reach keep nothing of the old glyph.
    font.ClearGlyph(change.code);
    GlyphImage& glyph = font.glyphs[change.code];
    const Color* value = import.pixelValues.data() + change.firstValue;
    std::size_t left = change.valueCount;
    // Values run down each column: in a cell 16 high, the value at index 16 goes to x = 1, y = 0.
    // Both loops end once the values run out.
    for (int x = 0; x < import.fontWidth && left > 0; ++x) {
      for (int y = 0; y < import.fontHeight && left > 0; ++y, --left) {
        glyph.SetPixel(x, y, *value++);
      }
    }
  }
}

}  // namespace bitquill
