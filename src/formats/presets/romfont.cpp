/*
 * Packs a font's range into 128-byte blocks, one per pair of characters, using only the top left
 * 16 x 32 pixels of larger cells.
 */
#include "formats/presets/romfont.h"

namespace bitquill {
Result<std::vector<std::uint8_t>> ExportRomFont(const FontModel& font) {
  if (font.cellWidth < kRomCellWidth || font.cellHeight < kRomCellHeight) {
    return Error{kRomFontTooSmall};
  }
  std::vector<std::uint8_t> out;
  // An odd-sized range borrows its last partner from beyond lastChar: 65 to 67 gives 65 with 66
  // and 67 with 68.
  for (int c = font.firstChar; c <= font.lastChar; c += 2) {
    // The partner of 255 is 1: code 0 would be the wrap-around.
    const int d = c + 1 == kCharCount ? 1 : c + 1;
    for (int y = 0; y < kRomCellHeight; ++y) {
      std::uint32_t bout = 0;
      for (int x = 0; x < kRomCellWidth; ++x) {
        if (font.IsSet(c, x, y)) {
          bout |= 1u << (2 * x);
        }
        if (font.IsSet(d, x, y)) {
          bout |= 1u << (2 * x + 1);
        }
      }
      for (int byte = 0; byte < 4; ++byte) {
        out.push_back(static_cast<std::uint8_t>(bout >> (8 * byte)));
      }
    }
  }
  return out;
}

}  // namespace bitquill
