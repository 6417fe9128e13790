#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "formats/fontfiles/bitmapfont.h"

namespace bitquill {

// How an LVGL font stores its glyphs' pixels.
struct LvglBitmapLayout {
  int bitsPerPixel = 1;  // 1, 2, 3 (compressed only), 4 or 8
  int format = 0;  // 0 plain, 1 compressed with each row XORed with the one above, 2 compressed
  int stride = 0;  // plain: each row padded to this many bytes' boundary; 0: rows run on
};

// One glyph's pixel values, row by row (width * height of them), from its
// bits at `bitOffset` of the font's bitmap (its byte offset * 8 in a C
// source; after its fields in a binary font), as LVGL's font engine reads them:
// plain values most significant bits first, or LVGL's run-length coding (a
// value repeated once starts a run: up to 10 one-bits repeat it, an 11th
// one-bit is followed by a 6-bit count, a zero bit ends it; the runs go on
// across rows). Nothing when the glyph's bits pass the end of the bitmap.
std::optional<std::vector<std::uint8_t>> DecodeLvglGlyph(std::span<const std::uint8_t> bitmap,
                                                         std::size_t bitOffset, int width,
                                                         int height,
                                                         const LvglBitmapLayout& layout);

// The depth a document keeps an LVGL font's levels at: 3 bits as 8.
inline int LvglDocumentDepth(int bitsPerPixel) {
  return bitsPerPixel == 3 ? 8 : bitsPerPixel;
}

// A glyph as the import takes it from LVGL's fields (its advance in 1/16
// pixel, rounded as LVGL rounds it; ofs_y up from the baseline to the box's
// bottom) and its values, packed at the document's depth.
BitmapGlyph LvglBitmapGlyph(long long code, long long advance16, int width, int height, int xOffset,
                            int yOffset, const std::vector<std::uint8_t>& values, int bitsPerPixel);

}  // namespace bitquill
