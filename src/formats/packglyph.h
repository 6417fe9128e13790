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

// Where a pixel's bits land: the unit (0 for the character's first) and the
// bit number of the pixel's most significant bit in it (0 the lowest).
struct BitPosition {
  int unit;
  int bit;
};
// Every pixel's position, row by row (index y * width + x), for the layout.
std::vector<BitPosition> PixelBitPositions(int width, int height, const UnitLayout& layout);

// A scan order as nested loops: lines (rows or columns), pixels along each.
struct ScanWalk {
  bool horizontal;  // lines are rows
  bool fromRight;   // x runs from the right edge leftwards
  bool fromBottom;  // y runs from the bottom edge upwards
};
ScanWalk ScanWalkOf(ScanDirection direction);

// The inverse of PackGlyph: reads UnitCount(width, height, layout) units and
// writes palette[level] to each pixel of a width x height area of `out`,
// whose rows lie `stride` elements apart. The palette has 2^bitsPerPixel entries.
template <class Pixel>
void UnpackGlyph(const std::uint32_t* units, int width, int height, const UnitLayout& layout,
                 Pixel* out, std::ptrdiff_t stride, const Pixel* palette) {
  if (width <= 0 || height <= 0) {
    return;
  }
  const ScanWalk walk = ScanWalkOf(layout.scan);
  const int depth = layout.bitsPerPixel;
  const std::uint32_t mask = (1u << depth) - 1;
  const int unitBits = 8 * layout.nBytesOut;
  const int lines = walk.horizontal ? height : width;
  const int length = walk.horizontal ? width : height;
  const int runBits = (layout.lineUnits ? length : width * height) * depth;
  const int runFill = (unitBits - runBits % unitBits) % unitBits;
  const std::ptrdiff_t step =
      walk.horizontal ? (walk.fromRight ? -1 : 1) : (walk.fromBottom ? -stride : stride);
  const std::uint32_t* next = units;
  std::uint32_t current = 0;
  int left = 0;  // bits of `current` not read yet; at 0 the next unit is loaded
  for (int line = 0; line < lines; ++line) {
    if (layout.padFirst && (layout.lineUnits || line == 0)) {
      for (int fill = runFill; fill > 0;) {
        if (left == 0) {
          current = *next++;
          left = unitBits;
        }
        const int skipped = fill < left ? fill : left;
        left -= skipped;
        fill -= skipped;
      }
    }
    const ScanPoint start = ScanPointOf(layout.scan, width, height, line, 0);
    Pixel* p = out + start.y * stride + start.x;
    for (int remaining = length; remaining > 0;) {
      if (left == 0) {
        current = *next++;
        left = unitBits;
      }
      const int fit = left / depth;
      const int run = remaining < fit ? remaining : fit;
      if (step == 1 && depth == 1) {
        // One bit a pixel, rows left to right: a select without loads.
        const Pixel clear = palette[0];
        const Pixel flip = static_cast<Pixel>(palette[1] ^ clear);
        for (int i = 0; i < run; ++i) {
          const Pixel bit = static_cast<Pixel>(0u - ((current >> (left - 1 - i)) & 1u));
          p[i] = static_cast<Pixel>(clear ^ (flip & bit));
        }
        p += run;
      } else if (step == 1) {
        for (int i = 0; i < run; ++i) {
          p[i] = palette[(current >> (left - depth * (i + 1))) & mask];
        }
        p += run;
      } else {
        for (int i = 0; i < run; ++i) {
          *p = palette[(current >> (left - depth * (i + 1))) & mask];
          p += step;
        }
      }
      left -= run * depth;
      remaining -= run;
    }
    if (layout.lineUnits) {
      left = 0;
    }
  }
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
