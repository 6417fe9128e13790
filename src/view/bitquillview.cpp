/*
 * Shows one page of a font as a scrollable, zoomable sheet of cells and turns mouse, keys and
 * clipboard into selections and edits. Page 0 is read straight from the document, other pages from
 * the copy shown_, and Shown() hides the difference. Edits are built against Shown() and go
 * through ApplyOnPage to the document, whose changed signal returns to OnDocumentChanged to
 * refresh the copy, the cell cache, the scroll ranges and the status bar. Selected and hovered
 * codes are slots within the page, and pointer positions need the scroll offset added before they
 * mean a place on the sheet.
 */
#include "view/bitquillview.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>

#include "capture/rasteriser.h"
#include "editor/propcharedit.h"
#include "editor/qcolor.h"
#include "font/charmap.h"
#include "font/glyphcount.h"
#include "formats/fontfiles/bitmapfont.h"
#include "view/dialogrunner.h"
#include "view/facereference.h"
#include "view/gotocharacterdialog.h"
#include "view/messagebox.h"

namespace bitquill {

CBitquillView::CBitquillView(DocumentObject* document, StatusSink status, QWidget* parent)
    : QAbstractScrollArea(parent), document_(document), status_(std::move(status)) {
  // Without tracking, Qt reports moves only while a button is down, and the hover status would not
  // follow the pointer.
  viewport()->setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);  // the arrow keys move the selection
  // Qt no longer erases the viewport before a paint, so paintEvent has to fill the exposed area
  // itself.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  connect(document_, &DocumentObject::changed, this, &CBitquillView::OnDocumentChanged);
  // OnDocumentChanged compares against these to tell whether the sheet's size has changed.
  cachedCellWidth_ = document_->Font().cellWidth;
  cachedCellHeight_ = document_->Font().cellHeight;
  UpdateScrollExtent();
  ShowHoverStatus(QPoint(0, 0));
}

// The reference stays tied to the view: after an edit or a page change it shows the new contents,
// not those at the time of the call.
const FontModel& CBitquillView::Shown() const {
  return page_ == 0 ? document_->Font() : shown_;
}

void CBitquillView::SetPage(int page) {
  // Ctrl+Page Down on the last page, or Ctrl+Page Up on the first, asks for a page that does not
  // exist and stays where it is.
  page_ = std::clamp(page, 0, document_->Font().PageCount() - 1);
  shown_ = page_ == 0 ? FontModel() : PageAsFont(document_->Font(), page_);
  // The cache goes by the slot within a page, so slot 65 of the old page would otherwise be drawn
  // for slot 65 of the new one.
  cache_.InvalidateAll();
  viewport()->update();
  RefreshStatus();
  emit pageChanged();
}

void CBitquillView::GoToCharacter() {
  CGoToCharacterDialog dialog(document_->Font(), this);
  if (RunDialog(dialog) != QDialog::Accepted) {
    return;
  }
  ShowSlot(dialog.Page(), dialog.Slot());
}

void CBitquillView::ShowSlot(int page, int code) {
  // The page goes first: a code means a slot of the shown page, and the status and the scrolling
  // below read that page.
  if (page != page_) {
    SetPage(page);
  }
  SetSelectedChar(code);
  ScrollToSelection();
}

// Takes an edit made as if the shown page were a font of its own and moves it to that page of the
// document. On page 0 it already fits. Elsewhere slot changes alone are rebased cheaply, while a
// changed range replaces the page as a whole.
void CBitquillView::ApplyOnPage(FontEdit edit) {
  if (page_ == 0) {
    document_->Apply(std::move(edit));
    return;
  }
  const FontModel& font = document_->Font();
  const ConstPageSlots shown = font.Page(page_);
  const std::optional<FontHeader>& header = edit.Header();
  // Settings that are the font's (the baseline) go to the font; the range
  // is the page's.
  const auto fontHeader = [&font](FontHeader changed) {
    // The header was copied from the page's view, so its range is the page's. Storing it unchanged
    // would overwrite the range of the font's first page.
    changed.firstChar = font.firstChar;
    changed.lastChar = font.lastChar;
    return changed;
  };
  if (!header || (header->firstChar == shown.firstChar && header->lastChar == shown.lastChar)) {
    // The page's slots alone: the edit costs what it costs on the first page.
    FontEdit onPage = edit.SlotsOnPage(page_);
    // A header with the page's own range can still carry a new baseline, which is kept for the
    // font.
    if (header) {
      onPage.SetHeader(fontHeader(*header));
    }
    document_->Apply(std::move(onPage));
    return;
  }
  // The page's range changes too: the page as a whole.
  FontModel page = shown_;
  // From here page holds the edited state, from which both the slots and the header are taken.
  edit.SwapWith(page);
  FontPage changed;
  CopyPageSlots(std::as_const(page).Page(0), SlotsOf(changed));
  FontEdit onPages(edit.Label());
  onPages.SetPageSlots(page_, std::move(changed));
  onPages.SetHeader(fontHeader(page));
  document_->Apply(std::move(onPages));
}

// Built afresh on each call from the shown glyphs and the zoom, so a geometry fetched before a
// zoom or a resize of the cells is out of date afterwards.
SheetGeometry CBitquillView::Geometry() const {
  const FontModel& font = Shown();
  return SheetGeometry{font.glyphs[0].Width(), font.glyphs[0].Height(), zoom, cellGap, percent_};
}

void CBitquillView::SetZoom(int newZoom) {
  SetZoomPercent(newZoom * 100);
}

// Splits the percentage into a whole factor and a shrink below 100: 300 becomes factor 3 at 100 %,
// and 50 becomes the smallest factor at 50 %. A request of 0 or less is held at 1 %.
void CBitquillView::SetZoomPercent(int newPercent) {
  zoom = std::clamp(newPercent / 100, kMinZoom, kMaxZoom);
  percent_ = newPercent < 100 ? std::max(1, newPercent) : 100;
  // Follows the new factor, since the sheet's size and with it the scroll ranges depend on it.
  UpdateScrollExtent();
  viewport()->update();
  emit zoomChanged();
}

// Tries a percentage on a copy of the geometry, split as in SetZoomPercent, so the view itself
// does not change.
bool CBitquillView::SheetFits(int percent) const {
  SheetGeometry geometry = Geometry();
  geometry.zoom = std::max(1, percent / 100);
  geometry.percent = std::min(percent, 100);
  return geometry.Width() <= viewport()->width() && geometry.Height() <= viewport()->height();
}

// Gives the next percentage in one direction, or the same one when there is no further step;
// CanZoomIn and CanZoomOut rely on that equality.
int CBitquillView::ZoomStep(int percent, bool in) const {
  if (in) {
    if (percent >= 100) {
      return std::min(percent + 100, kMaxZoom * 100);
    }
    int larger = 100;  // the smallest step above this one
    for (const int step : kShrinkSteps) {
      // The steps run from large to small, so the last one still above percent is the nearest.
      larger = step > percent ? step : larger;
    }
    return larger;
  }
  if (percent > 100) {
    // Whole hundreds above 100 %: 300 goes to 200 and 200 to 100, whether or not the sheet fits.
    return percent - 100;
  }
  // Below 100 % only while the whole sheet does not fit yet.
  if (!SheetFits(percent)) {
    for (const int step : kShrinkSteps) {
      if (step < percent) {
        // With the steps in falling order, the first one below percent is the nearest.
        return step;
      }
    }
  }
  return percent;
}

bool CBitquillView::CanZoomIn() const {
  return ZoomStep(ZoomPercent(), true) != ZoomPercent();
}

bool CBitquillView::CanZoomOut() const {
  return ZoomStep(ZoomPercent(), false) != ZoomPercent();
}

void CBitquillView::ZoomIn() {
  if (CanZoomIn()) {
    SetZoomPercent(ZoomStep(ZoomPercent(), true));
  }
}

void CBitquillView::ZoomOut() {
  if (CanZoomOut()) {
    SetZoomPercent(ZoomStep(ZoomPercent(), false));
  }
}

void CBitquillView::Zoom100() {
  SetZoom(1);
}

void CBitquillView::ZoomFit() {
  // A sheet too large for the window at 100 %: the largest step below it at
  // which the whole sheet fits.
  if (!SheetFits(100)) {
    for (const int step : kShrinkSteps) {
      // The smallest step is taken even if the sheet does not fit at it, so a very large sheet
      // still ends at a defined zoom.
      if (SheetFits(step) || step == kShrinkSteps[std::size(kShrinkSteps) - 1]) {
        SetZoomPercent(step);
        return;
      }
    }
  }
  // The window's whole width, border and scroll bar included.
  const int fit = ZoomToFit(width(), document_->Font().cellWidth, cellGap);
  // A result of 0 leaves the zoom as it is.
  if (fit != 0) {
    SetZoom(fit);
  }
}

// A scroll bar covers just the part of the sheet that the viewport cannot show: a sheet 1000 wide
// in a viewport of 600 scrolls from 0 to 400, and one that fits gets the range 0 to 0. A font with
// an empty first glyph counts as 100 x 100.
void CBitquillView::UpdateScrollExtent() {
  const FontModel& font = Shown();
  const SheetGeometry geometry = Geometry();
  const QSize sheet =
      font.glyphs[0].IsEmpty() ? QSize(100, 100) : QSize(geometry.Width(), geometry.Height());
  const QSize page = viewport()->size();
  horizontalScrollBar()->setRange(0, std::max(0, sheet.width() - page.width()));
  verticalScrollBar()->setRange(0, std::max(0, sheet.height() - page.height()));
  horizontalScrollBar()->setPageStep(page.width());
  verticalScrollBar()->setPageStep(page.height());
  // One hundredth of the sheet; below 100 pixels the division gives 0, and the arrows would not
  // move.
  horizontalScrollBar()->setSingleStep(std::max(1, sheet.width() / 100));
  verticalScrollBar()->setSingleStep(std::max(1, sheet.height() / 100));
}

void CBitquillView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollExtent();
}

// The order matters: the page's copy is brought up to date first, as the repainted cells, the
// geometry and the status are all read from it through Shown().
void CBitquillView::OnDocumentChanged(const FontChanges& changes) {
  // The shown page follows the document (an Undo may take the page away):
  // whole, or the slots that changed.
  const int first = SlotIndex(page_, 0);
  // The changes list slots by their index in the whole font. Subtracting the page's first index
  // gives the code within the page, and slots of other pages are passed over.
  const auto onPage = [first](int index) { return index >= first && index < first + kCharCount; };
  if (page_ > 0 && changes.whole) {
    const int shown = page_;
    // If page 3 was shown and an Undo leaves two pages, the view moves to page 1, the last one,
    // and announces it.
    page_ = std::min(page_, document_->Font().PageCount() - 1);
    shown_ = page_ == 0 ? FontModel() : PageAsFont(document_->Font(), page_);
    if (page_ != shown) {
      emit pageChanged();
    }
  } else if (page_ > 0) {
    for (const int index : changes.codes) {
      if (onPage(index)) {
        // Copies the slot's values one by one instead of rebuilding the page, so painting one
        // glyph does not cost a copy of the whole page.
        const SlotValue value = SlotOf(document_->Font(), index);
        const int code = index - first;
        shown_.glyphs[code] = value.glyph;
        shown_.charWidth[code] = value.width;
        shown_.charHeight[code] = value.height;
        shown_.characters[code] = value.character;
        shown_.glyphNames[code] = value.name;
      }
    }
  }
  const FontModel& font = Shown();
  if (changes.whole) {
    cache_.InvalidateAll();
    viewport()->update();
  }
  // Only the changed cells of the page are rebuilt and repainted, with the
  // gap around them where the selection frame lies.
  const SheetGeometry geometry = Geometry();
  const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
  for (const int index : changes.codes) {
    if (!onPage(index)) {
      continue;
    }
    const int code = index - first;
    cache_.Invalidate(code);
    // After a whole change the full viewport is already due for a repaint, so single cells need
    // none.
    if (!changes.whole) {
      const QRect cell(geometry.CellLeft(code), geometry.CellTop(code),
                       geometry.Scaled(font.cellWidth), geometry.Scaled(font.cellHeight));
      // Cell positions are on the sheet, while update() wants viewport coordinates, hence the
      // shift back by the scroll offset.
      viewport()->update(cell.adjusted(-geometry.gap, -geometry.gap, geometry.gap, geometry.gap)
                             .translated(-scroll));
    }
  }
  // The scroll ranges follow the cell size, so edits that only touch pixels leave them alone.
  if (font.cellWidth != cachedCellWidth_ || font.cellHeight != cachedCellHeight_) {
    cachedCellWidth_ = font.cellWidth;
    cachedCellHeight_ = font.cellHeight;
    UpdateScrollExtent();
  }
  // A capture, an import or a resize changes what the status bar says.
  if (isVisible()) {
    RefreshStatus();
  }
}

// With the sheet scrolled by 200, a point at x = 30 is tested at 230. A negative result means that
// no cell was hit.
int CBitquillView::HitTestWindowPoint(const QPoint& point) const {
  return Geometry().HitTest(point.x() + horizontalScrollBar()->value(),
                            point.y() + verticalScrollBar()->value());
}

void CBitquillView::ShowHoverStatus(const QPoint& windowPoint) {
  const int code = HitTestWindowPoint(windowPoint);
  // Moves within one cell end here, so the status texts are built only when the pointer enters
  // another cell or leaves them.
  if (code == hoverChar) {
    return;
  }
  hoverChar = code;
  // Off the cells the pane follows the selection.
  ShowStatus(code >= 0 ? code : SelectedChar());
}

void CBitquillView::ShowStatus(int code) {
  const FontModel& font = Shown();
  const QString text = QString::fromStdString(HoverStatusText(font, code));
  // Only a changed text is sent, and it is remembered only if there is a receiver. Both receivers
  // are optional.
  if (text != shownCharacterText_ && status_.setCharacterText) {
    shownCharacterText_ = text;
    status_.setCharacterText(text);
  }
  if (status_.setFontText) {
    std::string fontText = FontStatusText(font);
    // A font of a single page gets no page part in its status.
    if (const int pages = document_->Font().PageCount(); pages > 1) {
      fontText += " \u00b7 " + PageText(font.characters, page_, pages);
    }
    status_.setFontText(QString::fromStdString(fontText));
  }
}

void CBitquillView::RefreshStatus() {
  // The selected character, else the one under the pointer.
  shownCharacterText_.reset();
  ShowStatus(SelectedChar() >= 0 ? SelectedChar() : hoverChar);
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
  // The painter is shifted so that DrawSheet works in sheet coordinates; the exposed area is
  // shifted the other way to match, and tells which part is due.
  painter.translate(-scroll);
  DrawSheet(painter, Shown(), Geometry(), selection_, exposed.translated(scroll), cache_,
            showBaseline_ ? BaselineOf(Shown()) : 0,
            showGuides_ ? GuideRows(Shown()) : std::vector<int>());
}

void CBitquillView::SetShowBaseline(bool show) {
  showBaseline_ = show;
  viewport()->update();
}

void CBitquillView::SetShowGuides(bool show) {
  showGuides_ = show;
  viewport()->update();
}

void CBitquillView::SetSelectedChar(int code) {
  selection_.Select(code);
  SelectionChanged();
}

void CBitquillView::SelectAll() {
  // Covers the range of the shown page, not each slot on the sheet.
  selection_.SelectRange(Shown().firstChar, Shown().lastChar);
  SelectionChanged();
}

void CBitquillView::SelectionChanged() {
  viewport()->update();
  // Without the keyboard focus the status stays with what the pointer last showed.
  if (SelectedChar() >= 0 && hasFocus()) {
    ShowStatus(SelectedChar());  // the keyboard's character, as the pointer's
  }
  emit selectionChanged();
}

// Scrolls by the least amount that brings the selected cell into view, each direction by itself. A
// cell wider or taller than the viewport cannot fit, so its left or top edge is aligned.
void CBitquillView::ScrollToSelection() {
  const int current = SelectedChar();
  if (current < 0) {
    return;
  }
  const SheetGeometry geometry = Geometry();
  const QRect cell(geometry.CellLeft(current), geometry.CellTop(current), geometry.PitchX(),
                   geometry.PitchY());
  const QRect visible(horizontalScrollBar()->value(), verticalScrollBar()->value(),
                      viewport()->width(), viewport()->height());
  if (cell.left() < visible.left() || cell.width() > visible.width()) {
    horizontalScrollBar()->setValue(cell.left());
  } else if (cell.right() > visible.right()) {
    // A cell spanning 500 to 539 in a viewport of 400 gives 539 - 400 + 1 = 140, so pixel 539 is
    // the last one visible.
    horizontalScrollBar()->setValue(cell.right() - visible.width() + 1);
  }
  if (cell.top() < visible.top() || cell.height() > visible.height()) {
    verticalScrollBar()->setValue(cell.top());
  } else if (cell.bottom() > visible.bottom()) {
    verticalScrollBar()->setValue(cell.bottom() - visible.height() + 1);
  }
}

// Returns whether the key is one of the movement keys, not whether the selection moved: at the
// sheet's edge it is still true, so the key is not passed on.
bool CBitquillView::MoveSelection(int key, bool extend) {
  const FontModel& font = Shown();
  // At least one row, so that Page Up and Page Down also move in a viewport lower than a cell.
  const int rowsOnScreen = std::max(1, viewport()->height() / Geometry().PitchY());
  int code = SelectedChar();
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      if (code < 0) {
        code = font.firstChar;  // the first arrow selects the range's first character
        break;
      }
      // Left and Right count through the codes, so Left on a row's first cell goes to the end of
      // the row above.
      code += key == Qt::Key_Left     ? -1
              : key == Qt::Key_Right  ? 1
              : key == Qt::Key_Up     ? -kSheetColumnsOnScreen
              : key == Qt::Key_Down   ? kSheetColumnsOnScreen
              : key == Qt::Key_PageUp ? -kSheetColumnsOnScreen * rowsOnScreen
                                      : kSheetColumnsOnScreen * rowsOnScreen;
      if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
        // By whole rows, kept on the sheet in the same column.
        while (code < kMinCharCode) {
          code += kSheetColumnsOnScreen;
        }
        while (code > kMaxCharCode) {
          code -= kSheetColumnsOnScreen;
        }
      }
      if (code < kMinCharCode || code > kMaxCharCode) {
        return true;  // at the sheet's edge: the selection stays
      }
      break;
    case Qt::Key_Home:
      code = font.firstChar;
      break;
    case Qt::Key_End:
      code = font.lastChar;
      break;
    default:
      return false;
  }
  if (extend) {
    selection_.ExtendTo(code);
    SelectionChanged();
  } else {
    SetSelectedChar(code);
  }
  ScrollToSelection();
  return true;
}

void CBitquillView::keyPressEvent(QKeyEvent* event) {
  // Ctrl+Page Up and Down: the page before and after.
  if (event->modifiers() == Qt::ControlModifier &&
      (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown)) {
    // SetPage clamps the number, so no check is needed here.
    SetPage(page_ + (event->key() == Qt::Key_PageDown ? 1 : -1));
    return;
  }
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
    // Other Ctrl and Alt combinations are left to Qt before the keys below are tried, so they
    // neither move the selection nor pick a typed character.
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
       event->key() == Qt::Key_F2) &&
      SelectedChar() >= 0) {
    EditCharacter(SelectedChar());
    return;
  }
  if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
    Delete();
    return;
  }
  const bool extend = (event->modifiers() & Qt::ShiftModifier) != 0;
  // Movement keys come first; the typed text is looked at only when the key moves nothing.
  if (!MoveSelection(event->key(), extend) && !SelectTypedCharacter(event->text())) {
    QAbstractScrollArea::keyPressEvent(event);
  }
}

// Walks the focus chain from this view and, if it comes back round without a match, the window's
// chain. Hidden or disabled widgets, the view's own children and those that pass focus to a proxy
// are skipped. False tells Qt that no other control was found.
bool CBitquillView::focusNextPrevChild(bool next) {
  // The document's frame keeps a focus chain of its own: the next control is
  // found there first, else in the window's (the ribbon's).
  const auto takes = [this](QWidget* w) {
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) != 0 &&
           w->window() == window() && w != this && !isAncestorOf(w) && w->focusProxy() == nullptr;
  };
  const auto step = [next](QWidget* w) {
    return next ? w->nextInFocusChain() : w->previousInFocusChain();
  };
  for (QWidget* w = step(this); w != this; w = step(w)) {
    if (takes(w)) {
      w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  QWidget* top = window();
  for (QWidget* w = step(top); w != top; w = step(w)) {
    if (takes(w)) {
      w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return false;
}

bool CBitquillView::SelectTypedCharacter(const QString& text) {
  // Counts code points, so a character outside the basic plane is one here although it takes two
  // UTF-16 units. Control characters such as Tab and Escape are refused and go on to the base
  // class.
  const QList<uint> typed = text.toUcs4();
  if (typed.size() != 1 || typed[0] < 0x20 || typed[0] == 0x7F) {
    return false;
  }
  // The character's slot, on the page that holds it.
  if (const std::optional<CharacterSlot> found =
          SlotHolding(document_->Font(), static_cast<char32_t>(typed[0]))) {
    ShowSlot(found->page, found->code);
  }
  return true;  // a character the font lacks selects nothing, and is no command either
}

bool CBitquillView::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Leave) {
    // Forgetting the cell makes a return to the same one count as new in ShowHoverStatus.
    hoverChar = -1;
    ShowStatus(SelectedChar());
  }
  // Each cell's tip names the character its slot holds.
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const int code = HitTestWindowPoint(help->pos());
    if (code < 0) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(help->globalPos(),
                         QString::number(code) +
                             QString::fromStdString(CharacterStatusTail(Shown().characters[code])),
                         viewport());
    }
    return true;
  }
  return QAbstractScrollArea::viewportEvent(event);
}

void CBitquillView::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    QAbstractScrollArea::wheelEvent(event);
    return;
  }
  // A wheel notch counts 120, so 240 makes two steps. They are taken one after the other because
  // their size depends on the percentage reached: 200 goes to 100 and then to a shrink step.
  const int steps = event->angleDelta().y() / 120;
  int newPercent = ZoomPercent();
  for (int i = 0; i < std::abs(steps); ++i) {
    newPercent = ZoomStep(newPercent, steps > 0);  // the commands' steps
  }
  if (newPercent == ZoomPercent()) {
    // Accepted even without a change, so that Ctrl and the wheel do not scroll at the zoom's
    // limits.
    event->accept();
    return;
  }
  // The sheet point under the cursor stays under it.
  const QPointF cursor = event->position();
  const double sheetX = horizontalScrollBar()->value() + cursor.x();
  const double sheetY = verticalScrollBar()->value() + cursor.y();
  const SheetGeometry before = Geometry();
  // Comes before the scroll bars are set, as it also updates their ranges, which limit the values.
  // With a scroll of 100, the cursor at 50 and a sheet twice as wide, the new value is 150 * 2 -
  // 50 = 250.
  SetZoomPercent(newPercent);
  const SheetGeometry after = Geometry();
  horizontalScrollBar()->setValue(
      static_cast<int>(sheetX * after.Width() / before.Width() - cursor.x()));
  verticalScrollBar()->setValue(
      static_cast<int>(sheetY * after.Height() / before.Height() - cursor.y()));
  event->accept();
}

void CBitquillView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // May be negative for a release beside the cells; the selection then receives that code as
    // well.
    const int code = HitTestWindowPoint(event->position().toPoint());
    if (event->modifiers() & Qt::ShiftModifier) {
      selection_.ExtendTo(code);
      SelectionChanged();
    } else if (event->modifiers() & Qt::ControlModifier) {
      selection_.Toggle(code);
      SelectionChanged();
    } else {
      SetSelectedChar(code);
    }
  } else if (event->button() == Qt::RightButton && contextMenu_ != nullptr) {
    contextMenu_->popup(event->globalPosition().toPoint());
  }
  QAbstractScrollArea::mouseReleaseEvent(event);
}

void CBitquillView::contextMenuEvent(QContextMenuEvent* event) {
  // The right button opens the menu on its release; this is the menu key's request.
  if (event->reason() != QContextMenuEvent::Mouse && contextMenu_ != nullptr) {
    contextMenu_->popup(event->globalPos());
  }
}

void CBitquillView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    return;
  }
  const int code = HitTestWindowPoint(event->position().toPoint());
  // Selected first, so the cell under edit is also the one framed on the sheet.
  SetSelectedChar(code);
  if (code >= 0) {
    EditCharacter(code);
  }
}

// Runs the pixel editor on a slot of the shown page and returns whether it was accepted. Each way
// out after BeginGroup has to call EndGroup, so that what was stored meanwhile becomes one step.
bool CBitquillView::EditCharacter(int code) {
  const FontModel& font = Shown();
  CPropCharEdit editor(this);
  editor.font = &font;
  // The editor knows only the page's view; storing through ApplyOnPage puts its changes on the
  // right page of the document.
  editor.propose = [this](FontEdit edit) { ApplyOnPage(std::move(edit)); };
  editor.inkColor = font.foreColor;
  editor.paperColor = font.backColor;
  editor.currentCode = code;
  editor.rangeFirst = font.firstChar;
  editor.rangeLast = font.lastChar;
  editor.baseline = BaselineOf(font);
  editor.variablePitch = font.variablePitch;
  editor.originColumn = OriginColumnOf(font);
  if (showGuides_) {
    editor.guideRows = GuideRows(font);
  }
  editor.faceReference = FaceReferenceOf(font);
  const int baseline = editor.baseline;
  // The preview follows the painting before it is stored.
  connect(&editor, &CPropCharEdit::workImageChanged, document_,
          [this, &editor] { document_->ShowEditedGlyph(editor.currentCode, editor.WorkImage()); });
  // What the editor stores (Prev, Next, the widths, OK) is one step.
  document_->BeginGroup();
  const int answer = RunDialog(editor);
  // Ends the preview, whatever the answer was.
  document_->ShowEditedGlyph(-1, GlyphImage());
  if (answer != QDialog::Accepted) {
    // What Prev, Next and the width buttons stored stays in the font: a
    // change is a step of its own that marks the document modified.
    document_->EndGroup("Edit " + CodeName(editor.currentCode));
    return false;
  }
  // Prev and Next may have moved on from the slot the editor was opened with.
  const int last = editor.currentCode;
  FontEdit close;
  // Written only if it changed in the dialog, so a mere look at a glyph does not fix a baseline in
  // the font.
  if (editor.baseline != baseline) {
    // The ascent the font keeps from now on, beside its origin column.
    FontHeader header = font;
    // Both values share one field, so the unchanged origin column has to be packed in again with
    // the new ascent.
    header.reservedInt = PackedMetrics(editor.baseline, OriginColumnOf(font));
    close.SetHeader(std::move(header));
  }
  // Brings the last edited slot into the range if it lay outside.
  close.WidenRange(font, last, last);
  ApplyOnPage(std::move(close));
  document_->EndGroup("Edit " + CodeName(last));
  return true;
}

namespace {

// A colour of the clipboard's picture as a glyph's colour.
Color ColorOfPixel(QRgb pixel) {
  return static_cast<Color>(qRed(pixel)) | static_cast<Color>(qGreen(pixel)) << 8 |
         static_cast<Color>(qBlue(pixel)) << 16;
}

// The glyphs side by side, as other programs take them: one bit a pixel
// (white where the glyph is white, black elsewhere) when they hold two
// colours, else a colour a pixel.
QImage StripImage(const FontModel& font, const std::vector<int>& codes) {
  // The glyphs follow each other without gaps even if their codes do not: codes 65 and 70 in cells
  // 8 wide start at x = 0 and x = 8.
  const int width = font.cellWidth * static_cast<int>(codes.size());
  const bool twoColors = std::all_of(codes.begin(), codes.end(), [&font](int code) {
    return font.glyphs[code].HoldsOnly(font.backColor, font.foreColor);
  });
  QImage image(width, font.cellHeight, twoColors ? QImage::Format_Mono : QImage::Format_RGB32);
  if (twoColors) {
    // A one-bit image stores indexes, not colours; 0 is black here and 1 white, which the loop
    // below counts on.
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  }
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const GlyphImage& glyph = font.glyphs[codes[i]];
    const int left = static_cast<int>(i) * font.cellWidth;
    for (int y = 0; y < glyph.Height(); ++y) {
      for (int x = 0; x < glyph.Width(); ++x) {
        const Color c = glyph.GetPixel(x, y);
        if (twoColors) {
          image.setPixel(left + x, y, c == kWhite ? 1 : 0);
        } else {
          image.setPixel(left + x, y, ToQRgb(c));
        }
      }
    }
  }
  return image;
}

}  // namespace

void CBitquillView::ShowMessageText(const QString& text) {
  if (status_.showMessage) {
    status_.showMessage(text);
  }
}

void CBitquillView::Copy() {
  if (selection_.Empty()) {
    return;
  }
  const FontModel& font = Shown();
  const std::vector<int> codes = selection_.Codes();
  // Carries the selection twice: as a picture for other programs, and as glyphs with their
  // metrics, which PasteAs prefers. The clipboard takes ownership of the object, so it is not
  // deleted here.
  auto* mime = new QMimeData;
  mime->setImageData(StripImage(font, codes));
  const std::string clip = EncodeGlyphClip(ClipOf(font, codes));
  mime->setData(QString::fromLatin1(kGlyphClipMimeType),
                QByteArray(clip.data(), static_cast<qsizetype>(clip.size())));
  QGuiApplication::clipboard()->setMimeData(mime);
}

void CBitquillView::Cut() {
  if (selection_.Empty()) {
    return;
  }
  // Has to come first, as the next call erases the glyphs.
  Copy();
  BlankSelection("Cut " + SelectionName(selection_));
}

void CBitquillView::Delete() {
  if (!selection_.Empty()) {
    BlankSelection("Delete " + SelectionName(selection_));
  }
}

void CBitquillView::BlankSelection(const std::string& label) {
  const FontModel& font = Shown();
  FontEdit edit(label);
  for (const int code : selection_.Codes()) {
    // Starts from a copy so that the blank glyph keeps its size. All slots go into one edit, which
    // a single Undo takes back.
    GlyphImage blank = font.glyphs[code];
    blank.Fill(font.backColor);
    edit.SetGlyph(font, code, std::move(blank));
  }
  ApplyOnPage(std::move(edit));
}

void CBitquillView::Paste() {
  PasteAs(ClipPlacement::kOnBaseline);
}

void CBitquillView::PasteScaled() {
  PasteAs(ClipPlacement::kScaled);
}

// Pastes from the first selected slot on. Glyphs copied by this program can fill several slots;
// any other picture goes into that one slot only.
void CBitquillView::PasteAs(ClipPlacement placement) {
  const std::vector<int> codes = selection_.Codes();
  if (codes.empty()) {
    return;
  }
  const int start = codes.front();
  const FontModel& font = Shown();
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  const QString clipType = QString::fromLatin1(kGlyphClipMimeType);
  if (mime != nullptr && mime->hasFormat(clipType)) {
    // Glyphs of a Bitquill window, with the metrics that place them.
    const QByteArray bytes = mime->data(clipType);
    const Result<GlyphClip> clip = DecodeGlyphClip(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                      static_cast<std::size_t>(bytes.size())));
    if (!clip) {
      ShowMessage(QString::fromStdString(clip.message()));
      return;
    }
    // Stops at the page's last slot: five glyphs pasted two slots before the end give 2, and the
    // message counts the other 3 as left out.
    const int count = std::min(static_cast<int>(clip->glyphs.size()), kCharCount - start);
    const int last = start + count - 1;
    FontEdit edit(std::string(placement == ClipPlacement::kScaled ? "Paste Scaled" : "Paste") +
                  (count > 1 ? " " + RangeName(start, last) : std::string()));
    std::vector<int> clipped;
    for (int i = 0; i < count; ++i) {
      const PlacedGlyph placed =
          PlaceClipGlyph(clip.value(), clip->glyphs[static_cast<std::size_t>(i)], font, placement);
      edit.SetGlyph(font, start + i, placed.image);
      // A fixed-pitch font keeps its widths, so only the pixels are replaced.
      if (font.variablePitch) {
        edit.SetWidth(font, start + i, placed.width);
      }
      if (placed.clipped) {
        clipped.push_back(start + i);
      }
    }
    edit.WidenRange(font, start, last);
    ApplyOnPage(std::move(edit));
    QString message = QStringLiteral("Pasted %1").arg(QString::fromStdString(GlyphCount(count)));
    // The message names the clip's size only when it differs from this font's cell, as only then
    // were the glyphs placed anew or scaled.
    if (clip->cellWidth != font.cellWidth || clip->cellHeight != font.cellHeight) {
      message += placement == ClipPlacement::kScaled
                     ? QStringLiteral(" of %1 x %2, scaled to the cell.")
                           .arg(clip->cellWidth)
                           .arg(clip->cellHeight)
                     : QStringLiteral(" of %1 x %2 on this font's baseline and origin column.")
                           .arg(clip->cellWidth)
                           .arg(clip->cellHeight);
    } else {
      message += QLatin1Char('.');
    }
    if (count < static_cast<int>(clip->glyphs.size())) {
      message += QStringLiteral(" %1 past the page's last slot were left out.")
                     .arg(static_cast<int>(clip->glyphs.size()) - count);
    }
    if (!clipped.empty()) {
      message += QStringLiteral(" %1 Paste Scaled fits them to the cell.")
                     .arg(QString::fromStdString(ClippedInkMessage(clipped) + "."));
    }
    ShowMessageText(message);
    return;
  }
  const QImage pasted = QGuiApplication::clipboard()->image();
  if (pasted.isNull()) {
    ShowMessage(QStringLiteral("Clipboard holds no image."));
    return;
  }
  // A picture of another program: at the cell's top-left corner, or scaled to it.
  const QImage image = pasted.convertToFormat(QImage::Format_RGB32);
  // Starts from the present glyph, so a picture smaller than the cell replaces its top-left part
  // and leaves the rest as it was.
  GlyphImage glyph = font.glyphs[start];
  if (placement == ClipPlacement::kScaled) {
    // Stretched in each direction by itself to fill the cell, so a picture of other proportions is
    // distorted.
    const QImage fitted = image.scaled(glyph.Width(), glyph.Height(), Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation);
    for (int y = 0; y < glyph.Height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(fitted.constScanLine(y));
      for (int x = 0; x < glyph.Width(); ++x) {
        glyph.SetPixel(x, y, ColorOfPixel(line[x]));
      }
    }
  } else {
    // The smaller of both sizes limits the loops, so neither the picture nor the glyph is read or
    // written past its edge.
    for (int y = 0; y < std::min(image.height(), glyph.Height()); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < std::min(image.width(), glyph.Width()); ++x) {
        glyph.SetPixel(x, y, ColorOfPixel(line[x]));
      }
    }
    if (image.width() > glyph.Width() || image.height() > glyph.Height()) {
      ShowMessageText(QStringLiteral("The picture of %1 x %2 was pasted at the cell's top-left "
                                     "corner and cropped to %3 x %4. Paste Scaled fits it to "
                                     "the cell.")
                          .arg(image.width())
                          .arg(image.height())
                          .arg(glyph.Width())
                          .arg(glyph.Height()));
    }
  }
  FontEdit edit(placement == ClipPlacement::kScaled ? "Paste Scaled" : "Paste");
  edit.SetGlyph(font, start, std::move(glyph));
  edit.WidenRange(font, start, start);
  ApplyOnPage(std::move(edit));
}

// Draws the whole sheet at the present zoom, whatever part is scrolled into view. The selection is
// passed on, but neither the baseline nor the guide rows.
QImage CBitquillView::RenderSheet() {
  const SheetGeometry geometry = Geometry();
  QImage image(geometry.Width(), geometry.Height(), QImage::Format_RGB32);
  image.fill(QColor::fromRgb(kSheetBackground));
  QPainter painter(&image);
  DrawSheet(painter, Shown(), geometry, selection_, image.rect(), cache_);
  return image;
}

void CBitquillView::Print(QPrinter* printer) {
  QPainter painter(printer);
  const SheetGeometry geometry = Geometry();
  DrawSheet(painter, Shown(), geometry, selection_,
            QRect(0, 0, geometry.Width(), geometry.Height()), cache_);
}

}  // namespace bitquill
