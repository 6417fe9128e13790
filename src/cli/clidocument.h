#pragma once

#include <optional>
#include <string>

#include "cli/cliargs.h"
#include "font/fontmodel.h"
#include "font/result.h"

namespace bitquill::cli {

// The font a verb starts from: the document named by --into, or a new font.
Result<FontModel> StartingFont(const std::optional<std::string>& into);

// Reads a document file; the message of a refused file on failure.
Result<FontModel> LoadDocument(const std::string& path);

// --name NAME: the font's name as typed (the font settings dialog checks nothing either).
void ApplyName(const Arguments& args, FontModel& font);

// Writes a font as a document file to -o or standard output; the exit code.
int WriteDocumentTo(const std::optional<std::string>& out, const FontModel& font);

}  // namespace bitquill::cli
