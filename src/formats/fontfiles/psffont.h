#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "font/codepage.h"
#include "font/fontmodel.h"
#include "font/result.h"
#include "formats/fontfiles/bitmapfont.h"

namespace bitquill {

// PSF 1 and 2, the Linux console's fonts. The cell is the header's; a font
// with a Unicode table is a Unicode font (each glyph once for each character
// the table gives it), one without goes by glyph number. `name` becomes the
// family name (the file name without its extension).
Result<BitmapFont> ParsePsf(std::span<const std::uint8_t> bytes, const std::string& name);

// Writes the font as PSF 2: 256 glyphs of the cell, those outside first..last
// blank, with a Unicode table of the range's characters in the code page
// when one is given.
Result<std::vector<std::uint8_t>> WritePsf(const FontModel& font, int first, int last,
                                           const std::optional<FontCodePage>& codePage);

}  // namespace bitquill
