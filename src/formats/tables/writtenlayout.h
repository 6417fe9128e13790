#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formats/exportsettings.h"
#include "formats/tables/packglyph.h"

namespace bitquill {

// What the export dialog's bit order picture shows for the chosen export:
// the layout of the bits written, or for a preset of fixed bits its own
// place of each pixel (`Placed`), and a note that says which of the
// dialog's controls the choice does not use (empty when it uses them all).
struct WrittenLayout {
  std::optional<UnitLayout> layout;
  // A preset's pixels: where each of a width x height cell goes, row by
  // row; a unit of -1 for a pixel it does not write. Empty for none.
  std::vector<BitPosition> (*placed)(int width, int height) = nullptr;
  std::string note;
};

WrittenLayout LayoutWritten(const ExportSettings& settings);

}  // namespace bitquill
