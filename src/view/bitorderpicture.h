#pragma once

#include <QWidget>
#include <vector>

#include "font/glyphimage.h"
#include "formats/tables/packglyph.h"

namespace bitquill {

// A character's cell drawn large with, on each pixel, the unit it lands in
// and its bit number ("unit.bit"), for one scan order and unit size: which
// bit is which, at a glance. Ink shows as a darker square.
class BitOrderPicture : public QWidget {
  Q_OBJECT

 public:
  explicit BitOrderPicture(QWidget* parent = nullptr);

  void SetGlyph(const GlyphImage& glyph, Color ink);
  void SetLayout(const UnitLayout& layout);
  const UnitLayout& Layout() const { return layout_; }
  // The label drawn on pixel (x, y), e.g. "0.7".
  QString Label(int x, int y) const;
  // The side of one pixel's square: what the cell's size allows, larger as
  // the picture grows with the dialog.
  int Square() const;
  // The pixel last clicked (first the top-left one) and its place, as the
  // line under the picture says it: "Pixel (3, 0): unit 0, bit 4".
  QPoint ChosenPixel() const { return chosen_; }
  QString ChosenText() const;

  QSize sizeHint() const override;

 signals:
  void chosenChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QPoint chosen_{0, 0};
  GlyphImage glyph_;
  Color ink_ = kBlack;
  UnitLayout layout_;
  std::vector<BitPosition> positions_;
};

}  // namespace bitquill
