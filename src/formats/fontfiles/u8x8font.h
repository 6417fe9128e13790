#pragma once

#include <cstdint>
#include <vector>

#include "font/fontmodel.h"
#include "font/result.h"

namespace bitquill {

// Writes slots first..last as u8x8's tile font: the header (first code,
// last code, tiles across, tiles down), then each slot's tiles of 8 x 8
// pixels, left to right and then top to bottom, each tile eight column
// bytes with the top row in bit 0. u8x8 draws the code modulo 256, so the
// codes are the slots. Refused with the sizes u8x8 takes: a cell whose sides
// are not multiples of 8, more than 255 tiles a glyph, more than 65,536 bytes.
Result<std::vector<std::uint8_t>> WriteU8x8Font(const FontModel& font, int first, int last);

}  // namespace bitquill
