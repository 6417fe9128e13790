#include "editor/propcharedit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>

#include "editor/levelstrip.h"
#include "support/editorfont.h"
#include "support/glyphart.h"

namespace bitquill {
namespace {

// An editor on a 4 x 3 font, opened on code 65 with range 32..127.
class CharEditor : public testing::Test {
 protected:
  CharEditor() {
    font.InitBlankFont(4, 3);
    font.firstChar = 32;
    font.lastChar = 127;
    DrawGlyph(font, 65, {"#...", "....", "...#"});
    EditFontDirectly(editor, font);
    editor.inkColor = font.foreColor;
    editor.paperColor = font.backColor;
    editor.currentCode = 65;
    editor.rangeFirst = font.firstChar;
    editor.rangeLast = font.lastChar;
    editor.Open();
  }

  // The middle of square (column, row) in the canvas's own coordinates.
  QPoint Square(int column, int row) const {
    return GridCanvas::ToCanvas(QPoint(CPropCharEdit::gridLeft + column * editor.GridPitch() + 3,
                                       CPropCharEdit::gridTop + row * editor.GridPitch() + 3));
  }

  FontModel font;
  CPropCharEdit editor;
};

TEST_F(CharEditor, ClickSetsOnReleaseAndRightClickClears) {
  QWidget* canvas = editor.Canvas();
  QTest::mousePress(canvas, Qt::LeftButton, {}, Square(1, 1));
  EXPECT_NE(editor.WorkImage().GetPixel(1, 1), kBlack);  // pressing alone does nothing
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, Square(1, 1));
  EXPECT_EQ(editor.WorkImage().GetPixel(1, 1), kBlack);
  QTest::mouseClick(canvas, Qt::RightButton, {}, Square(0, 0));
  EXPECT_EQ(editor.WorkImage().GetPixel(0, 0), kWhite);
  EXPECT_EQ(font.glyphs[65].GetPixel(1, 1), kWhite);  // only the work copy changed
}

// The glyph's numbers: its advance edits the width past the origin
// column; the ink box's first column and row move the pixels; the box's
// size and the font's ascent and origin are shown.
TEST_F(CharEditor, MetricsAsNumbers) {
  editor.variablePitch = true;
  editor.originColumn = 1;
  editor.baseline = 3;
  DrawGlyph(font, 65, {"....", ".##.", ".#.."});
  font.charWidth[65] = 4;
  editor.Open();
  EXPECT_EQ(editor.InkLeftBox()->value(), 1);
  EXPECT_EQ(editor.InkTopBox()->value(), 1);
  EXPECT_EQ(editor.InkSizeText(), QStringLiteral("Ink 2 x 2"));
  EXPECT_EQ(editor.FontMetricsText(), QStringLiteral("Ascent 3, origin column 1"));
  EXPECT_EQ(editor.AdvanceBox()->value(), 3);
  editor.InkLeftBox()->setValue(0);
  editor.InkTopBox()->setValue(0);
  EXPECT_EQ(GlyphToArt(editor.WorkImage()), (std::vector<std::string>{"##..", "#...", "...."}));
  EXPECT_EQ(editor.InkBox(), QRect(0, 0, 2, 2));
  editor.AdvanceBox()->setValue(2);
  EXPECT_EQ(font.charWidth[65], 3);  // the origin's column and two more
  editor.UndoEdit();
  EXPECT_EQ(font.charWidth[65], 4);
}

// "Reference: glyph" draws another slot's glyph faintly in the squares of
// paper, in any of the code forms; the glyph's own ink covers it.
TEST_F(CharEditor, AReferenceGlyphShowsFaintlyUnderThePaper) {
  DrawGlyph(font, 66, {".#..", "....", "...#"});
  editor.ReferenceList()->setCurrentIndex(1);
  editor.ReferenceCode()->setText(QStringLiteral("'B'"));
  EXPECT_EQ(editor.Reference(), font.glyphs[66]);
  const QImage grid = editor.Canvas()->grab().toImage();
  const auto square = [&grid, this](int column, int row) {
    return grid.pixelColor(Square(column, row) + QPoint(1, 1));
  };
  const int faint = qGray(square(1, 0).rgb());
  EXPECT_LT(faint, 255);                    // not the paper
  EXPECT_GT(faint, 128);                    // nor the ink
  EXPECT_EQ(qGray(square(3, 2).rgb()), 0);  // the glyph's own ink
  EXPECT_EQ(qGray(square(2, 0).rgb()), 255);
  editor.ReferenceCode()->setText(QStringLiteral("not a code"));
  EXPECT_TRUE(editor.Reference().IsEmpty());
}

// The left button paints the ink until the grey levels are turned on; then
// it paints the chosen level, and the right button still clears.
TEST_F(CharEditor, GreyLevelsPaintTheChosenLevel) {
  EXPECT_FALSE(editor.LevelsBox()->isChecked());
  EXPECT_FALSE(editor.Strip()->isVisibleTo(&editor));
  EXPECT_EQ(editor.PaintColor(), kBlack);
  editor.LevelsBox()->setChecked(true);
  EXPECT_TRUE(editor.Strip()->isVisibleTo(&editor));
  EXPECT_EQ(editor.Strip()->Levels().TopLevel(), 15);  // 16 levels by default
  EXPECT_EQ(editor.PaintColor(), kBlack);              // the top level is the ink
  editor.DepthList()->setCurrentIndex(0);              // 4 levels
  QTest::mouseClick(editor.Strip(), Qt::LeftButton, {}, editor.Strip()->SwatchRect(1).center());
  EXPECT_EQ(editor.Strip()->Chosen(), 1);
  QTest::mouseClick(editor.Canvas(), Qt::LeftButton, {}, Square(1, 1));
  EXPECT_EQ(editor.WorkImage().GetPixel(1, 1), 0xAAAAAAu);
  QTest::mouseClick(editor.Canvas(), Qt::RightButton, {}, Square(1, 1));
  EXPECT_EQ(editor.WorkImage().GetPixel(1, 1), kWhite);
  editor.Next();  // the next character keeps the chosen level
  EXPECT_EQ(editor.PaintColor(), 0xAAAAAAu);
}

TEST(CharEditorLevels, AGreyGlyphShowsItsLevelsAtOnce) {
  FontModel font;
  font.InitBlankFont(2, 1);
  font.glyphs[0].SetPixel(0, 0, 0x777777);
  CPropCharEdit editor;
  EditFontDirectly(editor, font);
  editor.currentCode = 0;
  editor.Open();
  EXPECT_TRUE(editor.LevelsBox()->isChecked());
  EXPECT_TRUE(editor.Strip()->isVisibleTo(&editor));
}

// Larger squares from the buttons and Ctrl+wheel, within 6..32 pixels; the
// clicks land on the same pixels at every size.
TEST_F(CharEditor, SquaresGrowAndShrink) {
  EXPECT_EQ(editor.SquareSize(), 6);
  const QSize small = editor.Canvas()->size();
  QWheelEvent up(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                 Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(editor.Canvas(), &up);
  EXPECT_EQ(editor.SquareSize(), 8);
  EXPECT_GT(editor.Canvas()->width(), small.width());
  editor.SetSquareSize(100);
  EXPECT_EQ(editor.SquareSize(), 32);
  QTest::mouseClick(editor.Canvas(), Qt::LeftButton, {}, Square(2, 1));
  EXPECT_EQ(editor.WorkImage().GetPixel(2, 1), kBlack);
  EXPECT_EQ(editor.WorkImage().GetPixel(1, 1), kWhite);
  editor.SetSquareSize(1);
  EXPECT_EQ(editor.SquareSize(), 6);
}

// On a real desktop the arrows must reach the grid at once, not the buttons.
TEST_F(CharEditor, TheGridHasTheFocusWhenTheEditorOpens) {
  editor.show();
  QApplication::setActiveWindow(&editor);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
  EXPECT_EQ(QApplication::focusWidget(), editor.Canvas());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(editor.WorkImage().GetPixel(1, 0), kBlack);
}

// A stray Clear All costs nothing: the editor's own history steps back
// through pixels, operations and widths; another character starts afresh.
TEST_F(CharEditor, UndoAndRedoInsideTheEditor) {
  editor.show();  // the keys reach an active window
  QApplication::setActiveWindow(&editor);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
  QTest::mouseClick(editor.Canvas(), Qt::LeftButton, {}, Square(1, 1));
  editor.DecWidth();
  editor.ClearAll();
  EXPECT_EQ(GlyphToArt(editor.WorkImage()), (std::vector<std::string>{"....", "....", "...."}));
  QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(GlyphToArt(editor.WorkImage()), (std::vector<std::string>{"#...", ".#..", "...#"}));
  editor.UndoEdit();  // the width, set back as Inc. Width would
  EXPECT_EQ(font.charWidth[65], 4);
  EXPECT_EQ(editor.SizeText(), QStringLiteral("Width= 4 Height=3"));
  editor.UndoEdit();  // the pixel
  EXPECT_EQ(GlyphToArt(editor.WorkImage()), (std::vector<std::string>{"#...", "....", "...#"}));
  EXPECT_FALSE(editor.CanUndoEdit());
  QTest::keyClick(&editor, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(GlyphToArt(editor.WorkImage()), (std::vector<std::string>{"#...", ".#..", "...#"}));
  editor.Next();
  EXPECT_FALSE(editor.CanUndoEdit());
  EXPECT_EQ(GlyphToArt(font.glyphs[65]),  // what Next stored stays stored
            (std::vector<std::string>{"#...", ".#..", "...#"}));
}

TEST_F(CharEditor, KeyboardPainting) {
  QWidget* canvas = editor.Canvas();
  QTest::keyClick(canvas, Qt::Key_Space);  // toggles (0, 0) off
  QTest::keyClick(canvas, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(canvas, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(canvas, Qt::Key_Down);
  QTest::keyClick(canvas, Qt::Key_Down);
  QTest::keyClick(canvas, Qt::Key_Down);  // stays on the grid
  QTest::keyClick(canvas, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(editor.Cursor(), QPoint(3, 2));
  EXPECT_EQ(GlyphToArt(editor.WorkImage()), (std::vector<std::string>{".##.", "....", "...."}));
  EXPECT_EQ(editor.CoordText(), QStringLiteral("(3, 2)"));
  editor.UndoEdit();  // each keyboard change is a step of the editor's history
  EXPECT_EQ(GlyphToArt(editor.WorkImage()), (std::vector<std::string>{".##.", "....", "...#"}));
}

TEST_F(CharEditor, DraggingPaintsAndShowsThePosition) {
  editor.MouseMove(GridCanvas::ToGrid(Square(0, 1)), Qt::LeftButton);
  editor.MouseMove(GridCanvas::ToGrid(Square(1, 1)), Qt::LeftButton);
  editor.MouseMove(GridCanvas::ToGrid(Square(2, 1)), Qt::LeftButton);
  EXPECT_EQ(GlyphToArt(editor.WorkImage()), (std::vector<std::string>{"#...", "###.", "...#"}));
  EXPECT_EQ(editor.CoordText(), QStringLiteral("(2, 1)"));
  editor.MouseMove(GridCanvas::ToGrid(Square(1, 1)), Qt::RightButton);
  EXPECT_EQ(editor.WorkImage().GetPixel(1, 1), kWhite);
  editor.MouseMove(GridCanvas::ToGrid(Square(2, 5)), Qt::NoButton);
  EXPECT_EQ(editor.CoordText(), QStringLiteral("col 2"));
  editor.MouseMove(GridCanvas::ToGrid(Square(6, 2)), Qt::NoButton);
  EXPECT_EQ(editor.CoordText(), QStringLiteral("row 2"));
  editor.MouseMove(QPoint(CPropCharEdit::gridLeft, CPropCharEdit::gridTop + 3), Qt::NoButton);
  EXPECT_EQ(editor.CoordText(), QString());  // x = gridLeft is outside
}

TEST_F(CharEditor, ColumnAndRowOperationsNeedEnable) {
  editor.LeftRelease(GridCanvas::ToGrid(Square(0, 4)));  // below column 0, not enabled
  EXPECT_EQ(GlyphToArt(editor.WorkImage()), (std::vector<std::string>{"#...", "....", "...#"}));
  editor.RowColEnable()->setChecked(true);
  editor.CutMode()->setChecked(true);
  editor.LeftRelease(GridCanvas::ToGrid(Square(0, 4)));  // cut column 0
  EXPECT_EQ(GlyphToArt(editor.WorkImage()), (std::vector<std::string>{"....", "....", "..#."}));
  editor.RightRelease(GridCanvas::ToGrid(Square(6, 2)));  // the right button starts no operation
  EXPECT_EQ(GlyphToArt(editor.WorkImage()), (std::vector<std::string>{"....", "....", "..#."}));
  editor.LeftRelease(GridCanvas::ToGrid(Square(6, 0)));  // cut row 0
  EXPECT_EQ(GlyphToArt(editor.WorkImage()), (std::vector<std::string>{"....", "..#.", "...."}));
}

TEST_F(CharEditor, PrevAndNextStoreAndWrapInsideTheRange) {
  editor.SetAll();
  editor.Next();
  EXPECT_EQ(editor.currentCode, 66);
  EXPECT_EQ(GlyphToArt(font.glyphs[65]), (std::vector<std::string>{"####", "####", "####"}));
  EXPECT_EQ(editor.CharText(), QStringLiteral("Character #66 (42 hex)"));
  editor.currentCode = 127;
  editor.Next();
  EXPECT_EQ(editor.currentCode, 32);
  editor.Prev();
  EXPECT_EQ(editor.currentCode, 127);
}

TEST_F(CharEditor, OpenedOutsideTheRangeNextGoesToTheStart) {
  CPropCharEdit outside;
  EditFontDirectly(outside, font);
  outside.currentCode = 200;
  outside.rangeFirst = 32;
  outside.rangeLast = 127;
  outside.Open();
  outside.Next();
  EXPECT_EQ(outside.currentCode, 32);
  outside.currentCode = 200;
  outside.Open();
  outside.Prev();
  EXPECT_EQ(outside.currentCode, 199);
}

TEST_F(CharEditor, WidthStopsAtZeroAndTheCellWidth) {
  editor.IncWidth();
  EXPECT_EQ(font.charWidth[65], 4);
  for (int i = 0; i < 6; ++i) {
    editor.DecWidth();
  }
  EXPECT_EQ(font.charWidth[65], 0);
  EXPECT_EQ(editor.SizeText(), QStringLiteral("Width= 0 Height=3"));
}

// A 128 x 128 glyph at the largest squares: the editor stays within the
// screen (the grid scrolls), shrinks back with the squares, and the grid
// scrolls to keep the keyboard's cursor in view.
TEST(CharEditorOnBigGlyphs, StaysOnTheScreenAndFollowsTheCursor) {
  FontModel font;
  font.InitBlankFont(128, 128);
  CPropCharEdit editor;
  EditFontDirectly(editor, font);
  editor.currentCode = 65;
  editor.Open();
  editor.show();
  QApplication::setActiveWindow(&editor);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
  // The grid never takes the editor past the screen (its buttons alone may
  // need more than the 800 x 600 offscreen screen).
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  editor.SetSquareSize(6);
  const QSize small = editor.size();
  editor.SetSquareSize(32);
  EXPECT_LE(editor.width(), std::max(screen.width(), small.width()));
  EXPECT_LE(editor.height(), std::max(screen.height(), small.height()));
  editor.SetSquareSize(6);
  EXPECT_EQ(editor.size(), small);

  editor.SetSquareSize(32);
  auto* scroll = editor.findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  for (int i = 0; i < 127; ++i) {
    QTest::keyClick(editor.Canvas(), Qt::Key_Right);
    QTest::keyClick(editor.Canvas(), Qt::Key_Down);
  }
  EXPECT_EQ(editor.Cursor(), QPoint(127, 127));
  const QRect visible(-editor.Canvas()->pos(), scroll->viewport()->size());
  const int pitch = editor.GridPitch();
  EXPECT_TRUE(visible.contains(QPoint(127 * pitch + pitch / 2, 127 * pitch + pitch / 2)))
      << visible.x() << "," << visible.y();
}

}  // namespace
}  // namespace bitquill
