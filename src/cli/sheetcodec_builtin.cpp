// The image helper's codec: Qt's image support, linked in.

#include "cli/sheetcodec.h"
#include "image/sheetimage.h"

namespace bitquill::cli {

void RememberCommandLine(char** /*argv*/) {}

Result<const SheetImageCodec*> SheetCodec() {
  static const SheetImageCodec codec{&EncodeSheetImage, &ReadSheetImageQuietly};
  return &codec;
}

}  // namespace bitquill::cli
