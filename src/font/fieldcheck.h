#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bitquill {

// The checks of the dialogs' number fields, as the framework's data exchange
// makes them: first a whole number, then its limits. The GUI and the command
// line both check through them, so both refuse the same input with the same
// message.
inline constexpr char kEnterAnInteger[] = "Enter an integer.";
// "Enter an integer between LOW and HIGH."
std::string EnterAnIntegerBetween(int low, int high);

// A whole decimal number, blanks around it and a sign allowed; nothing for
// any other text or a number beyond int.
std::optional<int> ParseIntegerField(std::u16string_view text);

// The first refused field of a dialog: its message and the field that gets
// the focus (the index of the dialog's own field enumeration).
struct FieldError {
  std::string message;
  int field = 0;
};

// The values a dialog's fields give, or the first refused field.
template <class T>
struct FieldCheck {
  std::optional<T> value;
  FieldError error;

  bool ok() const { return value.has_value(); }
  static FieldCheck Refused(std::string message, int field) {
    return FieldCheck{std::nullopt, FieldError{std::move(message), field}};
  }
};

// One step of a check: reads `text` into `value`, or sets `error` for `field`.
bool ReadField(std::u16string_view text, int field, int& value, FieldError& error);
// Checks a number read before against its limits, or sets `error` for `field`.
bool CheckFieldRange(int value, int low, int high, int field, FieldError& error);
// Both steps for one field.
bool ReadFieldInRange(std::u16string_view text, int low, int high, int field, int& value,
                      FieldError& error);

}  // namespace bitquill
