#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "font/fontmodel.h"
#include "font/result.h"

namespace bitquill {

// The three text readers of the import window.
enum class ImportMode { kHiRes, kXml, kRgbMatrix };

// The mode a mode text names, compared exactly and with case; nothing for other text.
std::optional<ImportMode> ImportModeOfText(std::u16string_view modeText);

inline constexpr char kImportComplete[] = "Import Complete.";

// What a successful import asks of its caller.
struct ImportOutcome {
  bool takesUndoState;   // take a state and mark the document modified (else repaint only)
  bool reportsComplete;  // show "Import Complete."
};

// Runs one reader on the import text: the whole text is checked first, so a
// refused import (its reader's message) changes nothing.
Result<ImportOutcome> RunImport(ImportMode mode, const std::u16string& text, FontModel& font);

}  // namespace bitquill
