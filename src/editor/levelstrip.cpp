/*
 * Shows the levels as a row of squares and keeps the chosen one. SwatchRect is the one source of
 * the layout, so painting and clicks agree. A click goes through Choose, which alone emits
 * chosenChanged; SetLevels can move the choice silently.
 */
#include "editor/levelstrip.h"

#include <QMouseEvent>
#include <QPainter>
#include "editor/qcolor.h"

namespace bitquill {
namespace {

constexpr int kSwatch = 20;
constexpr int kGap = 2;

}  // namespace

LevelStrip::LevelStrip(QWidget* parent) : QWidget(parent) {
  setToolTip(QStringLiteral("The level the left button paints"));
}

void LevelStrip::SetLevels(const PixelLevels& levels) {
  // The choice stays while the depth does (Prev and Next keep it).
  const bool sameDepth = levels.TopLevel() == levels_.TopLevel();
  levels_ = levels;
  if (!sameDepth) {
    chosen_ = levels_.TopLevel();
  }
  updateGeometry();
  update();
}

void LevelStrip::Choose(int level) {
  // Out-of-range levels and the present choice are ignored, so the signal means a real change.
  if (level < 0 || level > levels_.TopLevel() || level == chosen_) {
    return;
  }
  chosen_ = level;
  update();
  emit chosenChanged(level);
}

QRect LevelStrip::SwatchRect(int level) const {
  // Level 3 starts at 2 + 3 * 22 = 68.
  return QRect(kGap + level * (kSwatch + kGap), kGap, kSwatch, kSwatch);
}

QSize LevelStrip::sizeHint() const {
  return QSize((levels_.TopLevel() + 1) * (kSwatch + kGap) + kGap, kSwatch + 2 * kGap);
}

void LevelStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int level = 0; level <= levels_.TopLevel(); ++level) {
    const QRect swatch = SwatchRect(level);
    painter.fillRect(swatch, ToQColor(levels_.ColorOf(level)));
    painter.setPen(level == chosen_ ? QPen(Qt::red, 2) : QPen(Qt::gray, 1));
    // A one-pixel pen draws one past the rectangle's size, hence the trim.
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
  }
}

void LevelStrip::mousePressEvent(QMouseEvent* event) {
  for (int level = 0; level <= levels_.TopLevel(); ++level) {
    if (SwatchRect(level).contains(event->position().toPoint())) {
      Choose(level);
      return;
    }
  }
}

}  // namespace bitquill
