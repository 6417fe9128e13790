/*
 * Builds the first-time capture settings; members not assigned here keep the defaults of
 * CaptureSettings, such as code page 850 and an output of 16 by 8.
 */
#include "capture/capturesettings.h"

namespace bitquill {

CaptureSettings InitialLastCapture() {
  CaptureSettings settings;
  settings.faceName = u"Courier New";
  settings.quality = "Non-Antialiased";
  settings.weight = "500 - Medium";
  settings.sizeMode = 0;
  settings.pixelHeight = 16;
  settings.pointSize = 12;
  settings.codePageMode = CodePageMode::kDefault;
  settings.variableWidth = false;
  settings.changeSize = true;
  settings.rangeStart = 0;
  settings.rangeEnd = 255;
  return settings;
}

}  // namespace bitquill
