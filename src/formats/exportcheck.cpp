/*
 * Turns the export dialog's fields into settings, or into the first refusal with the field it
 * belongs to. The range is read for presets and custom formats alike; the later checks cover only
 * a custom format that uses the option, so a value left over from another format does not block
 * the export.
 */
#include "formats/exportcheck.h"

#include "font/codetext.h"
#include "font/fontmodel.h"
#include "formats/common/cname.h"

namespace bitquill {

FieldCheck<ExportSettings> CheckExportFields(const ExportFields& fields) {
  ExportSettings settings = fields.choices;
  FieldError error;
  // The || stops at the first field that fails, so `error` still tells of Start when both are
  // wrong.
  if (!ReadCodeField(fields.start, kMinCharCode, kMaxCharCode,
                     static_cast<int>(ExportField::kStart), settings.startChar, error,
                     fields.characters) ||
      !ReadCodeField(fields.end, kMinCharCode, kMaxCharCode, static_cast<int>(ExportField::kEnd),
                     settings.endChar, error, fields.characters)) {
    return FieldCheck<ExportSettings>::Refused(error.message, error.field);
  }
  const bool custom = !settings.usePreset;
  // Font files have a layout of their own, so a page scan left in the settings does not matter to
  // them.
  if (custom && !IsFontFileFormat(settings.exportFormat) && IsPageScan(settings.scanDirection)) {
    // Only the first problem is told: with a wider unit and 2 bits per pixel, the message is about
    // the unit.
    const char* problem =
        settings.byteAlignment != ByteAlignment::kByte
            ? "The 8-row page scans write single bytes: choose the 1-byte unit."
        : settings.bitsPerPixel != 1 ? "The 8-row page scans write 1 bit per pixel."
        : settings.lineUnits
            ? "The 8-row page scans start every column in a byte of its own: line units do not "
              "apply."
        : settings.padFirst ? "The 8-row page scans have no padding bits to put first."
                            : nullptr;
    if (problem != nullptr) {
      return FieldCheck<ExportSettings>::Refused(problem, static_cast<int>(ExportField::kLayout));
    }
  }
  // An empty symbol passes, as SymbolOf then takes the font's default one.
  if (custom && UsesSymbol(settings.exportFormat) && !settings.symbol.empty() &&
      !IsCIdentifier(settings.symbol)) {
    return FieldCheck<ExportSettings>::Refused(
        "The symbol \"" + settings.symbol + "\" is not a C identifier.",
        static_cast<int>(ExportField::kSymbol));
  }
  if (custom && UsesLabel(settings.exportFormat) && !settings.label.empty() &&
      !IsCIdentifier(settings.label)) {
    return FieldCheck<ExportSettings>::Refused(
        "The label \"" + settings.label + "\" is not a C identifier.",
        static_cast<int>(ExportField::kLabel));
  }
  return FieldCheck<ExportSettings>{settings, {}};
}

}  // namespace bitquill
