#include "view/bitorderpicture.h"

#include <QPainter>
#include <algorithm>

namespace bitquill {
namespace {

constexpr int kPictureSide = 360;  // the largest side the picture takes
constexpr int kLargestSquare = 40;
constexpr int kLabelledSquare = 22;  // smaller squares carry no text

}  // namespace

BitOrderPicture::BitOrderPicture(QWidget* parent) : QWidget(parent) {
  setToolTip(
      QStringLiteral("Unit.bit of each pixel: the unit it lands in (0 first) and its bit "
                     "(0 the least significant)"));
}

void BitOrderPicture::SetGlyph(const GlyphImage& glyph, Color ink) {
  glyph_ = glyph;
  ink_ = ink & kColorMask;
  positions_ = PixelBitPositions(glyph_.Width(), glyph_.Height(), layout_);
  updateGeometry();
  update();
}

void BitOrderPicture::SetLayout(const UnitLayout& layout) {
  layout_ = layout;
  positions_ = PixelBitPositions(glyph_.Width(), glyph_.Height(), layout_);
  update();
}

QString BitOrderPicture::Label(int x, int y) const {
  const BitPosition& place = positions_.at(static_cast<std::size_t>(y * glyph_.Width() + x));
  return QStringLiteral("%1.%2").arg(place.unit).arg(place.bit);
}

int BitOrderPicture::Square() const {
  const int side = std::max({glyph_.Width(), glyph_.Height(), 1});
  return std::clamp(kPictureSide / side, 2, kLargestSquare);
}

QSize BitOrderPicture::sizeHint() const {
  return QSize(glyph_.Width() * Square() + 1, glyph_.Height() * Square() + 1);
}

void BitOrderPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int square = Square();
  QFont font = painter.font();
  font.setPixelSize(std::max(7, square / 3));
  painter.setFont(font);
  // Units alternate between two tints, so a unit's run of pixels stands out.
  const QColor tints[] = {QColor(0xDD, 0xEE, 0xFF), QColor(0xFF, 0xF0, 0xD0)};
  for (int y = 0; y < glyph_.Height(); ++y) {
    for (int x = 0; x < glyph_.Width(); ++x) {
      const BitPosition& place = positions_[static_cast<std::size_t>(y * glyph_.Width() + x)];
      const QRect cell(x * square, y * square, square, square);
      const bool ink = glyph_.GetPixel(x, y) == ink_;
      painter.fillRect(cell, ink ? QColor(0x60, 0x60, 0x60) : tints[place.unit % 2]);
      painter.setPen(QColor(0xA0, 0xA0, 0xA0));
      painter.drawRect(cell);
      if (square >= kLabelledSquare) {
        painter.setPen(ink ? Qt::white : Qt::black);
        painter.drawText(cell, Qt::AlignCenter, Label(x, y));
      }
    }
  }
}

}  // namespace bitquill
