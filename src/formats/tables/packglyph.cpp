/*
 * Maps glyph pixels to bits in export units for each scan order. UnitCount gives a glyph's size by
 * arithmetic, while PackGlyph and PixelBitPositions follow WalkLayout pixel by pixel. DataOffsets
 * adds up UnitCount without packing anything, so the count must agree with what PackGlyph appends,
 * or the offsets in the exported table point to the wrong place.
 */
#include "formats/tables/packglyph.h"

#include <algorithm>

namespace bitquill {
namespace {

// A scan order as nested loops: lines (rows or columns), pixels along each.
struct Walk {
  bool horizontal;  // lines are rows
  bool fromRight;   // x runs from the right edge leftwards
  bool fromBottom;  // y runs from the bottom edge upwards
};

Walk WalkOf(ScanDirection direction) {
  switch (direction) {
    case ScanDirection::kTopLeftHorizontal:
      return {true, false, false};
    case ScanDirection::kTopLeftVertical:
      return {false, false, false};
    case ScanDirection::kTopRightHorizontal:
      return {true, true, false};
    case ScanDirection::kTopRightVertical:
      return {false, true, false};
    case ScanDirection::kBottomLeftHorizontal:
      return {true, false, true};
    case ScanDirection::kBottomLeftVertical:
      return {false, false, true};
    case ScanDirection::kBottomRightHorizontal:
      return {true, true, true};
    case ScanDirection::kBottomRightVertical:
      return {false, true, true};
    // Page scans count as column scans here, so ScanLines returns the width for them.
    case ScanDirection::kColumnPagesTopBit0:  // walked by pages (WalkLayout)
    case ScanDirection::kColumnPagesTopBit7:
      return {false, false, false};
  }
  // Reached for a value outside the enumeration, which is then read as top left, row by row.
  return {true, false, false};
}

}  // namespace

UnitLayout UnitLayoutOf(const ExportSettings& settings) {
  return {settings.scanDirection, NBytesOut(settings.byteAlignment), settings.lineUnits,
          settings.padFirst, settings.bitsPerPixel};
}

int ExportWidth(const FontModel& font, const ExportSettings& settings, int code) {
  const int width = settings.variableSize ? font.charWidth[code] : font.cellWidth;
  // A negative width becomes 0, so the character takes no glyph units.
  return width < 0 ? 0 : width;
}

int ScanLines(ScanDirection direction, int width, int height) {
  return WalkOf(direction).horizontal ? height : width;
}

int ScanLineLength(ScanDirection direction, int width, int height) {
  return WalkOf(direction).horizontal ? width : height;
}

ScanPoint ScanPointOf(ScanDirection direction, int width, int height, int line, int step) {
  const Walk walk = WalkOf(direction);
  const int along = walk.horizontal ? step : line;
  const int across = walk.horizontal ? line : step;
  return {walk.fromRight ? width - 1 - along : along,
          walk.fromBottom ? height - 1 - across : across};
}

int UnitCount(int width, int height, const UnitLayout& layout) {
  if (width <= 0 || height <= 0) {
    return 0;
  }
  const int bits = 8 * layout.nBytesOut;
  if (IsPageScan(layout.scan)) {
    // Pages are 8 rows high and the last one is filled up: a 10 x 12 glyph at 1 bit per pixel has
    // 2 pages, 160 bits, so 10 two-byte units.
    return ((height + 7) / 8 * width * 8 * layout.bitsPerPixel + bits - 1) / bits;
  }
  if (!layout.lineUnits) {
    // Lines follow each other without padding; just the end is rounded up. A 5 x 7 glyph at 1 bit
    // per pixel has 35 bits, so 5 one-byte units.
    return (width * height * layout.bitsPerPixel + bits - 1) / bits;
  }
  // Each line starts a new unit, so rounding is per line: the same 5 x 7 glyph takes 7 one-byte
  // units by rows but 5 by columns.
  const int lineBits = ScanLineLength(layout.scan, width, height) * layout.bitsPerPixel;
  return ScanLines(layout.scan, width, height) * ((lineBits + bits - 1) / bits);
}

void PackGlyph(const GlyphImage& glyph, int width, int height, const UnitLayout& layout,
               const PixelLevels& levels, std::vector<std::uint32_t>& units) {
  const int unitBits = 8 * layout.nBytesOut;
  const int depth = layout.bitsPerPixel;
  // The walk's bits only grow: each unit is appended once the walk passes it.
  std::uint32_t unit = 0;
  // Counts the units of this call alone, because `units` may already hold a width prefix that must
  // stay in front.
  long long appended = 0;
  WalkLayout(width, height, layout, [&](int x, int y, long long bit) {
    // A jump over padding can pass several units; those without pixels are appended as 0.
    for (; appended < bit / unitBits; ++appended) {
      units.push_back(unit);
      unit = 0;
    }
    // Columns and rows beyond the image count as the background.
    const bool inside = x < glyph.Width() && y < glyph.Height();
    const auto level =
        static_cast<std::uint32_t>(inside ? levels.LevelOf(glyph.GetPixel(x, y)) : 0);
    // The first pixel takes the highest bits: at 2 bits per pixel in 1-byte units, bit 2 gives a
    // shift of 8 - 2 - 2 = 4. A pixel must fit within one unit, or the shift would turn negative.
    unit |= level << (unitBits - depth - static_cast<int>(bit % unitBits));
  });
  // Appends the unit still being filled, then zero units up to the size that DataOffsets assumed.
  // An empty glyph has count 0 and appends nothing.
  const int count = UnitCount(width, height, layout);
  for (; appended < count; ++appended) {
    units.push_back(unit);
    unit = 0;
  }
}

std::vector<BitPosition> PixelBitPositions(int width, int height, const UnitLayout& layout) {
  // Clamped before the product, since a negative size cast to size_t would ask for a huge vector.
  std::vector<BitPosition> positions(static_cast<std::size_t>(std::max(width, 0)) *
                                     static_cast<std::size_t>(std::max(height, 0)));
  const int unitBits = 8 * layout.nBytesOut;
  WalkLayout(width, height, layout, [&](int x, int y, long long bit) {
    // Stored row by row whatever the scan order. The bit number counts from the least significant
    // bit: walk bit 10 in 1-byte units is unit 1, bit 5.
    positions[static_cast<std::size_t>(y * width + x)] = {
        static_cast<int>(bit / unitBits), unitBits - 1 - static_cast<int>(bit % unitBits)};
  });
  return positions;
}

std::vector<std::uint32_t> DataOffsets(const FontModel& font, const ExportSettings& settings,
                                       int widthPrefixBytes) {
  std::vector<std::uint32_t> offsets;
  if (!settings.includeOffsetTable || settings.endChar < settings.startChar) {
    return offsets;
  }
  const int count = settings.endChar - settings.startChar + 1;
  const UnitLayout layout = UnitLayoutOf(settings);
  // The first glyph starts after the header and tables, including this table itself. With a header
  // and two offset entries that is 12 + 8 = 20; if the first glyph takes 16 bytes, the second
  // starts at 36.
  std::uint32_t offset = static_cast<std::uint32_t>(
      (settings.includeHeader ? kExportHeaderBytes : 0) +
      (settings.includeWidthTable ? kWidthTableBytes : 0) + kOffsetEntryBytes * count);
  for (int code = settings.startChar; code <= settings.endChar; ++code) {
    offsets.push_back(offset);
    const int width = ExportWidth(font, settings, code);
    offset +=
        static_cast<std::uint32_t>(UnitCount(width, font.cellHeight, layout) * layout.nBytesOut +
                                   (settings.includeWidthPrefix ? widthPrefixBytes : 0));
  }
  return offsets;
}

}  // namespace bitquill
