#pragma once

#include <string>

#include "font/fontmodel.h"
#include "formats/exportsettings.h"

namespace bitquill {

// The demo font: "Demo", 8 x 2 cells, character 65 with rows 0x18 and 0x24.
FontModel DemoFont();
// Custom settings of a format for the codes first..last, every option off.
ExportSettings CustomExport(ExportFormat format, int first, int last);
// Settings of the demo sample: range 65 to 65, header and offset table.
ExportSettings DemoSettings(ExportFormat format);
// The demo sample's text for "Propeller Hex Text", with CR LF line ends.
std::u16string DemoHexText();

// Text with "\n" line ends turned into CR LF, for writing expected text readably.
std::u16string CrLf(std::u16string_view text);

}  // namespace bitquill
