#pragma once

#include <string>
#include <string_view>

#include "font/fontmodel.h"
#include "formats/exportsettings.h"

namespace bitquill {

// Why a text export cannot be saved when its font name holds characters
// outside ISO-8859-1 (%1 the name).
inline constexpr char kFontNameNotLatin1[] =
    "The font name \"%1\" holds characters that cannot be saved as ISO-8859-1.";

// The custom export as source text ("Propeller Hex Text", "Propeller Binary
// Text", "C Text", "8088 Assembly Text"): title comment lines, the optional
// header and tables, then one block per character of the range. Line ends
// are CR LF. `title` is the document's title (normally its file name). Both
// names have control characters as spaces; in the title, characters outside
// ISO-8859-1 become '?'.
// `settings.exportFormat` must be one of the four text formats.
std::u16string BuildExportText(const FontModel& font, std::u16string_view title,
                               const ExportSettings& settings);

}  // namespace bitquill
