#pragma once

#include <QColor>

#include "font/glyphimage.h"

namespace bitquill {

// A font colour (0x00BBGGRR) as Qt's colour.
inline QColor ToQColor(Color color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

}  // namespace bitquill
