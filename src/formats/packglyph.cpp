/*
 * Packs glyph pixels into export units and answers where they land. WalkOf reduces a scan
 * direction to three flags, and the size, packing and position functions all build on it, so they
 * agree on the order. UnitCount, PackGlyph and PixelBitPositions must also share the same padding
 * rules: DataOffsets adds up UnitCount without packing anything, and its offsets hold only if
 * PackGlyph emits exactly that many units.
 */
#include "formats/packglyph.h"

#include <algorithm>

namespace bitquill {
namespace {

using Walk = ScanWalk;

// The flags are given in ScanWalk's member order: horizontal, fromRight, fromBottom. A value
// outside the enumeration is walked as top left, horizontal.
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
  }
  return {true, false, false};
}

// Collects fields most significant first into units of `bits` bits. A
// field never straddles two units: the unit sizes are multiples of every depth.
class UnitPacker {
 public:
  UnitPacker(int bits, std::vector<std::uint32_t>& units) : bits_(bits), units_(units) {}

  // `value` must fit in `width` bits, since it is not masked and would spill into earlier fields.
  // The unit is emitted only when the count hits its size exactly, which is why a field may not
  // straddle.
  void Add(std::uint32_t value, int width) {
    accumulator_ = (accumulator_ << width) | value;
    filled_ += width;
    if (filled_ == bits_) {
      units_.push_back(static_cast<std::uint32_t>(accumulator_));
      accumulator_ = 0;
      filled_ = 0;
    }
  }
  void AddZeros(int count) {
    for (int i = 0; i < count; ++i) {
      Add(0, 1);
    }
  }
  // Emits a begun unit, its low bits padded with 0.
  void Finish() {
    if (filled_ > 0) {
      units_.push_back(static_cast<std::uint32_t>(accumulator_ << (bits_ - filled_)));
      accumulator_ = 0;
      filled_ = 0;
    }
  }

 private:
  int bits_;
  std::uint64_t accumulator_ = 0;
  int filled_ = 0;
  std::vector<std::uint32_t>& units_;
};

// Fill bits that round `bits` up to whole units of `unitBits`.
int FillBits(int bits, int unitBits) {
  // The outer remainder turns a full unit of fill into none: 10 bits in units of 8 need 6, while
  // 16 need 0 and not 8.
  return (unitBits - bits % unitBits) % unitBits;
}

}  // namespace

ScanWalk ScanWalkOf(ScanDirection direction) {
  return WalkOf(direction);
}

UnitLayout UnitLayoutOf(const ExportSettings& settings) {
  // Filled by position, so the order must follow UnitLayout's members.
  return {settings.scanDirection, NBytesOut(settings.byteAlignment), settings.lineUnits,
          settings.padFirst, settings.bitsPerPixel};
}

int ExportWidth(const FontModel& font, const ExportSettings& settings, int code) {
  // A character's own width is not limited to the cell width here; PackGlyph handles one that
  // passes the image.
  const int width = settings.variableSize ? font.charWidth[code] : font.cellWidth;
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
  if (!layout.lineUnits) {
    // Rounds up once for the whole character, while line units round up each line. At one bit a
    // pixel and one byte a unit, 10 x 16 takes 20 units run on, but 16 x 2 = 32 with horizontal
    // lines.
    return (width * height * layout.bitsPerPixel + bits - 1) / bits;
  }
  const int lineBits = ScanLineLength(layout.scan, width, height) * layout.bitsPerPixel;
  return ScanLines(layout.scan, width, height) * ((lineBits + bits - 1) / bits);
}

void PackGlyph(const GlyphImage& glyph, int width, int height, const UnitLayout& layout,
               const PixelLevels& levels, std::vector<std::uint32_t>& units) {
  if (width <= 0 || height <= 0) {
    return;
  }
  const Walk walk = WalkOf(layout.scan);
  const int depth = layout.bitsPerPixel;
  const int imageWidth = glyph.Width();
  const int imageHeight = glyph.Height();
  const int unitBits = 8 * layout.nBytesOut;
  const int lines = walk.horizontal ? height : width;
  const int length = walk.horizontal ? width : height;
  // A whole number of pixels' worth of bits, as unit sizes are multiples of the depth; fill put
  // first therefore leaves the pixels after it aligned to their fields.
  const int runFill = FillBits((layout.lineUnits ? length : width * height) * depth, unitBits);
  units.reserve(units.size() + static_cast<std::size_t>(UnitCount(width, height, layout)));
  UnitPacker packer(unitBits, units);

  const bool clipped = width > imageWidth || height > imageHeight;
  const Color* pixels = glyph.Bits();
  const std::ptrdiff_t rowStride = imageWidth;
  // The distance in the image from one pixel of a line to the next. Vertical scans step by the
  // image's width, which may exceed the width being packed.
  const std::ptrdiff_t pixelStep =
      walk.horizontal ? (walk.fromRight ? -1 : 1) : (walk.fromBottom ? -rowStride : rowStride);
  // One colour run after another is the common case: its level is kept.
  Color lastColor = levels.ColorOf(0);
  std::uint32_t lastLevel = 0;
  const auto levelOf = [&](Color color) {
    if (color != lastColor) {
      lastColor = color;
      lastLevel = static_cast<std::uint32_t>(levels.LevelOf(color));
    }
    return lastLevel;
  };
  // Gives the starting colour its real level. levelOf compares colours only, so a first pixel of
  // that colour would otherwise get the placeholder 0.
  lastLevel = static_cast<std::uint32_t>(levels.LevelOf(lastColor));
  for (int line = 0; line < lines; ++line) {
    // Run-on data has a single run, so its fill goes in once, before the first line.
    if (layout.padFirst && (layout.lineUnits || line == 0)) {
      packer.AddZeros(runFill);
    }
    if (clipped) {
      // A used width beyond the image: the columns outside count as clear.
      for (int step = 0; step < length; ++step) {
        const ScanPoint point = ScanPointOf(layout.scan, width, height, line, step);
        const bool inside = point.x < imageWidth && point.y < imageHeight;
        packer.Add(inside ? levelOf(glyph.GetPixel(point.x, point.y)) : 0, depth);
      }
    } else {
      // Each line is a run of pixels at a fixed stride in the image.
      const ScanPoint first = ScanPointOf(layout.scan, width, height, line, 0);
      // Right and bottom scans start from the edge of the packed area, not of the image: with
      // width 6 in an image 8 wide, a scan from the right begins at x = 5.
      const Color* p = pixels + first.y * rowStride + first.x;
      for (int step = 0; step < length; ++step, p += pixelStep) {
        packer.Add(levelOf(*p), depth);
      }
    }
    if (layout.lineUnits) {
      packer.Finish();
    }
  }
  // Ends the single run of run-on data. With line units or leading fill no unit is left open and
  // this adds nothing.
  packer.Finish();
}

std::vector<BitPosition> PixelBitPositions(int width, int height, const UnitLayout& layout) {
  // Negative sides count as 0, which gives an empty result.
  std::vector<BitPosition> positions(static_cast<std::size_t>(std::max(width, 0)) *
                                     static_cast<std::size_t>(std::max(height, 0)));
  if (positions.empty()) {
    return positions;
  }
  const int unitBits = 8 * layout.nBytesOut;
  const int depth = layout.bitsPerPixel;
  const int lines = ScanLines(layout.scan, width, height);
  const int length = ScanLineLength(layout.scan, width, height);
  const int runFill = FillBits((layout.lineUnits ? length : width * height) * depth, unitBits);
  // Follows PackGlyph's steps by counting bits instead of writing them, so a change to the padding
  // there has to be made here too.
  long long bit = 0;  // bits of the character before the current one
  for (int line = 0; line < lines; ++line) {
    if (layout.padFirst && (layout.lineUnits || line == 0)) {
      bit += runFill;
    }
    for (int step = 0; step < length; ++step) {
      const ScanPoint point = ScanPointOf(layout.scan, width, height, line, step);
      // With rows of 10 one-bit pixels in byte-sized line units, x = 9 in the first row is bit 9
      // of the run: unit 1, bit 6. With the 6 fill bits first, x = 0 moves to unit 0, bit 1.
      positions[static_cast<std::size_t>(point.y * width + point.x)] = {
          static_cast<int>(bit / unitBits), unitBits - 1 - static_cast<int>(bit % unitBits)};
      bit += depth;
    }
    if (layout.lineUnits && bit % unitBits != 0) {
      bit += unitBits - bit % unitBits;
    }
  }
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
  // The data starts after the tables that are included, the offset table itself among them. With
  // header, width table and three characters the first offset is 12 + 256 + 12 = 280.
  std::uint32_t offset = static_cast<std::uint32_t>(
      (settings.includeHeader ? kExportHeaderBytes : 0) +
      (settings.includeWidthTable ? kWidthTableBytes : 0) + kOffsetEntryBytes * count);
  for (int code = settings.startChar; code <= settings.endChar; ++code) {
    offsets.push_back(offset);
    const int width = ExportWidth(font, settings, code);
    // Advances past this character for the next entry. One of width 0 adds at most its prefix, so
    // without prefixes it shares its offset with the character after it.
    offset +=
        static_cast<std::uint32_t>(UnitCount(width, font.cellHeight, layout) * layout.nBytesOut +
                                   (settings.includeWidthPrefix ? widthPrefixBytes : 0));
  }
  return offsets;
}

}  // namespace bitquill
