/*
 * Edits one character's glyph at a time, as a modal dialog or as a panel inside a window.
 * LoadWorkImage takes the glyph into workImage, the commands change it there, and StoreWorkImage
 * sends it back through propose on OK, Prev or Next; width changes go through propose at once. A
 * pixel command calls RememberState, changes workImage, then calls Repaint, and undo depends on
 * that order. The font, the current code and propose have to be set before Open, and SetPanelMode
 * turns the finished dialog into a panel.
 */
#include "editor/propcharedit.h"

#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "editor/flowlayout.h"
#include "editor/glyphops.h"
#include "editor/levelstrip.h"
#include "editor/qcolor.h"
#include "font/codetext.h"
#include "font/fieldcheck.h"

namespace bitquill {
namespace {

// The receiver is the connection's context, so the action is dropped when the receiver is
// destroyed. Auto-default is off so that Return in a number field does not press one of these
// buttons.
QPushButton* AddButton(QLayout* layout, const QString& text, QObject* receiver,
                       const std::function<void()>& action) {
  auto* button = new QPushButton(text);
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, receiver, action);
  layout->addWidget(button);
  return button;
}

// The tool buttons' pictures, drawn here in the buttons' text colour (so
// every look shows them): a pencil, a line, a rectangle, a filled one, a
// paint drop and a dashed frame.
QIcon ToolIcon(DrawTool tool, const QColor& ink) {
  constexpr int kSide = 20;
  QPixmap pixmap(kSide, kSide);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(ink, 2));
  switch (tool) {
    case DrawTool::kPencil:
      // A thick flat stroke makes the pencil's body, and a thin one carries it on to the tip at
      // the lower left.
      painter.setPen(QPen(ink, 4, Qt::SolidLine, Qt::FlatCap));
      painter.drawLine(6, 14, 15, 5);
      painter.setPen(QPen(ink, 1));
      painter.drawLine(3, 17, 6, 14);
      break;
    case DrawTool::kLine:
      painter.drawLine(3, 17, 17, 3);
      break;
    case DrawTool::kRectangle:
      painter.drawRect(3, 5, 14, 10);
      break;
    case DrawTool::kFilledRectangle:
      painter.setBrush(ink);
      painter.drawRect(3, 5, 14, 10);
      break;
    case DrawTool::kFill:
      painter.setBrush(ink);
      painter.drawEllipse(QRectF(5, 8, 10, 10));
      painter.drawPolygon(QPolygonF({QPointF(10, 2), QPointF(6, 10), QPointF(14, 10)}));
      break;
    case DrawTool::kSelect:
      painter.setPen(QPen(ink, 1.5, Qt::DashLine));
      painter.drawRect(3, 4, 14, 12);
      break;
  }
  // Painting has to end before the icon takes its copy of the pixmap.
  painter.end();
  return QIcon(pixmap);
}

const QString kSquareSizeKey = QStringLiteral("CharacterEditor/SquareSize");

// The program's own settings; none while no organisation is named (tests).
bool HasSettings() {
  return !QCoreApplication::organizationName().isEmpty();
}

}  // namespace

// Builds the widgets without reading the font, which is set later; handlers that can run before
// then test it for null. On the way it fills ownShortcuts_, dialogOnly_ and buttonRows_, the lists
// SetPanelMode works through, so a new shortcut, dialog button or row belongs in the matching
// list.
CPropCharEdit::CPropCharEdit(QWidget* parent) : QDialog(parent) {
  auto* undo = new QShortcut(QKeySequence::Undo, this);
  connect(undo, &QShortcut::activated, this, &CPropCharEdit::UndoEdit);
  auto* redo = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Y")), this);
  connect(redo, &QShortcut::activated, this, &CPropCharEdit::RedoEdit);
  ownShortcuts_ = {undo, redo};
  setWindowTitle(QStringLiteral("Character Editor"));
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  charLabel_ = new QLabel(QStringLiteral("Character #xxx"));
  top->addWidget(charLabel_);
  dialogOnly_.push_back(AddButton(top, QStringLiteral("<< Prev"), this, [this] { Prev(); }));
  dialogOnly_.push_back(AddButton(top, QStringLiteral("Next >>"), this, [this] { Next(); }));
  AddButton(top, QStringLiteral("< Dec. Width"), this, [this] { DecWidth(); });
  AddButton(top, QStringLiteral("Inc. Width >"), this, [this] { IncWidth(); });
  sizeLabel_ = new QLabel(QStringLiteral("Width:  xxx  Height:  xxx"));
  top->addWidget(sizeLabel_);
  top->addStretch(1);
  layout->addLayout(top);
  buttonRows_.push_back(top);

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
  buttonRows_.push_back(shifts);

  // The drawing tools, one checked at a time, each with its key.
  auto* tools = new QHBoxLayout;
  tools->addWidget(new QLabel(QStringLiteral("Tool:")));
  const struct {
    DrawTool tool;
    const char* tip;
    const char* key;
  } toolRows[] = {
      {DrawTool::kPencil, "Pencil (P): paint pixels", "P"},
      {DrawTool::kLine, "Line (L): drag from end to end", "L"},
      {DrawTool::kRectangle, "Rectangle (R): drag from corner to corner", "R"},
      {DrawTool::kFilledRectangle, "Filled Rectangle (Shift+R)", "Shift+R"},
      {DrawTool::kFill, "Fill (F): the area of one colour around a click", "F"},
      {DrawTool::kSelect,
       "Select (S): drag a rectangle, then drag it or use the arrows to move it; Delete "
       "clears it, Ctrl+C and Ctrl+V copy and paste, Escape drops it",
       "S"},
  };
  for (const auto& row : toolRows) {
    auto* button = new QToolButton;
    button->setIcon(ToolIcon(row.tool, palette().color(QPalette::ButtonText)));
    button->setToolTip(QString::fromUtf8(row.tip));
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setShortcut(QKeySequence(QString::fromLatin1(row.key)));
    // Kept apart from the button, because SetPanelMode clears the button's shortcut while
    // keyPressEvent still matches the letters against this map.
    toolKeys_[row.tool] = button->shortcut();
    // Copied for the lambdas, which outlive toolRows.
    const DrawTool tool = row.tool;
    // On press, so its key chooses the tool at once.
    connect(button, &QToolButton::pressed, this, [this, tool] { SetTool(tool); });
    // A checkable button toggles on release, after pressed has run; this second call lets SetTool
    // act after that toggle.
    connect(button, &QToolButton::clicked, this, [this, tool] { SetTool(tool); });
    toolButtons_[tool] = button;
    tools->addWidget(button);
  }
  // The whole-glyph flips on the same row, under Rotate, so the editor stays narrow.
  tools->addSpacing(24);
  AddButton(tools, QStringLiteral("Flip Horizontal"), this, [this] { FlipHorizontalCommand(); });
  AddButton(tools, QStringLiteral("Flip Vertical"), this, [this] { FlipVerticalCommand(); });
  AddButton(tools, QStringLiteral("Invert"), this, [this] { InvertCommand(); });
  tools->addStretch(1);
  layout->addLayout(tools);
  buttonRows_.push_back(tools);
  toolButtons_[DrawTool::kPencil]->setChecked(true);
  auto* copy = new QShortcut(QKeySequence::Copy, this);
  connect(copy, &QShortcut::activated, this, &CPropCharEdit::CopySelection);
  auto* paste = new QShortcut(QKeySequence::Paste, this);
  connect(paste, &QShortcut::activated, this, &CPropCharEdit::PasteSelection);
  ownShortcuts_.push_back(copy);
  ownShortcuts_.push_back(paste);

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
  buttonRows_.push_back(levels);

  // The glyph's numbers: its advance past the origin column (the width),
  // where its ink box lies (moving the pixels), the box's size, and the
  // font's ascent and origin column (set in Font Settings).
  auto* metrics = new QHBoxLayout;
  const auto numberBox = [this, metrics](const QString& label, const QString& tip) {
    auto* caption = new QLabel(label);
    auto* box = new QSpinBox;
    box->setToolTip(tip);
    caption->setBuddy(box);
    metrics->addWidget(caption);
    metrics->addWidget(box);
    return box;
  };
  advanceBox_ = numberBox(QStringLiteral("Advance:"),
                          QStringLiteral("Columns from the origin column to the next glyph's"));
  leftBox_ = numberBox(QStringLiteral("Ink Left:"),
                       QStringLiteral("The ink's first column: a new one moves the pixels"));
  topBox_ = numberBox(QStringLiteral("Ink Top:"),
                      QStringLiteral("The ink's first row: a new one moves the pixels"));
  // A glyph drawn faintly under the grid while retouching: another slot's.
  referenceList_ = new QComboBox;
  // Filled before the connect below: the first item added changes the current index, and
  // UpdateReference would then use referenceCode_ and canvas_, which are not built yet.
  referenceList_->addItems({QStringLiteral("Reference: none"), QStringLiteral("Reference: glyph"),
                            QStringLiteral("Reference: face")});
  referenceCode_ = new QLineEdit;
  referenceCode_->setPlaceholderText(QStringLiteral("'H' or 72"));
  referenceCode_->setMaximumWidth(80);
  referenceCode_->setToolTip(QStringLiteral("The slot whose glyph is drawn under the grid"));
  metrics->addWidget(referenceList_);
  metrics->addWidget(referenceCode_);
  connect(referenceList_, &QComboBox::currentIndexChanged, this, [this] { UpdateReference(); });
  connect(referenceCode_, &QLineEdit::textChanged, this, [this] { UpdateReference(); });
  inkSizeLabel_ = new QLabel;
  fontMetricsLabel_ = new QLabel;
  fontMetricsLabel_->setToolTip(QStringLiteral("Set in Font Settings"));
  metrics->addWidget(inkSizeLabel_);
  metrics->addWidget(fontMetricsLabel_);
  metrics->addStretch(1);
  layout->addLayout(metrics);
  buttonRows_.push_back(metrics);
  // The box counts from the origin column, the font from the cell's left edge: with originColumn
  // 2, an advance of 7 proposes a width of 9. The clamp keeps the width inside the cell.
  connect(advanceBox_, &QSpinBox::valueChanged, this, [this](int advance) {
    if (font != nullptr && variablePitch) {
      RememberState();
      ProposeWidth(std::clamp(originColumn + advance, 0, workWidth));
      UpdateTexts();
      Repaint();
    }
  });
  // Reads the target from both boxes and moves the ink by the difference from where it lies now:
  // ink starting in column 3 with the left box set to 5 moves by (2, 0). The ranges set in
  // UpdateMetrics keep the moved box inside the cell. A zero offset leaves no undo step.
  const auto moveInk = [this] {
    const QRect box = InkBox();
    if (box.isEmpty()) {
      return;
    }
    const QPoint offset(leftBox_->value() - box.left(), topBox_->value() - box.top());
    if (!offset.isNull()) {
      RememberState();
      MoveArea(workImage, box, offset, paperColor);
      Repaint();
    }
  };
  connect(leftBox_, &QSpinBox::valueChanged, this, moveInk);
  connect(topBox_, &QSpinBox::valueChanged, this, moveInk);
  const auto followLevels = [this] {
    depthList_->setVisible(levelsBox_->isChecked());
    strip_->setVisible(levelsBox_->isChecked());
  };
  connect(levelsBox_, &QCheckBox::toggled, this, followLevels);
  connect(depthList_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // The last argument is the depth in bits: 2 gives 4 levels, 4 gives 16.
    strip_->SetLevels(PixelLevels(paperColor, inkColor, index == 0 ? 2 : 4));
  });
  // Run once by hand, since the unticked box has sent no toggled signal yet and the list and strip
  // would otherwise start out visible.
  followLevels();

  // The squares as last chosen; first time, 6 pixels times the screen's scale.
  const qreal scale = QGuiApplication::primaryScreen() != nullptr
                          ? QGuiApplication::primaryScreen()->devicePixelRatio()
                          : 1.0;
  // A scale below 1 counts as 1, so the first size is not under the minimum; 1.5 gives one and a
  // half times kMinSquareSize, rounded.
  const int firstSize = static_cast<int>(std::lround(kMinSquareSize * std::max<qreal>(1.0, scale)));
  // The clamp also covers the stored value: text that is no number reads as 0 and becomes
  // kMinSquareSize.
  squareSize_ =
      std::clamp(HasSettings() ? QSettings().value(kSquareSizeKey, firstSize).toInt() : firstSize,
                 kMinSquareSize, kMaxSquareSize);
  // A panel fits its squares to its room instead.
  dialogOnly_.push_back(AddButton(levels, QStringLiteral("Squares -"), this,
                                  [this] { SetSquareSize(squareSize_ - 2); }));
  dialogOnly_.push_back(AddButton(levels, QStringLiteral("Squares +"), this,
                                  [this] { SetSquareSize(squareSize_ + 2); }));

  canvas_ = new GridCanvas(this);
  scroll_ = new QScrollArea;
  // The scroll area owns the canvas from here on and does not stretch it, so the canvas keeps the
  // size its own Resize gives it.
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
  auto* mouseHint = new QLabel(
      QStringLiteral("Use Left mouse button to set, right mouse button to clear pixels"));
  bottom->addWidget(mouseHint);
  dialogOnly_.push_back(mouseHint);
  AddButton(bottom, QStringLiteral("Clear All"), this, [this] { ClearAll(); });
  AddButton(bottom, QStringLiteral("Set All"), this, [this] { SetAll(); });
  coordLabel_ = new QLabel;
  coordLabel_->setMinimumWidth(60);
  bottom->addWidget(coordLabel_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &CPropCharEdit::accept);
  // Cancel closes without StoreWorkImage, so the pixels changed since the last load are not
  // proposed. Widths have already gone through propose step by step.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  bottom->addWidget(buttons);
  dialogOnly_.push_back(buttons);
  layout->addLayout(bottom);
}

// Works one way: the rows of buttons are taken apart and nothing here rebuilds them.
void CPropCharEdit::SetPanelMode() {
  panel_ = true;
  // Changing a window's flags hides it, so the caller has to show the panel afterwards.
  setWindowFlags(Qt::Widget);
  for (QWidget* widget : dialogOnly_) {
    widget->hide();
  }
  // The window's Undo, Copy and Paste, and the sheet's typed letters, stay theirs.
  for (QShortcut* shortcut : ownShortcuts_) {
    // Left enabled, they would compete with the window's shortcuts for the same keys, and Qt
    // treats such a key as ambiguous.
    shortcut->setEnabled(false);
  }
  for (auto& [tool, button] : toolButtons_) {
    button->setShortcut(QKeySequence());
  }
  // The rows of buttons flow into the panel's width.
  auto* flowing = new QWidget;
  auto* flow = new FlowLayout(flowing);
  for (QBoxLayout* row : buttonRows_) {
    // Deleting a layout item does not delete its widget, which now belongs to the flowing one;
    // stretches and spacers have no widget and go with their item. The widgets hidden above stay
    // hidden when they change parent.
    while (QLayoutItem* item = row->takeAt(0)) {
      if (item->widget() != nullptr) {
        flow->addWidget(item->widget());
      }
      delete item;
    }
    // removeItem only unhooks the row from the dialog's layout, so the row still has to be
    // deleted.
    layout()->removeItem(row);
    delete row;
  }
  buttonRows_.clear();
  // The cast holds because the constructor gives the dialog a QVBoxLayout.
  static_cast<QBoxLayout*>(layout())->insertWidget(0, flowing);
  scroll_->setMinimumSize(64, 64);
  // Lets eventFilter see the viewport's resizes and refit the squares.
  scroll_->viewport()->installEventFilter(this);
  // Stands in for the hint label, which was hidden with the other dialog parts.
  canvas_->setToolTip(
      QStringLiteral("Use Left mouse button to set, right mouse button to clear pixels"));
}

CPropCharEdit::~CPropCharEdit() = default;

// The glyph comes first, because the texts show its size and FitScrollArea measures the canvas
// that LoadWorkImage resized.
void CPropCharEdit::Open() {
  LoadWorkImage();
  UpdateTexts();
  FitScrollArea();
  // The keys paint on the grid from the start, not move between the buttons;
  // a panel takes the focus only when it is clicked.
  if (!panel_) {
    canvas_->setFocus(Qt::OtherFocusReason);
  }
}

void CPropCharEdit::FitScrollArea() {
  if (panel_) {
    return;  // the panel's room is the window's to give
  }
  // The grid gets the room the screen leaves beside the dialog's other
  // parts; larger grids scroll inside it, and the squares keep their size.
  ensurePolished();  // the sizes below are the ones the shown dialog has
  const QSize grid = canvas_->size() + QSize(2, 2);
  const QRect screen = QGuiApplication::primaryScreen() != nullptr
                           ? QGuiApplication::primaryScreen()->availableGeometry()
                           : QRect(0, 0, 1280, 800);
  constexpr int kSmallest = 64;
  constexpr QSize kWindowFrame(16, 48);  // the window manager's border and title bar
  // Lowered before sizeHint is read, so that a larger minimum from an earlier call does not count
  // in the measurement.
  scroll_->setMinimumSize(kSmallest, kSmallest);
  const QSize others = sizeHint() - scroll_->minimumSize();
  const QSize room = screen.size() - others - kWindowFrame;
  // With a 1280 x 800 screen and 500 x 300 taken by the other parts, the room is 764 x 452, so a
  // 900 x 400 grid gets 764 x 400 and scrolls sideways. The inner max keeps the upper bound from
  // falling under the lower one on a small screen, which std::clamp does not allow.
  scroll_->setMinimumSize(std::clamp(grid.width(), kSmallest, std::max(kSmallest, room.width())),
                          std::clamp(grid.height(), kSmallest, std::max(kSmallest, room.height())));
  // Grows and shrinks with the squares, never past the screen; also when it
  // first shows (where the window system would take two thirds of the screen).
  resize(sizeHint().boundedTo(screen.size() - kWindowFrame));
}

// Loads the glyph before the modal loop starts. A caller that shows the editor without exec, such
// as one using the panel, has to call Open itself.
int CPropCharEdit::exec() {
  Open();
  return QDialog::exec();
}

// Stores before closing, so the edit is proposed by the time exec returns.
void CPropCharEdit::accept() {
  StoreWorkImage();
  QDialog::accept();
}

// Starts afresh on currentCode's glyph. Pixels not yet stored are overwritten, which is why Prev
// and Next call StoreWorkImage first. The selection, drag and preview are dropped because they
// refer to the glyph that was shown before.
void CPropCharEdit::LoadWorkImage() {
  ForgetStates();  // each character has a history of its own
  selection_ = QRect();
  drag_ = Drag::kNone;
  hasPreview_ = false;
  const GlyphImage& glyph = font->glyphs[currentCode];
  workWidth = glyph.Width();
  workHeight = glyph.Height();
  workImage = glyph;
  // Rebuilt on each load, so the strip follows the paper and ink colours set at that moment.
  strip_->SetLevels(PixelLevels(paperColor, inkColor, depthList_->currentIndex() == 0 ? 2 : 4));
  // A glyph that holds colours other than the two shows its levels at once.
  if (!workImage.HoldsOnly(inkColor, paperColor)) {
    // Only ever ticks the box: a two-colour glyph loaded later leaves it as the user has it.
    levelsBox_->setChecked(true);
  }
  // The cursor keeps its place between glyphs unless the new one is smaller: column 11 becomes 7
  // in a glyph 8 wide. An empty glyph puts it at 0.
  cursor_ = QPoint(std::clamp(cursor_.x(), 0, std::max(0, workWidth - 1)),
                   std::clamp(cursor_.y(), 0, std::max(0, workHeight - 1)));
  // Needed even in a panel, since FitSquaresToPanel resizes the canvas only when the square size
  // changes, not when just the glyph's size does.
  canvas_->Resize(workWidth, workHeight);
  FitSquaresToPanel();
  // The face item only where there is a face; the face's reference is this glyph's own.
  static_cast<QStandardItemModel*>(referenceList_->model())
      ->item(2)
      ->setEnabled(static_cast<bool>(faceReference));
  // The face's reference depends on currentCode, so it is fetched anew for the glyph just loaded.
  UpdateReference();
}

void CPropCharEdit::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Another look: the tool pictures in its text colour.
  if (event->type() == QEvent::PaletteChange) {
    for (auto& [tool, button] : toolButtons_) {
      button->setIcon(ToolIcon(tool, palette().color(QPalette::ButtonText)));
    }
  }
}

bool CPropCharEdit::eventFilter(QObject* watched, QEvent* event) {
  // The grid's room is known once the layout has given it its size.
  if (watched == scroll_->viewport() && event->type() == QEvent::Resize) {
    FitSquaresToPanel();
  }
  // The resize is only watched; the base class's result is returned so that the viewport still
  // gets the event.
  return QDialog::eventFilter(watched, event);
}

// Picks the largest pitch at which the glyph and its margin fit both ways. With a gap of 1 and a
// room of 231 x 300, an 8 x 16 glyph gives 230 / 11 = 20 across and 299 / 19 = 15 down, so the
// pitch is 15 and the square 14 before the clamp. At kMinSquareSize the grid may still exceed the
// room and scroll.
void CPropCharEdit::FitSquaresToPanel() {
  // Resizes can arrive before the first glyph is loaded, while there is no size to fit.
  if (!panel_ || workWidth <= 0 || workHeight <= 0) {
    return;
  }
  const QSize room = scroll_->viewport()->size();
  const int pitch = std::min((room.width() - gridGap) / (workWidth + kGridMarginSquares),
                             (room.height() - gridGap) / (workHeight + kGridMarginSquares));
  const int size = std::clamp(pitch - gridGap, kMinSquareSize, kMaxSquareSize);
  // Resizing the canvas can show or hide scroll bars and so resize the viewport again; stopping at
  // an unchanged size ends that round.
  if (size != squareSize_) {
    squareSize_ = size;  // the dialog's remembered size stays the dialog's
    canvas_->Resize(workWidth, workHeight);
    canvas_->update();
  }
}

void CPropCharEdit::SetSquareSize(int size) {
  // Clamped before the comparison, so a wheel step at either limit changes nothing and writes no
  // setting.
  size = std::clamp(size, kMinSquareSize, kMaxSquareSize);
  if (size == squareSize_) {
    return;
  }
  squareSize_ = size;
  if (HasSettings() && !panel_) {
    QSettings().setValue(kSquareSizeKey, size);
  }
  // Must come before FitScrollArea, which reads the canvas's size.
  canvas_->Resize(workWidth, workHeight);
  FitScrollArea();
  Repaint();
}

// With the levels off, the ink is masked like the other colours compared with pixels; otherwise
// the strip's chosen level is painted.
Color CPropCharEdit::PaintColor() const {
  return levelsBox_->isChecked() ? strip_->ChosenColor() : inkColor & kColorMask;
}

// Proposes the glyph whether or not it was changed.
void CPropCharEdit::StoreWorkImage() {
  FontEdit edit;
  edit.SetGlyph(*font, currentCode, workImage);
  propose(std::move(edit));
}

// Does not check the width: the callers keep it between 0 and workWidth. They refresh the texts
// straight afterwards, so propose has to apply the edit before it returns for the new width to
// show.
void CPropCharEdit::ProposeWidth(int width) {
  FontEdit edit;
  edit.SetWidth(*font, currentCode, width);
  propose(std::move(edit));
}

void CPropCharEdit::UpdateTexts() {
  // Code 65 reads "Character #65 (41 hex)".
  charText = QStringLiteral("Character #%1 (%2 hex)").arg(currentCode).arg(currentCode, 0, 16);
  sizeText = QStringLiteral("Width= %1 Height=%2").arg(CurrentWidth()).arg(workHeight);
  charLabel_->setText(charText);
  sizeLabel_->setText(sizeText);
  coordLabel_->setText(coordText);
  UpdateMetrics();
}

void CPropCharEdit::UpdateReference() {
  // Released first, so that "none", an unreadable code or a missing face leaves no reference
  // behind.
  reference_.Release();
  referenceCode_->setEnabled(referenceList_->currentIndex() == 1);
  if (font != nullptr && referenceList_->currentIndex() == 1) {
    int code = -1;
    FieldError error;
    if (ReadCodeField(referenceCode_->text().trimmed().toStdU16String(), 0, kCharCount - 1, 0, code,
                      error, font->characters)) {
      // Comes from the font, not from workImage: naming the slot being edited shows its glyph as
      // last stored, which helps to compare before and after.
      reference_ = font->glyphs[code];
    }
  } else if (referenceList_->currentIndex() == 2 && faceReference) {
    reference_ = faceReference(currentCode);
  }
  canvas_->update();
}

QString CPropCharEdit::InkSizeText() const {
  return inkSizeLabel_->text();
}

QString CPropCharEdit::FontMetricsText() const {
  return fontMetricsLabel_->text();
}

// Anything that is not paper counts as ink, grey levels included, and columns past the glyph's
// width are searched too. Pixels at (2, 3) and (5, 9) give a box at (2, 3), 4 wide and 7 high; a
// blank glyph gives an empty rectangle, which callers test for.
QRect CPropCharEdit::InkBox() const {
  QRect box;
  for (int y = 0; y < workImage.Height(); ++y) {
    for (int x = 0; x < workImage.Width(); ++x) {
      if (workImage.GetPixel(x, y) != (paperColor & kColorMask)) {
        box |= QRect(x, y, 1, 1);
      }
    }
  }
  return box;
}

void CPropCharEdit::UpdateMetrics() {
  const QRect box = InkBox();
  // Without the blockers, setting a box would run its valueChanged handler, which records an undo
  // step and calls Repaint, and Repaint comes back here.
  const QSignalBlocker advanceQuiet(advanceBox_);
  const QSignalBlocker leftQuiet(leftBox_);
  const QSignalBlocker topQuiet(topBox_);
  // The range goes in before the value, which the old range could otherwise cut short. With
  // workWidth 16 and originColumn 2 the advance runs from 0 to 14.
  advanceBox_->setRange(0, std::max(0, workWidth - originColumn));
  advanceBox_->setValue(font != nullptr ? std::max(0, CurrentWidth() - originColumn) : 0);
  advanceBox_->setEnabled(variablePitch);
  leftBox_->setEnabled(!box.isEmpty());
  topBox_->setEnabled(!box.isEmpty());
  // The highest start that keeps the ink inside the cell: ink 5 wide in a 16-column cell can start
  // at 0 to 11.
  leftBox_->setRange(0, std::max(0, workWidth - box.width()));
  topBox_->setRange(0, std::max(0, workHeight - box.height()));
  leftBox_->setValue(box.isEmpty() ? 0 : box.left());
  topBox_->setValue(box.isEmpty() ? 0 : box.top());
  inkSizeLabel_->setText(box.isEmpty()
                             ? QStringLiteral("No ink")
                             : QStringLiteral("Ink %1 x %2").arg(box.width()).arg(box.height()));
  fontMetricsLabel_->setText(
      QStringLiteral("Ascent %1, origin column %2").arg(baseline).arg(originColumn));
}

// Called after a change to the pixels or width. During a stroke listeners get workImageChanged
// alone; strokeFinished is held back so that they can leave slower work until the stroke ends.
void CPropCharEdit::Repaint() {
  canvas_->update();
  UpdateMetrics();
  emit workImageChanged();
  if (!stroking_) {
    emit strokeFinished();
  }
}

// Has to run before the change, as it saves the present pixels, width and baseline. A new edit
// empties the redo list, because its states no longer follow from this one.
void CPropCharEdit::RememberState() {
  constexpr std::size_t kMaxStates = 200;
  // Testing for equality is enough: StepHistory moves one state across without changing the total
  // of both lists, so the undo list cannot grow past the limit.
  if (undoStates_.size() == kMaxStates) {
    undoStates_.erase(undoStates_.begin());
  }
  undoStates_.push_back({workImage, CurrentWidth(), baseline});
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

// Serves undo and redo alike with the lists swapped. After the width goes from 8 to 9, an undo
// saves 9 in the redo list and proposes 8, and a redo does the reverse. An empty list changes
// nothing.
void CPropCharEdit::StepHistory(std::vector<EditState>& from, std::vector<EditState>& to) {
  if (from.empty()) {
    return;
  }
  // The present state is saved before the next lines overwrite it.
  to.push_back({workImage, CurrentWidth(), baseline});
  workImage = std::move(from.back().image);
  ProposeWidth(from.back().width);
  baseline = from.back().baseline;
  from.pop_back();
  UpdateTexts();
  Repaint();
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

// Goes round at the ends of the range: with 65 to 90, stepping back from 65 leads to 90. The
// pixels are stored under the old code before it changes, so a later Cancel does not hold them
// back.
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
  if (CurrentWidth() > 0) {
    // Remembered before the proposal, since the saved state takes its width from CurrentWidth. At
    // width 0 neither happens, so no empty undo step is left.
    RememberState();
    ProposeWidth(CurrentWidth() - 1);
  }
  UpdateTexts();
  Repaint();
}

void CPropCharEdit::IncWidth() {
  // The cell's width is the limit; the cell itself does not grow here.
  if (CurrentWidth() < workWidth) {
    RememberState();
    ProposeWidth(CurrentWidth() + 1);
  }
  UpdateTexts();
  Repaint();
}

// The shifts act on the whole cell, not just the glyph's width. Pixels pushed over the edge are
// lost, so shifting back does not restore them; undo does.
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
// Keeps only the top-left square: an 8 x 16 glyph loses its lower eight rows to paper, so four
// turns do not bring it back.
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

// Shared by the flips and the inversion. The transform returns a new image, which replaces
// workImage once the old one is in the undo list.
void CPropCharEdit::ApplyGlyphOp(TransformOp op) {
  RememberState();
  TransformSettings settings;
  settings.op = op;
  // Within the glyph's width, as the font's transforms under variable pitch.
  workImage = TransformGlyph(workImage, settings, CurrentWidth(), paperColor, inkColor);
  Repaint();
}
void CPropCharEdit::FlipHorizontalCommand() {
  ApplyGlyphOp(TransformOp::kFlipHorizontal);
}
void CPropCharEdit::FlipVerticalCommand() {
  ApplyGlyphOp(TransformOp::kFlipVertical);
}
void CPropCharEdit::InvertCommand() {
  ApplyGlyphOp(TransformOp::kInvert);
}

void CPropCharEdit::keyPressEvent(QKeyEvent* event) {
  // Escape drops a selection before it closes the editor.
  if (event->key() == Qt::Key_Escape && !selection_.isEmpty()) {
    DropSelection();
    // Accepted here so that the same Escape does not travel on and close the dialog or reach the
    // panel's window.
    event->accept();
    return;
  }
  if (panel_) {
    // A tool's letter chooses it; Escape and Return close no panel.
    const QKeySequence typed(event->keyCombination());
    for (const auto& [tool, key] : toolKeys_) {
      if (key == typed) {
        SetTool(tool);
        event->accept();
        return;
      }
    }
    // Goes past QDialog, whose handler would close on Escape and press the default button on
    // Return; QWidget leaves the key to the parent instead.
    QWidget::keyPressEvent(event);
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace bitquill
