#pragma once

#include <cstdint>
#include <vector>

#include "font/fontmodel.h"
#include "font/result.h"

namespace bitquill {

inline constexpr int kRomCellWidth = 16;
inline constexpr int kRomCellHeight = 32;
inline constexpr char kRomFontTooSmall[] = "Error:  Font must be at least 16x32 pixels.";

// The Propeller ROM font layout: characters of the font's range in pairs,
// 32 longs per pair, each long one pixel row of both characters interleaved
// (bit 2x of the first, bit 2x + 1 of the second), least significant byte
// first. Refuses cells below 16 x 32.
Result<std::vector<std::uint8_t>> ExportRomFont(const FontModel& font);

}  // namespace bitquill
