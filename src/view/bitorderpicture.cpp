/*
 * Draws a glyph as a grid of large squares, each marked with the unit and bit its pixel is packed
 * into, and lets a click choose one. Both setters rebuild a row-major table of positions, which
 * the labels, tints and chosen pixel's text look up by y * width + x. Painting and clicks share
 * one square size, so a click lands on the square that was drawn.
 */
#include "view/bitorderpicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace bitquill {
namespace {

constexpr int kPictureSide = 360;  // the largest side the picture takes
constexpr int kLargestSquare = 40;
constexpr int kGrownSquare = 64;  // the largest when the dialog grows

}  // namespace

BitOrderPicture::BitOrderPicture(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setToolTip(
      QStringLiteral("Unit.bit of each pixel: the unit it lands in (0 first) and its bit "
                     "(0 the least significant)"));
}

// The glyph is stored first because the table is built from its size. A chosen pixel outside the
// new size returns to the top left, which keeps the lookup in ChosenText in range.
void BitOrderPicture::SetGlyph(const GlyphImage& glyph, Color ink) {
  glyph_ = glyph;
  ink_ = ink & kColorMask;
  positions_ = PixelBitPositions(glyph_.Width(), glyph_.Height(), layout_);
  if (chosen_.x() >= glyph_.Width() || chosen_.y() >= glyph_.Height()) {
    chosen_ = QPoint(0, 0);
  }
  updateGeometry();
  update();
  emit chosenChanged();
}

void BitOrderPicture::SetLayout(const UnitLayout& layout) {
  layout_ = layout;
  positions_ = PixelBitPositions(glyph_.Width(), glyph_.Height(), layout_);
  update();
  // The chosen pixel stays, but its unit and bit may differ under the new layout, so listeners
  // must read its text again.
  emit chosenChanged();
}

QString BitOrderPicture::ChosenText() const {
  if (positions_.empty()) {
    return QString();
  }
  const BitPosition& place =
      positions_.at(static_cast<std::size_t>(chosen_.y() * glyph_.Width() + chosen_.x()));
  return QStringLiteral("Pixel (%1, %2): unit %3, bit %4")
      .arg(chosen_.x())
      .arg(chosen_.y())
      .arg(place.unit)
      .arg(place.bit);
}

void BitOrderPicture::mousePressEvent(QMouseEvent* event) {
  const int square = Square();
  const QPoint p = event->position().toPoint();
  const int x = p.x() / square;
  const int y = p.y() / square;
  if (x >= 0 && y >= 0 && x < glyph_.Width() && y < glyph_.Height()) {
    chosen_ = QPoint(x, y);
    update();
    emit chosenChanged();
  }
}

QString BitOrderPicture::Label(int x, int y) const {
  const BitPosition& place = positions_.at(static_cast<std::size_t>(y * glyph_.Width() + x));
  return QStringLiteral("%1.%2").arg(place.unit).arg(place.bit);
}

// A glyph 8 wide and 16 high starts at 360 / 16 = 22. In a widget of 400 by 800 the room is
// min(50, 50), so the side grows to 50; a smaller widget never takes it below 22. The floors of 1
// keep an empty glyph from dividing by zero.
int BitOrderPicture::Square() const {
  const int side = std::max({glyph_.Width(), glyph_.Height(), 1});
  const int hinted = std::clamp(kPictureSide / side, 2, kLargestSquare);
  const int room =
      std::min(width() / std::max(1, glyph_.Width()), height() / std::max(1, glyph_.Height()));
  return std::max(hinted, std::min(room, kGrownSquare));
}

QSize BitOrderPicture::sizeHint() const {
  // The extra pixel holds the last right and bottom outlines, since drawRect with a one-pixel pen
  // covers one pixel more than its size.
  return QSize(glyph_.Width() * Square() + 1, glyph_.Height() * Square() + 1);
}

void BitOrderPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int square = Square();
  QFont font = painter.font();
  font.setPixelSize(std::max(7, square / 3));
  painter.setFont(font);
  // Labels only where the widest one fits its square; else the line under
  // the picture names the chosen pixel's place.
  int lastUnit = 0;
  int lastBit = 0;
  for (const BitPosition& place : positions_) {
    lastUnit = std::max(lastUnit, place.unit);
    lastBit = std::max(lastBit, place.bit);
  }
  // The largest unit and largest bit may belong to different pixels, so this is an upper estimate;
  // the added "0" below leaves a margin.
  const QString widest = QStringLiteral("%1.%2").arg(lastUnit).arg(lastBit);
  const bool labelled =
      painter.fontMetrics().horizontalAdvance(widest + QStringLiteral("0")) <= square - 2 &&
      isEnabled();
  // Units alternate between two tints, so a unit's run of pixels stands out.
  const QColor tints[] = {QColor(0xDD, 0xEE, 0xFF), QColor(0xFF, 0xF0, 0xD0)};
  for (int y = 0; y < glyph_.Height(); ++y) {
    for (int x = 0; x < glyph_.Width(); ++x) {
      const BitPosition& place = positions_[static_cast<std::size_t>(y * glyph_.Width() + x)];
      const QRect cell(x * square, y * square, square, square);
      const bool ink = glyph_.GetPixel(x, y) == ink_;
      painter.fillRect(cell, ink           ? QColor(0x60, 0x60, 0x60)
                             : isEnabled() ? tints[place.unit % 2]
                                           : QColor(0xF0, 0xF0, 0xF0));
      painter.setPen(QColor(0xA0, 0xA0, 0xA0));
      painter.drawRect(cell);
      if (labelled) {
        painter.setPen(ink ? Qt::white : Qt::black);
        painter.drawText(cell, Qt::AlignCenter, Label(x, y));
      }
    }
  }
  if (isEnabled()) {
    painter.setPen(QPen(Qt::red, 2));
    painter.drawRect(chosen_.x() * square + 1, chosen_.y() * square + 1, square - 1, square - 1);
  }
}

}  // namespace bitquill
