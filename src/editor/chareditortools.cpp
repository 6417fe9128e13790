// The character editor's tools: what the pointer and the keys do on the
// grid (the pencil, lines, rectangles, fill, the selection and its moves,
// the baseline and width handles, the row and column operations), one
// stroke at a time.

#include "editor/propcharedit.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <algorithm>

#include "editor/drawtools.h"
#include "editor/glyphops.h"

namespace bitquill {

// The flag is set before the signal goes out, so a directly connected slot already finds the
// stroke in progress. EndStroke clears it before its signal in the same way.
void CPropCharEdit::BeginStroke() {
  stroking_ = true;
  emit strokeStarted();
}

void CPropCharEdit::EndStroke() {
  stroking_ = false;
  emit strokeFinished();
}

// Returns true when the key was used and false when the caller may treat it otherwise. The order
// matters: a selection claims Delete and the plain arrows before the arrows can move the cursor.
bool CPropCharEdit::KeyPaint(int key, Qt::KeyboardModifiers modifiers) {
  const int width = workImage.Width();
  const int height = workImage.Height();
  if (width <= 0 || height <= 0) {
    return false;
  }
  if (key == Qt::Key_Delete && !selection_.isEmpty()) {
    DeleteSelection();
    return true;
  }
  // Only unmodified arrows move the selection. With Shift or Ctrl they fall through to the cursor
  // below, so painting by keyboard works while something is selected.
  if (!selection_.isEmpty() && modifiers == Qt::NoModifier) {
    const std::map<int, QPoint> steps = {{Qt::Key_Left, QPoint(-1, 0)},
                                         {Qt::Key_Right, QPoint(1, 0)},
                                         {Qt::Key_Up, QPoint(0, -1)},
                                         {Qt::Key_Down, QPoint(0, 1)}};
    if (const auto step = steps.find(key); step != steps.end()) {
      MoveSelection(step->second);
      return true;
    }
  }
  if (key == Qt::Key_Space) {
    // Space toggles: a pixel already in the paint color becomes paper, and a pixel of any other
    // color takes the paint color.
    const Color pixel = workImage.GetPixel(cursor_.x(), cursor_.y());
    RememberState();
    workImage.SetPixel(cursor_.x(), cursor_.y(), pixel == PaintColor() ? paperColor : PaintColor());
    Repaint();
    return true;
  }
  QPoint step;
  switch (key) {
    case Qt::Key_Left:
      step = QPoint(-1, 0);
      break;
    case Qt::Key_Right:
      step = QPoint(1, 0);
      break;
    case Qt::Key_Up:
      step = QPoint(0, -1);
      break;
    case Qt::Key_Down:
      step = QPoint(0, 1);
      break;
    default:
      return false;
  }
  // The cursor stops at the edges: in a glyph 8 wide, Right at column 7 leaves it at 7, and the
  // key still counts as used.
  cursor_ = QPoint(std::clamp(cursor_.x() + step.x(), 0, width - 1),
                   std::clamp(cursor_.y() + step.y(), 0, height - 1));
  const bool paint = (modifiers & Qt::ShiftModifier) != 0;
  const bool clear = (modifiers & Qt::ControlModifier) != 0;
  // The pixel the cursor arrives on is changed, not the one it leaves. Shift wins when both
  // modifiers are held.
  if (paint || clear) {
    const Color color = paint ? PaintColor() : paperColor;
    // A pixel that already has the color adds no undo step.
    if (workImage.GetPixel(cursor_.x(), cursor_.y()) != color) {
      RememberState();
      workImage.SetPixel(cursor_.x(), cursor_.y(), color);
    }
  }
  coordText = QStringLiteral("(%1, %2)").arg(cursor_.x()).arg(cursor_.y());
  coordLabel_->setText(coordText);
  // The grid scrolls to keep the cursor in view.
  const int pitch = GridPitch();
  scroll_->ensureVisible(cursor_.x() * pitch + pitch / 2, cursor_.y() * pitch + pitch / 2, pitch,
                         pitch);
  Repaint();
  return true;
}

void CPropCharEdit::SetTool(DrawTool tool) {
  tool_ = tool;
  for (const auto& [each, button] : toolButtons_) {
    button->setChecked(each == tool);
  }
  // An unfinished shape or selection move is dropped with its preview. Both live only in the
  // preview until the button is released, so workImage needs no repair.
  drag_ = Drag::kNone;
  hasPreview_ = false;
  Repaint();
}

void CPropCharEdit::CopySelection() {
  // With nothing selected, the earlier clipboard content stays as it is.
  if (!selection_.isEmpty()) {
    clipboard_ = CopyArea(workImage, selection_);
  }
}

void CPropCharEdit::PasteSelection() {
  if (clipboard_.Width() <= 0 || clipboard_.Height() <= 0) {
    return;
  }
  // The paste lands on the top-left corner of the current selection, or in the glyph's corner when
  // there is none.
  const QPoint at = selection_.isEmpty() ? QPoint(0, 0) : selection_.topLeft();
  RememberState();
  PasteArea(workImage, clipboard_, at);
  // The new selection is cut to the glyph: pasting 4 columns at column 6 of a glyph 8 wide selects
  // columns 6 and 7.
  selection_ = QRect(at, QSize(clipboard_.Width(), clipboard_.Height())) &
               QRect(0, 0, workImage.Width(), workImage.Height());
  SetTool(DrawTool::kSelect);  // the pasted pixels can be moved at once
}

void CPropCharEdit::DeleteSelection() {
  if (selection_.isEmpty()) {
    return;
  }
  // The state is remembered before the pixels go. The selection itself stays, so the emptied area
  // can be pasted into.
  RememberState();
  workImage.FillRect(selection_.left(), selection_.top(), selection_.width(), selection_.height(),
                     paperColor);
  Repaint();
}

void CPropCharEdit::DropSelection() {
  selection_ = QRect();
  Repaint();
}

// Callers make sure that something is selected. MoveArea returns the moved area cut to the glyph,
// which becomes the selection for the next move.
void CPropCharEdit::MoveSelection(QPoint offset) {
  RememberState();
  selection_ = MoveArea(workImage, selection_, offset, paperColor);
  Repaint();
}

// Gives the nearest pixel even for a point outside the grid, so a drag can run past the edge. With
// a pitch of 10 and 8 columns, offset 35 gives 3, offset -4 gives 0 and offset 95 gives 7. The
// inner max keeps the clamp's bounds in order when the count is 0.
QPoint CPropCharEdit::PixelAt(QPoint point) const {
  const int pitch = GridPitch();
  const auto cell = [pitch](int offset, int count) {
    return std::clamp(offset < 0 ? -1 : offset / pitch, 0, std::max(0, count - 1));
  };
  return QPoint(cell(point.x() - gridLeft, workWidth), cell(point.y() - gridTop, workHeight));
}

// The handles lie in the margins right of and below the grid, on the lines.
bool CPropCharEdit::OnBaselineHandle(QPoint point) const {
  const int pitch = GridPitch();
  const int lineY = gridTop + baseline * pitch;
  const int gridRight = gridLeft + workWidth * pitch;
  // The handle can be caught within half a square of the line, but at least 3 pixels: a pitch of
  // 12 allows 6 each way, a pitch of 4 allows 3. A baseline of 0 has no handle.
  return baseline > 0 && point.x() > gridRight &&
         point.x() <= gridRight + kGridMarginSquares * pitch &&
         std::abs(point.y() - lineY) <= std::max(3, pitch / 2);
}

bool CPropCharEdit::OnWidthHandle(QPoint point) const {
  const int pitch = GridPitch();
  const int lineX = gridLeft + CurrentWidth() * pitch;
  const int gridBottom = gridTop + workHeight * pitch;
  // The counterpart below the grid, there only for variable pitch. It follows CurrentWidth(), not
  // the full width of the grid.
  return variablePitch && point.y() > gridBottom &&
         point.y() <= gridBottom + kGridMarginSquares * pitch &&
         std::abs(point.x() - lineX) <= std::max(3, pitch / 2);
}

// Starts a drag or notes a pencil press. No pixel of workImage changes here: that happens in
// MouseMove or on release, so each press has to be followed by LeftRelease or RightRelease.
void CPropCharEdit::MousePress(QPoint point, Qt::MouseButton button) {
  if (workWidth <= 0 || workHeight <= 0) {
    return;
  }
  dragButton_ = button;
  pencilDragging_ = false;
  // Kept for FinishDrag, which needs the values from before the drag to make one undo step.
  dragWidthBefore_ = CurrentWidth();
  dragBaselineBefore_ = baseline;
  if (button == Qt::LeftButton && OnBaselineHandle(point)) {
    drag_ = Drag::kBaseline;
    return;
  }
  if (button == Qt::LeftButton && OnWidthHandle(point)) {
    drag_ = Drag::kWidth;
    return;
  }
  // A press in the margins starts no drag, which leaves LeftRelease free to treat it as a row or
  // column operation.
  if (MapGridPoint(point).spot != GridSpot::kPixel) {
    return;
  }
  dragStart_ = dragNow_ = PixelAt(point);
  switch (tool_) {
    case DrawTool::kLine:
    case DrawTool::kRectangle:
    case DrawTool::kFilledRectangle:
      drag_ = Drag::kShape;
      // The preview is built at the press already, because FinishDrag copies it into workImage
      // even when the pointer never moved.
      UpdateDragPreview();
      break;
    case DrawTool::kSelect:
      if (button != Qt::LeftButton) {
        break;
      }
      // A press inside the selection picks it up; a press elsewhere replaces it with a selection
      // of that one pixel.
      drag_ = selection_.contains(dragStart_) ? Drag::kMoving : Drag::kSelecting;
      if (drag_ == Drag::kSelecting) {
        selection_ = QRect(dragStart_, dragStart_);
      }
      break;
    case DrawTool::kPencil:
      // A click sets its pixel on release; a drag paints it first as it leaves.
      pencilPressPending_ = button == Qt::LeftButton || button == Qt::RightButton;
      break;
    // Fill acts on release, so there is nothing to prepare.
    case DrawTool::kFill:
      break;
  }
  Repaint();
}

void CPropCharEdit::UpdateDragPreview() {
  hasPreview_ = false;
  if (drag_ == Drag::kShape) {
    // Each update starts from a fresh copy of workImage, so the shape drawn for an earlier pointer
    // position leaves no trace.
    preview_ = workImage;
    const Color color = dragButton_ == Qt::RightButton ? paperColor : PaintColor();
    if (tool_ == DrawTool::kLine) {
      DrawLine(preview_, dragStart_, dragNow_, color);
    } else {
      DrawRectangle(preview_, dragStart_, dragNow_, color, tool_ == DrawTool::kFilledRectangle);
    }
    hasPreview_ = true;
  } else if (drag_ == Drag::kMoving) {
    preview_ = workImage;
    // The area returned is ignored on purpose: the offset counts from dragStart_, so selection_
    // must stay at its starting place until FinishDrag.
    MoveArea(preview_, selection_, dragNow_ - dragStart_, paperColor);
    hasPreview_ = true;
  } else if (drag_ == Drag::kSelecting) {
    // A drag upwards or to the left would give a negative size; normalized() turns the rectangle
    // round.
    selection_ = QRect(dragStart_, dragNow_).normalized();
  }
}

void CPropCharEdit::FinishDrag() {
  // The kind is copied and drag_ cleared first, so the repaint and text update below already see
  // the drag as over.
  const Drag drag = drag_;
  drag_ = Drag::kNone;
  hasPreview_ = false;
  switch (drag) {
    case Drag::kShape:
      RememberState();
      workImage = preview_;
      break;
    case Drag::kMoving:
      // Picking the selection up and putting it down in place adds no undo step. The move is done
      // again on workImage, not copied from the preview, to obtain the new selection.
      if (dragNow_ != dragStart_) {
        RememberState();
        selection_ = MoveArea(workImage, selection_, dragNow_ - dragStart_, paperColor);
      }
      break;
    case Drag::kBaseline:
    case Drag::kWidth:
      // One step for the whole drag, from where it started.
      if (baseline != dragBaselineBefore_ || CurrentWidth() != dragWidthBefore_) {
        // The baseline or width has already changed during the drag, so the undo entry is put
        // together from the values MousePress kept. A new step makes the redo states obsolete.
        undoStates_.push_back({workImage, dragWidthBefore_, dragBaselineBefore_});
        redoStates_.clear();
      }
      UpdateTexts();
      break;
    case Drag::kSelecting:
    case Drag::kNone:
      break;
  }
  Repaint();
}

// Unlike PixelAt this does not clamp, but tells which zone was hit. With gridLeft 20, a pitch of
// 10 and 8 columns, x 55 is column 3, while x 100 gives column 8 and so lies to the right. A point
// exactly on the left or top border counts as outside.
GridHit CPropCharEdit::MapGridPoint(QPoint point) const {
  if (point.x() <= gridLeft || point.y() <= gridTop) {
    return {};
  }
  const int column = (point.x() - gridLeft) / GridPitch();
  const int row = (point.y() - gridTop) / GridPitch();
  const bool inColumns = column < workWidth;
  const bool inRows = row < workHeight;
  const GridSpot spot = inColumns && inRows ? GridSpot::kPixel
                        : inColumns         ? GridSpot::kBelow
                        : inRows            ? GridSpot::kRight
                                            : GridSpot::kBeyond;
  return {spot, column, row};
}

void CPropCharEdit::ReadRowColControls() {
  rowColOpsEnabled = enableBox_->isChecked();
  rowColMode = cutRadio_->isChecked() ? 1 : 0;
}

void CPropCharEdit::MouseMove(QPoint point, Qt::MouseButtons buttons) {
  ReadRowColControls();
  // The button may have been released where no event arrived. Without this, a later press could
  // continue the line from the old lastPencil_.
  if ((buttons & (Qt::LeftButton | Qt::RightButton)) == 0) {
    pencilDragging_ = false;
  }
  const int pitch = GridPitch();
  // The line dragged says where it is, as the pixels say where the pointer is.
  if (drag_ == Drag::kBaseline) {
    // Half a pitch is added to round to the nearest grid line: with a pitch of 10, offset 34 gives
    // 3 and offset 35 gives 4. The lower bound of 1 keeps the handle reachable, since
    // OnBaselineHandle needs a baseline above 0.
    baseline = std::clamp((point.y() - gridTop + pitch / 2) / pitch, 1, std::max(1, workHeight));
    coordText = QStringLiteral("ascent %1").arg(baseline);
    UpdateTexts();
    Repaint();
    return;
  }
  if (drag_ == Drag::kWidth) {
    // The width is rounded in the same way but may go down to 0. The text reads CurrentWidth()
    // back instead of repeating the proposed number.
    ProposeWidth(std::clamp((point.x() - gridLeft + pitch / 2) / pitch, 0, workWidth));
    coordText = QStringLiteral("width %1").arg(CurrentWidth());
    UpdateTexts();
    Repaint();
    return;
  }
  // This comes before the test for points outside, so a shape or selection keeps following the
  // pointer beyond the grid.
  if (drag_ != Drag::kNone) {
    dragNow_ = PixelAt(point);
    UpdateDragPreview();
    Repaint();
  }
  const GridHit hit = MapGridPoint(point);
  if (hit.spot == GridSpot::kOutside) {
    coordText.clear();
    coordLabel_->setText(coordText);
    return;
  }
  if (hit.spot == GridSpot::kPixel && tool_ == DrawTool::kPencil && pencilPressPending_ &&
      QPoint(hit.column, hit.row) != dragStart_ && (buttons & (Qt::LeftButton | Qt::RightButton))) {
    // A drag paints from the pressed pixel on, every pixel on the way, also
    // where the pointer moved faster than its events came.
    pencilPressPending_ = false;
    const Color color = (buttons & Qt::LeftButton) != 0 ? PaintColor() : paperColor;
    RememberState();
    DrawLine(workImage, dragStart_, QPoint(hit.column, hit.row), color);
    lastPencil_ = QPoint(hit.column, hit.row);
    pencilDragging_ = true;
    Repaint();
  } else if (hit.spot == GridSpot::kPixel && tool_ == DrawTool::kPencil && pencilDragging_ &&
             QPoint(hit.column, hit.row) != lastPencil_ &&
             (buttons & (Qt::LeftButton | Qt::RightButton))) {
    // Later moves join the last pixel reached to the new one, so fast movement leaves no gaps. The
    // left button decides the color when both are held.
    const Color color = (buttons & Qt::LeftButton) != 0 ? PaintColor() : paperColor;
    RememberState();
    DrawLine(workImage, lastPencil_, QPoint(hit.column, hit.row), color);
    lastPencil_ = QPoint(hit.column, hit.row);
    Repaint();
  }
  if (hit.spot == GridSpot::kPixel && tool_ == DrawTool::kPencil) {
    const Color pixel = workImage.GetPixel(hit.column, hit.row);
    // The release handlers serve here to set a single pixel; the color test skips the call when a
    // line above has already painted it.
    if ((buttons & Qt::LeftButton) != 0) {
      if (pixel != PaintColor()) {
        LeftRelease(point);
      }
    } else if ((buttons & Qt::RightButton) != 0 && pixel != paperColor) {
      RightRelease(point);
    }
  }
  switch (hit.spot) {
    case GridSpot::kPixel:
      coordText = QStringLiteral("(%1, %2)").arg(hit.column).arg(hit.row);
      break;
    case GridSpot::kBelow:
      coordText = QStringLiteral("col %1").arg(hit.column);
      break;
    case GridSpot::kRight:
      coordText = QStringLiteral("row %1").arg(hit.row);
      break;
    default:
      coordText.clear();
  }
  coordLabel_->setText(coordText);
}

void CPropCharEdit::LeftRelease(QPoint point) {
  pencilPressPending_ = false;
  ReadRowColControls();
  // A drag in progress is completed whatever lies under the pointer, so releasing outside the grid
  // still finishes a shape or a move.
  if (drag_ != Drag::kNone) {
    FinishDrag();
    return;
  }
  const GridHit hit = MapGridPoint(point);
  if (hit.spot == GridSpot::kOutside) {
    return;
  }
  if (hit.spot == GridSpot::kPixel && tool_ == DrawTool::kFill) {
    RememberState();
    FloodFill(workImage, QPoint(hit.column, hit.row), PaintColor(), paperColor);
  } else if (hit.spot == GridSpot::kPixel && tool_ != DrawTool::kPencil) {
    // the other tools draw by dragging
  } else if (hit.spot == GridSpot::kPixel) {
    // Clicking a pixel that already has the paint color changes nothing and adds no undo step.
    if (workImage.GetPixel(hit.column, hit.row) != PaintColor()) {
      RememberState();
      workImage.SetPixel(hit.column, hit.row, PaintColor());
    }
  } else if (rowColOpsEnabled && hit.spot == GridSpot::kBelow) {
    RememberState();
    if (rowColMode == 0) {
      CloneColumn(workImage, hit.column);
    } else {
      CutColumn(workImage, hit.column, paperColor);
    }
  } else if (rowColOpsEnabled && hit.spot == GridSpot::kRight) {
    RememberState();
    if (rowColMode == 0) {
      CloneRow(workImage, hit.row);
    } else {
      CutRow(workImage, hit.row, paperColor);
    }
  }
  Repaint();
}

// Mirrors LeftRelease with the background color. The margins do nothing here: row and column
// operations belong to the left button.
void CPropCharEdit::RightRelease(QPoint point) {
  pencilPressPending_ = false;
  if (drag_ != Drag::kNone) {
    FinishDrag();
    return;
  }
  const GridHit hit = MapGridPoint(point);
  if (hit.spot != GridSpot::kPixel) {
    return;
  }
  if (tool_ == DrawTool::kFill) {
    RememberState();
    // With paper as the paint, a click on a drawn pixel erases the connected drawn area around it.
    FloodFill(workImage, QPoint(hit.column, hit.row), paperColor, paperColor);
  } else if (tool_ != DrawTool::kPencil) {
    return;
  } else if (workImage.GetPixel(hit.column, hit.row) != paperColor) {
    RememberState();
    workImage.SetPixel(hit.column, hit.row, paperColor);
  }
  Repaint();
}

}  // namespace bitquill
