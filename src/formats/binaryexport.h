#pragma once

#include <cstdint>
#include <vector>

#include "font/fontmodel.h"
#include "formats/exportsettings.h"

namespace bitquill {

// The custom export as a flat binary file: the optional 12-byte header
// ("BQD1"), the optional 256-byte width table, the optional 4-byte width and
// offset entries, then each character's units, most significant byte first.
// With the width prefix option a character's data starts with its width as
// one unit, as in the text forms.
std::vector<std::uint8_t> BuildBinaryExport(const FontModel& font, const ExportSettings& settings);

}  // namespace bitquill
