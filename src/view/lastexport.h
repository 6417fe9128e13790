#pragma once

#include <optional>

#include "formats/exportsettings.h"

class QSettings;

namespace bitquill {

// The choices of the last export that ran, kept in the user's settings
// ("LastExport") by their command-line names, for the export dialog's
// "Last Used" button.
void StoreLastExport(QSettings& settings, const ExportSettings& export_);
std::optional<ExportSettings> LoadLastExport(QSettings& settings);

}  // namespace bitquill
