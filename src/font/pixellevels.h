#pragma once

#include <array>
#include <cstdint>

#include "font/glyphimage.h"

namespace bitquill {

// The grey levels between a font's background and foreground at a depth of
// 1, 2, 4 or 8 bits per pixel: level 0 is the background, the top level
// 2^bits - 1 the foreground, and each level between has the colour whose
// channels lie that far along, rounded with halves up.
class PixelLevels {
 public:
  PixelLevels(Color back, Color fore, int bitsPerPixel);

  int BitsPerPixel() const { return bits_; }
  int TopLevel() const { return top_; }
  Color ColorOf(int level) const { return colors_[static_cast<std::size_t>(level)]; }

  // A pixel's level: the smallest level whose colour it is exactly, else its
  // place by luminance between the two colours, clamped. At one bit per pixel
  // the ink rule: the foreground exactly is 1, anything else 0.
  int LevelOf(Color pixel) const;

  // Whether `bits` is a depth levels are written at.
  static bool IsDepth(int bits) { return bits == 1 || bits == 2 || bits == 4 || bits == 8; }

 private:
  int ByLuminance(Color pixel) const;

  Color back_;
  Color fore_;
  int bits_;
  int top_;
  std::array<Color, 256> colors_{};
  // The exact colours, hashed: colour + 1 (0 for an empty slot) and its smallest level.
  std::array<std::uint32_t, 512> keys_{};
  std::array<std::uint8_t, 512> levels_{};
};

}  // namespace bitquill
