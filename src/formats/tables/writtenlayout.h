#pragma once

#include <optional>
#include <string>

#include "formats/exportsettings.h"
#include "formats/tables/packglyph.h"

namespace bitquill {

// What the export dialog's bit order picture shows for the chosen export:
// the layout of the bits written (none for a preset, which has its own),
// and a note that says which of the dialog's controls the choice does not
// use (empty when it uses them all).
struct WrittenLayout {
  std::optional<UnitLayout> layout;
  std::string note;
};

WrittenLayout LayoutWritten(const ExportSettings& settings);

}  // namespace bitquill
