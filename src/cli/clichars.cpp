/*
 * Merges the characters named by the options in kCharacterOptions into one list, read in the order
 * of that array and not of the command line. An option has a reader of its own, but its result
 * goes through the take lambda, which keeps one seen set for them all. The first problem ends the
 * work with an exit code whose line is already printed, so a caller must look at exitCode before
 * characters.
 */
#include "cli/clichars.h"

#include <unordered_set>

#include "cli/clioutput.h"
#include "font/charmap.h"
#include "font/fileio.h"

namespace bitquill::cli {

ListedCharacters ReadListedCharacters(const Arguments& args) {
  ListedCharacters listed;
  std::vector<char32_t> all;
  std::unordered_set<char32_t> seen;
  const auto take = [&](const std::vector<char32_t>& characters) {
    for (const char32_t c : characters) {
      // A character stays where it first came up: the lists B, A and A, C merge to B, A, C.
      if (seen.insert(c).second) {
        all.push_back(c);
      }
    }
  };
  bool any = false;
  for (const char* option : kCharacterOptions) {
    const std::optional<std::string> value = args.Value(option);
    if (!value) {
      continue;
    }
    any = true;
    if (args.Value("--range")) {
      listed.exitCode = UsageError(std::string("--range and ") + option +
                                   " cannot be given together (slots and characters)");
      return listed;
    }
    Result<std::vector<char32_t>> characters = Error{""};
    if (std::string_view(option) == "--chars") {
      characters = ParseCharacterList(*value);
      if (!characters) {
        listed.exitCode = UsageError("--chars: " + characters.message());
        return listed;
      }
    } else if (std::string_view(option) == "--text") {
      characters = CharactersOfText(*value);
      if (!characters) {
        listed.exitCode = UsageError("--text: " + characters.message());
        return listed;
      }
    } else {
      const Result<std::vector<std::uint8_t>> bytes = ReadFileBytes(*value);
      if (!bytes) {
        listed.exitCode = Fail(bytes.message());
        return listed;
      }
      characters = CharactersOfText(
          std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
      if (!characters) {
        listed.exitCode = Fail("\"" + *value + "\": " + characters.message());
        return listed;
      }
    }
    take(characters.value());
  }
  // An option that yields no characters still sets the list, empty; it stays unset only when none
  // of the options is given.
  if (any) {
    listed.characters = std::move(all);
  }
  return listed;
}

}  // namespace bitquill::cli
