#include "formats/presets/glyphclip.h"

#include <gtest/gtest.h>

#include "font/metrics.h"
#include "support/glyphart.h"

namespace bitquill {
namespace {

constexpr Color kGrey = 0x808080;

FontModel FontOf(int width, int height, int ascent, int origin, bool variable = true) {
  FontModel font;
  font.InitBlankFont(width, height);
  font.reservedInt = PackedMetrics(ascent, origin);
  font.variablePitch = variable;
  return font;
}

std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The glyphs, their widths, the cell and its metrics and colours come back
// as they went.
TEST(GlyphClip, ReadsBackWhatItWrote) {
  FontModel font = FontOf(3, 2, 2, 1);
  font.foreColor = 0x0000FF;
  DrawGlyph(font, 'A', {"#.#", ".#."});
  font.glyphs['B'].SetPixel(0, 0, kGrey);
  font.charWidth['A'] = 2;
  const GlyphClip clip = ClipOf(font, {'A', 'B'});
  const Result<GlyphClip> read = DecodeGlyphClip(Bytes(EncodeGlyphClip(clip)));
  ASSERT_TRUE(read) << read.message();
  EXPECT_EQ(read->cellWidth, 3);
  EXPECT_EQ(read->cellHeight, 2);
  EXPECT_EQ(read->ascent, 2);
  EXPECT_EQ(read->origin, 1);
  EXPECT_TRUE(read->variablePitch);
  EXPECT_EQ(read->ink, 0x0000FFu);
  EXPECT_EQ(read->paper, kWhite);
  ASSERT_EQ(read->glyphs.size(), 2u);
  EXPECT_EQ(read->glyphs[0].image, font.glyphs['A']);
  EXPECT_EQ(read->glyphs[0].width, 2);
  EXPECT_EQ(read->glyphs[1].image, font.glyphs['B']);
}

// Damage of every kind is refused before a glyph is made.
TEST(GlyphClip, RefusesDamagedBytes) {
  const std::string good = EncodeGlyphClip(ClipOf(FontOf(3, 2, 2, 0), {'A'}));
  const auto changed = [&good](std::size_t at, char value) {
    std::string bytes = good;
    bytes[at] = value;
    return bytes;
  };
  const std::string cases[] = {
      "",
      good.substr(0, 20),
      good.substr(0, good.size() - 1),
      good + "x",
      changed(0, 'X'),   // not a clip
      changed(8, 0),     // a cell 0 wide
      changed(8, -127),  // 129 wide
      changed(12, 3),    // the ascent below the cell
      changed(14, 3),    // the origin past the cell
      changed(25, 0),    // no glyphs
      changed(26, 1),    // 257 glyphs
  };
  for (const std::string& bytes : cases) {
    const Result<GlyphClip> read = DecodeGlyphClip(Bytes(bytes));
    ASSERT_FALSE(read) << bytes.size();
    EXPECT_EQ(read.message(), "The glyphs on the clipboard are damaged.");
  }
}

// A glyph of a large cell lands on the target's baseline and origin column,
// in the target's colours; ink past the cell is cropped and said.
TEST(GlyphClip, PlacesOnTheTargetsBaselineAndOrigin) {
  FontModel source = FontOf(6, 6, 4, 2);
  DrawGlyph(source, 'g', {"......", "..##..", "..#.#.", "..##..", "....#.", "..##.."});
  source.charWidth['g'] = 5;
  const GlyphClip clip = ClipOf(source, {'g'});
  FontModel target = FontOf(4, 5, 3, 1);
  target.foreColor = 0x00FF00;
  const PlacedGlyph placed =
      PlaceClipGlyph(clip, clip.glyphs[0], target, ClipPlacement::kOnBaseline);
  // Moved one column left and one row up: the top row of the tail is the last.
  EXPECT_EQ(placed.image, GlyphFromArt({".##.", ".#.#", ".##.", "...#", ".##."}, 0x00FF00));
  EXPECT_FALSE(placed.clipped);
  EXPECT_EQ(placed.width, 4);  // the advance of 3 from the origin, within the cell

  FontModel small = FontOf(3, 3, 2, 0);
  const PlacedGlyph cropped =
      PlaceClipGlyph(clip, clip.glyphs[0], small, ClipPlacement::kOnBaseline);
  EXPECT_TRUE(cropped.clipped);
  EXPECT_EQ(cropped.image, GlyphFromArt({"#.#", "##.", "..#"}));
}

// Scaled to the cell, a glyph keeps its strokes (a one-pixel stroke at a
// third of the size) and its grey levels as the mean of their block.
TEST(GlyphClip, ScalesToTheTargetsCell) {
  FontModel source = FontOf(6, 6, 6, 0, false);
  DrawGlyph(source, 'H', {"#....#", "#....#", "######", "#....#", "#....#", "#....#"});
  const GlyphClip clip = ClipOf(source, {'H'});
  const FontModel target = FontOf(2, 2, 2, 0, false);
  const PlacedGlyph half = PlaceClipGlyph(clip, clip.glyphs[0], target, ClipPlacement::kScaled);
  EXPECT_EQ(half.image, GlyphFromArt({"##", "##"}));
  EXPECT_EQ(half.width, 2);
  FontModel upscaled = FontOf(12, 12, 12, 0, false);
  const PlacedGlyph twice = PlaceClipGlyph(clip, clip.glyphs[0], upscaled, ClipPlacement::kScaled);
  EXPECT_EQ(twice.image.GetPixel(0, 0), kBlack);
  EXPECT_EQ(twice.image.GetPixel(2, 0), kWhite);
  EXPECT_EQ(twice.image.GetPixel(5, 5), kBlack);  // the bar, rows 4 and 5

  FontModel grey = FontOf(2, 1, 1, 0, false);
  grey.glyphs['x'] = GlyphFromArt({"#."});
  grey.glyphs['x'].SetPixel(1, 0, kGrey);
  const GlyphClip greyClip = ClipOf(grey, {'x'});
  const PlacedGlyph mean = PlaceClipGlyph(greyClip, greyClip.glyphs[0], FontOf(1, 1, 1, 0, false),
                                          ClipPlacement::kScaled);
  EXPECT_EQ(mean.image.GetPixel(0, 0), 0x404040u);
}

}  // namespace
}  // namespace bitquill
