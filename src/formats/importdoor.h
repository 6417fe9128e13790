#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "font/choice.h"
#include "font/fontmodel.h"
#include "font/result.h"

namespace bitquill {

// The three text readers of the import window, in the order of its list.
// The window's mode text names one exactly, with case; other text none.
enum class ImportMode { kHiRes, kXml, kRgbMatrix };
inline constexpr Choices<ImportMode, 3> kImportModeChoices = {{
    {ImportMode::kHiRes, "Parallax Propeller HiRes Text", "hires"},
    {ImportMode::kXml, "XML", "xml"},
    {ImportMode::kRgbMatrix, "Tinderlux RGB Matrix", "rgb"},
}};

inline constexpr char kImportComplete[] = "Import Complete.";

// What a successful import asks of its caller.
struct ImportOutcome {
  bool takesUndoState;    // take a state and mark the document modified (else repaint only)
  bool reportsComplete;   // show "Import Complete."
  std::string note = {};  // what the import did beyond its glyphs, or empty
};

// Runs one reader on the import text: the whole text is checked first, so a
// refused import (its reader's message) changes nothing.
Result<ImportOutcome> RunImport(ImportMode mode, const std::u16string& text, FontModel& font);

}  // namespace bitquill
