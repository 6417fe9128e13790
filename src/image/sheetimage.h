#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "font/fontmodel.h"
#include "font/result.h"
#include "formats/presets/sheetlayout.h"

namespace bitquill {

// Encodes the sheet as a 24-bit BMP or PNG ("bmp" or "png"): cells of codes
// outside the range in the background colour.
Result<std::vector<std::uint8_t>> EncodeSheetImage(const FontModel& font, std::string_view format);

// Decodes a BMP, PNG or other image the codec knows and cuts it into cells
// of (width / 32) x (height / 8). The size is checked from the image's
// header before it is decoded, so a huge image is refused cheaply.
Result<SheetImport> ReadSheetImage(std::span<const std::uint8_t> bytes);
// The same with the image decoders' own output to stderr and Qt's messages
// held back while it reads (the command line prints the one message).
Result<SheetImport> ReadSheetImageQuietly(std::span<const std::uint8_t> bytes);

}  // namespace bitquill
