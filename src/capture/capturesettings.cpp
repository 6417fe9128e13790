#include "capture/capturesettings.h"

#include <charconv>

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

std::optional<int> WeightOfItem(std::string_view item) {
  for (const std::string_view known : kWeightItems) {
    if (known == item) {
      int weight = 0;
      std::from_chars(item.data(), item.data() + item.size(), weight);
      return weight;
    }
  }
  return std::nullopt;
}

}  // namespace bitquill
