#include "font/fontmerge.h"

#include <gtest/gtest.h>

#include "font/metrics.h"
#include "support/glyphart.h"

namespace bitquill {
namespace {

// A 4 x 4 font of the given characters, each slot's glyph one inked pixel
// in column `column`, its ascent `ascent`.
FontModel Font(const std::vector<std::pair<int, char32_t>>& slots, int column, int ascent) {
  FontModel font = NewFont();
  font.InitBlankFont(4, 4);
  font.characters = NoCharacters();
  font.reservedInt = PackedMetrics(ascent, 0);
  for (const auto& [slot, character] : slots) {
    font.characters[slot] = character;
    font.glyphs[slot].SetPixel(column, 0, font.foreColor);
  }
  return font;
}

TEST(MergeFonts, AddsKeepsReplacesAndPlacesOnTheFirstFontsBaseline) {
  FontModel text = Font({{'A', 'A'}, {'B', 'B'}}, 0, 3);
  const FontModel icons = Font({{'B', 'B'}, {'C', 'C'}, {128, U'\u2603'}, {129, U'\u2602'}}, 1, 2);
  const Result<MergeOutcome> merged = MergeFonts(text, icons, false);
  ASSERT_TRUE(merged.ok()) << merged.message();
  EXPECT_EQ(merged->added, 3);
  EXPECT_EQ(merged->kept, 1);
  EXPECT_EQ(merged->replaced, 0);
  // 'C' in its own free slot, one row lower (the ascent 2 stands on 3).
  EXPECT_EQ(text.characters['C'], U'C');
  EXPECT_TRUE(text.IsSet('C', 1, 1));
  EXPECT_TRUE(text.IsSet('B', 0, 0));  // the first font's glyph kept
  // The characters past 255 on a later page, in code point order.
  ASSERT_EQ(text.PageCount(), 2);
  EXPECT_EQ(text.morePages[0].characters[0], U'\u2602');
  EXPECT_EQ(text.morePages[0].characters[1], U'\u2603');
  EXPECT_EQ(text.morePages[0].firstChar, 0);
  EXPECT_EQ(text.morePages[0].lastChar, 1);
  EXPECT_EQ(text.lastChar, 255);  // the first page's range takes 'C' (already within)

  FontModel replaced = Font({{'A', 'A'}, {'B', 'B'}}, 0, 3);
  const Result<MergeOutcome> again = MergeFonts(replaced, icons, true);
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(again->replaced, 1);
  EXPECT_TRUE(replaced.IsSet('B', 1, 1));

  // Ink that falls outside the first font's cell is named.
  FontModel low = Font({}, 0, 0);
  const Result<MergeOutcome> clipped = MergeFonts(low, Font({{'D', 'D'}}, 0, 3), false);
  ASSERT_TRUE(clipped.ok());
  EXPECT_EQ(clipped->clipped, std::vector<char32_t>{U'D'});

  FontModel other = NewFont();
  const Result<MergeOutcome> refused = MergeFonts(text, other, false);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.message(), "The fonts' cells differ: 4x4 and 8x16.");
}

}  // namespace
}  // namespace bitquill
