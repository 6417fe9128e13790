/*
 * Draws one glyph enlarged, each pixel labelled with the unit and bit it is stored in, and lets
 * the user pick a pixel by clicking. The places come either from a layout or from a preset's
 * function; PlacePixels stores them row by row in positions_, which labels, texts and painting
 * index by y * width + x. Each setter therefore recomputes positions_ before it repaints and emits
 * chosenChanged, so that listeners read places that match the glyph.
 */
#include "view/bitorderpicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace bitquill {
namespace {

constexpr int kPictureSide = 360;  // the largest side the picture asks for
constexpr int kLargestSquare = 40;
constexpr int kGrownSquare = 64;  // the largest when the dialog grows
constexpr int kSmallestSquare = 2;
constexpr int kSmallestLabel = 6;  // pixels; smaller numbers cannot be read

}  // namespace

BitOrderPicture::BitOrderPicture(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setToolTip(
      QStringLiteral("Unit.bit of each pixel: the unit it lands in (0 first) and its bit "
                     "(0 the least significant)"));
}

void BitOrderPicture::SetGlyph(const GlyphImage& glyph, Color ink, Color paper) {
  glyph_ = glyph;
  ink_ = ink & kColorMask;
  paper_ = paper & kColorMask;
  // Has to follow the new glyph, since the number and order of the places depend on its size.
  PlacePixels();
  // A smaller glyph may no longer have the chosen pixel; its index would then miss or overrun
  // positions_.
  if (chosen_.x() >= glyph_.Width() || chosen_.y() >= glyph_.Height()) {
    chosen_ = QPoint(0, 0);
  }
  updateGeometry();
  update();
  emit chosenChanged();
}

void BitOrderPicture::SetLayout(const UnitLayout& layout) {
  layout_ = layout;
  // Drops a preset's function, which PlacePixels would otherwise prefer to the layout.
  placed_ = nullptr;
  PlacePixels();
  update();
  emit chosenChanged();
}

void BitOrderPicture::SetPlacement(std::vector<BitPosition> (*placed)(int width, int height)) {
  placed_ = placed;
  PlacePixels();
  update();
  emit chosenChanged();
}

void BitOrderPicture::PlacePixels() {
  positions_ = placed_ != nullptr ? placed_(glyph_.Width(), glyph_.Height())
                                  : PixelBitPositions(glyph_.Width(), glyph_.Height(), layout_);
}

// Exact matches come first, so ink and paper give 1 and 0 even where both are equally light. With
// black ink on white, the grey 0x808080 gives (255 - 128) / 255, about 0.5.
double BitOrderPicture::InkLevel(Color color) const {
  color &= kColorMask;
  if (color == ink_) {
    return 1;
  }
  if (color == paper_) {
    return 0;
  }
  // A grey level: how far the colour lies from the paper towards the ink.
  const auto lightness = [](Color c) {
    return 0.299 * static_cast<double>(c & 0xFF) + 0.587 * static_cast<double>((c >> 8) & 0xFF) +
           0.114 * static_cast<double>((c >> 16) & 0xFF);
  };
  const double span = lightness(paper_) - lightness(ink_);
  // Ink and paper of equal lightness leave no scale to measure on, and the division would be by
  // zero.
  if (span == 0) {
    return 0.5;
  }
  return std::clamp((lightness(paper_) - lightness(color)) / span, 0.0, 1.0);
}

QString BitOrderPicture::ChosenText() const {
  if (positions_.empty()) {
    return QString();
  }
  const BitPosition& place =
      positions_.at(static_cast<std::size_t>(chosen_.y() * glyph_.Width() + chosen_.x()));
  // A negative unit marks a pixel that the placement does not write.
  if (place.unit < 0) {
    return QStringLiteral("Pixel (%1, %2): not written").arg(chosen_.x()).arg(chosen_.y());
  }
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
  // The squares rarely fill the widget, so a press beyond the last one is ignored and the choice
  // stays.
  if (x >= 0 && y >= 0 && x < glyph_.Width() && y < glyph_.Height()) {
    chosen_ = QPoint(x, y);
    update();
    emit chosenChanged();
  }
}

QString BitOrderPicture::Label(int x, int y) const {
  const BitPosition& place = positions_.at(static_cast<std::size_t>(y * glyph_.Width() + x));
  if (place.unit < 0) {
    return QString();  // not written
  }
  return QStringLiteral("%1.%2").arg(place.unit).arg(place.bit);
}

int BitOrderPicture::Square() const {
  // The room the dialog gives wins over the size asked for: every pixel can
  // be seen and clicked, also on a small screen.
  const int room =
      std::min(width() / std::max(1, glyph_.Width()), height() / std::max(1, glyph_.Height()));
  // An 8 x 16 glyph in 400 x 400 pixels has room for min(50, 25) = 25 a square.
  return std::clamp(room, kSmallestSquare, kGrownSquare);
}

QSize BitOrderPicture::sizeHint() const {
  // The 1 keeps the division below valid for an empty glyph. An 8 x 16 glyph gets 360 / 16 = 22 a
  // square, so the hint is 177 x 353; the extra pixel holds the last outline.
  const int side = std::max({glyph_.Width(), glyph_.Height(), 1});
  const int square = std::clamp(kPictureSide / side, kSmallestSquare, kLargestSquare);
  return QSize(glyph_.Width() * square + 1, glyph_.Height() * square + 1);
}

QSize BitOrderPicture::minimumSizeHint() const {
  return QSize(glyph_.Width() * kSmallestSquare + 1, glyph_.Height() * kSmallestSquare + 1);
}

int BitOrderPicture::LabelPixelSize(int square) const {
  int lastUnit = 0;
  int lastBit = 0;
  for (const BitPosition& place : positions_) {
    lastUnit = std::max(lastUnit, place.unit);
    lastBit = std::max(lastBit, place.bit);
  }
  // Pairs the largest unit with the largest bit, even if no pixel has both, so a size that fits
  // this text suits the other labels too.
  const QString widest = QStringLiteral("%1.%2").arg(lastUnit).arg(lastBit);
  QFont labelFont = font();
  // Tries sizes downwards from half the square, at most 16. A square of 11 starts at 5, below the
  // smallest label, and gets 0 at once.
  for (int size = std::min(square / 2, 16); size >= kSmallestLabel; --size) {
    labelFont.setPixelSize(size);
    const QFontMetrics metrics(labelFont);
    if (metrics.horizontalAdvance(widest) <= square - 3 && metrics.height() <= square - 2) {
      return size;
    }
  }
  return 0;
}

void BitOrderPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int square = Square();
  // Labels wherever the widest one fits its square, as large as it fits;
  // else the line under the picture names the chosen pixel's place.
  const int labelSize = isEnabled() ? LabelPixelSize(square) : 0;
  if (labelSize > 0) {
    QFont labelFont = painter.font();
    labelFont.setPixelSize(labelSize);
    painter.setFont(labelFont);
  }
  // Units alternate between two tints, so a unit's run of pixels stands out;
  // ink is dark grey, and a grey level between the two in proportion.
  const QColor tints[] = {QColor(0xDD, 0xEE, 0xFF), QColor(0xFF, 0xF0, 0xD0)};
  const QColor inkShade(0x60, 0x60, 0x60);
  for (int y = 0; y < glyph_.Height(); ++y) {
    for (int x = 0; x < glyph_.Width(); ++x) {
      const BitPosition& place = positions_[static_cast<std::size_t>(y * glyph_.Width() + x)];
      const QRect cell(x * square, y * square, square, square);
      const double level = InkLevel(glyph_.GetPixel(x, y));
      // The unit is tested before the remainder is taken, as -1 % 2 is -1 and would index before
      // the array.
      const QColor paper =
          isEnabled() && place.unit >= 0 ? tints[place.unit % 2] : QColor(0xF0, 0xF0, 0xF0);
      const auto mix = [level](int from, int to) {
        // At level 0.5 a red of 221 goes to 221 - 62.5 = 158.5, rounded to 159.
        return static_cast<int>(std::lround(from + (to - from) * level));
      };
      painter.fillRect(
          cell, QColor(mix(paper.red(), inkShade.red()), mix(paper.green(), inkShade.green()),
                       mix(paper.blue(), inkShade.blue())));
      painter.setPen(QColor(0xA0, 0xA0, 0xA0));
      painter.drawRect(cell);
      if (labelSize > 0) {
        painter.setPen(level > 0.5 ? Qt::white : Qt::black);
        painter.drawText(cell, Qt::AlignCenter, Label(x, y));
      }
    }
  }
  if (isEnabled()) {
    // Drawn after all cells, so that no neighbour's fill covers the frame; the inset keeps the
    // two-pixel pen within the square.
    painter.setPen(QPen(Qt::red, 2));
    painter.drawRect(chosen_.x() * square + 1, chosen_.y() * square + 1, square - 1, square - 1);
  }
}

}  // namespace bitquill
