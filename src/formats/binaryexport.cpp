/*
 * Writes a range of a font's glyphs as one run of bytes: an optional header, width table and
 * offset table, then each glyph's packed units, with its width before them if asked. The settings
 * decide which parts appear, but their order is fixed. Numbers wider than a byte go out highest
 * byte first.
 */
#include "formats/binaryexport.h"

#include "formats/packglyph.h"

namespace bitquill {
namespace {

// With two bytes a unit, 0x1234 is written as 12 34.
void AppendUnit(std::vector<std::uint8_t>& out, std::uint32_t unit, int nBytesOut) {
  for (int byte = nBytesOut - 1; byte >= 0; --byte) {
    out.push_back(static_cast<std::uint8_t>(unit >> (8 * byte)));
  }
}

std::uint8_t Byte(int value) {
  return static_cast<std::uint8_t>(value);
}

}  // namespace

std::vector<std::uint8_t> BuildBinaryExport(const FontModel& font, const ExportSettings& settings) {
  const UnitLayout layout = UnitLayoutOf(settings);
  const PixelLevels levels(font.backColor, font.foreColor, settings.bitsPerPixel);
  const int nBytesOut = layout.nBytesOut;
  const int first = settings.startChar;
  const int last = settings.endChar;
  std::vector<std::uint8_t> out;

  // Counts the optional parts whether or not they are wanted, the 1 being the width prefix; it
  // only reserves memory and does not set the output's length.
  std::size_t size = kExportHeaderBytes + kWidthTableBytes;
  for (int code = first; code <= last; ++code) {
    size += kOffsetEntryBytes +
            static_cast<std::size_t>(nBytesOut) *
                (1 + UnitCount(ExportWidth(font, settings, code), font.cellHeight, layout));
  }
  out.reserve(size);

  if (settings.includeHeader) {
    out.insert(out.end(), {'B', 'Q', 'D', '1'});
    out.insert(out.end(), {Byte(first), Byte(last), Byte(font.cellHeight), Byte(font.cellWidth),
                           Byte(nBytesOut), Byte(settings.variableSize ? 1 : 0),
                           Byte(settings.bitsPerPixel), Byte(settings.includeOffsetTable ? 1 : 0)});
  }
  if (settings.includeWidthTable) {
    // This table covers every code, not just the exported range, so a reader can index it by the
    // code itself.
    for (int code = 0; code < kCharCount; ++code) {
      out.push_back(Byte(font.charWidth[code]));
    }
  }
  if (settings.includeOffsetTable) {
    const std::vector<std::uint32_t> offsets = DataOffsets(font, settings, nBytesOut);
    for (int code = first; code <= last; ++code) {
      const std::uint32_t offset = offsets[static_cast<std::size_t>(code - first)];
      // Four bytes an entry: the width, then the low 24 bits of the offset, so 0x012345 is stored
      // as 01 23 45.
      out.insert(out.end(), {Byte(ExportWidth(font, settings, code)), Byte(offset >> 16),
                             Byte(offset >> 8), Byte(offset)});
    }
  }
  std::vector<std::uint32_t> units;
  for (int code = first; code <= last; ++code) {
    if (settings.includeWidthPrefix) {
      AppendUnit(out, static_cast<std::uint32_t>(font.charWidth[code]), nBytesOut);
    }
    // The one buffer serves all glyphs and must be emptied, or earlier units would be written
    // again.
    units.clear();
    PackGlyph(font.glyphs[code], ExportWidth(font, settings, code), font.cellHeight, layout, levels,
              units);
    for (const std::uint32_t unit : units) {
      AppendUnit(out, unit, nBytesOut);
    }
  }
  return out;
}

}  // namespace bitquill
