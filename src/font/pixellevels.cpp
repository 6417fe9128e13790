/*
 * Builds a table of evenly spaced colours between two end colours, then maps pixels back to
 * positions in it. The constructor fills both the level-to-colour array and a hash table of the
 * exact colours, and LevelOf reads that hash table first. Pixels that match no entry are placed by
 * weighted brightness instead, so exact colours survive a round trip where brightness alone could
 * mix them up.
 */
#include "font/pixellevels.h"

namespace bitquill {
namespace {

int Channel(Color color, int shift) {
  return static_cast<int>((color >> shift) & 0xFF);
}

std::int64_t Luminance(Color color) {
  return 299 * Channel(color, 0) + 587 * Channel(color, 8) + 114 * Channel(color, 16);
}

// floor(a / b) for any signs, b not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// The mask keeps the index within the 512 slots. Collisions are left to the linear probing of the
// callers.
std::size_t Slot(Color color) {
  return static_cast<std::size_t>((color * 2654435761u) >> 23) & 511u;
}

}  // namespace

PixelLevels::PixelLevels(Color back, Color fore, int bitsPerPixel)
    : back_(back & kColorMask),
      fore_(fore & kColorMask),
      bits_(IsDepth(bitsPerPixel) ? bitsPerPixel : 1),
      top_((1 << bits_) - 1) {
  for (int level = 0; level <= top_; ++level) {
    Color color = 0;
    for (const int shift : {0, 8, 16}) {
      const int from = Channel(back_, shift);
      const int to = Channel(fore_, shift);
      // round(from + (to - from) * level / top), halves up, in integers: the
      // numerator is never negative.
      const int value = (2 * from * top_ + 2 * (to - from) * level + top_) / (2 * top_);
      color |= static_cast<Color>(value) << shift;
    }
    colors_[static_cast<std::size_t>(level)] = color;
    // Levels go in rising, so a colour keeps its smallest level.
    std::size_t slot = Slot(color);
    // At most 256 colours enter 512 slots, so an empty slot is always met and the probe ends.
    // Storing colour + 1 keeps black apart from an empty slot.
    while (keys_[slot] != 0 && keys_[slot] != color + 1) {
      slot = (slot + 1) & 511u;
    }
    if (keys_[slot] == 0) {
      keys_[slot] = color + 1;
      levels_[slot] = static_cast<std::uint8_t>(level);
    }
  }
}

int PixelLevels::LevelOf(Color pixel) const {
  pixel &= kColorMask;
  if (bits_ == 1) {
    return pixel == fore_ ? 1 : 0;
  }
  for (std::size_t slot = Slot(pixel); keys_[slot] != 0; slot = (slot + 1) & 511u) {
    if (keys_[slot] == pixel + 1) {
      return levels_[slot];
    }
  }
  return ByLuminance(pixel);
}

int PixelLevels::ByLuminance(Color pixel) const {
  const std::int64_t d = Luminance(back_) - Luminance(fore_);
  // Equal luminances give no scale to measure along, and the division below would be by zero.
  if (d == 0) {
    return pixel == fore_ ? top_ : 0;
  }
  // Adding d before dividing by 2 * d rounds to the nearest level. d is negative when the
  // foreground is the brighter end, hence the floor division. White to black with top 3 and a grey
  // of 128: (762000 + 255000) / 510000 floors to 1.
  const std::int64_t k = FloorDiv((Luminance(back_) - Luminance(pixel)) * 2 * top_ + d, 2 * d);
  return static_cast<int>(k < 0 ? 0 : k > top_ ? top_ : k);
}

}  // namespace bitquill
