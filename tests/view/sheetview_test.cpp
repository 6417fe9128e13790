/*
 * Checks the glyph sheet: how it is painted, zoomed and scrolled, which slot lies under a point,
 * and what the status bar says about it. The sheet has 32 columns and 8 rows of cells with a gap
 * of 2 pixels around each, and the gap does not grow with the zoom. Most expected sizes and
 * positions follow from that, as cells times scaled cell size plus gaps. Painting is tested by
 * rendering to an image and reading single pixels at places taken from SheetGeometry.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <QTest>

#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include "font/metrics.h"
#include "support/casename.h"
#include "support/documentsetup.h"
#include "support/glyphart.h"
#include "view/bitquillview.h"
#include "view/sheetgeometry.h"

namespace bitquill {
namespace {

// Forces the alpha byte to opaque, so that pixels compare equal to constants such as 0xFF000000
// whatever the image stores there.
QRgb At(const QImage& image, int x, int y) {
  return image.pixel(x, y) | 0xFF000000u;
}

class SheetView : public testing::Test {
 protected:
  // The sink's functions write into the fixture's members. The count of writes lets a test see
  // that a text was not sent again, which the text alone cannot show.
  SheetView() {
    document.Doc().OnNewDocument();
    status.setCharacterText = [this](const QString& text) {
      characterText = text;
      ++characterWrites;
    };
    status.setFontText = [this](const QString& text) { fontText = text; };
  }

  DocumentObject document;
  StatusSink status;
  // Starts with a text the view would not send, so that a pane emptied on purpose differs from one
  // never written.
  QString characterText = QStringLiteral("initial");
  int characterWrites = 0;
  QString fontText;
};

TEST_F(SheetView, PaintsRangeColoursGlyphsAndTheGreyGaps) {
  SetUpFont(document, [](FontModel& font) {
    font.firstChar = 32;
    font.lastChar = 127;
    DrawGlyph(font, 65, {"#"});
  });
  CBitquillView view(&document, status);
  const QImage sheet = view.RenderSheet();
  // Width 32 * 8 + 33 * 2 = 322 and height 8 * 16 + 9 * 2 = 146: there is one more gap than there
  // are cells each way. Cell 0 therefore starts at (2, 2).
  ASSERT_EQ(sheet.size(), QSize(322, 146));
  EXPECT_EQ(At(sheet, 0, 0), kSheetBackground);
  EXPECT_EQ(At(sheet, 2, 2), kOutOfRangeCell);  // code 0: out of range, no glyph
  const SheetGeometry g = view.Geometry();
  EXPECT_EQ(At(sheet, g.CellLeft(65), g.CellTop(65)), 0xFF000000u);           // ink
  EXPECT_EQ(At(sheet, g.CellLeft(65) + 1, g.CellTop(65)), 0xFFFFFFFFu);       // background
  EXPECT_EQ(At(sheet, g.CellLeft(65) - 1, g.CellTop(65)), kSheetBackground);  // gap
  EXPECT_EQ(At(sheet, g.CellLeft(200), g.CellTop(200)), kOutOfRangeCell);
}

TEST_F(SheetView, ZoomScalesGlyphsAndVariablePitchShowsTheRangeColour) {
  SetUpFont(document, [](FontModel& font) {
    font.variablePitch = true;
    font.charWidth[66] = 3;
    DrawGlyph(font, 66, {"..#"});
  });
  CBitquillView view(&document, status);
  view.ZoomIn();
  const QImage sheet = view.RenderSheet();
  const SheetGeometry g = view.Geometry();
  ASSERT_EQ(sheet.size(), QSize(32 * 16 + 66, 8 * 32 + 18));
  const int x = g.CellLeft(66);
  const int y = g.CellTop(66);
  // At zoom 2, column 2 covers pixels 4 and 5. The glyph is 3 columns wide, so from pixel 6 to the
  // cell's last one at (15, 31) the range colour shows instead of the glyph's paper.
  EXPECT_EQ(At(sheet, x + 4, y), 0xFF000000u);  // column 2 drawn 2 pixels wide
  EXPECT_EQ(At(sheet, x + 5, y + 1), 0xFF000000u);
  EXPECT_EQ(At(sheet, x + 6, y), kInRangeCell);  // right of 3 x 2 pixels: the range colour
  EXPECT_EQ(At(sheet, x + 15, y + 31), kInRangeCell);
}

TEST_F(SheetView, SelectionFrameFillsTheGapOfAnInRangeCellOnly) {
  SetUpFont(document, [](FontModel& font) { font.lastChar = 100; });
  const FontModel& font = document.Font();
  CBitquillView view(&document, status);
  // Selection arrives with the editing commands; the painter takes it directly.
  const SheetGeometry g = view.Geometry();
  QImage sheet(g.Width(), g.Height(), QImage::Format_RGB32);
  sheet.fill(QColor::fromRgb(kSheetBackground));
  GlyphImageCache cache;
  // Both selections are drawn on one image and read after the loop, so the second pass must leave
  // the gaps painted by the first alone. Slot 200 lies past the last character, 100, and gets no
  // frame.
  for (const int selected : {65, 200}) {
    QPainter painter(&sheet);
    SlotSelection selection;
    selection.Select(selected);
    DrawSheet(painter, font, g, selection, sheet.rect(), cache);
  }
  EXPECT_EQ(At(sheet, g.CellLeft(65) - 1, g.CellTop(65) - 1), kSelectionFrame);
  EXPECT_EQ(At(sheet, g.CellLeft(200) - 1, g.CellTop(200) - 1), kSheetBackground);
}

// "Baseline": a line under the baseline's rows of every cell in the range, at the zoom.
TEST_F(SheetView, BaselineLineUnderItsRows) {
  SetUpFont(document, [](FontModel& font) { font.reservedInt = PackedMetrics(12, 0); });  // 8 x 16
  const FontModel& font = document.Font();
  SheetGeometry g;
  g.zoom = 2;
  QImage sheet(g.Width(), g.Height(), QImage::Format_RGB32);
  sheet.fill(QColor::fromRgb(kSheetBackground));
  GlyphImageCache cache;
  QPainter painter(&sheet);
  DrawSheet(painter, font, g, SlotSelection(), sheet.rect(), cache, 12);
  // Painting is ended before the pixels are read.
  painter.end();
  const int x = g.CellLeft(65) + 3;
  const int y = g.CellTop(65);
  // Twelve rows at zoom 2 take 24 pixels, so the line is at y + 24. The rows just above and below
  // it stay white: the line is one pixel thick and does not grow with the zoom.
  const QRgb line = At(sheet, x, y + g.Scaled(12));
  EXPECT_NE(line, 0xFFFFFFFFu);
  EXPECT_GT(qBlue(line), qRed(line));  // the blue line over the background
  EXPECT_EQ(At(sheet, x, y + g.Scaled(12) - 1), 0xFFFFFFFFu);
  EXPECT_EQ(At(sheet, x, y + g.Scaled(12) + 1), 0xFFFFFFFFu);
}

TEST_F(SheetView, ZoomCommandsAndTheirLimits) {
  CBitquillView view(&document, status);
  EXPECT_FALSE(view.CanZoomOut());
  EXPECT_FALSE(view.CanZoom100());
  // Ten steps are more than the range holds, so the zoom has to stop at 8 instead of running on.
  for (int i = 0; i < 10; ++i) {
    view.ZoomIn();
  }
  EXPECT_EQ(view.Zoom(), 8);
  EXPECT_FALSE(view.CanZoomIn());
  view.resize(700, 400);
  view.ZoomFit();
  EXPECT_EQ(view.Zoom(), 2);  // 700 div 322
  view.resize(300, 400);
  view.ZoomFit();
  EXPECT_EQ(view.Zoom(), 2);  // too narrow for zoom 1: nothing changes
  view.Zoom100();
  EXPECT_EQ(view.Zoom(), 1);
}

// A 128 x 128 sheet never fits at 100 %: Zoom Out goes on below it through
// 75, 50, 33, 25 % and by halves until the whole sheet fits; Zoom to Fit
// takes the largest such step at once, and Zoom In climbs back.
TEST_F(SheetView, LargeSheetsZoomBelowOneHundredPercent) {
  SetUpFont(document, [](FontModel& font) { font.InitBlankFont(128, 128); });
  CBitquillView view(&document, status);
  view.resize(800, 600);
  view.show();
  // The window must be on screen first, since what fits depends on the size of its viewport.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  EXPECT_TRUE(view.CanZoomOut());
  std::vector<int> steps;
  // The loop ends by itself once the whole sheet fits. At 25 % the sheet is still 32 * 32 + 66 =
  // 1090 pixels wide, too much for a window of 800.
  while (view.CanZoomOut()) {
    view.ZoomOut();
    steps.push_back(view.ZoomPercent());
  }
  EXPECT_EQ(steps, (std::vector<int>{75, 50, 33, 25, 12}));
  // Integer division makes the cell 128 * 12 / 100 = 15 pixels, so the sheet is 480 + 66 = 546
  // wide.
  const int fitted = 32 * (128 * 12 / 100) + 33 * 2;
  EXPECT_LE(fitted, view.viewport()->width());
  view.Zoom100();
  view.ZoomFit();
  EXPECT_EQ(view.ZoomPercent(), 12);
  view.ZoomIn();
  EXPECT_EQ(view.ZoomPercent(), 25);
  // Hit testing follows the shrunk cells.
  const SheetGeometry geometry = view.Geometry();
  // Slot 33 is the second cell of the second row, so a wrong cell size or gap in either direction
  // would miss it.
  EXPECT_EQ(geometry.HitTest(geometry.CellLeft(33) + 1, geometry.CellTop(33) + 1), 33);
}

TEST_F(SheetView, ScrollExtentCoversTheWholeSheet) {
  CBitquillView view(&document, status);
  view.resize(400, 300);
  view.show();
  for (int i = 0; i < 7; ++i) {
    view.ZoomIn();
  }
  const QSize page = view.viewport()->size();
  // A scroll bar's maximum is the extent less one page, so adding the page gives the whole sheet.
  // Seven steps lead to zoom 8: 32 * 64 + 66 = 2114 wide and 8 * 128 + 18 = 1042 high.
  EXPECT_EQ(view.horizontalScrollBar()->maximum() + page.width(), 2114);
  EXPECT_EQ(view.verticalScrollBar()->maximum() + page.height(), 1042);
}

// A point on the sheet and the slot expected there, or -1 where the point is in a gap or off the
// sheet.
struct HitCase {
  const char* name;
  int x;
  int y;
  int code;
};

class HitTest : public testing::TestWithParam<HitCase> {};

TEST_P(HitTest, FindsCellsAndMissesGaps) {
  // Cells of 8 x 16 with gaps of 2 repeat every 10 pixels across and 18 down. Cell 0 covers x 2 to
  // 9 and y 2 to 17; cell 255 starts at (2 + 31 * 10, 2 + 7 * 18) = (312, 128) and ends at (319,
  // 143).
  const SheetGeometry g{8, 16, 1, 2};
  EXPECT_EQ(g.HitTest(GetParam().x, GetParam().y), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Points, HitTest,
    testing::Values(HitCase{"Origin", 0, 0, -1}, HitCase{"TopGap", 5, 1, -1},
                    HitCase{"FirstCell", 2, 2, 0}, HitCase{"CellEnd", 9, 17, 0},
                    HitCase{"GapAfterCell", 10, 5, -1}, HitCase{"SecondCell", 12, 2, 1},
                    HitCase{"SecondRow", 2, 20, 32}, HitCase{"LastCell", 319, 143, 255},
                    HitCase{"RightOfSheet", 322, 5, -1}, HitCase{"BelowSheet", 5, 146, -1}),
    CaseName());

TEST_F(SheetView, StatusTextsFollowTheMouse) {
  CBitquillView view(&document, status);
  EXPECT_EQ(characterText, QString());  // the first showing empties the left pane
  EXPECT_EQ(fontText, QStringLiteral("8x16 pixel font, Fixed Pitch"));
  // This geometry serves the whole test, since the changes below touch pitch, widths and
  // characters but not the cell size.
  const SheetGeometry g = view.Geometry();
  view.ShowHoverStatus(QPoint(g.CellLeft(65), g.CellTop(65)));
  EXPECT_EQ(characterText, QStringLiteral("Character # 65 Decimal, 41 Hex \u00b7 'A' U+0041"));
  const int writes = characterWrites;
  view.ShowHoverStatus(QPoint(g.CellLeft(65) + 1, g.CellTop(65)));  // same character
  EXPECT_EQ(characterWrites, writes);

  SetUpFont(document, [](FontModel& font) {
    font.variablePitch = true;
    font.charWidth[10] = 5;
  });
  // The width is named only for variable pitch. U+000A is a control character, so its code stands
  // without a quoted glyph.
  view.ShowHoverStatus(QPoint(g.CellLeft(10), g.CellTop(10)));
  EXPECT_EQ(characterText,
            QStringLiteral("Character # 10 Decimal, 0A Hex, Width= 5 \u00b7 U+000A"));
  EXPECT_EQ(fontText, QStringLiteral("8x16 pixel font, Variable Pitch"));

  SetUpFont(document, [](FontModel& font) {
    font.variablePitch = false;
    font.characters[129] = kNoCharacter;
    font.characters[128] = U'\u20AC';
  });
  view.ShowHoverStatus(QPoint(g.CellLeft(129), g.CellTop(129)));
  EXPECT_EQ(characterText, QStringLiteral("Character # 129 Decimal, 81 Hex \u00b7 no character"));
  view.ShowHoverStatus(QPoint(g.CellLeft(128), g.CellTop(128)));
  EXPECT_EQ(characterText,
            QStringLiteral("Character # 128 Decimal, 80 Hex \u00b7 '\u20ac' U+20AC"));

  // Off the cells, and when the pointer leaves the sheet, the pane shows the
  // selected character rather than nothing.
  view.ShowSlot(0, 'B');
  view.ShowHoverStatus(QPoint(g.CellLeft(65), g.CellTop(65)));
  view.ShowHoverStatus(QPoint(-5, -5));
  EXPECT_EQ(characterText, QStringLiteral("Character # 66 Decimal, 42 Hex \u00b7 'B' U+0042"));
  view.ShowHoverStatus(QPoint(g.CellLeft(65), g.CellTop(65)));
  QEvent leave(QEvent::Leave);
  // sendEvent delivers the event before it returns, so the text can be checked at once.
  QCoreApplication::sendEvent(view.viewport(), &leave);
  EXPECT_EQ(characterText, QStringLiteral("Character # 66 Decimal, 42 Hex \u00b7 'B' U+0042"));
}

TEST_F(SheetView, UndoRepaintsFromTheRestoredFont) {
  CBitquillView view(&document, status);
  document.Change({}, [](FontModel& font) { DrawGlyph(font, 65, {"#"}); });
  EXPECT_TRUE(document.IsModified());
  const SheetGeometry g = view.Geometry();
  EXPECT_EQ(At(view.RenderSheet(), g.CellLeft(65), g.CellTop(65)), 0xFF000000u);
  // Marks the changed font as the saved state. Undo then moves away from it, and the document
  // counts as modified although its content is the original again.
  document.SetModified(false);
  document.Undo();
  EXPECT_EQ(At(view.RenderSheet(), g.CellLeft(65), g.CellTop(65)), 0xFFFFFFFFu);
  EXPECT_TRUE(document.IsModified());  // away from the saved state
}

}  // namespace
}  // namespace bitquill
