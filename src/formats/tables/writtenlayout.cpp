#include "formats/tables/writtenlayout.h"

namespace bitquill {
namespace {

constexpr char kUnusedLayout[] =
    " Scan direction, byte alignment, the tables and the scan line options are not used.";

// Rows from the top, left to right, most significant bit first, in bytes.
UnitLayout Rows(int bitsPerPixel, bool paddedRows) {
  UnitLayout layout;
  layout.scan = ScanDirection::kTopLeftHorizontal;
  layout.nBytesOut = 1;
  layout.lineUnits = paddedRows;
  layout.padFirst = false;
  layout.bitsPerPixel = bitsPerPixel;
  return layout;
}

}  // namespace

WrittenLayout LayoutWritten(const ExportSettings& settings) {
  if (settings.usePreset) {
    return {std::nullopt, std::string(TextOf(kPresetChoices, settings.presetType)) +
                              " writes a layout of its own; the custom settings are not used."};
  }
  switch (settings.exportFormat) {
    case ExportFormat::kGfxHeader:
      return {Rows(1, false),
              "Adafruit GFX: the rows of each glyph's ink box, most significant bit first, not "
              "padded; 1 bit per pixel." +
                  std::string(kUnusedLayout)};
    case ExportFormat::kBdfFont:
    case ExportFormat::kPsfFont:
      return {Rows(1, true),
              "BDF and PSF: rows padded to whole bytes, most significant bit first; 1 bit per "
              "pixel." +
                  std::string(kUnusedLayout)};
    case ExportFormat::kLvglC:
    case ExportFormat::kLvglBinary:
      return {Rows(settings.bitsPerPixel, false),
              "LVGL: the rows of each glyph's ink box at " + std::to_string(settings.bitsPerPixel) +
                  " bits per pixel, most significant bits first, not padded (or compressed)." +
                  std::string(kUnusedLayout)};
    case ExportFormat::kSmoothFont:
    case ExportFormat::kSmoothFontHeader:
      return {Rows(8, false),
              "TFT_eSPI smooth font: the rows of each glyph's ink box, one alpha byte a pixel." +
                  std::string(kUnusedLayout)};
    case ExportFormat::kU8g2Font:
      return {Rows(1, false),
              "u8g2: each glyph's ink box as runs of background and ink over its rows, "
              "least significant bit first; 1 bit per pixel." +
                  std::string(kUnusedLayout)};
    case ExportFormat::kU8x8Font:
      return {std::nullopt,
              "u8x8: tiles of 8 x 8 pixels, each eight column bytes with the top row in bit 0." +
                  std::string(kUnusedLayout)};
    case ExportFormat::kMicroPython:
      return {std::nullopt,
              "MicroPython: each glyph the font's height and its width, in rows of horizontal "
              "bytes or columns of vertical bytes." +
                  std::string(kUnusedLayout)};
    default:
      return {UnitLayoutOf(settings), std::string()};
  }
}

}  // namespace bitquill
