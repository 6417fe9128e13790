#pragma once

#include <string>

#include "font/fieldcheck.h"

namespace bitquill {

// The number fields of the font settings dialog, as typed.
struct FontSettingsFields {
  std::u16string start;
  std::u16string end;
  std::u16string height;
  std::u16string width;
};

// The fields in the dialog; a refusal names the one that gets the focus.
enum class FontSettingsField { kStart, kEnd, kHeight, kWidth };

struct FontSettingsNumbers {
  int start = 0;
  int end = 0;
  int height = 0;
  int width = 0;
};

// Start and end are read, then end's limits and start's are checked (0..255);
// then height and width, each read and checked (1..128).
FieldCheck<FontSettingsNumbers> CheckFontSettingsFields(const FontSettingsFields& fields);

}  // namespace bitquill
