#pragma once

#include <optional>
#include <set>
#include <string>

#include "cli/cliargs.h"
#include "font/fontmodel.h"
#include "formats/exportcheck.h"

namespace bitquill::cli {

// The options that choose an export's format and its layout, shared by
// export and by capture's one step from a face to firmware.
inline const std::set<std::string> kFormatValueOptions = {"--format", "--scan",   "--unit",
                                                          "--bpp",    "--symbol", "--label"};
inline const std::set<std::string> kFormatFlagOptions = {
    "--header",    "--width-table", "--offset-table", "--width-prefix", "--line-units",
    "--pad-first", "--compress",    "--hmap",         "--vmap",         "--reverse"};

// Reads them into `settings` (usePreset already set), refusing those the
// format does not take; the exit code of wrong usage, else nothing.
// `variableIsExports`: --variable is the export's (refused by the font files).
std::optional<int> ReadFormatOptions(const Arguments& args, bool variableIsExports,
                                     ExportSettings& settings);

// Checks the fields as the export dialog does, runs the export, says its
// notes on stderr and writes it to `out` (standard output when empty).
int CheckAndWriteExport(const FontModel& font, const std::u16string& title,
                        const ExportFields& fields, const std::optional<std::string>& out);

}  // namespace bitquill::cli
