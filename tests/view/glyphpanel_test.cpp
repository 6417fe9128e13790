#include "view/glyphpanel.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

#include "capture/rasteriser.h"
#include "editor/propcharedit.h"
#include "support/documentsetup.h"
#include "support/glyphart.h"
#include "view/bitquillview.h"

namespace bitquill {
namespace {

class GlyphPanel : public testing::Test {
 protected:
  GlyphPanel() : view(&document, StatusSink{}) {
    document.Doc().OnNewDocument();
    SetUpFont(document, [](FontModel& font) {
      font.firstChar = 32;
      font.lastChar = 126;
      DrawGlyph(font, 'A', {"#"});
    });
    panel.SetView(&view);
    panel.show();
  }
  const FontModel& Font() const { return document.Font(); }
  // The canvas point of a pixel's square.
  QPoint PixelPoint(int x, int y) const {
    const CPropCharEdit& editor = *panel.Editor();
    const int pitch = editor.GridPitch();
    return GridCanvas::ToCanvas(QPoint(CPropCharEdit::gridLeft + x * pitch + pitch / 2,
                                       CPropCharEdit::gridTop + y * pitch + pitch / 2));
  }

  DocumentObject document;
  CBitquillView view;
  CGlyphPanel panel;
};

// The panel shows the sheet's selected glyph, and none without a selection.
TEST_F(GlyphPanel, ShowsTheSelectedGlyph) {
  EXPECT_EQ(panel.ShownCode(), -1);
  view.SetSelectedChar('A');
  EXPECT_EQ(panel.ShownCode(), 'A');
  EXPECT_EQ(panel.Editor()->WorkImage(), Font().glyphs['A']);
  view.SetSelectedChar('B');
  EXPECT_EQ(panel.ShownCode(), 'B');
  view.SetSelectedChar(-1);
  EXPECT_EQ(panel.ShownCode(), -1);
}

// A pencil stroke paints the font as it goes (the sheet shows each pixel)
// and is one step; Undo brings the panel the glyph as it was.
TEST_F(GlyphPanel, AStrokeIsOneStepOfTheDocument) {
  view.SetSelectedChar('A');
  const std::size_t steps = document.Doc().UndoCount();
  QWidget* canvas = panel.Editor()->Canvas();
  QTest::mousePress(canvas, Qt::LeftButton, {}, PixelPoint(1, 2));
  QTest::mouseMove(canvas, PixelPoint(2, 2));
  EXPECT_TRUE(Font().IsInk(Font().glyphs['A'].GetPixel(2, 2)));  // before the release
  QTest::mouseMove(canvas, PixelPoint(5, 2));  // faster than the events: no pixel is skipped
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, PixelPoint(5, 2));
  EXPECT_EQ(document.Doc().UndoCount(), steps + 1);
  EXPECT_EQ(document.Doc().UndoLabel(), "Edit 'A'");
  for (const int x : {1, 2, 3, 4, 5}) {
    EXPECT_TRUE(Font().IsInk(Font().glyphs['A'].GetPixel(x, 2))) << x;
  }
  document.Undo();
  EXPECT_FALSE(Font().IsInk(Font().glyphs['A'].GetPixel(2, 2)));
  EXPECT_EQ(panel.Editor()->WorkImage(), Font().glyphs['A']);
  // A command of the panel is a step of its own.
  panel.Editor()->InvertCommand();
  EXPECT_EQ(document.Doc().UndoCount(), steps + 1);
  EXPECT_FALSE(Font().IsInk(Font().glyphs['A'].GetPixel(0, 0)));
}

// A tool's letter chooses it in the panel; on the sheet a letter still
// selects its character, and Escape leaves the panel shown.
TEST_F(GlyphPanel, KeysStayWithTheirWidget) {
  view.SetSelectedChar('A');
  QTest::keyClick(panel.Editor(), Qt::Key_L);
  EXPECT_EQ(panel.Editor()->Tool(), DrawTool::kLine);
  QTest::keyClick(panel.Editor(), Qt::Key_Escape);
  EXPECT_TRUE(panel.Editor()->isVisible());
  QTest::keyClick(&view, 'B');
  EXPECT_EQ(view.SelectedChar(), 'B');
  EXPECT_EQ(panel.Editor()->Tool(), DrawTool::kLine);
}

// A sheet that closes takes its glyph out of the panel: nothing of its font
// is drawn afterwards.
TEST_F(GlyphPanel, ASheetThatClosesLeavesThePanelEmpty) {
  DocumentObject other;
  other.Doc().OnNewDocument();
  auto* closing = new CBitquillView(&other, StatusSink{});
  panel.SetView(closing);
  closing->SetSelectedChar('A');
  EXPECT_EQ(panel.ShownCode(), 'A');
  delete closing;
  EXPECT_EQ(panel.ShownCode(), -1);
  panel.grab();  // a repaint reads no closed font
  panel.SetView(&view);
}

// A document may name any file as its face: only a regular file is drawn
// from (opening a pipe would hold the window up).
TEST_F(GlyphPanel, TheFaceOfAPipeOrAFolderIsNone) {
  QTemporaryDir dir;
  const std::string pipe = dir.filePath(QStringLiteral("pipe")).toStdString();
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& path :
       {pipe, dir.path().toStdString(), dir.filePath(QStringLiteral("none.ttf")).toStdString()}) {
    SetUpFont(document, [&path](FontModel& font) {
      font.faceFile = path;
      font.facePixels = 16;
    });
    view.SetSelectedChar('A');
    view.SetSelectedChar('B');
    EXPECT_FALSE(panel.Editor()->faceReference) << path;
  }
}

// A captured font keeps its face: "Reference: face" draws the face's glyph
// as the capture drew it, so a captured glyph covers its reference exactly.
TEST_F(GlyphPanel, TheFaceReferenceIsTheCapturesDrawing) {
  FontModel captured;
  captured.InitBlankFont(8, 16);
  CaptureSettings settings = InitialLastCapture();
  settings.faceName = u"DejaVu Sans";
  settings.pixelHeight = 16;
  settings.rangeStart = 65;
  settings.rangeEnd = 66;
  ASSERT_TRUE(CaptureFittedFont(settings, captured).ok());
  EXPECT_NE(captured.faceFile.find("DejaVuSans"), std::string::npos) << captured.faceFile;
  SetUpFont(document, [&captured](FontModel& font) { font = captured; });
  view.SetSelectedChar('B');
  CPropCharEdit& editor = *panel.Editor();
  editor.ReferenceList()->setCurrentIndex(2);
  EXPECT_EQ(editor.Reference(), Font().glyphs['B']);
  view.SetSelectedChar('A');
  EXPECT_EQ(editor.Reference(), Font().glyphs['A']);  // the reference follows the glyph
}

}  // namespace
}  // namespace bitquill
