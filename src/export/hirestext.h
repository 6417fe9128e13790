#pragma once

#include <string>

#include "font/fontmodel.h"
#include "font/result.h"

namespace bitquill {

inline constexpr char kHiResTooSmall[] = "Font must be at least 8x12 pixels to export";

// The Propeller hi-res text: characters 0 to 127 as 8 x 12 cells, three longs
// each (rows 0-3, 4-7, 8-11, leftmost pixel in each byte's lowest bit), as
// three blocks of 16 "long  " lines of eight "$xxxxxxxx" values, each block
// followed by an empty line. Refuses cells below 8 x 12.
Result<std::u16string> ExportHiResText(const FontModel& font);

}  // namespace bitquill
