/*
 * Turns the written forms of a character code into decimal digits, so that one integer and range
 * check can serve them. A character form becomes the index of its slot, hex is converted, and
 * other text passes through unchanged for that later check. CodeProblem splits a range with
 * RangeEnds and reports a character that has no slot, which CodeText by itself returns as it came.
 */
#include "font/codetext.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "font/charmap.h"
#include "font/fieldcheck.h"
#include "font/textcodec.h"

namespace bitquill {
namespace {

// The character a code's text names, if it is one of the character forms.
std::optional<char32_t> CharacterOf(std::string_view text) {
  return CharacterForm(text);
}

std::size_t QuotedCharacterLength(std::string_view text) {
  char32_t character = 0;
  return QuotedCharacter(text, character);
}

}  // namespace

std::string CodeText(std::string_view text) {
  return CodeText(text, Latin1Characters());
}

std::string CodeText(std::string_view text, const SlotCharacters& characters) {
  if (const std::optional<char32_t> character = CharacterOf(text)) {
    // If several slots hold the character, the lowest one is the code.
    const auto slot = std::find(characters.begin(), characters.end(), *character);
    return slot != characters.end() ? std::to_string(slot - characters.begin()) : std::string(text);
  }
  // from_chars takes no "0x" prefix, so it starts after it and must reach the end: "0x41" gives
  // "65", while "0x4G" or a value too large for 64 bits stays as written.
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
  // Starting at 1 keeps a leading '-' as a sign: "-5" is one code and "65-90" splits at 2.
  const std::size_t at = text.find('-', quoted > 0 ? quoted : 1);
  if (at == std::string_view::npos) {
    return {std::string(text), std::string(text)};
  }
  return {std::string(text.substr(0, at)), std::string(text.substr(at + 1))};
}

std::optional<std::string> CodeProblem(const std::string& option, const std::string& text) {
  return CodeProblem(option, text, Latin1Characters());
}

std::optional<std::string> CodeProblem(const std::string& option, const std::string& text,
                                       const SlotCharacters& characters) {
  const auto [first, last] = RangeEnds(text);
  for (const std::string& end : {first, last}) {
    const std::optional<char32_t> named = CharacterOf(end);
    if (named && std::find(characters.begin(), characters.end(), *named) == characters.end()) {
      return option + ": \"" + end + "\" is not one of the document's " +
             (characters == Latin1Characters() ? "256 characters (ISO-8859-1)." : "characters.");
    }
  }
  return std::nullopt;
}

bool ReadCodeField(std::u16string_view text, int low, int high, int field, int& value,
                   FieldError& error, const SlotCharacters& characters) {
  // Text that is no code comes through unchanged, so ReadFieldInRange sets the error for it.
  const std::string code = CodeText(Utf16ToUtf8(text), characters);
  return ReadFieldInRange(Utf8ToUtf16(code), low, high, field, value, error);
}

}  // namespace bitquill
