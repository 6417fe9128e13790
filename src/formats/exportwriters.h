#pragma once

#include <string_view>

#include "font/fontmodel.h"
#include "formats/exportsettings.h"

namespace bitquill {

// One run of a format's writer (the `write` of its row in exportformats.h):
// the font, the document's title for the text formats' comment lines, the
// settings, and whether the font was made from a character list (the slots
// between the listed ones then are not counted as left out). The writer
// gives the text or the bytes with its notes; the door adds the file's filter
// and extension from the row.
struct ExportJob {
  const FontModel& font;
  std::u16string_view title;
  const ExportSettings& settings;
  bool listed = false;
};

}  // namespace bitquill
