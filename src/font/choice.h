#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace bitquill {

// ASCII text compared without case, as the command line takes choices and
// font properties name charsets ("ISO10646").
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [&lower](char x, char y) { return lower(x) == lower(y); });
}

// One item of a list the user picks from: the value the program works with,
// the text the dialog shows (compared exactly, with case) and the name the
// command line takes for it (empty when the command line names it otherwise),
// with a second name it also takes (an older one).
template <class T>
struct Choice {
  T value;
  std::string_view text;
  std::string_view cliName;
  std::string_view cliAlias = {};
};

template <class T, std::size_t N>
using Choices = std::array<Choice<T>, N>;

template <class T, std::size_t N>
constexpr std::optional<T> ValueOfText(const Choices<T, N>& choices, std::string_view text) {
  for (const Choice<T>& choice : choices) {
    if (choice.text == text) {
      return choice.value;
    }
  }
  return std::nullopt;
}

template <class T, std::size_t N>
constexpr std::optional<T> ValueOfCliName(const Choices<T, N>& choices, std::string_view name) {
  for (const Choice<T>& choice : choices) {
    if ((!choice.cliName.empty() && choice.cliName == name) ||
        (!choice.cliAlias.empty() && choice.cliAlias == name)) {
      return choice.value;
    }
  }
  return std::nullopt;
}

template <class T, std::size_t N>
constexpr std::string_view TextOf(const Choices<T, N>& choices, T value) {
  for (const Choice<T>& choice : choices) {
    if (choice.value == value) {
      return choice.text;
    }
  }
  return {};
}

template <class T, std::size_t N>
constexpr std::string_view CliNameOf(const Choices<T, N>& choices, T value) {
  for (const Choice<T>& choice : choices) {
    if (choice.value == value) {
      return choice.cliName;
    }
  }
  return {};
}

// The value of a text held as UTF-16 (the item texts are ASCII).
template <class T, std::size_t N>
std::optional<T> ValueOfText(const Choices<T, N>& choices, std::u16string_view text) {
  for (const Choice<T>& choice : choices) {
    if (choice.text.size() == text.size() &&
        std::equal(text.begin(), text.end(), choice.text.begin(),
                   [](char16_t a, char b) { return a == static_cast<unsigned char>(b); })) {
      return choice.value;
    }
  }
  return std::nullopt;
}

}  // namespace bitquill
