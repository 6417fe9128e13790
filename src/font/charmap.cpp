/*
 * Turns typed lists and UTF-8 text into characters, gives characters slots in a font, and finds
 * which slot or page holds one. ParseCharacterList splits its text into items and reads each end
 * of a range through ParseCodePoint, while CharactersOfText decodes plain text; both return
 * distinct characters that AssignSlots can place. The remaining functions look for characters held
 * twice and word the results for messages. Nothing here changes a font or keeps state between
 * calls.
 */
#include "font/charmap.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>

#include "font/textcodec.h"

namespace bitquill {
namespace {

// Surrogates (0xD800 to 0xDFFF) are no characters. The 64-bit parameter lets ParseCodePoint test a
// number before it is narrowed to char32_t.
bool IsCodePoint(std::uint64_t value) {
  return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

// "U+00E9": its code point.
std::optional<char32_t> UnicodeNotation(std::string_view text) {
  // Three to eight bytes leave room for one to six digits after the "U+".
  if (text.size() < 3 || text.size() > 8 || (text[0] != 'U' && text[0] != 'u') || text[1] != '+') {
    return std::nullopt;
  }
  std::uint32_t value = 0;
  const auto [ptr, ec] = std::from_chars(text.data() + 2, text.data() + text.size(), value, 16);
  // The digits must reach the end of the text, so "U+41x" is refused. A surrogate such as "U+D800"
  // passes here and is turned away in ParseCodePoint.
  if (ec != std::errc() || ptr != text.data() + text.size() || value > 0x10FFFF) {
    return std::nullopt;
  }
  return value;
}

// Splits a list at its commas, a quoted comma kept.
std::vector<std::string_view> ListItems(std::string_view text) {
  std::vector<std::string_view> items;
  std::size_t start = 0;
  std::size_t at = 0;
  // The end of the text counts as a last comma: an empty text gives one empty item, and "65,"
  // gives "65" and an empty one, which ParseCharacterList then refuses.
  while (at <= text.size()) {
    char32_t ignored = 0;
    if (at < text.size() && text[at] == '\'') {
      const std::size_t quoted = QuotedCharacter(text.substr(at), ignored);
      // A quoted character is stepped over whole, so "',',65" splits into "','" and "65". An
      // apostrophe that opens no quoted character is passed like any other byte.
      if (quoted > 0) {
        at += quoted;
        continue;
      }
    }
    if (at == text.size() || text[at] == ',') {
      items.push_back(text.substr(start, at - start));
      start = at + 1;
    }
    ++at;
  }
  return items;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') {
    text.remove_prefix(1);
  }
  while (!text.empty() && text.back() == ' ') {
    text.remove_suffix(1);
  }
  return text;
}

// Decodes one UTF-8 sequence at `at`, or nothing for bytes that are not one.
std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& at) {
  // The caller must keep `at` inside the text, as the lead byte is read unchecked.
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t bytes = lead < 0x80             ? 1
                            : (lead & 0xE0) == 0xC0 ? 2
                            : (lead & 0xF0) == 0xE0 ? 3
                            : (lead & 0xF8) == 0xF0 ? 4
                                                    : 0;
  if (bytes == 0 || text.size() - at < bytes) {
    return std::nullopt;
  }
  // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four. For
  // "é" (C3 A9), C3 gives 3, and 3 << 6 | 0x29 is 0xE9.
  char32_t value = bytes == 1 ? lead : lead & (0x7F >> bytes);
  for (std::size_t i = 1; i < bytes; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) {
      return std::nullopt;
    }
    value = value << 6 | (next & 0x3F);
  }
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // A value that fits a shorter sequence is refused: C0 80 decodes to 0, which is below the 0x80
  // that two bytes must reach.
  if (value < smallest[bytes] || !IsCodePoint(value)) {
    return std::nullopt;
  }
  // Moved only on success, so after a failure `at` still points at the offending sequence.
  at += bytes;
  return value;
}

}  // namespace

// Returns the bytes used, both quotes included, or 0 when the text does not start with a quoted
// character; text after it is allowed. The escaped apostrophe is tried first, because its first
// three bytes would otherwise read as a quoted backslash.
std::size_t QuotedCharacter(std::string_view text, char32_t& character) {
  if (text.size() >= 4 && text.substr(0, 4) == "'\\''") {
    character = '\'';
    return 4;
  }
  if (text.size() < 3 || text[0] != '\'') {
    return 0;
  }
  std::size_t at = 1;
  const std::optional<char32_t> inside = NextUtf8(text, at);
  if (!inside || at >= text.size() || text[at] != '\'') {
    return 0;
  }
  character = *inside;
  return at + 1;
}

std::optional<char32_t> CharacterForm(std::string_view text) {
  char32_t character = 0;
  // The quoted form must fill the whole text. Without the test for empty, a result of 0 would
  // equal the size of an empty text and count as a match.
  if (!text.empty() && QuotedCharacter(text, character) == text.size()) {
    return character;
  }
  return UnicodeNotation(text);
}

// A bare number is a code point, not a digit character: "65" and "0x41" both give A, while "7"
// gives U+0007 and "'7'" the digit. A bare letter is refused.
std::optional<char32_t> ParseCodePoint(std::string_view text) {
  if (const std::optional<char32_t> character = CharacterForm(text)) {
    return IsCodePoint(*character) ? character : std::nullopt;
  }
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const std::string_view digits = hex ? text.substr(2) : text;
  std::uint64_t value = 0;
  const auto [ptr, ec] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
  // A number too large for 64 bits fails through ec, and one beyond the code points through
  // IsCodePoint.
  if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size() ||
      !IsCodePoint(value)) {
    return std::nullopt;
  }
  return static_cast<char32_t>(value);
}

// One bad item refuses the whole list. Characters come out in list order, a repeated one staying
// at its first place.
Result<std::vector<char32_t>> ParseCharacterList(std::string_view text) {
  std::vector<char32_t> characters;
  std::unordered_set<char32_t> seen;
  for (const std::string_view raw : ListItems(text)) {
    const std::string_view item = Trimmed(raw);
    // A range's '-' lies after its first end (which may be a quoted '-').
    char32_t ignored = 0;
    const std::size_t quoted = QuotedCharacter(item, ignored);
    // For "'-'-'/'" the quoted part is 3 bytes long, so the search starts at 3 and finds the
    // range's dash there; the item gives U+002D to U+002F.
    const std::size_t dash = item.find('-', quoted > 0 ? quoted : 1);
    const std::optional<char32_t> first = ParseCodePoint(Trimmed(item.substr(0, dash)));
    const std::optional<char32_t> last =
        dash == std::string_view::npos ? first : ParseCodePoint(Trimmed(item.substr(dash + 1)));
    if (!first || !last || *last < *first) {
      return Error{"\"" + std::string(item) + "\" is not a character or a range of characters."};
    }
    // Both ends are valid code points, but a range may cross the surrogates, which are skipped:
    // 0xD7FF-0xE000 gives two characters. As the last end is at most 0x10FFFF, c cannot wrap
    // round.
    for (char32_t c = *first; c <= *last; ++c) {
      if (IsCodePoint(c) && seen.insert(c).second) {
        characters.push_back(c);
      }
    }
  }
  return characters;
}

Result<std::vector<char32_t>> CharactersOfText(std::string_view utf8) {
  std::vector<char32_t> characters;
  std::unordered_set<char32_t> seen;
  std::size_t at = 0;
  while (at < utf8.size()) {
    const std::optional<char32_t> c = NextUtf8(utf8, at);
    if (!c) {
      return Error{"The text is not UTF-8 (byte " + std::to_string(at) + ")."};
    }
    // Control characters, line breaks and tabs among them, are passed over without an error; the
    // space and U+00A0 are kept.
    if (*c >= 0x20 && (*c < 0x7F || *c >= 0xA0) && seen.insert(*c).second) {
      characters.push_back(*c);
    }
  }
  return characters;
}

std::size_t Utf8Length(std::string_view utf8) {
  // Counts the bytes that do not continue a sequence, so "é" (C3 A9) counts once. The text is not
  // checked for being well formed.
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::string CodePointName(char32_t character) {
  char text[16];
  // At least four digits, more when needed: U+0041, U+1F600. Eight digits, the most a 32-bit value
  // takes, still fit the buffer.
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(character));
  return text;
}

std::string CharacterName(char32_t character) {
  if (character <= 0x20 || (character >= 0x7F && character < 0xA0) || !IsCodePoint(character)) {
    return CodePointName(character);
  }
  std::string out;
  AppendUtf8(out, character);
  return out;
}

// Characters below kCharCount keep the slot of their own number, even where `into` has a glyph
// there. The others go to free slots from 128 up, then to later pages. The list should name each
// character once, since a repeated one would get a second entry.
Result<SlotAssignment> AssignSlots(const std::vector<char32_t>& characters, const FontModel* into) {
  SlotAssignment assignment;
  std::array<bool, kCharCount> taken{};
  std::vector<char32_t> others;
  // All characters with a slot of their own are entered before any other is placed. For Ж followed
  // by U+0080 and no `into`, slot 128 is already taken, so Ж goes to 129.
  for (const char32_t c : characters) {
    if (c < kCharCount) {
      taken[c] = true;
      assignment.characters.emplace_back(static_cast<int>(c), c);
    } else {
      others.push_back(c);
    }
  }
  int next = 128;
  const auto isFree = [&](int slot) {
    return !taken[slot] && (into == nullptr || into->IsBlank(into->glyphs[slot]));
  };
  // Shared by both loops: the second goes on with the first character that found no slot on the
  // first page.
  std::size_t placed = 0;
  for (; placed < others.size(); ++placed) {
    while (next < kCharCount && !isFree(next)) {
      ++next;
    }
    if (next == kCharCount) {
      break;
    }
    taken[next] = true;
    assignment.characters.emplace_back(next, others[placed]);
    assignment.moved.emplace_back(others[placed], next);
  }
  // The rest on the pages after the first, in list order.
  for (int index = kCharCount; placed < others.size(); ++placed, ++index) {
    assignment.characters.emplace_back(index, others[placed]);
    ++assignment.onLaterPages;
  }
  // Sorted by slot index, so the last entry has the highest one; MovedCharactersText relies on
  // this to find the last page.
  std::sort(assignment.characters.begin(), assignment.characters.end());
  return assignment;
}

std::unordered_map<char32_t, CharacterSlot> SlotsOfCharacters(const FontModel& font) {
  std::unordered_map<char32_t, CharacterSlot> holder;
  for (int page = 0; page < font.PageCount(); ++page) {
    const SlotCharacters& characters = font.Page(page).characters;
    for (int code = 0; code < kCharCount; ++code) {
      if (characters[code] != kNoCharacter) {
        // emplace keeps an existing entry, so a character held twice maps to its first slot, in
        // page and then code order, as SlotHolding would answer.
        holder.emplace(characters[code], CharacterSlot{page, code});
      }
    }
  }
  return holder;
}

std::optional<CharacterSlot> SlotHolding(const FontModel& font, char32_t character) {
  for (int page = 0; page < font.PageCount(); ++page) {
    const SlotCharacters& characters = font.Page(page).characters;
    const auto slot = std::find(characters.begin(), characters.end(), character);
    if (slot != characters.end()) {
      return CharacterSlot{page, static_cast<int>(slot - characters.begin())};
    }
  }
  return std::nullopt;
}

namespace {

// "Ж (U+0416)"; a character whose name is its code point once.
std::string NamedCharacter(char32_t c) {
  return CharacterName(c) +
         (CharacterName(c) != CodePointName(c) ? " (" + CodePointName(c) + ")" : "");
}

}  // namespace

// Looks for a character of slots first to last that another slot also holds, outside that range or
// earlier within it. If slots 65 and 66 are both in the range and hold A, the answer names slot
// 65. Repeats wholly outside the range are not reported.
std::optional<std::string> CharacterHeldElsewhere(const SlotCharacters& characters, int first,
                                                  int last) {
  std::unordered_map<char32_t, int> holder;
  for (int slot = 0; slot < kCharCount; ++slot) {
    if (slot < first || slot > last) {
      // The outside slots are entered first, so a clash with one of them names that slot, not the
      // one in the range.
      holder.emplace(characters[slot], slot);
    }
  }
  for (int slot = first; slot <= last; ++slot) {
    const char32_t c = characters[slot];
    if (c == kNoCharacter) {
      continue;
    }
    const auto [it, fresh] = holder.emplace(c, slot);
    if (!fresh) {
      return NamedCharacter(c) + " is held by slot " + std::to_string(it->second) + ".";
    }
  }
  return std::nullopt;
}

std::optional<std::string> CharacterOnOtherPage(const FontModel& font, int page,
                                                const SlotCharacters& characters) {
  // Used as a set; the mapped zeros carry no meaning.
  std::unordered_map<char32_t, int> wanted;
  for (const char32_t c : characters) {
    if (c != kNoCharacter) {
      wanted.emplace(c, 0);
    }
  }
  for (int other = 0; other < font.PageCount(); ++other) {
    if (other == page) {
      continue;
    }
    for (const char32_t c : font.Page(other).characters) {
      if (c != kNoCharacter && wanted.count(c) != 0) {
        // Pages are numbered from 0 in the font and from 1 in messages.
        return NamedCharacter(c) + " is held by page " + std::to_string(other + 1) + ".";
      }
    }
  }
  return std::nullopt;
}

CharacterSpan SpanOf(const SlotCharacters& characters) {
  CharacterSpan span;
  for (const char32_t c : characters) {
    if (c != kNoCharacter) {
      span.low = std::min(span.low, c);
      span.high = std::max(span.high, c);
      ++span.count;
    }
  }
  return span;
}

std::string SpanText(const CharacterSpan& span) {
  // low and high describe characters only when count is above zero.
  return span.count == 0 ? "-" : CodePointName(span.low) + ".." + CodePointName(span.high);
}

std::string MissingCharactersText(const std::vector<char32_t>& missing) {
  if (missing.empty()) {
    return {};
  }
  // No space follows the colon, because CharacterNames puts one before each name.
  return std::to_string(missing.size()) +
         (missing.size() == 1 ? " listed character is" : " listed characters are") +
         " not in the font:" + CharacterNames(missing);
}

std::string CharacterNames(const std::vector<char32_t>& characters) {
  constexpr std::size_t kNamed = 16;
  std::string text;
  for (std::size_t i = 0; i < characters.size() && i < kNamed; ++i) {
    text += " " + CharacterName(characters[i]);
  }
  // The dots appear from the 17th character on; exactly 16 are listed without them.
  return text + (characters.size() > kNamed ? " ..." : "");
}

std::string MovedCharactersText(const SlotAssignment& assignment) {
  std::string text;
  for (const auto& [character, slot] : assignment.moved) {
    text +=
        (text.empty() ? "" : ", ") + CharacterName(character) + " \u2192 " + std::to_string(slot);
  }
  if (assignment.onLaterPages > 0) {
    // An index is page * kCharCount + slot, so index kCharCount, the first beyond the first page,
    // gives 1 + 1 = page 2. With onLaterPages above zero the list cannot be empty.
    const int last = assignment.characters.back().first / kCharCount + 1;
    text += (text.empty() ? "" : "; ") + std::to_string(assignment.onLaterPages) +
            (assignment.onLaterPages == 1 ? " character" : " characters") +
            (last == 2 ? " on page 2" : " on pages 2 to " + std::to_string(last));
  }
  return text;
}

}  // namespace bitquill
