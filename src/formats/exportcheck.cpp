#include "formats/exportcheck.h"

#include "font/fontmodel.h"

namespace bitquill {

FieldCheck<ExportSettings> CheckExportFields(const ExportFields& fields) {
  ExportSettings settings = fields.choices;
  FieldError error;
  if (!ReadFieldInRange(fields.start, kMinCharCode, kMaxCharCode,
                        static_cast<int>(ExportField::kStart), settings.startChar, error) ||
      !ReadFieldInRange(fields.end, kMinCharCode, kMaxCharCode, static_cast<int>(ExportField::kEnd),
                        settings.endChar, error)) {
    return FieldCheck<ExportSettings>::Refused(error.message, error.field);
  }
  return FieldCheck<ExportSettings>{settings, {}};
}

}  // namespace bitquill
