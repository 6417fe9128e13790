#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "font/glyphimage.h"

namespace bitquill {

inline constexpr int kCharCount = 256;
inline constexpr int kMinCellSize = 1;
inline constexpr int kMaxCellSize = 128;
inline constexpr int kMinCharCode = 0;
inline constexpr int kMaxCharCode = 255;

inline bool IsValidCellSize(int size) {
  return size >= kMinCellSize && size <= kMaxCellSize;
}
inline bool IsValidCharCode(int code) {
  return code >= kMinCharCode && code <= kMaxCharCode;
}

// One bitmap font: 256 glyph images of one cell size with their used widths
// and heights, a character range, a name, a pitch flag and two colours.
// Fields are in the order the rest of the program knows them by.
struct FontModel {
  std::int32_t formatVersion = 3;
  std::int32_t cellWidth = 8;
  std::int32_t cellHeight = 16;
  std::int32_t firstChar = 0;
  std::int32_t lastChar = 255;
  std::array<GlyphImage, kCharCount> glyphs;
  std::array<std::int32_t, kCharCount> charWidth{};
  std::array<std::int32_t, kCharCount> charHeight{};
  std::u16string fontName = u"New";
  bool variablePitch = false;
  bool reservedFlag = false;
  std::int32_t reservedInt = 0;
  Color backColor = kWhite;
  Color foreColor = kBlack;

  // The ink rule: a pixel is set exactly when its colour equals foreColor in all 24 bits.
  bool IsInk(Color color) const { return (color & kColorMask) == (foreColor & kColorMask); }
  bool IsSet(int code, int x, int y) const { return IsInk(glyphs[code].GetPixel(x, y)); }
  bool InRange(int code) const { return code >= firstChar && code <= lastChar; }

  // Makes every glyph blank at the given cell size and resets range and flags.
  void InitBlankFont(int width, int height);
  // Changes the cell size keeping each glyph's top-left content.
  void ResizeCells(int width, int height);
  // Recreates one glyph blank at the current cell size.
  void ClearGlyph(int code);
  // Releases all glyph images.
  void ReleaseGlyphs();
  // Widens the character range to hold first..last (the commands that write
  // a glyph outside it).
  void WidenRange(int first, int last);

  bool operator==(const FontModel& other) const = default;
};

// A new document's font: 8 x 16 cells, range 0 to 255, name "New", white
// background, black ink, every glyph blank.
FontModel NewFont();

}  // namespace bitquill
