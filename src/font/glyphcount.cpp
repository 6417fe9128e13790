/*
 * Words the glyph counts and character codes shown in messages and step names, so that plurals and
 * unprintable codes are handled in one place.
 */
#include "font/glyphcount.h"

namespace bitquill {

std::string GlyphCount(long long count) {
  return std::to_string(count) + (count == 1 ? " glyph" : " glyphs");
}

std::string GlyphsHave(long long count) {
  return GlyphCount(count) + (count == 1 ? " has" : " have");
}

std::string ListedCodes(const std::vector<int>& codes) {
  constexpr std::size_t kListed = 32;
  std::string text;
  // For 40 codes this lists the first 32, and the tail below adds " and 8 more".
  for (std::size_t i = 0; i < codes.size() && i < kListed; ++i) {
    const int code = codes[i];
    text += ' ';
    text +=
        code > 0x20 && code < 0x7F ? std::string(1, static_cast<char>(code)) : std::to_string(code);
  }
  if (codes.size() > kListed) {
    text += " and " + std::to_string(codes.size() - kListed) + " more";
  }
  return text;
}

std::string CodeName(int code) {
  // The quote character is shown as its number, 39, because quoting it would give three quotes in
  // a row.
  return code > 0x20 && code < 0x7F && code != '\''
             ? "'" + std::string(1, static_cast<char>(code)) + "'"
             : std::to_string(code);
}

std::string RangeName(int first, int last) {
  return first == last ? CodeName(first) : CodeName(first) + ".." + CodeName(last);
}

}  // namespace bitquill
