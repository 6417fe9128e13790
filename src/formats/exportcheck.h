#pragma once

#include <string>

#include "font/fieldcheck.h"
#include "formats/exportsettings.h"

namespace bitquill {

// The export dialog's choices, with its two number fields as typed.
struct ExportFields {
  ExportSettings choices;  // everything but the range
  std::u16string start;
  std::u16string end;
  // The document's characters: a character in a field is the slot holding it.
  SlotCharacters characters = Latin1Characters();
};

enum class ExportField { kStart, kEnd, kSymbol, kLabel, kLayout };

// Start, then End, each read and checked against 0..255, then the symbol of
// the C outputs and the label of the assembler texts (when the chosen format
// takes one and it is not empty), each a C identifier; and the 8-row page
// scans' unit, depth and line options (kLayout); the settings with that
// range, or the first refused field.
FieldCheck<ExportSettings> CheckExportFields(const ExportFields& fields);

}  // namespace bitquill
