/*
 * Checks number fields in two steps, parsing and then limits, and reports the first failure as a
 * message with the index of its field. ReadFieldInRange chains the two steps; on failure the
 * caller's value stays as it was.
 */
#include "font/fieldcheck.h"

#include <limits>

namespace bitquill {
namespace {

bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' ||
         c == u'\u00A0';
}

}  // namespace

std::string EnterAnIntegerBetween(int low, int high) {
  return "Enter an integer between " + std::to_string(low) + " and " + std::to_string(high) + ".";
}

std::optional<int> ParseIntegerField(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsBlank(text.back())) {
    text.remove_suffix(1);
  }
  // One sign is taken, and digits must follow directly: "-5" passes, "- 5" and "+-5" do not.
  bool negative = false;
  if (!text.empty() && (text.front() == u'+' || text.front() == u'-')) {
    negative = text.front() == u'-';
    text.remove_prefix(1);
  }
  if (text.empty()) {
    return std::nullopt;
  }
  long long value = 0;
  for (const char16_t c : text) {
    if (c < u'0' || c > u'9') {
      return std::nullopt;
    }
    value = value * 10 + (c - u'0');
    // Checked after every digit, so value cannot overflow however long the text is. The extra 1
    // lets 2147483648 through for "-2147483648"; without the minus sign, the range test below
    // refuses it.
    if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) {
      return std::nullopt;
    }
  }
  value = negative ? -value : value;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

bool ReadField(std::u16string_view text, int field, int& value, FieldError& error) {
  const std::optional<int> number = ParseIntegerField(text);
  if (!number) {
    error = FieldError{kEnterAnInteger, field};
    return false;
  }
  value = *number;
  return true;
}

bool CheckFieldRange(int value, int low, int high, int field, FieldError& error) {
  if (value < low || value > high) {
    error = FieldError{EnterAnIntegerBetween(low, high), field};
    return false;
  }
  return true;
}

bool ReadFieldInRange(std::u16string_view text, int low, int high, int field, int& value,
                      FieldError& error) {
  // A local holds the number because ReadField stores it before the limits are checked: with
  // limits 1 to 128, "200" would otherwise reach the caller.
  int number = 0;
  if (!ReadField(text, field, number, error) || !CheckFieldRange(number, low, high, field, error)) {
    return false;
  }
  value = number;
  return true;
}

}  // namespace bitquill
