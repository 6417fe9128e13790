#pragma once

#include "capture/capturesettings.h"
#include "font/fontmodel.h"
#include "font/result.h"

namespace bitquill {

// Screen resolution assumed for point sizes unless a setting says otherwise.
inline constexpr int kDefaultDpi = 96;

// The em height in pixels of a point size at `dpi`, rounded half away from zero.
int EmPixels(int pointSize, int dpi);

// Draws the range of codes with an installed font into `font`: resizes the
// cells first when asked, draws each code's text at the top-left of its
// glyph, records widths and heights. The code page is checked before
// anything changes; a refused capture changes nothing. The caller takes the
// undo state and sets the modified flag.
Status CaptureSystemFont(const CaptureSettings& settings, FontModel& font, int dpi = kDefaultDpi);

}  // namespace bitquill
