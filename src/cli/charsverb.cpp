/*
 * Shows which character each slot of a font document stands for, changes that mapping, and sums it
 * up page by page. Without --set or --codepage, CharsVerb only prints; with one of them it builds
 * a complete new mapping beside the old one, checks it, and only then puts it into the font and
 * writes the document. The options are parsed before the document is loaded, but the slot range
 * after it, since its ends may be characters the document holds.
 */
#include <algorithm>
#include <cstdio>
#include <string>

#include "cli/cliargs.h"
#include "cli/clidocument.h"
#include "cli/clioutput.h"
#include "cli/verbs.h"
#include "font/charmap.h"
#include "font/codepage.h"

namespace bitquill::cli {
namespace {

// One line per slot with a character: "176 U+00B0 °".
std::string CharacterLines(const FontModel& font, int first, int last) {
  // Both ends are included and index the table directly, so they must already lie within it.
  std::string lines;
  for (int slot = first; slot <= last; ++slot) {
    const char32_t c = font.characters[slot];
    if (c == kNoCharacter) {
      continue;
    }
    const std::string name = CharacterName(c);
    const std::string point = CodePointName(c);
    // The character is added only when its name differs from its code point text, so a line does
    // not show "U+...." twice.
    lines += std::to_string(slot) + ' ' + point + (name != point ? ' ' + name : "") + '\n';
  }
  return lines;
}

}  // namespace

// Both a listing and an editing verb: --set or --codepage makes it change the font, and the rest
// of the function hangs on that choice.
int CharsVerb(const std::vector<std::string>& words) {
  const auto args = ParseArguments(words, {"--set", "--codepage", "--range", "-o"}, {});
  if (!args) {
    return UsageError(args.message());
  }
  if (const auto problem = PositionalProblem(*args, {"FILE.bqd"})) {
    return UsageError(*problem);
  }
  const auto set = args->Value("--set");
  const auto codePage = args->Value("--codepage");
  if (set && codePage) {
    return UsageError("--set and --codepage cannot be given together");
  }
  std::optional<std::vector<char32_t>> characters;
  // An unreadable list is a usage error, while a list of the wrong length is a failure found
  // later, once the range is known.
  if (set) {
    Result<std::vector<char32_t>> listed = ParseCharacterList(*set);
    if (!listed) {
      return UsageError("--set: " + listed.message());
    }
    characters = std::move(listed.value());
  }
  std::optional<FontCodePage> page;
  if (codePage) {
    page = ParseFontCodePage(*codePage);
    if (!page) {
      return UsageError("--codepage: \"" + *codePage +
                        "\" is not latin1, default, parallax or a code page number");
    }
  }
  Result<FontModel> font = LoadDocument(args->positional[0]);
  if (!font) {
    return Fail(font.message());
  }
  // An edit starts from the font's own first and last codes, a listing from the whole table of
  // kCharCount slots; --range is read on top of these.
  const bool changing = set || codePage;
  int first = changing ? font->firstChar : 0;
  int last = changing ? font->lastChar : kCharCount - 1;
  if (const std::optional<int> refused = ReadSlotRange(*args, font->characters, first, last)) {
    return *refused;
  }
  if (!changing) {
    // A listing writes no document, so an output name is refused instead of being silently
    // ignored.
    if (args->Value("-o")) {
      return UsageError("-o needs --set or --codepage");
    }
    PrintOut(CharacterLines(font.value(), first, last));
    // Output is buffered, so a full disk or a closed pipe may show up only at the flush; testing
    // it lets the exit code tell a script that the list is incomplete.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? kExitOk : kExitFailure;
  }

  // The range's slots take the list's characters in order, or the page's.
  SlotCharacters wanted = font->characters;
  if (page) {
    const Result<SlotCharacters> ofPage = SlotCharactersOf(*page);
    if (!ofPage) {
      return Fail(ofPage.message());
    }
    for (int slot = first; slot <= last; ++slot) {
      wanted[slot] = ofPage.value()[slot];
    }
  } else {
    // The range includes both ends: 65 to 90 is 26 slots, and the list must name exactly 26
    // characters. The loop below relies on this equality for its indexing.
    const std::size_t slots = static_cast<std::size_t>(last - first + 1);
    if (characters->size() != slots) {
      return Fail("The list names " + std::to_string(characters->size()) +
                  (characters->size() == 1 ? " character" : " characters") + " for " +
                  std::to_string(slots) + (slots == 1 ? " slot (" : " slots (") +
                  std::to_string(first) + " to " + std::to_string(last) + ").");
    }
    for (int slot = first; slot <= last; ++slot) {
      // The list counts from 0 and the slots from `first`: with a range from 65, slot 67 takes the
      // third character, at index 2.
      wanted[slot] = (*characters)[static_cast<std::size_t>(slot - first)];
    }
  }
  // Checked on the finished mapping, before it replaces the font's own, because a character new to
  // the range may already belong to a slot outside it.
  if (const std::optional<std::string> held = CharacterHeldElsewhere(wanted, first, last)) {
    return Fail(*held);
  }
  font->characters = wanted;
  return WriteDocumentTo(args->Value("-o"), font.value());
}

// Reads the document without changing it. As with the listing of characters, success also depends
// on the output being flushed without an error.
int PagesVerb(const std::vector<std::string>& words) {
  const auto args = ParseArguments(words, {}, {});
  if (!args) {
    return UsageError(args.message());
  }
  if (const auto problem = PositionalProblem(*args, {"FILE.bqd"})) {
    return UsageError(*problem);
  }
  const Result<FontModel> font = LoadDocument(args->positional[0]);
  if (!font) {
    return Fail(font.message());
  }
  // One line a page: its number, its lowest and highest character, how many.
  std::string lines;
  for (int page = 0; page < font->PageCount(); ++page) {
    const CharacterSpan span = SpanOf(font->Page(page).characters);
    // Pages count from 0 in the model and from 1 in the output.
    lines +=
        std::to_string(page + 1) + ' ' + SpanText(span) + ' ' + std::to_string(span.count) + '\n';
  }
  PrintOut(lines);
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? kExitOk : kExitFailure;
}

}  // namespace bitquill::cli
