#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "font/choice.h"

namespace bitquill::cli {

// Exit codes shared by every verb.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// The words after the verb: positional arguments, options with a value
// ("--size 8x16", "-o out.bqd") and flags ("--header").
struct Arguments {
  std::vector<std::string> positional;
  std::map<std::string, std::string> values;
  std::set<std::string> flags;

  std::optional<std::string> Value(const std::string& name) const;
  bool Flag(const std::string& name) const { return flags.count(name) != 0; }
};

// Splits `words` by the options a verb knows. Nothing: wrong usage (an
// unknown option, a value missing, an option given twice).
std::optional<Arguments> ParseArguments(const std::vector<std::string>& words,
                                        const std::set<std::string>& valueOptions,
                                        const std::set<std::string>& flagOptions);

// Sets `value` to the choice that `name` names on the command line; true
// without a name, false for a name that is none of the choices.
template <class T, std::size_t N>
bool LookupChoice(const Choices<T, N>& choices, const std::optional<std::string>& name, T& value) {
  if (!name) {
    return true;
  }
  const std::optional<T> found = ValueOfCliName(choices, *name);
  if (found) {
    value = *found;
  }
  return found.has_value();
}

// Splits "A<sep>B" at the first separator after the first character
// ("2-5", "8x16", and "-1-5" keeps its sign); nothing without a separator.
std::optional<std::pair<std::string, std::string>> SplitPair(const std::string& text, char sep);

// Parses a whole decimal integer with an optional sign; nothing for other text.
std::optional<long long> ParseInteger(const std::string& text);

}  // namespace bitquill::cli
