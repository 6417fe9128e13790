/*
 * Splits a verb's words into positional arguments, valued options and flags, and reads the small
 * texts those values hold: integers, pairs, cell sizes and ranges. A verb passes its own option
 * sets to ParseArguments and then asks the resulting Arguments for values. The parsers build on
 * each other, from ParseInteger and SplitPair up to ParseCellSize, and report malformed text as an
 * empty optional or an error, without printing. Whether a number is in range is left to the
 * caller.
 */
#include "cli/cliargs.h"

#include <cstdint>

#include <algorithm>
#include <charconv>
#include <string_view>

#include "font/codetext.h"
#include "font/editdistance.h"

namespace bitquill::cli {

// Returns a copy, and tells an option that is absent (nothing) from one given an empty value, as
// "--name=" does.
std::optional<std::string> Arguments::Value(const std::string& name) const {
  const auto it = values.find(name);
  if (it == values.end()) {
    return std::nullopt;
  }
  return it->second;
}

namespace {

// Keeps the nearest option over both sets. The comparison is strict, so on a tie the first one
// found wins: valued options come before flags, and each set runs in sorted order.
std::string UnknownOption(const std::string& word, const std::set<std::string>& valueOptions,
                          const std::set<std::string>& flagOptions) {
  std::string closest;
  std::size_t best = 3;  // suggest only what a slip of one or two keys gives
  for (const std::set<std::string>* options : {&valueOptions, &flagOptions}) {
    for (const std::string& option : *options) {
      const std::size_t distance = EditDistance(word, option);
      if (distance < best) {
        best = distance;
        closest = option;
      }
    }
  }
  return "unknown option " + word + (closest.empty() ? "" : " (did you mean " + closest + "?)");
}

}  // namespace

// The count of arguments given is also the index of the first missing name, and the count of names
// that of the first surplus argument; the size tests keep both indexes in bounds.
std::optional<std::string> PositionalProblem(const Arguments& args,
                                             const std::vector<std::string>& names) {
  if (args.positional.size() < names.size()) {
    return "missing " + names[args.positional.size()];
  }
  if (args.positional.size() > names.size()) {
    return "unexpected argument " + args.positional[names.size()];
  }
  return std::nullopt;
}

Result<Arguments> ParseArguments(const std::vector<std::string>& words,
                                 const std::set<std::string>& valueOptions,
                                 const std::set<std::string>& flagOptions) {
  Arguments args;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::string word = words[i];
    // Only the first "--" is swallowed; a later one is a positional argument like other words.
    if (!optionsEnded && word == "--") {
      optionsEnded = true;  // every word after "--" is a name, even one starting with '-'
      continue;
    }
    // An empty word and a lone "-" are too short to be options and count as positional.
    if (optionsEnded || word.size() < 2 || word[0] != '-') {
      args.positional.push_back(word);
      continue;
    }
    std::optional<std::string> attached;
    const std::size_t equals = word.find('=');
    // Only long options split at '=': "-o=x" stays one word and is looked up whole. The first '='
    // divides, so "--text=a=b" has the value "a=b".
    if (word.rfind("--", 0) == 0 && equals != std::string::npos) {
      // The value must be copied out before the word is cut down to the option's name.
      attached = word.substr(equals + 1);
      word.resize(equals);
    }
    if (valueOptions.count(word) != 0) {
      if (!attached && i + 1 >= words.size()) {
        return Error{word + " needs a value"};
      }
      // Advancing `i` consumes the next word, whatever it looks like, so "--range --text" makes
      // "--text" the value of --range.
      const std::string value = attached ? *attached : words[++i];
      // emplace does not overwrite, so a failed insertion reveals a repeated option; the flags
      // below rely on the same behaviour of insert.
      if (!args.values.emplace(word, value).second) {
        return Error{word + " is given twice"};
      }
    } else if (flagOptions.count(word) != 0) {
      if (attached) {
        return Error{word + " takes no value"};
      }
      if (!args.flags.insert(word).second) {
        return Error{word + " is given twice"};
      }
    } else {
      return Error{UnknownOption(word, valueOptions, flagOptions)};
    }
  }
  return args;
}

// from_chars takes a minus but no plus, hence the skipped '+'. Empty text, leading spaces,
// trailing characters such as in "8px", and numbers too large for long long all give nothing.
std::optional<long long> ParseInteger(const std::string& text) {
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  if (begin != end && *begin == '+') {
    ++begin;
  }
  long long value = 0;
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end || begin == end) {
    return std::nullopt;
  }
  return value;
}

// Starting the search at 1 makes "-1-5" split into "-1" and "5", and leaves "-5" unsplit. Only the
// first separator counts, so the second part may contain more of them.
std::optional<std::pair<std::string, std::string>> SplitPair(const std::string& text, char sep) {
  const std::size_t at = text.find(sep, 1);
  if (at == std::string::npos) {
    return std::nullopt;
  }
  return std::make_pair(text.substr(0, at), text.substr(at + 1));
}

// Both parts must be whole integers: "8x16" gives 8 and 16, while "8x" and "8x16x2" give nothing.
std::optional<std::pair<long long, long long>> ParseIntegerPair(const std::string& text, char sep) {
  const auto parts = SplitPair(text, sep);
  const auto a = parts ? ParseInteger(parts->first) : std::nullopt;
  const auto b = parts ? ParseInteger(parts->second) : std::nullopt;
  if (!a || !b) {
    return std::nullopt;
  }
  return std::pair{*a, *b};
}

Result<std::pair<long long, long long>> ParseCellSize(const std::string& option,
                                                      const std::string& text) {
  if (const auto size = ParseIntegerPair(text, 'x')) {
    // "5000x16" comes back as 1000 and 16, and "-7x0" as -1 and 0.
    return std::pair{std::clamp(size->first, -1LL, 1000LL), std::clamp(size->second, -1LL, 1000LL)};
  }
  return Error{(option.empty() ? "" : option + ": ") + "\"" + text + "\" is not WIDTHxHEIGHT"};
}

// One default stands behind this: without a document's table, characters are looked up in the
// Latin-1 one. The ends are still text, so whether they are numbers has to be checked with
// RangeProblem.
std::optional<std::pair<std::string, std::string>> SplitRange(const std::string& text,
                                                              const SlotCharacters& characters) {
  if (text.empty()) {
    return std::nullopt;
  }
  const auto [first, last] = RangeEnds(text);
  return std::make_pair(CodeText(first, characters), CodeText(last, characters));
}

std::optional<std::string> NumberProblem(const std::string& option, const std::string& text) {
  if (ParseInteger(text)) {
    return std::nullopt;
  }
  return option + ": \"" + text + "\" is not a number";
}

// Tests the ends after SplitRange has resolved them, but quotes the text as the user typed it.
std::optional<std::string> RangeProblem(const std::string& option, const std::string& text,
                                        const std::pair<std::string, std::string>& ends) {
  if (ParseInteger(ends.first) && ParseInteger(ends.second)) {
    return std::nullopt;
  }
  return option + ": \"" + text + "\" is not a code or a range of codes";
}

}  // namespace bitquill::cli
