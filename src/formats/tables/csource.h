#pragma once

#include <string>
#include <string_view>

#include "font/fontmodel.h"
#include "formats/exportsettings.h"

namespace bitquill {

// The custom export as a complete C header for firmware: an include guard,
// <stdint.h>, PROGMEM on AVR, and `static const` arrays named after `symbol`
// (the header, the width table and the offset table each an array of its own
// where chosen, then the glyph data, one character a line) that hold exactly
// the binary export's units, with #defines for the range, the cell, the unit
// size and where the data starts. LF line ends, ASCII only.
// `dataBytes`, when given, receives the size of the glyph data's array.
std::string WriteCSource(const FontModel& font, const ExportSettings& settings,
                         std::string_view symbol, std::size_t* dataBytes = nullptr);

}  // namespace bitquill
