#pragma once

#include <string_view>

#include "font/result.h"
#include "formats/fontfiles/bitmapfont.h"

namespace bitquill {

// Reads an Adafruit GFX font from a C header: the GFXfont named `symbol`
// (empty: the first; the others are named in `otherFonts`), its bitmap and
// glyph arrays, as the library reads them: each glyph's fields wrapped to
// their types (offset uint16, width, height and xAdvance uint8, xOffset and
// yOffset int8), its bits packed row after row from its offset, most
// significant first, drawn with its top row yOffset rows from the cursor's.
// The characters are first..last as code points, the line height yAdvance;
// a first line "/* FAMILY. NOTICE */" gives the family and copyright.
// Refused with what is wrong: no GFX font, fewer glyphs than first..last
// needs, a bitmap past the end of its array.
Result<BitmapFont> ParseGfxHeader(std::string_view text, std::string_view symbol = {});

// Whether a C source holds a GFX font (its GFXfont type named).
bool LooksLikeGfxHeader(std::string_view text);

}  // namespace bitquill
