/*
 * Lays out the custom export as separate parts and flattens them to bytes. BuildBinaryExportParts
 * derives the unit layout and pixel levels once, then fills header, tables and glyph units from
 * them. BuildBinaryExport joins the parts in the order that DataOffsets assumes when it computes
 * offsets. WriteCSource starts from the same parts, so a change to them alters both outputs.
 */
#include "formats/tables/binaryexport.h"

#include "formats/tables/packglyph.h"

namespace bitquill {
namespace {

void AppendUnit(std::vector<std::uint8_t>& out, std::uint32_t unit, int nBytesOut) {
  // Writes just the low nBytesOut bytes: 0x1234 as two bytes gives 0x12, 0x34, and higher bits are
  // dropped.
  for (int byte = nBytesOut - 1; byte >= 0; --byte) {
    out.push_back(static_cast<std::uint8_t>(unit >> (8 * byte)));
  }
}

std::uint8_t Byte(int value) {
  return static_cast<std::uint8_t>(value);
}

}  // namespace

BinaryExportParts BuildBinaryExportParts(const FontModel& font, const ExportSettings& settings) {
  const UnitLayout layout = UnitLayoutOf(settings);
  const PixelLevels levels(font.backColor, font.foreColor, settings.bitsPerPixel);
  const int first = settings.startChar;
  const int last = settings.endChar;
  BinaryExportParts parts;
  parts.nBytesOut = layout.nBytesOut;
  if (settings.includeHeader) {
    parts.header = {'B',
                    'Q',
                    'D',
                    '1',
                    Byte(first),
                    Byte(last),
                    Byte(font.cellHeight),
                    Byte(font.cellWidth),
                    Byte(layout.nBytesOut),
                    Byte(settings.variableSize ? 1 : 0),
                    Byte(settings.bitsPerPixel),
                    Byte(settings.includeOffsetTable ? 1 : 0)};
  }
  if (settings.includeWidthTable) {
    // Ignores the export range, so a reader can index the table by the character code itself.
    for (int code = 0; code < kCharCount; ++code) {
      parts.widths.push_back(Byte(font.charWidth[code]));
    }
  }
  if (settings.includeOffsetTable) {
    // The width prefix is one whole unit, so its size in bytes is the unit size.
    const std::vector<std::uint32_t> offsets = DataOffsets(font, settings, layout.nBytesOut);
    for (int code = first; code <= last; ++code) {
      const std::uint32_t offset = offsets[static_cast<std::size_t>(code - first)];
      const auto width = static_cast<std::uint32_t>(Byte(ExportWidth(font, settings, code)));
      // The mask keeps a large offset out of the width byte: width 8 at offset 20 gives
      // 0x08000014.
      parts.offsets.push_back(width << 24 | (offset & 0xFFFFFF));
    }
  }
  for (int code = first; code <= last; ++code) {
    std::vector<std::uint32_t>& units = parts.units.emplace_back();
    if (settings.includeWidthPrefix) {
      // The character's own width, even when variableSize is off and the glyph is packed at the
      // cell width.
      units.push_back(static_cast<std::uint32_t>(font.charWidth[code]));
    }
    PackGlyph(font.glyphs[code], ExportWidth(font, settings, code), font.cellHeight, layout, levels,
              units);
  }
  return parts;
}

std::vector<std::uint8_t> BuildBinaryExport(const FontModel& font, const ExportSettings& settings) {
  const BinaryExportParts parts = BuildBinaryExportParts(font, settings);
  std::vector<std::uint8_t> out(parts.header.begin(), parts.header.end());
  out.insert(out.end(), parts.widths.begin(), parts.widths.end());
  for (const std::uint32_t entry : parts.offsets) {
    AppendUnit(out, entry, 4);
  }
  for (const std::vector<std::uint32_t>& units : parts.units) {
    for (const std::uint32_t unit : units) {
      AppendUnit(out, unit, parts.nBytesOut);
    }
  }
  return out;
}

}  // namespace bitquill
