#pragma once

#include <QWidget>
#include <vector>

#include "font/glyphimage.h"
#include "formats/tables/packglyph.h"

namespace bitquill {

// A character's cell drawn large with, on each pixel, the unit it lands in
// and its bit number ("unit.bit"), for one scan order and unit size: which
// bit is which, at a glance. Ink shows as a dark square, a grey level as a
// shade between it and the paper.
class BitOrderPicture : public QWidget {
  Q_OBJECT

 public:
  explicit BitOrderPicture(QWidget* parent = nullptr);

  void SetGlyph(const GlyphImage& glyph, Color ink, Color paper = kWhite);
  void SetLayout(const UnitLayout& layout);
  // A preset's own places of the pixels instead of a layout (a unit of -1:
  // a pixel it does not write).
  void SetPlacement(std::vector<BitPosition> (*placed)(int width, int height));
  const UnitLayout& Layout() const { return layout_; }
  // The label drawn on pixel (x, y), e.g. "0.7".
  QString Label(int x, int y) const;
  // The side of one pixel's square: what the picture's room allows, larger
  // as the picture grows with the dialog.
  int Square() const;
  // The pixel size of the labels at a square's side; 0 where none fits.
  int LabelPixelSize(int square) const;
  // The pixel last clicked (first the top-left one) and its place, as the
  // line under the picture says it: "Pixel (3, 0): unit 0, bit 4".
  QPoint ChosenPixel() const { return chosen_; }
  QString ChosenText() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void chosenChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QPoint chosen_{0, 0};
  GlyphImage glyph_;
  // How much ink a colour is: 1 the ink, 0 the paper, a grey level between.
  double InkLevel(Color color) const;

  Color ink_ = kBlack;
  Color paper_ = kWhite;
  UnitLayout layout_;
  std::vector<BitPosition> positions_;
  std::vector<BitPosition> (*placed_)(int width, int height) = nullptr;
  void PlacePixels();
};

}  // namespace bitquill
