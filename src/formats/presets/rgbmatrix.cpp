/*
 * Imports glyphs stored as columns, one value per column with one bit per row. ParseRgbMatrix
 * works out the character width and height from the text itself and checks the totals;
 * ApplyRgbMatrix relies on those checks and draws without repeating them, so it should be given
 * only a successful parse result.
 */
#include "formats/presets/rgbmatrix.h"

#include <string>

#include "formats/common/textscan.h"

namespace bitquill {
namespace {

constexpr std::size_t kValueCapacity = 40960;
constexpr int kByteData = 8;
constexpr int kWordData = 16;
constexpr int kMaxWidth = 16;

bool IsLineBreak(char16_t c) {
  return c == u'\r' || c == u'\n';
}
bool IsWhiteSpace(char16_t c) {
  return c == u' ' || (c >= u'\t' && c <= u'\r');
}
bool IsTokenBreak(char16_t c) {
  return c == u',' || c == u' ' || c == u'\r' || c == u'\n';
}

std::u16string AsciiUpper(std::u16string_view text) {
  std::u16string upper(text);
  for (char16_t& c : upper) {
    if (c >= u'a' && c <= u'z') {
      c = static_cast<char16_t>(c - u'a' + u'A');
    }
  }
  return upper;
}

std::u16string_view Trimmed(std::u16string_view line) {
  while (!line.empty() && IsWhiteSpace(line.front())) {
    line.remove_prefix(1);
  }
  while (!line.empty() && IsWhiteSpace(line.back())) {
    line.remove_suffix(1);
  }
  return line;
}

// A prefix test, so it serves for a whole line as well as for a single token.
bool IsKeyword(std::u16string_view token) {
  return StartsWith(token, u"BYTE") || StartsWith(token, u"WORD");
}

}  // namespace

Result<RgbMatrixImport> ParseRgbMatrix(std::u16string_view text) {
  // The lines that start with a keyword, upper-cased one at a time (a large
  // text is not copied), cut into tokens in order.
  RgbMatrixImport result;
  std::u16string upper;
  auto lines = Pieces(text, IsLineBreak);
  std::u16string_view line;
  while (lines.Next(line)) {
    // The tokens below are views into this string, so it must stay unchanged until the line is
    // finished.
    upper = AsciiUpper(Trimmed(line));
    if (!IsKeyword(upper)) {
      continue;
    }
    auto tokens = Pieces(upper, IsTokenBreak);
    std::u16string_view token;
    while (tokens.Next(token)) {
      if (IsKeyword(token)) {
        // The width is the number of values read before the next keyword: three values after the
        // first BYTE make it 3 when the second BYTE arrives. With only one keyword it stays 0 and
        // the import is refused.
        if (result.width == 0 && !result.values.empty()) {
          result.width = static_cast<int>(result.values.size());
        }
        const int size = StartsWith(token, u"BYTE") ? kByteData : kWordData;
        if (result.dataSize == 0) {
          result.dataSize = size;
        } else if (result.dataSize != size) {
          return Error{kRgbNonUniform};
        }
      } else if (token.front() == u'$') {
        // A kept line begins with a keyword, so the data size is already set here: 2 digits for
        // byte data, 4 for word data.
        const std::size_t digits = static_cast<std::size_t>(result.dataSize / 4);
        // A token too short for its field reads from the "$", which makes 0.
        result.values.push_back(token.size() > digits ? LeadingHex(token.substr(1, digits)) : 0);
        // Reaching the capacity is already an error, so at most 40959 values are accepted.
        if (result.values.size() == kValueCapacity) {
          return Error{kRgbTooMuchData};
        }
      }
    }
  }

  // This must come before the remainder and the division below, which would otherwise divide by
  // zero.
  if (result.width < 1 || result.width > kMaxWidth) {
    return Error{kRgbInvalidWidth};
  }
  const std::size_t width = static_cast<std::size_t>(result.width);
  if (result.values.size() % width != 0) {
    return Error{kRgbIncorrectCount};
  }
  // Each character becomes an index into the font's glyphs, so there may be no more than
  // kCharCount of them.
  if (result.values.size() / width > static_cast<std::size_t>(kCharCount)) {
    return Error{kRgbInvalidChars};
  }
  return result;
}

void ApplyRgbMatrix(const RgbMatrixImport& import, FontModel& font) {
  font.backColor = kWhite;
  font.foreColor = kBlack;
  font.ResizeCells(import.width, import.dataSize);
  const std::size_t chars = import.values.size() / static_cast<std::size_t>(import.width);
  const std::uint32_t* value = import.values.data();
  for (std::size_t c = 0; c < chars; ++c) {
    GlyphImage& glyph = font.glyphs[c];
    // The value pointer is not reset between characters; it moves on one column at a time through
    // the whole list.
    for (int x = 0; x < import.width; ++x, ++value) {
      for (int y = 0; y < import.dataSize; ++y) {
        // Bit 0 is the top row: $05 sets rows 0 and 2.
        glyph.SetPixel(x, y, ((*value >> y) & 1) != 0 ? font.foreColor : font.backColor);
      }
    }
  }
}

}  // namespace bitquill
