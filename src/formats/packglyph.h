#pragma once

#include <cstdint>
#include <vector>

#include "font/fontmodel.h"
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
};

UnitLayout UnitLayoutOf(const ExportSettings& settings);

// Units that a width x height character packs into.
int UnitCount(int width, int height, const UnitLayout& layout);

// Walks width x height pixels of `glyph` in the scan order and packs one bit
// per pixel (1 for `ink`), most significant bit first, into units of
// 8 * nBytesOut bits, runs padded with 0 bits as the layout says. Columns
// beyond the image count as clear. Appends the units to `units`.
void PackGlyph(const GlyphImage& glyph, int width, int height, const UnitLayout& layout, Color ink,
               std::vector<std::uint32_t>& units);

// The inverse of PackGlyph: reads UnitCount(width, height, layout) units
// and sets ink[y * width + x] to 1 for each set bit, 0 for each clear one.
void UnpackGlyph(const std::uint32_t* units, int width, int height, const UnitLayout& layout,
                 std::uint8_t* ink);

// The pixel a scan visits at `step` of scan line `line`, for a width x height cell.
struct ScanPoint {
  int x;
  int y;
};
ScanPoint ScanPointOf(ScanDirection direction, int width, int height, int line, int step);

// Scan lines and pixels per line of a width x height cell.
int ScanLines(ScanDirection direction, int width, int height);
int ScanLineLength(ScanDirection direction, int width, int height);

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
