// The character editor's drawing tools, selection and metric lines, driven
// through its mouse and keys.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <tuple>

#include "editor/drawtools.h"
#include "editor/propcharedit.h"
#include "support/editorfont.h"
#include "support/glyphart.h"

namespace bitquill {
namespace {

using Art = std::vector<std::string>;

class DrawTools : public testing::Test {
 protected:
  void Open(const Art& art, int baseline = 0, bool variable = false) {
    font.InitBlankFont(static_cast<int>(art[0].size()), static_cast<int>(art.size()));
    DrawGlyph(font, 'A', art);
    DrawGlyph(font, 'B', {"#"});
    EditFontDirectly(editor, font);
    editor.inkColor = font.foreColor;
    editor.paperColor = font.backColor;
    editor.currentCode = 'A';
    editor.rangeFirst = 'A';
    editor.rangeLast = 'B';
    editor.baseline = baseline;
    editor.variablePitch = variable;
    editor.Open();
  }
  // The middle of square (column, row) in the canvas's own coordinates.
  QPoint Square(int column, int row) const {
    const int pitch = editor.GridPitch();
    return GridCanvas::ToCanvas(QPoint(CPropCharEdit::gridLeft + column * pitch + pitch / 2,
                                       CPropCharEdit::gridTop + row * pitch + pitch / 2));
  }
  void Drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(editor.Canvas(), button, {}, from);
    QTest::mouseMove(editor.Canvas(), to);
    // QTest's move carries no buttons: the editor gets the held button the way the canvas does.
    editor.MouseMove(GridCanvas::ToGrid(to), button);
    QTest::mouseRelease(editor.Canvas(), button, {}, to);
  }
  Art Shown() const { return GlyphToArt(editor.WorkImage()); }

  FontModel font;
  CPropCharEdit editor;
};

TEST_F(DrawTools, LinesAndRectanglesFromCornerToCorner) {
  const Art cross = {"..#..", "..#..", "#####", "..#..", "..#.."};
  const struct {
    DrawTool tool;
    Qt::MouseButton button;
    Art after;
  } cases[] = {
      {DrawTool::kLine, Qt::LeftButton, {"#.#..", ".##..", "#####", "..##.", "..#.#"}},
      {DrawTool::kRectangle, Qt::LeftButton, {"#####", "#.#.#", "#####", "#.#.#", "#####"}},
      {DrawTool::kFilledRectangle, Qt::LeftButton, {"#####", "#####", "#####", "#####", "#####"}},
      {DrawTool::kLine, Qt::RightButton, {"..#..", "..#..", "##.##", "..#..", "..#.."}},
      {DrawTool::kFilledRectangle, Qt::RightButton, {".....", ".....", ".....", ".....", "....."}},
  };
  for (const auto& c : cases) {
    Open(cross);
    editor.SetTool(c.tool);
    QTest::mousePress(editor.Canvas(), c.button, {}, Square(0, 0));
    editor.MouseMove(GridCanvas::ToGrid(Square(4, 4)), c.button);
    // While dragging, the grid shows the shape; the glyph is not changed yet.
    EXPECT_EQ(GlyphToArt(editor.ShownImage()), c.after);
    EXPECT_EQ(Shown(), cross);
    QTest::mouseRelease(editor.Canvas(), c.button, {}, Square(4, 4));
    EXPECT_EQ(Shown(), c.after);
    editor.UndoEdit();  // one step
    EXPECT_EQ(Shown(), cross);
  }
}

TEST_F(DrawTools, FillStopsAtARing) {
  Open({"......", ".####.", ".#..#.", ".#..#.", ".####.", "......"});
  editor.SetTool(DrawTool::kFill);
  QTest::mouseClick(editor.Canvas(), Qt::LeftButton, {}, Square(2, 2));
  EXPECT_EQ(Shown(), (Art{"......", ".####.", ".####.", ".####.", ".####.", "......"}));
  editor.UndoEdit();
  // The right button fills with the background; on ink it takes the ring.
  QTest::mouseClick(editor.Canvas(), Qt::RightButton, {}, Square(1, 1));
  EXPECT_EQ(Shown(), (Art{"......", "......", "......", "......", "......", "......"}));
  editor.UndoEdit();
  QTest::mouseClick(editor.Canvas(), Qt::LeftButton, {}, Square(0, 0));  // outside the ring
  EXPECT_EQ(Shown(), (Art{"######", "######", "##..##", "##..##", "######", "######"}));
}

TEST_F(DrawTools, ASelectionMovesByDragAndByKeys) {
  Open({"##....", "##....", "......", "......"});
  editor.SetTool(DrawTool::kSelect);
  Drag(Square(0, 0), Square(1, 1));
  EXPECT_EQ(editor.Selection(), QRect(0, 0, 2, 2));
  Drag(Square(0, 0), Square(2, 0));  // drag inside it: the pixels move two to the right
  EXPECT_EQ(Shown(), (Art{"..##..", "..##..", "......", "......"}));
  EXPECT_EQ(editor.Selection(), QRect(2, 0, 2, 2));
  QTest::keyClick(editor.Canvas(), Qt::Key_Down);
  QTest::keyClick(editor.Canvas(), Qt::Key_Right);
  EXPECT_EQ(Shown(), (Art{"......", "...##.", "...##.", "......"}));
  EXPECT_EQ(editor.Cursor(), QPoint(0, 0));  // the arrows moved the selection, not the cursor
  editor.UndoEdit();
  editor.UndoEdit();
  editor.UndoEdit();
  EXPECT_EQ(Shown(), (Art{"##....", "##....", "......", "......"}));
}

TEST_F(DrawTools, DeleteCopyPasteAndEscape) {
  Open({"#.#...", ".#....", "......"});
  editor.SetTool(DrawTool::kSelect);
  Drag(Square(0, 0), Square(2, 1));
  editor.CopySelection();
  QTest::keyClick(editor.Canvas(), Qt::Key_Delete);
  EXPECT_EQ(Shown(), (Art{"......", "......", "......"}));
  editor.Next();  // the editor's clipboard lasts across characters
  editor.PasteSelection();
  EXPECT_EQ(Shown(), (Art{"#.#...", ".#....", "......"}));
  EXPECT_EQ(editor.Selection(), QRect(0, 0, 3, 2));
  QTest::keyClick(editor.Canvas(), Qt::Key_Right);  // the pasted pixels move
  EXPECT_EQ(Shown(), (Art{".#.#..", "..#...", "......"}));
  QTest::keyClick(&editor, Qt::Key_Escape);  // drops the selection, the editor stays
  EXPECT_TRUE(editor.Selection().isEmpty());
  EXPECT_EQ(editor.result(), 0);
  QTest::keyClick(editor.Canvas(), Qt::Key_Right);  // now the cursor moves
  EXPECT_EQ(editor.Cursor(), QPoint(1, 0));
}

TEST_F(DrawTools, ToolKeysAndFlips) {
  Open({"##..", "#...", "...."});
  editor.show();
  QApplication::setActiveWindow(&editor);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
  for (const auto& [key, modifiers, tool] :
       {std::tuple{Qt::Key_L, Qt::NoModifier, DrawTool::kLine},
        std::tuple{Qt::Key_R, Qt::ShiftModifier, DrawTool::kFilledRectangle},
        std::tuple{Qt::Key_R, Qt::NoModifier, DrawTool::kRectangle},
        std::tuple{Qt::Key_F, Qt::NoModifier, DrawTool::kFill},
        std::tuple{Qt::Key_S, Qt::NoModifier, DrawTool::kSelect},
        std::tuple{Qt::Key_P, Qt::NoModifier, DrawTool::kPencil}}) {
    // Through the window, as the window system delivers keys: shortcuts first.
    QTest::keyClick(editor.windowHandle(), key, modifiers);
    EXPECT_EQ(editor.Tool(), tool) << key;
    EXPECT_TRUE(editor.ToolButton(tool)->isChecked()) << key;
  }
  editor.SetTool(DrawTool::kLine);
  EXPECT_TRUE(editor.ToolButton(DrawTool::kLine)->isChecked());
  EXPECT_FALSE(editor.ToolButton(DrawTool::kPencil)->isChecked());
  editor.FlipHorizontalCommand();
  EXPECT_EQ(Shown(), (Art{"..##", "...#", "...."}));
  editor.FlipVerticalCommand();
  EXPECT_EQ(Shown(), (Art{"....", "...#", "..##"}));
  editor.InvertCommand();
  EXPECT_EQ(Shown(), (Art{"####", "###.", "##.."}));
  editor.UndoEdit();
  EXPECT_EQ(Shown(), (Art{"....", "...#", "..##"}));
}

// The baseline and the width are dragged by their handles beside the grid;
// each drag is one step of the editor's history.
TEST_F(DrawTools, BaselineAndWidthLinesDrag) {
  Open({"....", "....", "....", "...."}, 3, true);
  const int pitch = editor.GridPitch();
  const QPoint baselineHandle(CPropCharEdit::gridLeft + 4 * pitch + pitch + 2,
                              CPropCharEdit::gridTop + 3 * pitch);
  editor.MousePress(baselineHandle, Qt::LeftButton);
  editor.MouseMove(baselineHandle - QPoint(0, 2 * pitch), Qt::LeftButton);
  editor.LeftRelease(baselineHandle - QPoint(0, 2 * pitch));
  EXPECT_EQ(editor.baseline, 1);
  const QPoint widthHandle(CPropCharEdit::gridLeft + 4 * pitch,
                           CPropCharEdit::gridTop + 4 * pitch + pitch + 2);
  editor.MousePress(widthHandle, Qt::LeftButton);
  editor.MouseMove(widthHandle - QPoint(pitch, 0), Qt::LeftButton);
  editor.LeftRelease(widthHandle - QPoint(pitch, 0));
  EXPECT_EQ(font.charWidth['A'], 3);
  editor.UndoEdit();
  EXPECT_EQ(font.charWidth['A'], 4);
  editor.UndoEdit();
  EXPECT_EQ(editor.baseline, 3);
  EXPECT_EQ(Shown(), (Art{"....", "....", "....", "...."}));  // no pixel painted on the way
}

TEST(DrawToolOps, FillTreatsEveryColourButPaperAsInk) {
  GlyphImage glyph = GlyphFromArt({"##.", "..#", "##."});
  glyph.SetPixel(1, 0, 0x808080);
  FloodFill(glyph, QPoint(0, 0), kBlack, kWhite);
  EXPECT_EQ(GlyphToArt(glyph), (Art{"##.", "..#", "##."}));
  // Diagonal neighbours are not connected.
  EXPECT_EQ(glyph.GetPixel(2, 1), kBlack);
  MoveArea(glyph, QRect(0, 0, 2, 1), QPoint(-1, 2), kWhite);  // partly off the glyph
  EXPECT_EQ(GlyphToArt(glyph), (Art{"...", "..#", "##."}));
}

}  // namespace
}  // namespace bitquill
