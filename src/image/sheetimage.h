#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "font/fontmodel.h"
#include "font/result.h"

namespace bitquill {

// The font sheet image: the 256 cells as 32 columns by 8 rows, each cell the
// font's cell size, code c at column c mod 32 and row c div 32.
inline constexpr int kSheetColumns = 32;
inline constexpr int kSheetRows = 8;

inline constexpr char kImageCannotBeOpened[] = "Image cannot be opened";
inline constexpr char kInvalidBitmapDimensions[] = "Invalid Bitmap Dimensions.";
inline constexpr char kSheetNeedsImageExtension[] = "The file name must end in .bmp or .png.";

// "bmp" or "png" for a file name with that extension (either case).
std::optional<std::string> SheetFormatForPath(std::string_view path);

// Encodes the sheet as a 24-bit BMP or PNG ("bmp" or "png"): cells of codes
// outside the range in the background colour.
Result<std::vector<std::uint8_t>> EncodeSheetImage(const FontModel& font, std::string_view format);

// The cells of a decoded sheet image.
struct SheetImport {
  int cellWidth = 0;
  int cellHeight = 0;
  std::array<GlyphImage, kCharCount> cells;
};

// Decodes a BMP, PNG or other image the codec knows and cuts it into cells
// of (width / 32) x (height / 8). The size is checked from the image's
// header before it is decoded, so a huge image is refused cheaply.
Result<SheetImport> ReadSheetImage(std::span<const std::uint8_t> bytes);

// Takes the cell size and every glyph from the image; each width becomes the
// cell width, the colours become white and black and the range 0..255.
void ApplySheetImage(SheetImport import, FontModel& font);

}  // namespace bitquill
