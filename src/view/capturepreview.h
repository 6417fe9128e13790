#pragma once

#include <QImage>

#include "capture/capturesettings.h"
#include "font/fontmodel.h"
#include "font/result.h"

namespace bitquill {

// The capture dialog's preview: "AaBbGg09" and the first glyphs of the
// capture's range, captured with the settings through the same capture core
// into `scratch` (a font kept between calls, so its memory is reused), drawn
// side by side and fitted within maxWidth x maxHeight. `cellWidth` x
// `cellHeight` is the cell of the font captured into, which a capture that
// changes the size replaces with its output size.
Result<QImage> RenderCapturePreview(const CaptureSettings& settings, int cellWidth, int cellHeight,
                                    FontModel& scratch, int maxWidth, int maxHeight);

}  // namespace bitquill
