/*
 * Paints the glyph being edited as a grid of squares and forwards mouse and key input to its
 * editor. The canvas keeps no glyph state of its own: paintEvent reads the image, reference,
 * cursor, selection and guides from the editor, so a change there shows once the editor asks for
 * an update. Mouse points pass through ToGrid on their way in. A stroke opens on a press and
 * closes when the last button comes up.
 */
#include "editor/gridcanvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "editor/propcharedit.h"
#include "editor/qcolor.h"

namespace bitquill {
namespace {

constexpr QRgb kGridGrey = 0xFF7D7D7D;

}  // namespace

GridCanvas::GridCanvas(CPropCharEdit* editor) : editor_(editor) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);  // keyboard painting
}

// The canvas starts one gap before the first square, so the grid point (gridLeft, gridTop) lands
// on (gridGap, gridGap), where paintEvent draws square (0, 0). ToGrid must stay the exact inverse.
QPoint GridCanvas::ToCanvas(QPoint gridPoint) {
  return gridPoint - QPoint(CPropCharEdit::gridLeft - CPropCharEdit::gridGap,
                            CPropCharEdit::gridTop - CPropCharEdit::gridGap);
}

QPoint GridCanvas::ToGrid(QPoint canvasPoint) {
  return canvasPoint + QPoint(CPropCharEdit::gridLeft - CPropCharEdit::gridGap,
                              CPropCharEdit::gridTop - CPropCharEdit::gridGap);
}

void GridCanvas::Resize(int columns, int rows) {
  const int pitch = editor_->GridPitch();
  resize((columns + kGridMarginSquares) * pitch + CPropCharEdit::gridGap,
         (rows + kGridMarginSquares) * pitch + CPropCharEdit::gridGap);
}

void GridCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const GlyphImage& image = editor_->ShownImage();
  const int pitch = editor_->GridPitch();
  const int gap = CPropCharEdit::gridGap;
  // The grey goes down once for the whole cell; the squares painted over it leave the gaps as grid
  // lines, and columns past the glyph's width stay grey.
  painter.fillRect(0, 0, image.Width() * pitch + gap, image.Height() * pitch + gap,
                   QColor::fromRgb(kGridGrey));
  const int width = std::min(image.Width(), editor_->font->charWidth[editor_->currentCode]);
  // The reference shows faintly in the squares of paper: a quarter of the
  // way from the paper to its own colour.
  const GlyphImage& reference = editor_->Reference();
  const Color paper = editor_->paperColor & kColorMask;
  const auto faint = [paper](Color c) {
    // Works per channel with integer division: from 255 towards 0 gives 255 + (-255) / 4 = 192.
    const auto mix = [](int from, int to) { return from + (to - from) / 4; };
    return QColor(mix(static_cast<int>(paper & 0xFF), static_cast<int>(c & 0xFF)),
                  mix(static_cast<int>((paper >> 8) & 0xFF), static_cast<int>((c >> 8) & 0xFF)),
                  mix(static_cast<int>((paper >> 16) & 0xFF), static_cast<int>((c >> 16) & 0xFF)));
  };
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < width; ++x) {
      const Color pixel = image.GetPixel(x, y);
      QColor shown = ToQColor(pixel);
      if (pixel == paper && reference.Contains(x, y) && reference.GetPixel(x, y) != paper) {
        shown = faint(reference.GetPixel(x, y));
      }
      painter.fillRect(gap + x * pitch, gap + y * pitch, editor_->SquareSize(),
                       editor_->SquareSize(), shown);
    }
  }
  // The keyboard's cursor: a frame in the gap around its square.
  const QPoint cursor = editor_->Cursor();
  painter.setPen(QColor(Qt::red));
  // Starts at x * pitch, one gap before the square's own gap + x * pitch, so the frame covers no
  // pixel.
  painter.drawRect(cursor.x() * pitch, cursor.y() * pitch, pitch, pitch);
  // The selection: a dashed frame.
  if (const QRect selection = editor_->ShownSelection(); !selection.isEmpty()) {
    painter.setPen(QPen(QColor(0x20, 0x60, 0xE0), 2, Qt::DashLine));
    painter.drawRect(selection.left() * pitch, selection.top() * pitch, selection.width() * pitch,
                     selection.height() * pitch);
  }
  // The baseline and, under variable pitch, the width: lines through the
  // grid with a handle beside it to drag them by.
  const int gridRight = image.Width() * pitch;
  const int gridBottom = image.Height() * pitch;
  // The guides, dashed, under the baseline's line.
  painter.setPen(QPen(QColor(0xE0, 0x70, 0x20), 1, Qt::DashLine));
  for (const int row : editor_->guideRows) {
    painter.drawLine(0, row * pitch, gridRight, row * pitch);
  }
  if (editor_->baseline > 0) {
    const int y = editor_->baseline * pitch;
    painter.setPen(QPen(QColor(0x00, 0x80, 0xC0), 2));
    painter.drawLine(0, y, gridRight + pitch, y);
    painter.setBrush(QColor(0x00, 0x80, 0xC0));
    // The handle fills the second square right of the grid, inside the kGridMarginSquares that
    // Resize adds.
    painter.drawPolygon(
        QPolygon({QPoint(gridRight + pitch, y), QPoint(gridRight + 2 * pitch, y - pitch / 2 - 2),
                  QPoint(gridRight + 2 * pitch, y + pitch / 2 + 2)}));
    // The ascent as a number over the line beside the grid.
    painter.drawText(gridRight + 2, y - 3, QString::number(editor_->baseline));
  }
  if (editor_->variablePitch) {
    const int x = editor_->font->charWidth[editor_->currentCode] * pitch;
    painter.setPen(QPen(QColor(0x20, 0xA0, 0x40), 2));
    painter.setBrush(QColor(0x20, 0xA0, 0x40));
    painter.drawLine(x, 0, x, gridBottom + pitch);
    painter.drawPolygon(
        QPolygon({QPoint(x, gridBottom + pitch), QPoint(x - pitch / 2 - 2, gridBottom + 2 * pitch),
                  QPoint(x + pitch / 2 + 2, gridBottom + 2 * pitch)}));
  }
}

void GridCanvas::wheelEvent(QWheelEvent* event) {
  if ((event->modifiers() & Qt::ControlModifier) == 0 || event->angleDelta().y() == 0) {
    // Without Ctrl the base class leaves the event unaccepted, so the scroll area around the
    // canvas can scroll.
    QWidget::wheelEvent(event);
    return;
  }
  editor_->SetSquareSize(editor_->SquareSize() + (event->angleDelta().y() > 0 ? 2 : -2));
  event->accept();
}

void GridCanvas::keyPressEvent(QKeyEvent* event) {
  if (!editor_->KeyPaint(event->key(), event->modifiers())) {
    // A key that KeyPaint does not take goes on to the editor's keyPressEvent, which handles
    // Escape and, in a panel, the tool letters.
    QWidget::keyPressEvent(event);
  }
}

void GridCanvas::mousePressEvent(QMouseEvent* event) {
  // A second button pressed during a drag also comes here, so BeginStroke can run twice before one
  // EndStroke.
  editor_->BeginStroke();
  editor_->MousePress(ToGrid(event->position().toPoint()), event->button());
}

void GridCanvas::mouseMoveEvent(QMouseEvent* event) {
  // With mouse tracking on, this also runs while no button is down.
  editor_->MouseMove(ToGrid(event->position().toPoint()), event->buttons());
}

void GridCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    editor_->LeftRelease(ToGrid(event->position().toPoint()));
  } else if (event->button() == Qt::RightButton) {
    editor_->RightRelease(ToGrid(event->position().toPoint()));
  }
  // buttons() holds what is still down after this release: with left and right both held, letting
  // go of one keeps the stroke open.
  if (event->buttons() == Qt::NoButton) {
    editor_->EndStroke();
  }
}

}  // namespace bitquill
