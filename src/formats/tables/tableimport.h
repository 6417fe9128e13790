#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "font/fontmodel.h"
#include "font/result.h"
#include "formats/exportsettings.h"
#include "formats/tables/packglyph.h"

namespace bitquill {

// How a data table is laid out: the export options that wrote it (their
// format, scan, unit, depth, line units, tables, width prefix and variable
// size; not their range, preset or names), with the cell, a first code and a
// glyph count in place of the range.
struct TableLayout {
  ExportSettings options = TableOptions();
  int cellWidth = 8;
  int cellHeight = 16;
  int first = 0;
  std::optional<int> count;  // none: as many as the numbers fill
  std::size_t skip = 0;      // numbers (bytes of a binary file) skipped first

  // The export's defaults as a custom data format.
  static ExportSettings TableOptions() {
    ExportSettings options;
    options.usePreset = false;
    return options;
  }
};

// The formats a table is read from: the custom export's data formats.
bool IsTableFormat(ExportFormat format);

// The glyphs a table holds, as their units.
struct TableGlyphs {
  TableLayout layout;  // as used: the header's numbers in place
  int count = 0;
  std::vector<std::uint32_t> units;        // every glyph's units, one glyph after another
  std::vector<std::size_t> unitStart;      // where each glyph's units start
  std::vector<int> dataWidths;             // the columns each glyph's data covers
  std::vector<std::optional<int>> widths;  // the width the data carries, if any
  std::size_t leftover = 0;                // numbers after the last whole glyph
  const char* leftoverNoun = "number";     // what `leftover` counts: "number" or "byte"
};

// Reads a table: a text (for the four text formats, as the import text
// loading gives it) or the bytes of a binary file. Damaged or mismatched
// input is refused with the user's message.
Result<TableGlyphs> ReadTable(const TableLayout& layout, std::u16string_view text);
Result<TableGlyphs> ReadTable(const TableLayout& layout, std::span<const std::uint8_t> bytes);

// A table file's bytes: a binary table as it is, a text loaded as the import
// window loads a text file.
Result<TableGlyphs> ReadTableFile(const TableLayout& layout, std::span<const std::uint8_t> bytes);

// Glyph `index` as levels of cellWidth x cellHeight, row by row: 0 for the
// background up to 2^bitsPerPixel - 1 for the foreground (1 for ink at one bit).
std::vector<std::uint8_t> TableInk(const TableGlyphs& glyphs, int index);

// The line that reports what was left over, e.g. "3 numbers after the last
// whole glyph were ignored."
std::string LeftoverMessage(const TableGlyphs& glyphs);

// Puts the glyphs into `font`: with `into`, only those glyphs (the cell must
// match, and the range widens to take them in); otherwise a new font of the
// table's cell whose range is exactly them. Each level becomes its colour
// between backColor and foreColor (at one bit: ink foreColor, the rest
// backColor); carried widths become charWidth; the variable flag sets
// variable pitch. Nothing changes when it is refused.
Status ApplyTable(const TableGlyphs& glyphs, bool into, FontModel& font);

inline constexpr char kNoCompleteGlyph[] = "The table holds no complete glyph.";

}  // namespace bitquill
