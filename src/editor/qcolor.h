#pragma once

#include <QColor>

#include "font/glyphimage.h"

namespace bitquill {

// A font colour (0x00BBGGRR) as Qt's opaque pixel value, and as its colour.
inline QRgb ToQRgb(Color color) {
  return qRgb(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
              static_cast<int>((color >> 16) & 0xFF));
}
inline QColor ToQColor(Color color) {
  return QColor(ToQRgb(color));
}

}  // namespace bitquill
