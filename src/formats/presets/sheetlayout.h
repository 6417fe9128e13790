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
// font's cell size, code c at column c mod 32 and row c div 32. Its layout
// lives here; the codec (BMP and PNG through Qt's image classes) lives in the
// image layer, which the command line reaches only for its image verbs.
inline constexpr int kSheetColumns = 32;
inline constexpr int kSheetRows = 8;

inline constexpr char kImageCannotBeOpened[] = "Image cannot be opened";
inline constexpr char kInvalidBitmapDimensions[] = "Invalid Bitmap Dimensions.";
inline constexpr char kSheetNeedsImageExtension[] = "The file name must end in .bmp or .png.";

// "bmp" or "png" for a file name with that extension (either case).
std::optional<std::string> SheetFormatForPath(std::string_view path);

// The cells of a decoded sheet image.
struct SheetImport {
  int cellWidth = 0;
  int cellHeight = 0;
  std::array<GlyphImage, kCharCount> cells;
};

// Takes the cell size and every glyph from the image; each width becomes the
// cell width, the colours become white and black and the range 0..255.
void ApplySheetImage(SheetImport import, FontModel& font);

// The image codec's two functions.
struct SheetImageCodec {
  Result<std::vector<std::uint8_t>> (*encode)(const FontModel& font, std::string_view format);
  Result<SheetImport> (*read)(std::span<const std::uint8_t> bytes);
};

}  // namespace bitquill
