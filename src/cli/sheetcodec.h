#pragma once

#include "font/result.h"
#include "formats/presets/sheetlayout.h"

namespace bitquill::cli {

// Keeps the command line, so an image verb can hand it on whole.
void RememberCommandLine(char** argv);

// The sheet image codec. The image helper (bitquill-cli-image) has it built
// in. bitquill-cli itself loads no image library: for an image verb it runs
// the helper beside it (<bindir>/../<libdir>/bitquill) on the same command
// line, which does not return unless the helper cannot be started.
Result<const SheetImageCodec*> SheetCodec();

}  // namespace bitquill::cli
