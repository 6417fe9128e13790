/*
 * Keeps one colour and paints it as the button's icon; a click opens the chooser, whose result
 * goes back through the same setter, so value and icon stay in step.
 */
#include "view/colorbutton.h"

#include <QColorDialog>
#include <QPixmap>
#include "editor/qcolor.h"

namespace bitquill {

ColorButton::ColorButton(QWidget* parent) : QToolButton(parent) {
  setIconSize(QSize(48, 16));
  setMinimumSize(80, 32);
  connect(this, &QToolButton::clicked, this, &ColorButton::Choose);
  SetColor(kBlack);
}

void ColorButton::SetColor(Color color) {
  color_ = color & kColorMask;
  QPixmap swatch(iconSize());
  swatch.fill(ToQColor(color_));
  setIcon(QIcon(swatch));
}

void ColorButton::Choose() {
  const QColor chosen = QColorDialog::getColor(ToQColor(color_), this);
  // A cancelled chooser returns an invalid colour, which leaves the old one in place.
  if (chosen.isValid()) {
    // Red goes in the lowest byte: red 0x12, green 0x34, blue 0x56 give 0x563412.
    SetColor(static_cast<Color>(chosen.red()) | static_cast<Color>(chosen.green()) << 8 |
             static_cast<Color>(chosen.blue()) << 16);
  }
}

}  // namespace bitquill
