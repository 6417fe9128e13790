#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace bitquill {

// How an LVGL font stores its glyphs' pixels.
struct LvglBitmapLayout {
  int bitsPerPixel = 1;  // 1, 2, 3 (compressed only), 4 or 8
  int format = 0;  // 0 plain, 1 compressed with each row XORed with the one above, 2 compressed
  int stride = 0;  // plain: each row padded to this many bytes' boundary; 0: rows run on
};

// One glyph's pixel values, row by row (width * height of them), from its
// bytes at `offset` of the font's bitmap, as LVGL's font engine reads them:
// plain values most significant bits first, or LVGL's run-length coding (a
// value repeated once starts a run: up to 10 one-bits repeat it, an 11th
// one-bit is followed by a 6-bit count, a zero bit ends it; the runs go on
// across rows). Nothing when the glyph's bits pass the end of the bitmap.
std::optional<std::vector<std::uint8_t>> DecodeLvglGlyph(std::span<const std::uint8_t> bitmap,
                                                         std::size_t offset, int width, int height,
                                                         const LvglBitmapLayout& layout);

}  // namespace bitquill
