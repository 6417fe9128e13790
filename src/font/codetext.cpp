#include "font/codetext.h"

#include <charconv>
#include <cstdint>

#include "font/fieldcheck.h"
#include "font/textcodec.h"

namespace bitquill {
namespace {

// The length of a quoted character ('A', or a UTF-8 sequence between
// quotes) at the start of `text`, and its code point; 0 when there is none.
std::size_t QuotedCharacter(std::string_view text, char32_t& character) {
  if (text.size() < 3 || text[0] != '\'') {
    return 0;
  }
  const auto lead = static_cast<unsigned char>(text[1]);
  const std::size_t bytes = lead < 0x80    ? 1
                            : lead >= 0xF0 ? 4
                            : lead >= 0xE0 ? 3
                            : lead >= 0xC0 ? 2
                                           : 0;
  if (bytes == 0 || text.size() < bytes + 2 || text[bytes + 1] != '\'') {
    return 0;
  }
  character = bytes == 1 ? lead : lead & (0x7F >> bytes);
  for (std::size_t i = 2; i <= bytes; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) {
      return 0;
    }
    character = character << 6 | (next & 0x3F);
  }
  return bytes + 2;
}

// "U+00E9": its code point.
std::optional<char32_t> UnicodeNotation(std::string_view text) {
  if (text.size() < 3 || text.size() > 8 || (text[0] != 'U' && text[0] != 'u') || text[1] != '+') {
    return std::nullopt;
  }
  std::uint32_t value = 0;
  const auto [ptr, ec] = std::from_chars(text.data() + 2, text.data() + text.size(), value, 16);
  if (ec != std::errc() || ptr != text.data() + text.size() || value > 0x10FFFF) {
    return std::nullopt;
  }
  return value;
}

// The character a code's text names, if it is one of the character forms.
std::optional<char32_t> CharacterOf(std::string_view text) {
  char32_t character = 0;
  if (QuotedCharacter(text, character) == text.size() && !text.empty()) {
    return character;
  }
  return UnicodeNotation(text);
}

std::size_t QuotedCharacterLength(std::string_view text) {
  char32_t character = 0;
  return QuotedCharacter(text, character);
}

}  // namespace

std::string CodeText(std::string_view text) {
  // The document's characters are ISO-8859-1 for now: slot n holds U+n.
  if (const std::optional<char32_t> character = CharacterOf(text)) {
    return *character <= 0xFF ? std::to_string(*character) : std::string(text);
  }
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    unsigned long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data() + 2, end, value, 16);
    if (ec == std::errc() && ptr == end) {
      return std::to_string(value);
    }
  }
  return std::string(text);
}

std::pair<std::string, std::string> RangeEnds(std::string_view text) {
  // A quoted first character may itself be '-'.
  const std::size_t quoted = QuotedCharacterLength(text);
  const std::size_t at = text.find('-', quoted > 0 ? quoted : 1);
  if (at == std::string_view::npos) {
    return {std::string(text), std::string(text)};
  }
  return {std::string(text.substr(0, at)), std::string(text.substr(at + 1))};
}

std::optional<std::string> CodeProblem(const std::string& option, const std::string& text) {
  const auto [first, last] = RangeEnds(text);
  for (const std::string& end : {first, last}) {
    const std::optional<char32_t> named = CharacterOf(end);
    if (named && *named > 0xFF) {
      return option + ": \"" + end + "\" is not one of the document's 256 characters (ISO-8859-1).";
    }
  }
  return std::nullopt;
}

bool ReadCodeField(std::u16string_view text, int low, int high, int field, int& value,
                   FieldError& error) {
  const std::string code = CodeText(Utf16ToUtf8(text));
  return ReadFieldInRange(Utf8ToUtf16(code), low, high, field, value, error);
}

}  // namespace bitquill
