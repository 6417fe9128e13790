/*
 * Picks the image format from a file name and replaces a font's contents with the cells of a
 * decoded sheet.
 */
#include "formats/presets/sheetlayout.h"

#include <algorithm>
#include <cctype>

namespace bitquill {

std::optional<std::string> SheetFormatForPath(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  // A dot followed by a slash belongs to a directory, so "a.png/sheet" has no extension.
  if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos) {
    return std::nullopt;
  }
  std::string extension(path.substr(dot + 1));
  // The unsigned parameter matters: tolower is undefined for negative char values.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "bmp" || extension == "png") {
    return extension;
  }
  return std::nullopt;
}

void ApplySheetImage(SheetImport import, FontModel& font) {
  font.backColor = kWhite;
  font.foreColor = kBlack;
  font.firstChar = kMinCharCode;
  font.lastChar = kMaxCharCode;
  font.cellWidth = import.cellWidth;
  font.cellHeight = import.cellHeight;
  for (int code = 0; code < kCharCount; ++code) {
    // The import was passed by value, so its images can be moved out.
    font.glyphs[code] = std::move(import.cells[code]);
    font.charWidth[code] = import.cellWidth;
  }
}

}  // namespace bitquill
