#pragma once

#include <algorithm>
#include <string>

#include "font/fontmodel.h"

namespace bitquill {

inline constexpr int kSheetColumnsOnScreen = 32;
inline constexpr int kSheetRowsOnScreen = 8;
inline constexpr int kMinZoom = 1;
inline constexpr int kMaxZoom = 8;
inline constexpr int kDefaultCellGap = 2;

// The steps below 100 %, for sheets that do not fit the window at 100 %:
// 75, 50, 33 and 25 %, then on down by halves.
inline constexpr int kShrinkSteps[] = {75, 50, 33, 25, 12, 6, 3, 1};

// Where the cells of a font lie on the sheet: 32 x 8 cells of W*zoom by
// H*zoom pixels (or, at zoom 1, shrunk to `percent`) with a gap around and
// between them.
struct SheetGeometry {
  int cellWidth = 8;
  int cellHeight = 16;
  int zoom = 1;
  int gap = kDefaultCellGap;
  int percent = 100;  // below 100 at zoom 1: the cells shrunk

  // A length of the font's pixels on the sheet.
  int Scaled(int pixels) const {
    return percent >= 100 || zoom > 1 ? pixels * zoom : std::max(1, pixels * percent / 100);
  }
  int PitchX() const { return Scaled(cellWidth) + gap; }
  int PitchY() const { return Scaled(cellHeight) + gap; }
  int CellLeft(int code) const { return gap + (code % kSheetColumnsOnScreen) * PitchX(); }
  int CellTop(int code) const { return gap + (code / kSheetColumnsOnScreen) * PitchY(); }
  int Width() const { return kSheetColumnsOnScreen * Scaled(cellWidth) + 33 * gap; }
  int Height() const { return kSheetRowsOnScreen * Scaled(cellHeight) + 9 * gap; }

  // The code whose cell holds the sheet point, or -1 in a gap or off the sheet.
  int HitTest(int x, int y) const;
};

// The zoom that fits a window `windowWidth` pixels wide, or 0 when none of 1..8 does.
int ZoomToFit(int windowWidth, int cellWidth, int gap = kDefaultCellGap);

// The status texts for the character under the mouse and for the font.
// The character's text ends with the character its slot holds:
// " · '°' U+00B0", " · U+0020" for a space or a control, " · no character".
std::string HoverStatusText(const FontModel& font, int code);
std::string CharacterStatusTail(char32_t character);
// "Page 3 of 12 · U+0400..U+04FF": a page (from 0) and its characters.
std::string PageText(const SlotCharacters& characters, int index, int pages);
std::string FontStatusText(const FontModel& font);

}  // namespace bitquill
