#pragma once

#include <cstdint>
#include <vector>

#include "font/fontmodel.h"
#include "font/pixellevels.h"
#include "formats/exportsettings.h"

namespace bitquill {

// Width of character `code` in an export: its own width with variable size
// data, else the cell width. Never negative.
int ExportWidth(const FontModel& font, const ExportSettings& settings, int code);

// How a character's pixels become units: the scan order, the unit size and
// where the zero bits that fill the last unit go. With `lineUnits` every scan
// line (a row for the horizontal scans, a column for the vertical ones)
// starts a new unit; otherwise the whole character is one run. `padFirst`
// puts a run's fill bits before its pixels instead of after them.
struct UnitLayout {
  ScanDirection scan = ScanDirection::kTopLeftHorizontal;
  int nBytesOut = 1;
  bool lineUnits = false;
  bool padFirst = false;
  int bitsPerPixel = 1;  // each pixel's level takes this many bits
};

UnitLayout UnitLayoutOf(const ExportSettings& settings);

// Units that a width x height character packs into.
int UnitCount(int width, int height, const UnitLayout& layout);

// Walks width x height pixels of `glyph` in the scan order and packs each
// pixel's level (at one bit per pixel: 1 for the ink) in bitsPerPixel bits,
// the first pixel in the most significant bits, into units of 8 * nBytesOut
// bits, runs padded with 0 bits as the layout says. Columns beyond the image
// count as level 0. Appends the units to `units`.
void PackGlyph(const GlyphImage& glyph, int width, int height, const UnitLayout& layout,
               const PixelLevels& levels, std::vector<std::uint32_t>& units);

// The pixel a scan visits at `step` of scan line `line`, for a width x height cell.
struct ScanPoint {
  int x;
  int y;
};
ScanPoint ScanPointOf(ScanDirection direction, int width, int height, int line, int step);

// Scan lines and pixels per line of a width x height cell.
int ScanLines(ScanDirection direction, int width, int height);
int ScanLineLength(ScanDirection direction, int width, int height);

// The one walk of a layout: visits the pixels of a width x height character
// in scan order and calls visit(x, y, bit) for each, `bit` being the place of
// the pixel's most significant bit in the character's bits (0 is the first
// unit's most significant bit). The fill bits that round a run (the whole
// character, or each scan line with `lineUnits`) up to whole units come
// before the run's pixels with `padFirst`, after them otherwise.
template <class Visit>
void WalkLayout(int width, int height, const UnitLayout& layout, Visit&& visit) {
  if (width <= 0 || height <= 0) {
    return;
  }
  const int unitBits = 8 * layout.nBytesOut;
  const int depth = layout.bitsPerPixel;
  if (IsPageScan(layout.scan)) {
    // A byte per column of each page: its eight bits, first the most
    // significant, hold the page's rows bottom up (top = bit 0) or top down.
    const bool topIsBit0 = layout.scan == ScanDirection::kColumnPagesTopBit0;
    long long bit = 0;
    for (int page = 0; page * 8 < height; ++page) {
      for (int x = 0; x < width; ++x) {
        for (int k = 0; k < 8; ++k, bit += depth) {
          const int y = page * 8 + (topIsBit0 ? 7 - k : k);
          if (y < height) {
            visit(x, y, bit);
          }
        }
      }
    }
    return;
  }
  const int lines = ScanLines(layout.scan, width, height);
  const int length = ScanLineLength(layout.scan, width, height);
  const long long runBits =
      static_cast<long long>(layout.lineUnits ? length : width * height) * depth;
  const long long runFill = (unitBits - runBits % unitBits) % unitBits;
  long long bit = 0;
  for (int line = 0; line < lines; ++line) {
    if (layout.padFirst && (layout.lineUnits || line == 0)) {
      bit += runFill;
    }
    for (int step = 0; step < length; ++step) {
      const ScanPoint point = ScanPointOf(layout.scan, width, height, line, step);
      visit(point.x, point.y, bit);
      bit += depth;
    }
    if (layout.lineUnits && bit % unitBits != 0) {
      bit += unitBits - bit % unitBits;
    }
  }
}

// Where a pixel's bits land: the unit (0 for the character's first) and the
// bit number of the pixel's most significant bit in it (0 the lowest).
struct BitPosition {
  int unit;
  int bit;
};
// Every pixel's position, row by row (index y * width + x), for the layout.
std::vector<BitPosition> PixelBitPositions(int width, int height, const UnitLayout& layout);

// The inverse of PackGlyph: reads UnitCount(width, height, layout) units and
// writes palette[level] to each pixel of a width x height area of `out`,
// whose rows lie `stride` elements apart. The palette has 2^bitsPerPixel entries.
template <class Pixel>
void UnpackGlyph(const std::uint32_t* units, int width, int height, const UnitLayout& layout,
                 Pixel* out, std::ptrdiff_t stride, const Pixel* palette) {
  const int unitBits = 8 * layout.nBytesOut;
  const int depth = layout.bitsPerPixel;
  const std::uint32_t mask = (1u << depth) - 1;
  WalkLayout(width, height, layout, [&](int x, int y, long long bit) {
    const std::uint32_t unit = units[bit / unitBits];
    const int shift = unitBits - depth - static_cast<int>(bit % unitBits);
    out[y * stride + x] = palette[(unit >> shift) & mask];
  });
}

// Byte positions of each exported character's data in the export layout,
// index 0 for startChar; empty unless the offset table is included or the
// range is empty. `widthPrefixBytes` is the size of the width field that
// starts a character's data with the width prefix option.
std::vector<std::uint32_t> DataOffsets(const FontModel& font, const ExportSettings& settings,
                                       int widthPrefixBytes);

// Size of the header and the width table at the start of the layout.
inline constexpr int kExportHeaderBytes = 12;
inline constexpr int kWidthTableBytes = 256;
inline constexpr int kOffsetEntryBytes = 4;

}  // namespace bitquill
