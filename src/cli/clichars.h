#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/cliargs.h"

namespace bitquill::cli {

// The options that name a set of characters, for capture, export and the
// font-file imports: --chars LIST, --text TEXT, --text-file FILE (their
// characters together, in that order, each once).
inline constexpr const char* kCharacterOptions[] = {"--chars", "--text", "--text-file"};

// The characters the options name: nothing when none is given; a usage
// problem (with --range, a malformed list) or a failure (an unreadable or
// non-UTF-8 file) comes back as the exit code, its line printed.
struct ListedCharacters {
  std::optional<std::vector<char32_t>> characters;
  std::optional<int> exitCode;
};
ListedCharacters ReadListedCharacters(const Arguments& args);

}  // namespace bitquill::cli
