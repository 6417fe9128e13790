#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "font/fontmodel.h"
#include "font/result.h"

namespace bitquill {

inline constexpr char kRgbNonUniform[] = "Import Error:  non-uniform data type.";
inline constexpr char kRgbTooMuchData[] = "Import Error:  Too much data.";
inline constexpr char kRgbInvalidWidth[] = "Import Error:  invalid width.";
inline constexpr char kRgbIncorrectCount[] = "Import Error:  incorrect # of data.";
inline constexpr char kRgbInvalidChars[] = "Import Error:  invalid #chars";

// Columns of characters read from "byte" or "word" rows of "$" values.
struct RgbMatrixImport {
  int width = 0;     // values (columns) per character
  int dataSize = 0;  // rows: 8 for byte data, 16 for word data
  std::vector<std::uint32_t> values;
};

// Reads RGB matrix rows; fails with the reader's messages before anything is changed.
Result<RgbMatrixImport> ParseRgbMatrix(std::u16string_view text);

// Sets the colours to white and black, resizes the cells to width x data
// size and draws the characters from code 0 on.
void ApplyRgbMatrix(const RgbMatrixImport& import, FontModel& font);

}  // namespace bitquill
