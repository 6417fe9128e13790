#pragma once

#include <QWidget>

#include "font/pixellevels.h"

namespace bitquill {

// A row of swatches, one per grey level between the paper and the ink; a
// click chooses the level the left button paints.
class LevelStrip : public QWidget {
  Q_OBJECT

 public:
  explicit LevelStrip(QWidget* parent = nullptr);

  // The levels shown; at a new depth the choice moves to the top level (the ink).
  void SetLevels(const PixelLevels& levels);
  const PixelLevels& Levels() const { return levels_; }
  int Chosen() const { return chosen_; }
  void Choose(int level);
  Color ChosenColor() const { return levels_.ColorOf(chosen_); }
  // The swatch of a level, in the strip's coordinates.
  QRect SwatchRect(int level) const;

  QSize sizeHint() const override;

 signals:
  void chosenChanged(int level);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  PixelLevels levels_{kWhite, kBlack, 4};
  int chosen_ = 15;
};

}  // namespace bitquill
