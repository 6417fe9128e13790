#pragma once

#include <cstdint>
#include <vector>

#include "font/fontmodel.h"
#include "formats/exportsettings.h"

namespace bitquill {

// Width of character `code` in an export: its own width with variable size
// data, else the cell width. Never negative.
int ExportWidth(const FontModel& font, const ExportSettings& settings, int code);

// Units of `nBytesOut` bytes that a width x height character packs into.
int UnitCount(int width, int height, int nBytesOut);

// Walks width x height pixels of `glyph` in the scan direction and packs one
// bit per pixel (1 for `ink`), most significant bit first, into units of
// 8 * nBytesOut bits; the last unit is padded with 0 bits. Columns beyond the
// image count as clear. Appends the units to `units`.
void PackGlyph(const GlyphImage& glyph, int width, int height, ScanDirection direction,
               int nBytesOut, Color ink, std::vector<std::uint32_t>& units);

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
