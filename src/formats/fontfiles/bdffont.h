#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "font/codepage.h"
#include "font/fontmodel.h"
#include "font/result.h"
#include "formats/fontfiles/bitmapfont.h"

namespace bitquill {

// BDF 2.1, the bitmap font interchange text of X11 and the microcontroller
// converters. The cell is the FONTBOUNDINGBOX; a font whose CHARSET_REGISTRY
// is ISO10646 is a Unicode font.
Result<BitmapFont> ParseBdf(std::span<const std::uint8_t> bytes);

// Writes characters first..last of `font` as BDF 2.1 (ASCII, LF) in the
// charset ChooseFileEncoding picks (a font of ISO-8859-1 characters: the
// slot numbers as ISO8859-1), with the font file's properties and glyph
// names it keeps; a slot without a character (or whose character an earlier
// slot took) is left out. A code page writes the slots as its characters.
Result<std::string> WriteBdf(const FontModel& font, int first, int last,
                             const std::optional<FontCodePage>& codePage);

}  // namespace bitquill
