#include "editor/propcharedit.h"

#include <QShortcut>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "editor/glyphops.h"
#include "editor/levelstrip.h"
#include "editor/qcolor.h"

namespace bitquill {
namespace {

constexpr QRgb kGridGrey = 0xFF7D7D7D;
// Room beside the grid for the row and column clicks.
constexpr int kMarginSquares = 3;

QPushButton* AddButton(QLayout* layout, const QString& text, QObject* receiver,
                       const std::function<void()>& action) {
  auto* button = new QPushButton(text);
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, receiver, action);
  layout->addWidget(button);
  return button;
}

const QString kSquareSizeKey = QStringLiteral("CharacterEditor/SquareSize");

// The program's own settings; none while no organisation is named (tests).
bool HasSettings() {
  return !QCoreApplication::organizationName().isEmpty();
}

}  // namespace

CPropCharEdit::CPropCharEdit(QWidget* parent) : QDialog(parent) {
  auto* undo = new QShortcut(QKeySequence::Undo, this);
  connect(undo, &QShortcut::activated, this, &CPropCharEdit::UndoEdit);
  auto* redo = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Y")), this);
  connect(redo, &QShortcut::activated, this, &CPropCharEdit::RedoEdit);
  setWindowTitle(QStringLiteral("Character Editor"));
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  charLabel_ = new QLabel(QStringLiteral("Character #xxx"));
  top->addWidget(charLabel_);
  AddButton(top, QStringLiteral("<< Prev"), this, [this] { Prev(); });
  AddButton(top, QStringLiteral("Next >>"), this, [this] { Next(); });
  AddButton(top, QStringLiteral("< Dec. Width"), this, [this] { DecWidth(); });
  AddButton(top, QStringLiteral("Inc. Width >"), this, [this] { IncWidth(); });
  sizeLabel_ = new QLabel(QStringLiteral("Width:  xxx  Height:  xxx"));
  top->addWidget(sizeLabel_);
  top->addStretch(1);
  layout->addLayout(top);

  auto* shifts = new QHBoxLayout;
  shifts->addWidget(new QLabel(QStringLiteral("Shift all font pixels:")));
  AddButton(shifts, QStringLiteral("<< Left"), this, [this] { ShiftLeftCommand(); });
  AddButton(shifts, QStringLiteral("Right >>"), this, [this] { ShiftRightCommand(); });
  AddButton(shifts, QStringLiteral("Up"), this, [this] { ShiftUpCommand(); });
  AddButton(shifts, QStringLiteral("Down"), this, [this] { ShiftDownCommand(); });
  auto* rotate = new QGroupBox(QStringLiteral("Rotate"));
  auto* rotateLayout = new QHBoxLayout(rotate);
  AddButton(rotateLayout, QStringLiteral("Left"), this, [this] { RotateLeftCommand(); });
  AddButton(rotateLayout, QStringLiteral("Right"), this, [this] { RotateRightCommand(); });
  shifts->addWidget(rotate);
  shifts->addStretch(1);
  layout->addLayout(shifts);

  // Grey levels: off by default, so the left button paints the ink.
  auto* levels = new QHBoxLayout;
  levelsBox_ = new QCheckBox(QStringLiteral("Grey Levels"));
  depthList_ = new QComboBox;
  depthList_->addItems({QStringLiteral("4 levels"), QStringLiteral("16 levels")});
  depthList_->setCurrentIndex(1);
  strip_ = new LevelStrip;
  levels->addWidget(levelsBox_);
  levels->addWidget(depthList_);
  levels->addWidget(strip_);
  levels->addStretch(1);
  layout->addLayout(levels);
  const auto followLevels = [this] {
    depthList_->setVisible(levelsBox_->isChecked());
    strip_->setVisible(levelsBox_->isChecked());
  };
  connect(levelsBox_, &QCheckBox::toggled, this, followLevels);
  connect(depthList_, &QComboBox::currentIndexChanged, this, [this](int index) {
    strip_->SetLevels(PixelLevels(paperColor, inkColor, index == 0 ? 2 : 4));
  });
  followLevels();

  // The squares as last chosen; first time, 6 pixels times the screen's scale.
  const qreal scale = QGuiApplication::primaryScreen() != nullptr
                          ? QGuiApplication::primaryScreen()->devicePixelRatio()
                          : 1.0;
  const int firstSize = static_cast<int>(std::lround(kMinSquareSize * std::max<qreal>(1.0, scale)));
  squareSize_ =
      std::clamp(HasSettings() ? QSettings().value(kSquareSizeKey, firstSize).toInt() : firstSize,
                 kMinSquareSize, kMaxSquareSize);
  AddButton(levels, QStringLiteral("Squares -"), this, [this] { SetSquareSize(squareSize_ - 2); });
  AddButton(levels, QStringLiteral("Squares +"), this, [this] { SetSquareSize(squareSize_ + 2); });

  canvas_ = new GridCanvas(this);
  scroll_ = new QScrollArea;
  scroll_->setWidget(canvas_);
  scroll_->setFrameShape(QFrame::NoFrame);
  auto* middle = new QHBoxLayout;
  middle->addWidget(scroll_, 1);
  auto* ops = new QGroupBox(QStringLiteral("Row/Col Ops"));
  auto* opsLayout = new QVBoxLayout(ops);
  enableBox_ = new QCheckBox(QStringLiteral("Enable"));
  cloneRadio_ = new QRadioButton(QStringLiteral("Clone"));
  cutRadio_ = new QRadioButton(QStringLiteral("Cut"));
  cloneRadio_->setChecked(true);
  opsLayout->addWidget(enableBox_);
  opsLayout->addWidget(cloneRadio_);
  opsLayout->addWidget(cutRadio_);
  middle->addWidget(ops, 0, Qt::AlignBottom);
  layout->addLayout(middle, 1);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel(
      QStringLiteral("Use Left mouse button to set, right mouse button to clear pixels")));
  AddButton(bottom, QStringLiteral("Clear All"), this, [this] { ClearAll(); });
  AddButton(bottom, QStringLiteral("Set All"), this, [this] { SetAll(); });
  coordLabel_ = new QLabel;
  coordLabel_->setMinimumWidth(60);
  bottom->addWidget(coordLabel_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &CPropCharEdit::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  bottom->addWidget(buttons);
  layout->addLayout(bottom);
}

CPropCharEdit::~CPropCharEdit() = default;

void CPropCharEdit::Open() {
  openedGlyphs_.clear();
  openedWidths_ = *widthRef;
  LoadWorkImage();
  UpdateTexts();
  FitScrollArea();
  // The keys paint on the grid from the start, not move between the buttons.
  canvas_->setFocus(Qt::OtherFocusReason);
}

void CPropCharEdit::FitScrollArea() {
  // The grid gets the room the screen leaves beside the dialog's other
  // parts; larger grids scroll inside it, and the squares keep their size.
  const QSize grid = canvas_->size() + QSize(2, 2);
  const QRect screen = QGuiApplication::primaryScreen() != nullptr
                           ? QGuiApplication::primaryScreen()->availableGeometry()
                           : QRect(0, 0, 1280, 800);
  constexpr int kSmallest = 64;
  constexpr QSize kWindowFrame(16, 48);  // the window manager's border and title bar
  scroll_->setMinimumSize(kSmallest, kSmallest);
  const QSize others = sizeHint() - scroll_->minimumSize();
  const QSize room = screen.size() - others - kWindowFrame;
  scroll_->setMinimumSize(std::clamp(grid.width(), kSmallest, std::max(kSmallest, room.width())),
                          std::clamp(grid.height(), kSmallest, std::max(kSmallest, room.height())));
  // Grows and shrinks with the squares, never past the screen.
  if (isVisible()) {
    resize(sizeHint().boundedTo(screen.size() - kWindowFrame));
  }
}

int CPropCharEdit::exec() {
  Open();
  return QDialog::exec();
}

void CPropCharEdit::accept() {
  StoreWorkImage();
  QDialog::accept();
}

void CPropCharEdit::LoadWorkImage() {
  ForgetStates();  // each character has a history of its own
  const GlyphImage& glyph = (*glyphRefs)[currentCode];
  workWidth = glyph.Width();
  workHeight = glyph.Height();
  workImage = glyph;
  strip_->SetLevels(PixelLevels(paperColor, inkColor, depthList_->currentIndex() == 0 ? 2 : 4));
  // A glyph that holds colours other than the two shows its levels at once.
  if (!workImage.HoldsOnly(inkColor, paperColor)) {
    levelsBox_->setChecked(true);
  }
  cursor_ = QPoint(std::clamp(cursor_.x(), 0, std::max(0, workWidth - 1)),
                   std::clamp(cursor_.y(), 0, std::max(0, workHeight - 1)));
  canvas_->Resize(workWidth, workHeight);
}

void CPropCharEdit::SetSquareSize(int size) {
  size = std::clamp(size, kMinSquareSize, kMaxSquareSize);
  if (size == squareSize_) {
    return;
  }
  squareSize_ = size;
  if (HasSettings()) {
    QSettings().setValue(kSquareSizeKey, size);
  }
  canvas_->Resize(workWidth, workHeight);
  FitScrollArea();
  Repaint();
}

Color CPropCharEdit::PaintColor() const {
  return levelsBox_->isChecked() ? strip_->ChosenColor() : inkColor & kColorMask;
}

void CPropCharEdit::StoreWorkImage() {
  openedGlyphs_.try_emplace(currentCode, (*glyphRefs)[currentCode]);
  (*glyphRefs)[currentCode] = workImage;
}

bool CPropCharEdit::FontChanged() const {
  if (*widthRef != openedWidths_) {
    return true;
  }
  for (const auto& [code, glyph] : openedGlyphs_) {
    if (!((*glyphRefs)[code] == glyph)) {
      return true;
    }
  }
  return false;
}

void CPropCharEdit::UpdateTexts() {
  charText = QStringLiteral("Character #%1 (%2 hex)").arg(currentCode).arg(currentCode, 0, 16);
  sizeText = QStringLiteral("Width= %1 Height=%2").arg((*widthRef)[currentCode]).arg(workHeight);
  charLabel_->setText(charText);
  sizeLabel_->setText(sizeText);
  coordLabel_->setText(coordText);
}

void CPropCharEdit::Repaint() {
  canvas_->update();
}

void CPropCharEdit::RememberState() {
  constexpr std::size_t kMaxStates = 200;
  if (undoStates_.size() == kMaxStates) {
    undoStates_.erase(undoStates_.begin());
  }
  undoStates_.push_back({workImage, (*widthRef)[currentCode]});
  redoStates_.clear();
}

void CPropCharEdit::ForgetStates() {
  undoStates_.clear();
  redoStates_.clear();
}

void CPropCharEdit::UndoEdit() {
  StepHistory(undoStates_, redoStates_);
}

void CPropCharEdit::RedoEdit() {
  StepHistory(redoStates_, undoStates_);
}

void CPropCharEdit::StepHistory(std::vector<EditState>& from, std::vector<EditState>& to) {
  if (from.empty()) {
    return;
  }
  to.push_back({workImage, (*widthRef)[currentCode]});
  workImage = std::move(from.back().image);
  (*widthRef)[currentCode] = from.back().width;
  from.pop_back();
  UpdateTexts();
  Repaint();
}

bool CPropCharEdit::KeyPaint(int key, Qt::KeyboardModifiers modifiers) {
  const int width = workImage.Width();
  const int height = workImage.Height();
  if (width <= 0 || height <= 0) {
    return false;
  }
  if (key == Qt::Key_Space) {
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
  cursor_ = QPoint(std::clamp(cursor_.x() + step.x(), 0, width - 1),
                   std::clamp(cursor_.y() + step.y(), 0, height - 1));
  const bool paint = (modifiers & Qt::ShiftModifier) != 0;
  const bool clear = (modifiers & Qt::ControlModifier) != 0;
  if (paint || clear) {
    const Color color = paint ? PaintColor() : paperColor;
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

void CPropCharEdit::ClearAll() {
  RememberState();
  workImage.Fill(paperColor);
  Repaint();
}

void CPropCharEdit::SetAll() {
  RememberState();
  workImage.Fill(inkColor);
  Repaint();
}

void CPropCharEdit::Prev() {
  StoreWorkImage();
  if (--currentCode < rangeFirst) {
    currentCode = rangeLast;
  }
  LoadWorkImage();
  UpdateTexts();
  Repaint();
}

void CPropCharEdit::Next() {
  StoreWorkImage();
  if (++currentCode > rangeLast) {
    currentCode = rangeFirst;
  }
  LoadWorkImage();
  UpdateTexts();
  Repaint();
}

void CPropCharEdit::DecWidth() {
  if ((*widthRef)[currentCode] > 0) {
    RememberState();
    --(*widthRef)[currentCode];
  }
  UpdateTexts();
  Repaint();
}

void CPropCharEdit::IncWidth() {
  if ((*widthRef)[currentCode] < workWidth) {
    RememberState();
    ++(*widthRef)[currentCode];
  }
  UpdateTexts();
  Repaint();
}

void CPropCharEdit::ShiftLeftCommand() {
  RememberState();
  ShiftLeft(workImage, paperColor);
  Repaint();
}
void CPropCharEdit::ShiftRightCommand() {
  RememberState();
  ShiftRight(workImage, paperColor);
  Repaint();
}
void CPropCharEdit::ShiftUpCommand() {
  RememberState();
  ShiftUp(workImage, paperColor);
  Repaint();
}
void CPropCharEdit::ShiftDownCommand() {
  RememberState();
  ShiftDown(workImage, paperColor);
  Repaint();
}
void CPropCharEdit::RotateLeftCommand() {
  RememberState();
  RotateLeft(workImage, paperColor);
  Repaint();
}
void CPropCharEdit::RotateRightCommand() {
  RememberState();
  RotateRight(workImage, paperColor);
  Repaint();
}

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
  const GridHit hit = MapGridPoint(point);
  if (hit.spot == GridSpot::kOutside) {
    coordText.clear();
    coordLabel_->setText(coordText);
    return;
  }
  if (hit.spot == GridSpot::kPixel) {
    const Color pixel = workImage.GetPixel(hit.column, hit.row);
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
  ReadRowColControls();
  const GridHit hit = MapGridPoint(point);
  if (hit.spot == GridSpot::kOutside) {
    return;
  }
  if (hit.spot == GridSpot::kPixel) {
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

void CPropCharEdit::RightRelease(QPoint point) {
  const GridHit hit = MapGridPoint(point);
  if (hit.spot != GridSpot::kPixel) {
    return;
  }
  if (workImage.GetPixel(hit.column, hit.row) != paperColor) {
    RememberState();
    workImage.SetPixel(hit.column, hit.row, paperColor);
  }
  Repaint();
}

GridCanvas::GridCanvas(CPropCharEdit* editor) : editor_(editor) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);  // keyboard painting
}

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
  resize((columns + kMarginSquares) * pitch + CPropCharEdit::gridGap,
         (rows + kMarginSquares) * pitch + CPropCharEdit::gridGap);
}

void GridCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const GlyphImage& image = editor_->WorkImage();
  const int pitch = editor_->GridPitch();
  const int gap = CPropCharEdit::gridGap;
  painter.fillRect(0, 0, image.Width() * pitch + gap, image.Height() * pitch + gap,
                   QColor::fromRgb(kGridGrey));
  const int width = std::min(image.Width(), (*editor_->widthRef)[editor_->currentCode]);
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < width; ++x) {
      painter.fillRect(gap + x * pitch, gap + y * pitch, editor_->SquareSize(),
                       editor_->SquareSize(), ToQColor(image.GetPixel(x, y)));
    }
  }
  // The keyboard's cursor: a frame in the gap around its square.
  const QPoint cursor = editor_->Cursor();
  painter.setPen(QColor(Qt::red));
  painter.drawRect(cursor.x() * pitch, cursor.y() * pitch, pitch, pitch);
}

void GridCanvas::wheelEvent(QWheelEvent* event) {
  if ((event->modifiers() & Qt::ControlModifier) == 0 || event->angleDelta().y() == 0) {
    QWidget::wheelEvent(event);
    return;
  }
  editor_->SetSquareSize(editor_->SquareSize() + (event->angleDelta().y() > 0 ? 2 : -2));
  event->accept();
}

void GridCanvas::keyPressEvent(QKeyEvent* event) {
  if (!editor_->KeyPaint(event->key(), event->modifiers())) {
    QWidget::keyPressEvent(event);
  }
}

void GridCanvas::mouseMoveEvent(QMouseEvent* event) {
  editor_->MouseMove(ToGrid(event->position().toPoint()), event->buttons());
}

void GridCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    editor_->LeftRelease(ToGrid(event->position().toPoint()));
  } else if (event->button() == Qt::RightButton) {
    editor_->RightRelease(ToGrid(event->position().toPoint()));
  }
}

}  // namespace bitquill
