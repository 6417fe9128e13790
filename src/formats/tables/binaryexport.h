#pragma once

#include <cstdint>
#include <vector>

#include "font/fontmodel.h"
#include "formats/exportsettings.h"

namespace bitquill {

// The custom export's binary layout in its parts, in file order: the optional
// 12-byte header ("BQD1"), the optional 256-byte width table, the optional
// offset table of 4-byte entries, then each character's units. With the width
// prefix option a character's units start with its width as one unit, as in
// the text forms.
struct BinaryExportParts {
  int nBytesOut = 1;
  std::vector<std::uint8_t> header;               // empty unless chosen
  std::vector<std::uint8_t> widths;               // empty unless chosen
  std::vector<std::uint32_t> offsets;             // width << 24 | byte offset from the file's start
  std::vector<std::vector<std::uint32_t>> units;  // of each character, startChar first
};

BinaryExportParts BuildBinaryExportParts(const FontModel& font, const ExportSettings& settings);

// The parts as a flat file, each unit most significant byte first; each
// offset entry is its width byte, then the offset's three bytes.
std::vector<std::uint8_t> BuildBinaryExport(const FontModel& font, const ExportSettings& settings);

}  // namespace bitquill
