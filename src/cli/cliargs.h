#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "font/choice.h"
#include "font/codetext.h"
#include "font/result.h"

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

// Splits `words` by the options a verb knows; "--opt=value" is "--opt value",
// a value may start with '-', and "--" ends the options. Wrong usage gives
// the one line that says what is wrong: "unknown option --fromat (did you
// mean --format?)", "--range needs a value", "--range is given twice".
Result<Arguments> ParseArguments(const std::vector<std::string>& words,
                                 const std::set<std::string>& valueOptions,
                                 const std::set<std::string>& flagOptions);

// What is wrong with the positional arguments when there should be exactly
// `names` of them: "missing FILE.bqd", "unexpected argument extra.bqd".
std::optional<std::string> PositionalProblem(const Arguments& args,
                                             const std::vector<std::string>& names);

// Sets `value` to the choice that the option names on the command line (its
// name or its second name, in any case); true when the option is not given. A name that is none
// of the choices sets `problem`: --scan: "tlh" is not one of tl-h, tl-v, ...
template <class T, std::size_t N>
bool LookupChoice(const Choices<T, N>& choices, const Arguments& args, const std::string& option,
                  T& value, std::string& problem) {
  const std::optional<std::string> name = args.Value(option);
  if (!name) {
    return true;
  }
  std::string names;
  for (const Choice<T>& choice : choices) {
    if (choice.cliName.empty()) {
      continue;
    }
    if (EqualsIgnoringCase(choice.cliName, *name) ||
        (!choice.cliAlias.empty() && EqualsIgnoringCase(choice.cliAlias, *name))) {
      value = choice.value;
      return true;
    }
    names += (names.empty() ? "" : ", ") + std::string(choice.cliName);
  }
  problem = option + ": \"" + *name + "\" is not one of " + names;
  return false;
}

// Splits "A<sep>B" at the first separator after the first character
// ("2-5", "8x16", and "-1-5" keeps its sign); nothing without a separator.
std::optional<std::pair<std::string, std::string>> SplitPair(const std::string& text, char sep);

// Parses a whole decimal integer with an optional sign; nothing for other text.
std::optional<long long> ParseInteger(const std::string& text);

// Two decimal integers joined by `sep`: "8x16", "-1,2"; nothing for other text.
std::optional<std::pair<long long, long long>> ParseIntegerPair(const std::string& text, char sep);

// The one grammar of a cell size on the command line: WIDTHxHEIGHT in
// decimal. Malformed text gives the usage line naming the option (or, for a
// positional size, the value alone): `--size: "8xA" is not WIDTHxHEIGHT`.
// Its range is each verb's own check, with its dialog's message: the sides
// come back held to -1..1000, out of range as they were and fit for an int.
Result<std::pair<long long, long long>> ParseCellSize(const std::string& option,
                                                      const std::string& text);

// The usage line for a number option whose text is no whole number (a code
// already as CodeText gives it): `--height: "x" is not a number`; nothing for
// a number, whose range is the dialog's check.
std::optional<std::string> NumberProblem(const std::string& option, const std::string& text);
// The same for both ends of a range.
std::optional<std::string> RangeProblem(const std::string& option, const std::string& text,
                                        const std::pair<std::string, std::string>& ends);

// A range of codes: "FIRST-LAST" or one code; each end as CodeText takes it
// (a character: the slot of the document's that holds it). Nothing for an
// empty text.
std::optional<std::pair<std::string, std::string>> SplitRange(
    const std::string& text, const SlotCharacters& characters = Latin1Characters());

}  // namespace bitquill::cli
