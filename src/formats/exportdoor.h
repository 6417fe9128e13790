#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "font/fontmodel.h"
#include "font/result.h"
#include "formats/exportsettings.h"

namespace bitquill {

// What one export produces: source text (shown in the Export text window,
// or written as an ISO-8859-1 file), or the bytes of a file of its own.
struct ExportOutput {
  enum class Kind { kText, kFile };
  Kind kind = Kind::kText;
  std::u16string text;
  std::vector<std::uint8_t> bytes;
  std::string fileFilter;     // of a file: "Binary Data Files (*.dat)"
  std::string fileExtension;  // of a file: "dat"
  std::string note;           // what the user should know of a finished export, or empty
  int characters = 0;         // the characters written
};

// Adds a line to the output's note (nothing for an empty one).
inline void AddNote(ExportOutput& output, const std::string& note) {
  if (!note.empty()) {
    output.note += (output.note.empty() ? "" : "\n") + note;
  }
}

// The one door of every export, for the dialog and the command line alike:
// the preset or the custom format of `settings`, the font never changed. A
// refused export gives its exporter's message. `title` names the document in
// the custom text formats' comment lines.
inline constexpr char kPsfDropsAdvances[] =
    "PSF holds every glyph in one cell: the advances of the variable-pitch font are not written.";
inline constexpr char kLvglBinaryNeedsLarge[] =
    "This font needs LV_FONT_FMT_TXT_LARGE 1 in lv_conf.h: its bitmap passes 1 MiB.";
inline constexpr char kOutputReplacesInput[] =
    "The output would replace the document being exported.";

// The C name of the data in the C outputs: the chosen symbol, else the
// font's default symbol.
std::string SymbolOf(const FontModel& font, const ExportSettings& settings);

Result<ExportOutput> RunExport(const FontModel& font, std::u16string_view title,
                               const ExportSettings& settings);

// Whether the settings' format writes every page's characters (the Unicode
// font files) rather than one page's slots (the data formats, the presets, GFX).
bool WritesEveryPage(const ExportSettings& settings);

}  // namespace bitquill
