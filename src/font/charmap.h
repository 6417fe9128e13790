#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "font/fontmodel.h"
#include "font/result.h"

namespace bitquill {

// Characters as the command line and the dialogs name them: a code point
// in decimal, 0x hex or U+2603, or a character between quotes in UTF-8
// ('é'; ',' and '\'' are the comma and the quote).

// A quoted character at the start of `text`: its length and code point; 0
// when there is none.
std::size_t QuotedCharacter(std::string_view text, char32_t& character);
// The character of a quoted character or U+ form filling the whole text.
std::optional<char32_t> CharacterForm(std::string_view text);
// A code point in any of the forms, or nothing; surrogates and values
// past U+10FFFF are none.
std::optional<char32_t> ParseCodePoint(std::string_view text);

// A list of characters and ranges, comma-separated:
// "0x20-0x7E,'°','€',U+2103". The characters in list order, each once; or
// the message naming the item that is not one.
Result<std::vector<char32_t>> ParseCharacterList(std::string_view text);
// The characters a UTF-8 text uses, each once in order of first use;
// line breaks and other controls are left out.
Result<std::vector<char32_t>> CharactersOfText(std::string_view utf8);

// The number of characters a UTF-8 text holds (its bytes that start one).
std::size_t Utf8Length(std::string_view utf8);

// How a character is named in messages: itself in UTF-8, or U+XXXX for a
// control or a space.
std::string CharacterName(char32_t character);
// "U+00B0".
std::string CodePointName(char32_t character);

// Where a list's characters go: a character below 256 in its own slot, the
// others in the free slots from 128 up in list order, and what does not fit
// on the pages after the first (slot index page * 256 + code), in list order.
// Free: in 128..255, taken by no listed character below 256 and, in `into`
// (a font the capture draws into), blank.
struct SlotAssignment {
  std::vector<std::pair<int, char32_t>> characters;  // by slot index, ascending
  std::vector<std::pair<char32_t, int>> moved;       // the characters past 255 on the first page
  int onLaterPages = 0;
};
Result<SlotAssignment> AssignSlots(const std::vector<char32_t>& characters,
                                   const FontModel* into = nullptr);
// The page (0: the first) and slot that hold a character, or nothing.
struct CharacterSlot {
  int page = 0;
  int code = 0;
};
std::optional<CharacterSlot> SlotHolding(const FontModel& font, char32_t character);
// The slot of each character the font holds (the first, should two hold one).
std::unordered_map<char32_t, CharacterSlot> SlotsOfCharacters(const FontModel& font);

// A character holds one slot: what is wrong when one of the slots
// first..last holds a character another slot holds ("A (U+0041) is held by
// slot 65."); nothing when none does.
std::optional<std::string> CharacterHeldElsewhere(const SlotCharacters& characters, int first,
                                                  int last);

// The lowest and highest of a page's characters and how many it holds.
struct CharacterSpan {
  char32_t low = kNoCharacter;
  char32_t high = 0;
  int count = 0;
};
CharacterSpan SpanOf(const SlotCharacters& characters);
// "U+0400..U+04FF"; "-" for a page without characters.
std::string SpanText(const CharacterSpan& span);

// The same across pages: what is wrong when one of `characters`, page
// `page`'s characters to be, is held by another page of `font` ("Ж
// (U+0416) is held by page 3."); nothing when none is.
std::optional<std::string> CharacterOnOtherPage(const FontModel& font, int page,
                                                const SlotCharacters& characters);

// The characters as a message lists them: " ☃ ♥", the first 16 then " ...".
std::string CharacterNames(const std::vector<char32_t>& characters);

// "2 listed characters are not in the font: ☃ ♥"; empty for none.
std::string MissingCharactersText(const std::vector<char32_t>& missing);

// "€ → 128, ° → 176; 300 characters on pages 2 to 3".
std::string MovedCharactersText(const SlotAssignment& assignment);

}  // namespace bitquill
