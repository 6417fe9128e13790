#include "view/bitquillview.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>

namespace bitquill {

CBitquillView::CBitquillView(DocumentObject* document, StatusSink status, QWidget* parent)
    : QAbstractScrollArea(parent), document_(document), status_(std::move(status)) {
  viewport()->setMouseTracking(true);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  connect(document_, &DocumentObject::changed, this, &CBitquillView::OnDocumentChanged);
  cachedCellWidth_ = document_->Doc().cellWidth;
  cachedCellHeight_ = document_->Doc().cellHeight;
  UpdateScrollExtent();
  ShowHoverStatus(QPoint(0, 0));
}

SheetGeometry CBitquillView::Geometry() const {
  const FontModel& font = document_->Doc();
  return SheetGeometry{font.glyphs[0].Width(), font.glyphs[0].Height(), zoom, cellGap};
}

void CBitquillView::SetZoom(int newZoom) {
  zoom = newZoom;
  UpdateScrollExtent();
  viewport()->update();
  emit zoomChanged();
}

void CBitquillView::ZoomIn() {
  if (CanZoomIn()) {
    SetZoom(zoom + 1);
  }
}

void CBitquillView::ZoomOut() {
  if (CanZoomOut()) {
    SetZoom(zoom - 1);
  }
}

void CBitquillView::Zoom100() {
  SetZoom(1);
}

void CBitquillView::ZoomFit() {
  // The window's whole width, border and scroll bar included.
  const int fit = ZoomToFit(width(), document_->Doc().cellWidth, cellGap);
  if (fit != 0) {
    SetZoom(fit);
  }
}

void CBitquillView::UpdateScrollExtent() {
  const FontModel& font = document_->Doc();
  const SheetGeometry geometry = Geometry();
  const QSize sheet =
      font.glyphs[0].IsEmpty() ? QSize(100, 100) : QSize(geometry.Width(), geometry.Height());
  const QSize page = viewport()->size();
  horizontalScrollBar()->setRange(0, std::max(0, sheet.width() - page.width()));
  verticalScrollBar()->setRange(0, std::max(0, sheet.height() - page.height()));
  horizontalScrollBar()->setPageStep(page.width());
  verticalScrollBar()->setPageStep(page.height());
  horizontalScrollBar()->setSingleStep(std::max(1, sheet.width() / 100));
  verticalScrollBar()->setSingleStep(std::max(1, sheet.height() / 100));
}

void CBitquillView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollExtent();
}

void CBitquillView::OnDocumentChanged() {
  const FontModel& font = document_->Doc();
  cache_.InvalidateAll();
  if (font.cellWidth != cachedCellWidth_ || font.cellHeight != cachedCellHeight_) {
    cachedCellWidth_ = font.cellWidth;
    cachedCellHeight_ = font.cellHeight;
    UpdateScrollExtent();
  }
  viewport()->update();
}

int CBitquillView::HitTestWindowPoint(const QPoint& point) const {
  return Geometry().HitTest(point.x() + horizontalScrollBar()->value(),
                            point.y() + verticalScrollBar()->value());
}

void CBitquillView::ShowHoverStatus(const QPoint& windowPoint) {
  const int code = HitTestWindowPoint(windowPoint);
  if (code == hoverChar) {
    return;
  }
  hoverChar = code;
  const FontModel& font = document_->Doc();
  const QString text = QString::fromStdString(HoverStatusText(font, code));
  if (text != shownCharacterText_ && status_.setCharacterText) {
    shownCharacterText_ = text;
    status_.setCharacterText(text);
  }
  if (status_.setFontText) {
    status_.setFontText(QString::fromStdString(FontStatusText(font)));
  }
}

void CBitquillView::mouseMoveEvent(QMouseEvent* event) {
  ShowHoverStatus(event->position().toPoint());
  QAbstractScrollArea::mouseMoveEvent(event);
}

void CBitquillView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const QRect exposed = event->rect();
  painter.fillRect(exposed, QColor::fromRgb(kSheetBackground));
  const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
  painter.translate(-scroll);
  DrawSheet(painter, document_->Doc(), Geometry(), selectedChar, exposed.translated(scroll),
            cache_);
}

QImage CBitquillView::RenderSheet() {
  const SheetGeometry geometry = Geometry();
  QImage image(geometry.Width(), geometry.Height(), QImage::Format_RGB32);
  image.fill(QColor::fromRgb(kSheetBackground));
  QPainter painter(&image);
  DrawSheet(painter, document_->Doc(), geometry, selectedChar, image.rect(), cache_);
  return image;
}

void CBitquillView::Print(QPrinter* printer) {
  QPainter painter(printer);
  const SheetGeometry geometry = Geometry();
  DrawSheet(painter, document_->Doc(), geometry, selectedChar,
            QRect(0, 0, geometry.Width(), geometry.Height()), cache_);
}

}  // namespace bitquill
