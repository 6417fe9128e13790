#include "font/pixellevels.h"

#include <gtest/gtest.h>

#include <utility>

namespace bitquill {
namespace {

TEST(PixelLevels, LevelColoursRunFromBackgroundToForeground) {
  const PixelLevels two(kWhite, kBlack, 2);
  EXPECT_EQ(two.TopLevel(), 3);
  EXPECT_EQ(two.ColorOf(0), kWhite);
  EXPECT_EQ(two.ColorOf(1), 0xAAAAAAu);
  EXPECT_EQ(two.ColorOf(2), 0x555555u);
  EXPECT_EQ(two.ColorOf(3), kBlack);
  // Each channel on its own: red rises while blue falls, rounded to nearest.
  const PixelLevels mixed(0xFF0000, 0x000064, 4);  // blue 255 to 0, red 0 to 100
  EXPECT_EQ(mixed.ColorOf(1), 0xEE0007u);          // 255 - 17 = 238; 100 / 15 = 6.67
  EXPECT_EQ(mixed.ColorOf(15), 0x000064u);
  // A level colour reads back as the smallest level of that colour: at 8 bits
  // close colours share colours between neighbouring levels.
  for (const int bits : {1, 2, 4, 8}) {
    for (const auto& [back, fore] :
         {std::pair<Color, Color>{kWhite, kBlack}, {0x123456, 0xFEDCBA}}) {
      const PixelLevels levels(back, fore, bits);
      for (int level = 0; level <= levels.TopLevel(); ++level) {
        const int read = levels.LevelOf(levels.ColorOf(level));
        EXPECT_EQ(levels.ColorOf(read), levels.ColorOf(level)) << bits << " bits, level " << level;
        EXPECT_TRUE(read == level || (read < level && back != kWhite)) << bits << " " << level;
      }
    }
  }
}

TEST(PixelLevels, OtherColoursTakeTheirPlaceByLuminance) {
  struct Case {
    const char* name;
    Color back, fore;
    int bits;
    Color pixel;
    int expected;
  };
  const Case cases[] = {
      {"grey on black to white", kBlack, kWhite, 2, 0x808080, 2},
      {"grey on white to black", kWhite, kBlack, 2, 0x808080, 1},
      {"darker than the foreground", kWhite, 0x808080, 2, kBlack, 3},
      {"lighter than the background", 0x808080, kBlack, 4, kWhite, 0},
      {"a colour between", kWhite, kBlack, 8, 0x0000FF, 179},  // pure red: Y 76245
      // Equal luminance: the foreground is the top level, anything else 0.
      {"equal luminance, other", 0x9D0001, 0x001F00, 2, 0x123456, 0},
      {"equal luminance, fore", 0x9D0001, 0x001F00, 2, 0x001F00, 3},
      // One bit: the ink rule, whatever the luminance.
      {"one bit, near ink", kWhite, kBlack, 1, 0x010101, 0},
      {"one bit, ink", kWhite, kBlack, 1, kBlack, 1},
      // Same colours: every level is that colour, the smallest wins.
      {"one colour", 0x404040, 0x404040, 4, 0x404040, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PixelLevels(c.back, c.fore, c.bits).LevelOf(c.pixel), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace bitquill
