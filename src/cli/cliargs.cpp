#include "cli/cliargs.h"

#include <charconv>

namespace bitquill::cli {

std::optional<std::string> Arguments::Value(const std::string& name) const {
  const auto it = values.find(name);
  if (it == values.end()) {
    return std::nullopt;
  }
  return it->second;
}

std::optional<Arguments> ParseArguments(const std::vector<std::string>& words,
                                        const std::set<std::string>& valueOptions,
                                        const std::set<std::string>& flagOptions) {
  Arguments args;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (!optionsEnded && word == "--") {
      optionsEnded = true;  // every word after "--" is a name, even one starting with '-'
    } else if (optionsEnded || word.size() < 2 || word[0] != '-') {
      args.positional.push_back(word);
    } else if (valueOptions.count(word) != 0) {
      if (i + 1 >= words.size() || !args.values.emplace(word, words[i + 1]).second) {
        return std::nullopt;
      }
      ++i;
    } else if (flagOptions.count(word) != 0) {
      if (!args.flags.insert(word).second) {
        return std::nullopt;
      }
    } else {
      return std::nullopt;
    }
  }
  return args;
}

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

std::optional<std::pair<std::string, std::string>> SplitPair(const std::string& text, char sep) {
  const std::size_t at = text.find(sep, 1);
  if (at == std::string::npos) {
    return std::nullopt;
  }
  return std::make_pair(text.substr(0, at), text.substr(at + 1));
}

}  // namespace bitquill::cli
