/*
 * Describes where a chosen export puts each pixel's bits, as a layout or a pixel map together with
 * a note. LayoutWritten looks at the preset first and turns to the export format only when no
 * preset is in use. A format with rows of bits gets its layout from Rows, while two presets hand
 * back a pointer to a function that maps a cell's pixels one by one. Some choices have neither and
 * are described by their note alone. The note stays empty only where the layout comes straight
 * from the settings.
 */
#include "formats/tables/writtenlayout.h"

#include "formats/presets/hirestext.h"
#include "formats/presets/romfont.h"

namespace bitquill {
namespace {

// Starts with a space because it is appended directly after a note's closing full stop.
constexpr char kUnusedLayout[] =
    " Scan direction, byte alignment, the tables and the scan line options are not used.";

// Rows from the top, left to right, most significant bit first, in bytes.
UnitLayout Rows(int bitsPerPixel, bool paddedRows) {
  // lineUnits alone separates padded from packed rows: with it set, a row 10 pixels wide at 1 bit
  // per pixel takes two whole bytes; without it, the next row starts at the eleventh bit.
  UnitLayout layout;
  layout.scan = ScanDirection::kTopLeftHorizontal;
  layout.nBytesOut = 1;
  layout.lineUnits = paddedRows;
  layout.padFirst = false;
  layout.bitsPerPixel = bitsPerPixel;
  return layout;
}

// The hi-res text: the character's three longs (0 to 2, each 128 apart in
// the table), four rows each, the leftmost pixel in each byte's lowest bit.
std::vector<BitPosition> HiResPlaces(int width, int height) {
  // Entries go row by row, so the pixel at (x, y) is entry y * width + x. Callers can rely on that
  // index only because pixels outside the cell also get an entry.
  std::vector<BitPosition> places;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The quotient picks the long and the remainder picks the byte in it. With four rows a long,
      // pixel x = 3, y = 5 gives unit 1 and bit 1 * 8 + 3 = 11.
      places.push_back(x < kHiResCellWidth && y < kHiResCellHeight
                           ? BitPosition{y / kHiResRowsPerLong, (y % kHiResRowsPerLong) * 8 + x}
                           : BitPosition{-1, 0});
    }
  }
  return places;
}

// The ROM font: a long a row, the pair's first character in the even bits
// (its second takes the odd ones beside them).
std::vector<BitPosition> RomPlaces(int width, int height) {
  std::vector<BitPosition> places;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Doubling x leaves the odd bits free for the pair's second character: pixel x = 5, y = 2
      // goes to unit 2, bit 10. Pixels beyond the cell keep their entry, marked with unit -1, so
      // the row by row index still holds.
      places.push_back(x < kRomCellWidth && y < kRomCellHeight ? BitPosition{y, 2 * x}
                                                               : BitPosition{-1, 0});
    }
  }
  return places;
}

}  // namespace

// A preset returns from its own switch in every case, so the export format below is never
// consulted while one is in use.
WrittenLayout LayoutWritten(const ExportSettings& settings) {
  if (settings.usePreset) {
    const std::string name(TextOf(kPresetChoices, settings.presetType));
    switch (settings.presetType) {
      case PresetType::kHiResText:
        return {std::nullopt, HiResPlaces,
                name +
                    ": characters 0 to 127 in 8 x 12 cells, three longs each (unit 0 to 2, "
                    "each 128 longs apart), four rows a long, the leftmost pixel in each "
                    "byte's lowest bit; the custom settings are not used."};
      case PresetType::kRomFont:
        return {std::nullopt, RomPlaces,
                name +
                    ": characters in pairs of 16 x 32 cells, a long a row, the first of "
                    "a pair in the even bits and the second in the odd bits beside them; "
                    "the custom settings are not used."};
      // With no layout and a null function there is nothing to draw from, so a caller must test
      // both before using either.
      default:
        return {std::nullopt, nullptr,
                name + " writes a layout of its own; the custom settings are not used."};
    }
  }
  switch (settings.exportFormat) {
    case ExportFormat::kGfxHeader:
      return {Rows(1, false), nullptr,
              "Adafruit GFX: the rows of each glyph's ink box, most significant bit first, not "
              "padded; 1 bit per pixel." +
                  std::string(kUnusedLayout)};
    case ExportFormat::kBdfFont:
    case ExportFormat::kPsfFont:
      return {Rows(1, true), nullptr,
              "BDF and PSF: rows padded to whole bytes, most significant bit first; 1 bit per "
              "pixel." +
                  std::string(kUnusedLayout)};
    // Both forms take their depth from the settings, unlike the fixed 1 and 8 of their neighbours,
    // so the layout and the number in the note must come from the same field.
    case ExportFormat::kLvglC:
    case ExportFormat::kLvglBinary:
      return {Rows(settings.bitsPerPixel, false), nullptr,
              "LVGL: the rows of each glyph's ink box at " + std::to_string(settings.bitsPerPixel) +
                  " bits per pixel, most significant bits first, not padded (or compressed)." +
                  std::string(kUnusedLayout)};
    case ExportFormat::kSmoothFont:
    case ExportFormat::kSmoothFontHeader:
      return {Rows(8, false), nullptr,
              "TFT_eSPI smooth font: the rows of each glyph's ink box, one alpha byte a pixel." +
                  std::string(kUnusedLayout)};
    case ExportFormat::kU8g2Font:
      return {Rows(1, false), nullptr,
              "u8g2: each glyph's ink box as runs of background and ink over its rows, "
              "least significant bit first; 1 bit per pixel." +
                  std::string(kUnusedLayout)};
    case ExportFormat::kU8x8Font:
      return {std::nullopt, nullptr,
              "u8x8: tiles of 8 x 8 pixels, each eight column bytes with the top row in bit 0." +
                  std::string(kUnusedLayout)};
    case ExportFormat::kMicroPython:
      return {std::nullopt, nullptr,
              "MicroPython: each glyph the font's height and its width, in rows of horizontal "
              "bytes or columns of vertical bytes." +
                  std::string(kUnusedLayout)};
    // The formats left over follow the dialog's settings, so the empty note here means that no
    // control is unused. A new format with a fixed layout needs a case above, or it would be shown
    // as following the settings.
    default:
      return {UnitLayoutOf(settings), nullptr, std::string()};
  }
}

}  // namespace bitquill
