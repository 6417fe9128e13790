#pragma once

#include <QDialog>
#include <QKeySequence>
#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "editor/drawtools.h"
#include "editor/gridcanvas.h"
#include "font/fontedit.h"
#include "font/fontmodel.h"
#include "font/glyphtransform.h"

class QBoxLayout;
class QCheckBox;
class QToolButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollArea;
class QShortcut;
class QSpinBox;

namespace bitquill {

class LevelStrip;

// Where a point of the dialog lies relative to the pixel grid.
enum class GridSpot { kOutside, kPixel, kBelow, kRight, kBeyond };
struct GridHit {
  GridSpot spot = GridSpot::kOutside;
  int column = 0;
  int row = 0;
};

// The character editor: one glyph edited pixel by pixel on a grid of
// squares, with whole-glyph operations. Edits a work copy; Prev, Next and OK
// propose it as an edit of the font, and width changes are proposed at once.
class CPropCharEdit : public QDialog {
  Q_OBJECT

 public:
  // What a drag of the mouse is doing.
  enum class Drag { kNone, kShape, kSelecting, kMoving, kBaseline, kWidth };

  explicit CPropCharEdit(QWidget* parent = nullptr);
  ~CPropCharEdit() override;

  // Filled by the caller before the dialog runs.
  // The font it reads, and where its edits go (the font shows them when the
  // call returns).
  const FontModel* font = nullptr;
  std::function<void(FontEdit)> propose;
  Color inkColor = kBlack;
  Color paperColor = kWhite;
  int currentCode = 0;
  int rangeFirst = 0;
  int rangeLast = 255;
  // The rows above the baseline (1..height; 0: none shown), and whether the
  // font has variable pitch (the width is then a line that can be dragged).
  int baseline = 0;
  bool variablePitch = false;
  // The font's origin column: the advance counts from it.
  int originColumn = 0;
  // Rows whose top edges the guides run along (cap height, x-height,
  // descender); none drawn when empty.
  std::vector<int> guideRows;
  // The face's drawing of a slot's character in the cell, for "Reference:
  // face"; none when the font has no face.
  std::function<GlyphImage(int code)> faceReference;

  // Loads the glyph and shows the dialog modally.
  int exec() override;
  // Loads the glyph without showing the dialog (tests drive it directly).
  void Open();

  // The dialog's state, for its grid and its tests.
  const GlyphImage& WorkImage() const { return workImage; }
  const QString& CharText() const { return charText; }
  const QString& SizeText() const { return sizeText; }
  const QString& CoordText() const { return coordText; }
  GridCanvas* Canvas() const { return canvas_; }
  QCheckBox* RowColEnable() const { return enableBox_; }
  QRadioButton* CutMode() const { return cutRadio_; }
  // The grey levels: the box that shows them, the depth (4 or 16 levels) and
  // the strip whose chosen level the left button paints while they show.
  QCheckBox* LevelsBox() const { return levelsBox_; }
  QComboBox* DepthList() const { return depthList_; }
  LevelStrip* Strip() const { return strip_; }
  // The glyph's numbers: the advance (edits the width), the ink box's first
  // column and row (move the pixels), the box's size and the font's ascent
  // and origin column as text.
  QSpinBox* AdvanceBox() const { return advanceBox_; }
  QSpinBox* InkLeftBox() const { return leftBox_; }
  QSpinBox* InkTopBox() const { return topBox_; }
  QString InkSizeText() const;
  QString FontMetricsText() const;
  // The box of the pixels that are not paper; empty for a blank glyph.
  QRect InkBox() const;
  // The glyph drawn faintly under the grid ("Reference: glyph" and its slot);
  // empty for none.
  QComboBox* ReferenceList() const { return referenceList_; }
  QLineEdit* ReferenceCode() const { return referenceCode_; }
  const GlyphImage& Reference() const { return reference_; }
  // What the left button paints: the ink, or the chosen level.
  Color PaintColor() const;

  // The tool the buttons draw with (keys P, L, R, Shift+R, F, S).
  DrawTool Tool() const { return tool_; }
  void SetTool(DrawTool tool);
  QToolButton* ToolButton(DrawTool tool) const { return toolButtons_.at(tool); }
  // The Select tool's rectangle, in pixels; empty when there is none. The
  // arrows move it while there is one, Delete clears it, Escape drops it.
  QRect Selection() const { return selection_; }
  // Where the grid frames it: while it is dragged, at the place it goes to.
  QRect ShownSelection() const {
    return drag_ == Drag::kMoving ? selection_.translated(dragNow_ - dragStart_) : selection_;
  }
  // The editor's own clipboard, kept across Prev and Next: Ctrl+C, Ctrl+V
  // (at the selection's place, or the top-left corner; then selected).
  void CopySelection();
  void PasteSelection();
  void DeleteSelection();
  void DropSelection();
  // What the grid shows: the work image, with the line, rectangle or moved
  // selection being dragged.
  const GlyphImage& ShownImage() const { return hasPreview_ ? preview_ : workImage; }

  // Commands of the buttons.
  void FlipHorizontalCommand();
  void FlipVerticalCommand();
  void InvertCommand();
  void ClearAll();
  void SetAll();
  void Prev();
  void Next();
  void DecWidth();
  void IncWidth();
  void ShiftLeftCommand();
  void ShiftRightCommand();
  void ShiftUpCommand();
  void ShiftDownCommand();
  void RotateLeftCommand();
  void RotateRightCommand();
  // The editor's own history of the character being edited (pixels, shifts,
  // rotations, row and column operations, Clear All, Set All, widths); it
  // starts afresh when Prev or Next load another character. Ctrl+Z, Ctrl+Y.
  void UndoEdit();
  // Keyboard painting on the grid: the arrows move the cursor, Space
  // toggles the pixel under it, Shift+arrows paint and Ctrl+arrows clear on
  // the way. False for other keys.
  bool KeyPaint(int key, Qt::KeyboardModifiers modifiers);
  QPoint Cursor() const { return cursor_; }
  void RedoEdit();
  bool CanUndoEdit() const { return !undoStates_.empty(); }

  // Mouse actions at a point in the dialog's grid coordinates (the grid's
  // first square at (gridLeft, gridTop)).
  GridHit MapGridPoint(QPoint point) const;
  // A press starts a drag: a line or rectangle, a selection or its move,
  // or the baseline or width line by its handle beside the grid.
  void MousePress(QPoint point, Qt::MouseButton button);
  void MouseMove(QPoint point, Qt::MouseButtons buttons);
  void LeftRelease(QPoint point);
  void RightRelease(QPoint point);

  // The pixel squares: 6 pixels (more on a high-density screen) up to 32,
  // changed with the buttons and Ctrl+wheel and remembered between runs.
  static constexpr int kMinSquareSize = 6;
  static constexpr int kMaxSquareSize = 32;
  int SquareSize() const { return squareSize_; }
  void SetSquareSize(int size);
  int GridPitch() const { return squareSize_ + gridGap; }
  static constexpr int gridGap = 1;
  static constexpr int gridLeft = 30;
  static constexpr int gridTop = 95;

  // OK: stores the work image, then closes.
  void accept() override;

  // Embeds the editor in a window's panel: no OK, Cancel, Prev or Next; the
  // window's Undo and keys instead of the editor's own (a tool's letter
  // chooses it while the panel has the focus); the grid takes the panel's room.
  void SetPanelMode();
  bool PanelMode() const { return panel_; }
  // A press on the grid and its release: the pixels painted between them
  // are one stroke.
  void BeginStroke();
  void EndStroke();

 signals:
  // The work image or the character being edited changed (each pixel).
  void workImageChanged();
  // A press on the grid began a stroke; a stroke, a drag or a command has
  // ended: the work image is what it left.
  void strokeStarted();
  void strokeFinished();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // In a panel: the largest squares with which the glyph fits the grid's room.
  void FitSquaresToPanel();
  // The pixel under a point, clamped into the glyph.
  QPoint PixelAt(QPoint point) const;
  bool OnBaselineHandle(QPoint point) const;
  bool OnWidthHandle(QPoint point) const;
  void UpdateDragPreview();
  void FinishDrag();
  void ApplyGlyphOp(TransformOp op);
  void MoveSelection(QPoint offset);

  DrawTool tool_ = DrawTool::kPencil;
  std::map<DrawTool, QToolButton*> toolButtons_;
  std::map<DrawTool, QKeySequence> toolKeys_;
  bool panel_ = false;
  bool stroking_ = false;
  bool pencilPressPending_ = false;  // the pencil's pressed pixel, not yet painted
  bool pencilDragging_ = false;      // a pencil drag, painting on from lastPencil_
  QPoint lastPencil_;
  std::vector<QWidget*> dialogOnly_;      // hidden in a panel
  std::vector<QShortcut*> ownShortcuts_;  // off in a panel
  std::vector<QBoxLayout*> buttonRows_;   // a dialog's rows; one flow in a panel
  QRect selection_;
  GlyphImage clipboard_;
  Drag drag_ = Drag::kNone;
  QPoint dragStart_;
  QPoint dragNow_;
  Qt::MouseButton dragButton_ = Qt::NoButton;
  int dragWidthBefore_ = 0;
  int dragBaselineBefore_ = 0;
  GlyphImage preview_;
  bool hasPreview_ = false;

  void LoadWorkImage();
  void StoreWorkImage();
  // The current character's width in the font, and an edit of it.
  int CurrentWidth() const { return font->charWidth[currentCode]; }
  void ProposeWidth(int width);
  void FitScrollArea();
  void UpdateTexts();
  void ReadRowColControls();
  void Repaint();
  // Remembers the character as it is, before an operation changes it.
  void RememberState();
  void ForgetStates();

  struct EditState {
    GlyphImage image;
    int width = 0;
    int baseline = 0;
  };
  // Undo and redo alike: the state on top of `from` comes back, the present
  // one goes onto `to`.
  void StepHistory(std::vector<EditState>& from, std::vector<EditState>& to);
  std::vector<EditState> undoStates_;
  std::vector<EditState> redoStates_;
  QPoint cursor_{0, 0};
  int squareSize_ = kMinSquareSize;

  GlyphImage workImage;
  int workWidth = 0;
  int workHeight = 0;
  QString coordText;
  QString charText;
  QString sizeText;
  bool rowColOpsEnabled = false;
  int rowColMode = 0;

  GridCanvas* canvas_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QLabel* charLabel_ = nullptr;
  QLabel* coordLabel_ = nullptr;
  QLabel* sizeLabel_ = nullptr;
  QCheckBox* enableBox_ = nullptr;
  QRadioButton* cloneRadio_ = nullptr;
  QRadioButton* cutRadio_ = nullptr;
  QCheckBox* levelsBox_ = nullptr;
  QComboBox* depthList_ = nullptr;
  LevelStrip* strip_ = nullptr;
  QSpinBox* advanceBox_ = nullptr;
  QSpinBox* leftBox_ = nullptr;
  QSpinBox* topBox_ = nullptr;
  QComboBox* referenceList_ = nullptr;
  QLineEdit* referenceCode_ = nullptr;
  GlyphImage reference_;
  void UpdateReference();
  QLabel* inkSizeLabel_ = nullptr;
  QLabel* fontMetricsLabel_ = nullptr;
  void UpdateMetrics();
};

}  // namespace bitquill
