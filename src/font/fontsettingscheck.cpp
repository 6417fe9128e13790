/*
 * Turns the typed text of four dialog fields into numbers, or refuses with the message and field
 * of the first check that fails.
 */
#include "font/fontsettingscheck.h"

#include "font/fontmodel.h"

namespace bitquill {

FieldCheck<FontSettingsNumbers> CheckFontSettingsFields(const FontSettingsFields& fields) {
  constexpr auto kStart = static_cast<int>(FontSettingsField::kStart);
  constexpr auto kEnd = static_cast<int>(FontSettingsField::kEnd);
  constexpr auto kHeight = static_cast<int>(FontSettingsField::kHeight);
  constexpr auto kWidth = static_cast<int>(FontSettingsField::kWidth);
  FontSettingsNumbers numbers;
  FieldError error;
  // The chain stops at its first failure, so the order decides which field is named: with start
  // 300 and end 400, end is refused. The range checks use numbers filled in by the reads, so they
  // must come after them.
  if (!ReadField(fields.start, kStart, numbers.start, error) ||
      !ReadField(fields.end, kEnd, numbers.end, error) ||
      !CheckFieldRange(numbers.end, kMinCharCode, kMaxCharCode, kEnd, error) ||
      !CheckFieldRange(numbers.start, kMinCharCode, kMaxCharCode, kStart, error) ||
      !ReadFieldInRange(fields.height, kMinCellSize, kMaxCellSize, kHeight, numbers.height,
                        error) ||
      !ReadFieldInRange(fields.width, kMinCellSize, kMaxCellSize, kWidth, numbers.width, error)) {
    return FieldCheck<FontSettingsNumbers>::Refused(error.message, error.field);
  }
  return FieldCheck<FontSettingsNumbers>{numbers, {}};
}

}  // namespace bitquill
