#include "formats/exportcheck.h"

#include "font/codetext.h"
#include "font/fontmodel.h"
#include "formats/common/cname.h"

namespace bitquill {

FieldCheck<ExportSettings> CheckExportFields(const ExportFields& fields) {
  ExportSettings settings = fields.choices;
  FieldError error;
  if (!ReadCodeField(fields.start, kMinCharCode, kMaxCharCode,
                     static_cast<int>(ExportField::kStart), settings.startChar, error,
                     fields.characters) ||
      !ReadCodeField(fields.end, kMinCharCode, kMaxCharCode, static_cast<int>(ExportField::kEnd),
                     settings.endChar, error, fields.characters)) {
    return FieldCheck<ExportSettings>::Refused(error.message, error.field);
  }
  const bool custom = !settings.usePreset;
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
