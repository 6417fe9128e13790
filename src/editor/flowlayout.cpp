/*
 * Places widgets from left to right and starts a new row when the next one does not fit. Arrange
 * does both the measuring and the placing: heightForWidth runs it without moving anything,
 * setGeometry runs it for real, so the two agree. The layout owns its items until takeAt hands
 * them over.
 */
#include "editor/flowlayout.h"

#include <QWidget>
#include <algorithm>

namespace bitquill {

FlowLayout::FlowLayout(QWidget* parent, int spacing) : QLayout(parent), gap_(spacing) {
  setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout() {
  // takeAt returns null once the list is empty, which ends the loop.
  while (QLayoutItem* item = takeAt(0)) {
    delete item;
  }
}

void FlowLayout::addItem(QLayoutItem* item) {
  items_.append(item);
}

QLayoutItem* FlowLayout::itemAt(int index) const {
  return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index) {
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int FlowLayout::heightForWidth(int width) const {
  return Arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const {
  // The widest item alone on a row.
  QSize size;
  for (const QLayoutItem* item : items_) {
    size = size.expandedTo(item->minimumSize());
  }
  const QMargins margins = contentsMargins();
  return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const {
  return minimumSize();
}

void FlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  Arrange(rect, true);
}

int FlowLayout::Arrange(const QRect& rect, bool place) const {
  const QRect area = rect.marginsRemoved(contentsMargins());
  int x = area.x();
  int y = area.y();
  int rowHeight = 0;
  for (QLayoutItem* item : items_) {
    if (item->isEmpty()) {
      continue;  // hidden widgets take no room
    }
    const QSize hint = item->sizeHint();
    // QRect's right() is the last pixel inside, hence the + 1: in a width of 100, an item 40 wide
    // at x 60 still fits. An item too wide for any row stays first in its own.
    if (x > area.x() && x + hint.width() > area.right() + 1) {
      x = area.x();
      y += rowHeight + gap_;
      rowHeight = 0;
    }
    if (place) {
      item->setGeometry(QRect(QPoint(x, y), hint));
    }
    x += hint.width() + gap_;
    rowHeight = std::max(rowHeight, hint.height());
  }
  const QMargins margins = contentsMargins();
  // y began below the top margin, so only the bottom one is added.
  return y + rowHeight - rect.y() + margins.bottom();
}

}  // namespace bitquill
