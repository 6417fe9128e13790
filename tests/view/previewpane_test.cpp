#include "view/previewpane.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>

#include "font/metrics.h"
#include "support/glyphart.h"
#include "view/documentobject.h"

namespace bitquill {
namespace {

TEST(RenderPreview, SetsTheTextInTheGlyphsAsTheyAreStored) {
  FontModel font;
  font.InitBlankFont(3, 2);
  font.firstChar = 66;  // 'A' lies outside the range and draws as it is
  font.variablePitch = true;
  DrawGlyph(font, 'A', {"##.", "#.."});
  DrawGlyph(font, 'B', {"#.#", "###"});
  font.glyphs['B'].SetPixel(1, 0, 0x0000FF);  // its own colour
  font.charWidth['A'] = 2;
  const QImage line = RenderPreview(font, u"AB\u0100\U0001F600", 1);  // the emoji: one cell
  ASSERT_EQ(line.size(), QSize(2 + 3 + 3 + 3, 2));
  EXPECT_EQ(line.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(line.pixel(1, 1), qRgb(255, 255, 255));
  EXPECT_EQ(line.pixel(2, 0), qRgb(0, 0, 0));    // 'B' starts after A's two columns
  EXPECT_EQ(line.pixel(3, 0), qRgb(255, 0, 0));  // red
  for (int x = 5; x < 8; ++x) {                  // beyond U+00FF: an empty cell
    EXPECT_EQ(line.pixel(x, 1), qRgb(255, 255, 255)) << x;
  }
  // Fixed pitch: every cell its full width; scale 3 magnifies each pixel.
  font.variablePitch = false;
  const QImage big = RenderPreview(font, u"A", 3);
  ASSERT_EQ(big.size(), QSize(9, 6));
  EXPECT_EQ(big.pixel(5, 2), qRgb(0, 0, 0));
  EXPECT_EQ(big.pixel(6, 2), qRgb(255, 255, 255));
}

// Glyphs stand on the pen: the origin column on it, the pen moved by the
// advance, so a neighbour's paper never covers an overhang's ink.
TEST(RenderPreview, SetsEachGlyphOnThePen) {
  FontModel font;
  font.InitBlankFont(3, 1);
  font.variablePitch = true;
  font.reservedInt = PackedMetrics(1, 1);
  DrawGlyph(font, 'A', {"..#"});  // ink right of its advance of 2
  DrawGlyph(font, 'B', {"#.."});  // ink left of its origin
  font.charWidth['A'] = font.charWidth['B'] = 3;
  const QImage line = RenderPreview(font, u"AB", 1);
  ASSERT_EQ(line.size(), QSize(5, 1));
  for (int x = 0; x < 5; ++x) {
    EXPECT_EQ(line.pixel(x, 0), x == 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255)) << x;
  }
  // Fixed pitch: the pen moves by the whole cell.
  font.variablePitch = false;
  EXPECT_EQ(RenderPreview(font, u"AB", 1).size(), QSize(6, 1));
}

// The pane redraws with every change of its document, undo included.
TEST(PreviewPane, FollowsEditsAndUndo) {
  DocumentObject document;
  document.Doc().OnNewDocument();
  CPreviewPane pane;
  pane.show();
  EXPECT_TRUE(pane.Line().isNull());
  pane.SetDocument(&document);
  pane.TextEdit()->setText(QStringLiteral("T"));
  pane.ScaleBox()->setValue(1);
  ASSERT_EQ(pane.Line().size(), QSize(8, 16));
  EXPECT_EQ(pane.Line().pixel(0, 0), qRgb(255, 255, 255));
  document.Change({}, [](FontModel& font) { DrawGlyph(font, 'T', {"#######"}); });
  EXPECT_EQ(pane.Line().pixel(0, 0), qRgb(0, 0, 0));
  document.Undo();
  EXPECT_EQ(pane.Line().pixel(0, 0), qRgb(255, 255, 255));
  pane.SetDocument(nullptr);
  EXPECT_TRUE(pane.Line().isNull());
}

// The character editor's strokes show before OK: the edited glyph stands for
// the stored one until the editor ends it. The pane holds a line of the font.
TEST(PreviewPane, FollowsTheEditorLiveAndHoldsALine) {
  DocumentObject document;
  document.Doc().OnNewDocument();
  CPreviewPane pane;
  pane.SetDocument(&document);
  pane.TextEdit()->setText(QStringLiteral("TT"));
  EXPECT_TRUE(pane.Line().isNull());  // hidden: nothing drawn yet
  pane.show();
  pane.ScaleBox()->setValue(2);
  EXPECT_GE(pane.findChild<QScrollArea*>()->minimumHeight(), 2 * 16);
  GlyphImage stroke = document.Font().glyphs['T'];
  stroke.SetPixel(0, 0, kBlack);
  document.ShowEditedGlyph('T', stroke);
  EXPECT_EQ(pane.Line().pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(pane.Line().pixel(16, 0), qRgb(0, 0, 0));             // every 'T' of the text
  EXPECT_EQ(document.Font().glyphs['T'].GetPixel(0, 0), kWhite);  // nothing stored
  document.ShowEditedGlyph(-1, GlyphImage());
  EXPECT_EQ(pane.Line().pixel(0, 0), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace bitquill
