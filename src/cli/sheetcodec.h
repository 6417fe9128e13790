#pragma once

#include "font/result.h"
#include "formats/sheetlayout.h"

namespace bitquill::cli {

// The sheet image codec, loaded on first use from the image library beside
// the program (<bindir>/../<libdir>/bitquill/libbitquill_sheetimage.so).
Result<const SheetImageCodec*> SheetCodec();

}  // namespace bitquill::cli
