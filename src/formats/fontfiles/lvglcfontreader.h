#pragma once

#include <string_view>

#include "font/result.h"
#include "formats/fontfiles/bitmapfont.h"

namespace bitquill {

// Reads an LVGL font from its C source (lv_font_conv's for LVGL 6 to 9, and
// Bitquill's): the lv_font_t named `symbol` (empty: the first; the others
// are named in `otherFonts`), its lv_font_fmt_txt_dsc_t, glyph descriptions,
// bitmap and character maps (format 0 and sparse, tiny and full), at 1, 2,
// 3, 4 or 8 bits per pixel, plain or compressed, as LVGL's font engine reads
// them. Each glyph is placed by its box (ofs_y up from the baseline to the
// box's bottom), its advance adv_w / 16 rounded; the line height and the
// baseline give the font's box. Grey levels are kept at the font's depth
// (3 bits as 8). Kerning is counted, not kept. Refused with what is wrong:
// no LVGL font, a part it names missing, a subpixel font, a glyph past its
// arrays' ends.
Result<BitmapFont> ParseLvglCFont(std::string_view text, std::string_view symbol = {});

// Whether a C source holds an LVGL font.
bool LooksLikeLvglCFont(std::string_view text);

}  // namespace bitquill
