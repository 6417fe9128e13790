#pragma once

#include <QPoint>
#include <QWidget>

class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QWheelEvent;

namespace bitquill {

class CPropCharEdit;

// Room beside the character editor's grid, in squares, for the row and
// column clicks and the baseline and width handles.
inline constexpr int kGridMarginSquares = 3;

// Draws the grid of a character editor and turns its mouse events into the
// editor's grid coordinates.
class GridCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit GridCanvas(CPropCharEdit* editor);
  // The canvas point of a grid-coordinate point, and back.
  static QPoint ToCanvas(QPoint gridPoint);
  static QPoint ToGrid(QPoint canvasPoint);
  // Ctrl+wheel makes the squares larger or smaller.
  void wheelEvent(QWheelEvent* event) override;
  void Resize(int columns, int rows);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  CPropCharEdit* editor_;
};

}  // namespace bitquill
