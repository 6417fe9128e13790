#pragma once

#include <QToolButton>

#include "font/glyphimage.h"

namespace bitquill {

// A button that shows a colour and opens a colour chooser when clicked.
class ColorButton : public QToolButton {
  Q_OBJECT

 public:
  explicit ColorButton(QWidget* parent = nullptr);
  Color GetColor() const { return color_; }
  void SetColor(Color color);

 private:
  void Choose();
  Color color_ = kBlack;
};

}  // namespace bitquill
