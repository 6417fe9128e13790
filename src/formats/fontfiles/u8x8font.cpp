/*
 * Turns a range of a font's characters into u8x8 tile bytes: the cell is checked and the total
 * size worked out before any byte is written, then a four-byte header is followed by each
 * character's tiles.
 */
#include "formats/fontfiles/u8x8font.h"

#include <string>

namespace bitquill {
namespace {

constexpr int kTile = 8;
constexpr int kMaxTiles = 255;
constexpr std::size_t kMaxBytes = 65536;

}  // namespace

Result<std::vector<std::uint8_t>> WriteU8x8Font(const FontModel& font, int first, int last) {
  // Past this check the divisions below are exact, so no column or row of the cell is cut off.
  if (font.cellWidth % kTile != 0 || font.cellHeight % kTile != 0) {
    return Error{
        "u8x8 draws tiles of 8 x 8 pixels: the cell's width and height must be "
        "multiples of 8 (8, 16, 24, ...); it is " +
        std::to_string(font.cellWidth) + " x " + std::to_string(font.cellHeight) + "."};
  }
  const int across = font.cellWidth / kTile;
  const int down = font.cellHeight / kTile;
  // A cell of 128 x 128 is 16 x 16 = 256 tiles, one too many.
  if (across * down > kMaxTiles) {
    return Error{"u8x8 holds at most 255 tiles a glyph; a " + std::to_string(font.cellWidth) +
                 " x " + std::to_string(font.cellHeight) + " cell has " +
                 std::to_string(across * down) + "."};
  }
  // Both ends of the range count, hence the + 1: 32 to 126 in an 8 x 16 cell takes 4 + 95 * 16 =
  // 1524 bytes.
  const std::size_t size = 4 + static_cast<std::size_t>(last - first + 1) *
                                   static_cast<std::size_t>(across * down * kTile);
  if (size > kMaxBytes) {
    return Error{"u8x8 holds a font of at most 65,536 bytes; characters " + std::to_string(first) +
                 " to " + std::to_string(last) + " of this cell need " + std::to_string(size) +
                 "."};
  }
  std::vector<std::uint8_t> out = {
      static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(last),
      static_cast<std::uint8_t>(across), static_cast<std::uint8_t>(down)};
  for (int code = first; code <= last; ++code) {
    // Tiles go left to right, then down.
    for (int tileY = 0; tileY < down; ++tileY) {
      for (int tileX = 0; tileX < across; ++tileX) {
        for (int column = 0; column < kTile; ++column) {
          std::uint8_t byte = 0;
          for (int row = 0; row < kTile; ++row) {
            if (font.IsSet(code, tileX * kTile + column, tileY * kTile + row)) {
              // The top row lands in bit 0: ink in rows 0 and 3 gives 0x09.
              byte = static_cast<std::uint8_t>(byte | 1u << row);
            }
          }
          out.push_back(byte);
        }
      }
    }
  }
  return out;
}

}  // namespace bitquill
