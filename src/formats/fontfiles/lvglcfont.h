#pragma once

#include <string>
#include <string_view>

#include "font/result.h"
#include "formats/fontfiles/lvglglyphs.h"

namespace bitquill {

// Writes glyphs as an LVGL font in C: `const lv_font_t symbol` in LVGL's
// "fmt_txt" form (bitmap, glyph descriptions, character maps, descriptor)
// for LVGL 8 and 9. The file stops the build with an #error when LVGL lacks
// what it needs: compressed glyphs, or bitmap offsets past 20 bits. Refused
// compressed at other depths than 2 and 4. `fontName` goes into the opening
// comment.
Result<std::string> WriteLvglCFont(const LvglGlyphSet& set, bool compress, std::string_view symbol,
                                   std::u16string_view fontName);

inline constexpr char kLvglNeedsCompressed[] =
    "This font needs LV_USE_FONT_COMPRESSED 1 in lv_conf.h.";
inline constexpr char kLvglNeedsLarge[] = "This font needs LV_FONT_FMT_TXT_LARGE 1 in lv_conf.h.";

}  // namespace bitquill
