#pragma once

#include <cstdint>
#include <span>

#include "font/result.h"
#include "formats/fontfiles/bitmapfont.h"

namespace bitquill {

// PCF, the compiled form in which X11 installs bitmap fonts. The cell is as
// high as the larger of the font's ascent + descent and the glyphs' bounds,
// as wide as the widest advance or ink.
Result<BitmapFont> ParsePcf(std::span<const std::uint8_t> bytes);

}  // namespace bitquill
