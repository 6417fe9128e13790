// The image library the command line loads for its image verbs: the sheet
// image codec behind one C entry point, so a plain verb never loads Qt.

#include "image/sheetimage.h"

extern "C" __attribute__((visibility("default"))) const bitquill::SheetImageCodec*
bitquill_sheet_image_codec() {
  static const bitquill::SheetImageCodec codec{&bitquill::EncodeSheetImage,
                                               &bitquill::ReadSheetImage};
  return &codec;
}
