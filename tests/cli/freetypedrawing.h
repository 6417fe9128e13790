#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "font/fontmodel.h"

namespace bitquill::test {

// Each glyph FreeType draws from a font file, by code: "advance: x,y x,y ...",
// x right from the origin, y down from the top row of a glyph whose ink
// starts on the baseline row shifted by `yShift` (0: y down from the
// baseline; 1: as Adafruit's drawChar counts, the baseline row at 0).
// Codes first..last the font has no glyph for are left out.
using Drawing = std::map<int, std::string>;
Drawing DrawnByFreeType(const std::vector<std::uint8_t>& file, int first, int last, int yShift = 0);

// The same, as the document has it: each glyph's ink in the whole cell
// against its pen (the origin column, the baseline) and its advance.
Drawing DrawnFromDocument(const FontModel& font, int first, int last, int yShift = 0);

}  // namespace bitquill::test
