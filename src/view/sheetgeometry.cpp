/*
 * Turns sheet points into character codes, picks a zoom for a window and builds the status texts.
 * Codes run row by row, 32 to a row, as in CellLeft and CellTop.
 */
#include "view/sheetgeometry.h"

#include <algorithm>
#include <cstdio>

#include "font/charmap.h"

namespace bitquill {

int SheetGeometry::HitTest(int x, int y) const {
  if (x < 0 || y < 0 || PitchX() <= 0 || PitchY() <= 0) {
    return -1;
  }
  const int column = x / PitchX();
  const int row = y / PitchY();
  // Each pitch begins with its gap. With 8-pixel cells and a gap of 2 the pitch is 10: x = 25 is
  // column 2, while x = 31 leaves 1 and lies in a gap.
  if (x % PitchX() < gap || y % PitchY() < gap || column >= kSheetColumnsOnScreen ||
      row >= kSheetRowsOnScreen) {
    return -1;
  }
  return column + kSheetColumnsOnScreen * row;
}

int ZoomToFit(int windowWidth, int cellWidth, int gap) {
  const int sheetWidth = kSheetColumnsOnScreen * cellWidth + 33 * gap;
  // Gaps do not grow with the zoom, so the quotient errs on the small side: 700 / 322 gives 2,
  // whose sheet is 578 wide.
  const int zoom = windowWidth / sheetWidth;
  return zoom >= kMinZoom && zoom <= kMaxZoom ? zoom : 0;
}

std::string HoverStatusText(const FontModel& font, int code) {
  if (code < 0) {
    return "";
  }
  char text[96];
  if (font.variablePitch) {
    std::snprintf(text, sizeof text, "Character # %d Decimal, %.2X Hex, Width= %d", code, code,
                  font.charWidth[code]);
  } else {
    std::snprintf(text, sizeof text, "Character # %d Decimal, %.2X Hex", code, code);
  }
  // Only negative codes are caught above, so the caller keeps `code` below kCharCount.
  return text + CharacterStatusTail(font.characters[code]);
}

std::string CharacterStatusTail(char32_t character) {
  if (character == kNoCharacter) {
    return " \u00b7 no character";
  }
  const std::string name = CharacterName(character);
  const std::string point = CodePointName(character);
  return " \u00b7 " + (name != point ? "'" + name + "' " : std::string()) + point;
}

std::string PageText(const SlotCharacters& characters, int index, int pages) {
  const std::string text = "Page " + std::to_string(index + 1) + " of " + std::to_string(pages);
  const CharacterSpan span = SpanOf(characters);
  return span.count == 0 ? text : text + " \u00b7 " + SpanText(span);
}

std::string FontStatusText(const FontModel& font) {
  return std::to_string(font.cellWidth) + "x" + std::to_string(font.cellHeight) + " pixel font" +
         (font.variablePitch ? ", Variable Pitch" : ", Fixed Pitch");
}

}  // namespace bitquill
