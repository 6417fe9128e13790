#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "font/codepage.h"
#include "font/fontmodel.h"
#include "font/result.h"
#include "formats/common/bitwriter.h"
#include "formats/fontfiles/inkglyphs.h"

namespace bitquill {

// What the two LVGL font formats (the C font and the binary font) share: the
// glyphs as LVGL places them, the character maps, and the glyph bitmaps.

inline constexpr char kLvglCompressDepth[] = "LVGL compresses glyphs of 2 or 4 bits per pixel.";

// A character map: code points rangeStart.. to glyph ids firstId... Without
// offsets every code point of the range has a glyph, in order ("format 0
// tiny"); with them only rangeStart + offset has, the n-th offset glyph
// firstId + n ("sparse tiny").
struct LvglCharMap {
  char32_t rangeStart = 0;
  int rangeLength = 0;
  int firstId = 0;
  std::vector<std::uint16_t> offsets;
};

// The ink glyphs with LVGL's character maps over their code points.
struct LvglGlyphSet : InkGlyphSet {
  std::vector<LvglCharMap> maps;
};

// The ink glyphs of CollectInkGlyphs with their character maps.
Result<LvglGlyphSet> CollectLvglGlyphs(const FontModel& font, int first, int last,
                                       const std::optional<FontCodePage>& codePage,
                                       int bitsPerPixel);

// A glyph's bitmap as LVGL decodes it: its levels at the set's depth, row
// after row without padding, or compressed (each row XORed with the one
// above, then run-length coded as LVGL's decoder reads it).
void AppendLvglBitmap(const InkGlyph& glyph, int bitsPerPixel, bool compress, BitWriter& out);

// "N characters have no Unicode character in code page C and were left out."
std::string LvglLeftOutMessage(int count);

}  // namespace bitquill
