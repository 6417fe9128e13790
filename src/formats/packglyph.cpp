#include "formats/packglyph.h"

namespace bitquill {
namespace {

// A scan direction as nested loops: lines (rows or columns) in the refresh
// direction, pixels along each line in the scan direction.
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
  }
  return {true, false, false};
}

// Collects bits most significant first into units of `bits` bits.
class UnitPacker {
 public:
  UnitPacker(int bits, std::vector<std::uint32_t>& units) : bits_(bits), units_(units) {}

  void Add(bool set) {
    accumulator_ = (accumulator_ << 1) | (set ? 1u : 0u);
    if (++filled_ == bits_) {
      units_.push_back(static_cast<std::uint32_t>(accumulator_));
      accumulator_ = 0;
      filled_ = 0;
    }
  }
  // Emits a begun unit, its low bits padded with 0.
  void Finish() {
    if (filled_ > 0) {
      units_.push_back(static_cast<std::uint32_t>(accumulator_ << (bits_ - filled_)));
    }
  }

 private:
  int bits_;
  std::uint64_t accumulator_ = 0;
  int filled_ = 0;
  std::vector<std::uint32_t>& units_;
};

}  // namespace

int ExportWidth(const FontModel& font, const ExportSettings& settings, int code) {
  const int width = settings.variableSize ? font.charWidth[code] : font.cellWidth;
  return width < 0 ? 0 : width;
}

int UnitCount(int width, int height, int nBytesOut) {
  const int bits = 8 * nBytesOut;
  return (width * height + bits - 1) / bits;
}

void PackGlyph(const GlyphImage& glyph, int width, int height, ScanDirection direction,
               int nBytesOut, Color ink, std::vector<std::uint32_t>& units) {
  if (width <= 0 || height <= 0) {
    return;
  }
  const Walk walk = WalkOf(direction);
  const Color inkColor = ink & kColorMask;
  const int imageWidth = glyph.Width();
  const int imageHeight = glyph.Height();
  units.reserve(units.size() + static_cast<std::size_t>(UnitCount(width, height, nBytesOut)));
  UnitPacker packer(8 * nBytesOut, units);

  if (width > imageWidth || height > imageHeight) {
    // A used width beyond the image: the columns outside count as clear.
    const int lines = walk.horizontal ? height : width;
    const int length = walk.horizontal ? width : height;
    for (int line = 0; line < lines; ++line) {
      for (int step = 0; step < length; ++step) {
        const int along = walk.horizontal ? step : line;
        const int across = walk.horizontal ? line : step;
        const int x = walk.fromRight ? width - 1 - along : along;
        const int y = walk.fromBottom ? height - 1 - across : across;
        packer.Add(x < imageWidth && y < imageHeight && glyph.GetPixel(x, y) == inkColor);
      }
    }
    packer.Finish();
    return;
  }

  // Each line (row or column) is a run of pixels at a fixed stride in the image.
  const Color* pixels = glyph.Bits();
  const std::ptrdiff_t rowStride = imageWidth;
  const std::ptrdiff_t pixelStep =
      walk.horizontal ? (walk.fromRight ? -1 : 1) : (walk.fromBottom ? -rowStride : rowStride);
  const int lines = walk.horizontal ? height : width;
  const int length = walk.horizontal ? width : height;
  for (int line = 0; line < lines; ++line) {
    const int x = walk.horizontal ? (walk.fromRight ? width - 1 : 0)
                                  : (walk.fromRight ? width - 1 - line : line);
    const int y = walk.horizontal ? (walk.fromBottom ? height - 1 - line : line)
                                  : (walk.fromBottom ? height - 1 : 0);
    const Color* p = pixels + y * rowStride + x;
    for (int step = 0; step < length; ++step, p += pixelStep) {
      packer.Add(*p == inkColor);
    }
  }
  packer.Finish();
}

std::vector<std::uint32_t> DataOffsets(const FontModel& font, const ExportSettings& settings,
                                       int widthPrefixBytes) {
  std::vector<std::uint32_t> offsets;
  if (!settings.includeOffsetTable || settings.endChar < settings.startChar) {
    return offsets;
  }
  const int count = settings.endChar - settings.startChar + 1;
  const int nBytesOut = NBytesOut(settings.byteAlignment);
  std::uint32_t offset = static_cast<std::uint32_t>(
      (settings.includeHeader ? kExportHeaderBytes : 0) +
      (settings.includeWidthTable ? kWidthTableBytes : 0) + kOffsetEntryBytes * count);
  for (int code = settings.startChar; code <= settings.endChar; ++code) {
    offsets.push_back(offset);
    const int width = ExportWidth(font, settings, code);
    offset += static_cast<std::uint32_t>(UnitCount(width, font.cellHeight, nBytesOut) * nBytesOut +
                                         (settings.includeWidthPrefix ? widthPrefixBytes : 0));
  }
  return offsets;
}

}  // namespace bitquill
