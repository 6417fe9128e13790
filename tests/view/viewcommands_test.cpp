#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "editor/propcharedit.h"
#include "font/metrics.h"
#include "formats/presets/glyphclip.h"
#include "support/casename.h"
#include "support/documentsetup.h"
#include "support/glyphart.h"
#include "support/viewfakes.h"
#include "view/bitquillview.h"
#include "view/charactersdialog.h"
#include "view/colorbutton.h"
#include "view/dialogrunner.h"
#include "view/fontcolorsdialog.h"
#include "view/fontcommands.h"
#include "view/gotocharacterdialog.h"
#include "view/messagebox.h"

namespace bitquill {
namespace {

class ViewCommands : public testing::Test {
 protected:
  ViewCommands() : view(&document, StatusSink{}) { document.Doc().OnNewDocument(); }
  const FontModel& Font() const { return document.Font(); }
  CBitquillDoc& Doc() { return document.Doc(); }
  void SetUp(const std::function<void(FontModel&)>& setUp) { SetUpFont(document, setUp); }
  QPoint CellPoint(int code) {
    const SheetGeometry g = view.Geometry();
    return QPoint(g.CellLeft(code) + 1, g.CellTop(code) + 1);
  }

  // The order of these members matters: view is built with the address of document, and commands
  // with both addresses and a value read from view. C++ initialises members in declaration order,
  // so moving commands up would read a view that does not exist yet.
  DocumentObject document;
  CBitquillView view;
  FontCommands commands{&document, &view, view.LastCapture()};
  ScriptedDialogs scripted;
  RecordingMessages messages;
};

TEST_F(ViewCommands, ClickSelectsOnReleaseAndAGapClears) {
  // A press alone must leave the selection at -1, which stands for no character; the release
  // completes the choice.
  QTest::mousePress(view.viewport(), Qt::LeftButton, {}, CellPoint(65));
  EXPECT_EQ(view.SelectedChar(), -1);
  QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, CellPoint(65));
  EXPECT_EQ(view.SelectedChar(), 65);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(0, 0));
  EXPECT_EQ(view.SelectedChar(), -1);
  QTest::mouseClick(view.viewport(), Qt::RightButton, {}, CellPoint(66));
  EXPECT_EQ(view.SelectedChar(), -1);  // the right button leaves the selection
}

TEST_F(ViewCommands, KeysMoveTheSelectionAndOpenTheEditor) {
  SetUp([](FontModel& font) {
    font.firstChar = 32;
    font.lastChar = 126;
  });
  const struct {
    Qt::Key key;
    int selected;
  } steps[] = {{Qt::Key_Right, 32},  // the first arrow selects the range's first character
               {Qt::Key_Left, 31},  {Qt::Key_Right, 32},    {Qt::Key_Down, 64},
               {Qt::Key_Up, 32},    {Qt::Key_Up, 0},        {Qt::Key_Up, 0},  // the sheet's edge
               {Qt::Key_Left, 0},   {Qt::Key_End, 126},     {Qt::Key_Right, 127},
               {Qt::Key_Home, 32},  {Qt::Key_PageDown, 224}};  // the last row, same column
  view.resize(400, 2000);  // every row on screen: a page is the whole sheet, kept on it
  for (const auto& [key, selected] : steps) {
    QTest::keyClick(&view, key);
    EXPECT_EQ(view.SelectedChar(), selected) << key;
  }
  int opened = -1;
  scripted.On<CPropCharEdit>([&opened](CPropCharEdit& editor) {
    opened = editor.currentCode;
    return int{QDialog::Rejected};
  });
  QTest::keyClick(&view, Qt::Key_Return);
  EXPECT_EQ(opened, 224);
  opened = -1;
  QTest::keyClick(&view, Qt::Key_F2);
  EXPECT_EQ(opened, 224);
}

TEST_F(ViewCommands, CtrlWheelZoomsWithinTheLimits) {
  view.resize(600, 400);
  // The event goes straight to the viewport with Ctrl held. An angle delta of 120 is one notch of
  // a standard wheel.
  const auto wheel = [this](int delta) {
    QWheelEvent event(QPointF(50, 50), view.mapToGlobal(QPointF(50, 50)), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(view.viewport(), &event);
  };
  wheel(120);
  EXPECT_EQ(view.Zoom(), 2);
  // Ten more notches from 2 would reach 12, but the zoom stops at 8.
  for (int i = 0; i < 10; ++i) {
    wheel(120);
  }
  EXPECT_EQ(view.Zoom(), 8);
  // One event carrying three notches counts as three steps: 8 - 3 = 5. The surplus notches turned
  // at the upper limit are not remembered, or the zoom would still be 8 here.
  wheel(-3 * 120);
  EXPECT_EQ(view.Zoom(), 5);
}

TEST_F(ViewCommands, CopyThenPasteIntoAnotherCharacterWidensTheRange) {
  SetUp([](FontModel& font) {
    font.firstChar = 32;
    font.lastChar = 127;
    font.foreColor = 0x0000FF;
    DrawGlyph(font, 65, {"#..#", ".##."});  // red ink: stays the font's ink
  });
  view.SetSelectedChar(65);
  view.Copy();
  view.SetSelectedChar(10);
  view.Paste();
  std::vector<std::string> expected(16, "........");
  expected[0] = "#..#....";
  expected[1] = ".##.....";
  EXPECT_EQ(GlyphToArt(Font().glyphs[10], 0x0000FF), expected);
  EXPECT_EQ(Font().firstChar, 10);
  // A paste is a state of its own: closing asks, and Undo takes it back.
  EXPECT_TRUE(document.IsModified());
  ASSERT_TRUE(Doc().CanUndo());
  document.Undo();
  EXPECT_EQ(GlyphToArt(Font().glyphs[10]), std::vector<std::string>(16, "........"));
}

// A glyph of more than the two colours travels with its colours.
TEST_F(ViewCommands, GreyGlyphsAreCopiedWithTheirColours) {
  SetUp([](FontModel& font) {
    DrawGlyph(font, 65, {"#..#"});
    font.glyphs[65].SetPixel(1, 0, 0x555555);
    font.glyphs[65].SetPixel(2, 1, 0x0000FF);
  });
  view.SetSelectedChar(65);
  view.Copy();
  EXPECT_EQ(QGuiApplication::clipboard()->image().pixel(1, 0), qRgb(0x55, 0x55, 0x55));
  view.SetSelectedChar(66);
  view.Paste();
  EXPECT_EQ(Font().glyphs[66], Font().glyphs[65]);
}

TEST_F(ViewCommands, PasteTakesAColouredImageTopLeftWithoutScaling) {
  // The image is wider than the 8-pixel cell and shorter than its 16 rows, so one paste covers
  // both the cropped and the untouched part.
  QImage image(20, 2, QImage::Format_RGB32);
  image.fill(qRgb(255, 255, 0));
  image.setPixel(1, 1, qRgb(10, 20, 30));
  QGuiApplication::clipboard()->setImage(image);
  view.SetSelectedChar(3);
  view.Paste();
  // Font colours keep red in the lowest byte, the reverse of qRgb: 10, 20, 30 is 0A, 14, 1E and
  // reads 0x1E140A. Finding the pixel still at (1, 1) shows that nothing was scaled.
  EXPECT_EQ(Font().glyphs[3].GetPixel(1, 1), 0x1E140Au);
  EXPECT_EQ(Font().glyphs[3].GetPixel(7, 0), 0x00FFFFu);
  EXPECT_EQ(Font().glyphs[3].GetPixel(0, 2), kWhite);  // below the image: unchanged

  // Setting text replaces the image on the clipboard, so this paste has nothing to draw and must
  // report that, leaving the glyph white.
  QGuiApplication::clipboard()->setText(QStringLiteral("no image"));
  view.SetSelectedChar(4);
  view.Paste();
  EXPECT_EQ(messages.shown, QStringList{QStringLiteral("Clipboard holds no image.")});
  EXPECT_EQ(Font().glyphs[4].GetPixel(0, 0), kWhite);
}

TEST_F(ViewCommands, CutClearsTheGlyphAndTakesAState) {
  SetUp([](FontModel& font) {
    font.backColor = 0x00FF00;
    DrawGlyph(font, 7, {"##"});
  });
  view.SetSelectedChar(7);
  view.Cut();
  EXPECT_EQ(Font().glyphs[7].GetPixel(0, 0), 0x00FF00u);
  EXPECT_TRUE(document.IsModified());
  document.Undo();
  EXPECT_NE(Font().glyphs[7].GetPixel(0, 0), 0x00FF00u);
  EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
}

// Shift selects a run from the slot first clicked, by click or arrow; Ctrl
// adds or takes out one; Select All takes the range; every selected slot
// is framed.
TEST_F(ViewCommands, ShiftAndCtrlSelectRunsAndSingleSlots) {
  SetUp([](FontModel& font) {
    font.firstChar = 32;
    font.lastChar = 126;
  });
  view.resize(400, 2000);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, CellPoint(65));
  QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, CellPoint(68));
  EXPECT_EQ(view.Selection().Codes(), (std::vector<int>{65, 66, 67, 68}));
  EXPECT_EQ(view.SelectedChar(), 68);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier, CellPoint(66));
  QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier, CellPoint(90));
  EXPECT_EQ(view.Selection().Codes(), (std::vector<int>{65, 67, 68, 90}));
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, CellPoint(40));
  QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(view.Selection().Codes(), (std::vector<int>{40, 41, 42}));
  QTest::keyClick(&view, Qt::Key_Left);
  EXPECT_EQ(view.Selection().Codes(), std::vector<int>{41});
  view.SelectAll();
  EXPECT_EQ(view.Selection().Count(), 95);
  const QImage sheet = view.RenderSheet();
  const SheetGeometry g = view.Geometry();
  for (const int code : {32, 126}) {
    EXPECT_EQ(sheet.pixel(g.CellLeft(code) - 1, g.CellTop(code) - 1) & 0xFFFFFF,
              kSelectionFrame & 0xFFFFFF)
        << code;
  }
}

// Several glyphs go to the clipboard with their metrics and as one strip
// of pictures; they come back from the first selected slot on, in one step.
// Delete blanks a selection in one step.
TEST_F(ViewCommands, SeveralGlyphsCopyPasteAndDeleteAsOneStep) {
  SetUp([](FontModel& font) {
    font.firstChar = 32;
    font.lastChar = 126;
    DrawGlyph(font, 'A', {"#"});
    DrawGlyph(font, 'B', {".#"});
    DrawGlyph(font, 'C', {"..#"});
  });
  view.SetSelectedChar('A');
  view.Copy();  // one glyph, then three: the clipboard holds the last
  view.SelectAll();
  view.SetSelectedChar('A');
  QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
  view.Copy();
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(3 * 8, 16));
  EXPECT_TRUE(
      QGuiApplication::clipboard()->mimeData()->hasFormat(QString::fromLatin1(kGlyphClipMimeType)));
  view.SetSelectedChar('a');
  const std::size_t steps = Doc().UndoCount();
  view.Paste();
  EXPECT_EQ(Doc().UndoCount(), steps + 1);
  EXPECT_EQ(Doc().UndoLabel(), "Paste 'a'..'c'");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Font().glyphs['a' + i], Font().glyphs['A' + i]) << i;
  }
  view.SetSelectedChar('a');
  QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(&view, Qt::Key_Delete);
  EXPECT_EQ(Doc().UndoLabel(), "Delete 'a'..'b'");
  EXPECT_TRUE(Font().IsBlank(Font().glyphs['a']));
  EXPECT_TRUE(Font().IsBlank(Font().glyphs['b']));
  EXPECT_FALSE(Font().IsBlank(Font().glyphs['c']));
}

// A glyph of a 128 x 128 font pasted into an 8 x 16 one lands on its
// baseline and origin, saying so and what ink it lost; Paste Scaled fits
// it whole. A larger picture of another program is pasted at the top-left
// corner, saying it was cropped.
TEST_F(ViewCommands, PastingAnotherCellSizeSaysHowTheGlyphWasPlaced) {
  QString said;
  CBitquillView target(&document,
                       StatusSink{{}, {}, [&said](const QString& text) { said = text; }});
  DocumentObject big;
  big.Doc().OnNewDocument();
  SetUpFont(big, [](FontModel& font) {
    font.ResizeCells(128, 128);
    font.reservedInt = PackedMetrics(100, 10);
    font.glyphs['A'].FillRect(10, 10, 100, 110, font.foreColor);  // to 20 rows below the baseline
  });
  CBitquillView source(&big, StatusSink{});
  source.SetSelectedChar('A');
  source.Copy();
  SetUp([](FontModel& font) { font.reservedInt = PackedMetrics(12, 0); });
  target.SetSelectedChar('A');
  target.Paste();
  EXPECT_EQ(said, QStringLiteral("Pasted 1 glyph of 128 x 128 on this font's baseline and origin "
                                 "column. 1 glyph lost ink at the cell's edge: A. Paste Scaled "
                                 "fits them to the cell."));
  EXPECT_EQ(Font().glyphs['A'].GetPixel(0, 0), Font().foreColor);
  target.PasteScaled();
  EXPECT_EQ(said, QStringLiteral("Pasted 1 glyph of 128 x 128, scaled to the cell."));
  EXPECT_EQ(Doc().UndoLabel(), "Paste Scaled");
  EXPECT_EQ(Font().glyphs['A'].GetPixel(0, 0), Font().backColor);  // the margin, scaled
  EXPECT_EQ(Font().glyphs['A'].GetPixel(4, 8), Font().foreColor);

  QImage picture(20, 20, QImage::Format_RGB32);
  picture.fill(Qt::black);
  QGuiApplication::clipboard()->setImage(picture);
  target.Paste();
  EXPECT_EQ(said, QStringLiteral("The picture of 20 x 20 was pasted at the cell's top-left corner "
                                 "and cropped to 8 x 16. Paste Scaled fits it to the cell."));
}

// Typing a character selects the slot that holds it; one the font lacks
// leaves the selection.
TEST_F(ViewCommands, TypingACharacterSelectsItsSlot) {
  SetUp([](FontModel& font) { font.characters[128] = U'\u20AC'; });
  const auto type = [this](const QString& text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&view, &press);
  };
  type(QStringLiteral("B"));
  EXPECT_EQ(view.SelectedChar(), 'B');
  type(QStringLiteral("b"));
  EXPECT_EQ(view.SelectedChar(), 'b');
  type(QStringLiteral("\u20ac"));
  EXPECT_EQ(view.SelectedChar(), 128);
  type(QStringLiteral("\u2603"));
  EXPECT_EQ(view.SelectedChar(), 128);
}

// The Characters dialog edits the slots' characters in its table and sets
// them from a list; a character in two slots is refused; OK is one step.
TEST_F(ViewCommands, TheCharactersDialogSetsTheSlotsCharacters) {
  scripted.On<CCharactersDialog>([](CCharactersDialog& dialog) {
    QTableWidget* table = dialog.Table();
    EXPECT_EQ(table->item(65, CCharactersDialog::kCharacterColumn)->text(), QStringLiteral("A"));
    EXPECT_EQ(table->item(65, CCharactersDialog::kCodePointColumn)->text(),
              QStringLiteral("U+0041"));
    table->item(128, CCharactersDialog::kCharacterColumn)->setText(QStringLiteral("\u20ac"));
    EXPECT_EQ(table->item(128, CCharactersDialog::kCodePointColumn)->text(),
              QStringLiteral("U+20AC"));  // the other cell follows
    table->item(129, CCharactersDialog::kCodePointColumn)->setText(QString());  // none
    table->setCurrentCell(200, 1);
    dialog.SetFromList()->setCurrentIndex(CCharactersDialog::kList);
    dialog.SetFromEdit()->setText(QStringLiteral("U+0410-U+0411"));
    EXPECT_EQ(dialog.SetFromChoice(), QString());
    table->item(66, CCharactersDialog::kCharacterColumn)->setText(QStringLiteral("A"));
    EXPECT_EQ(dialog.Validate(), QStringLiteral("A (U+0041) is held by slot 65."));
    table->item(66, CCharactersDialog::kCharacterColumn)->setText(QStringLiteral("B"));
    EXPECT_EQ(dialog.Validate(), QString());
    return int{QDialog::Accepted};
  });
  commands.EditCharacters();
  EXPECT_EQ(Font().characters[128], U'\u20AC');
  EXPECT_EQ(Font().characters[129], kNoCharacter);
  EXPECT_EQ(Font().characters[200], U'\u0410');
  EXPECT_EQ(Font().characters[201], U'\u0411');
  EXPECT_EQ(Font().characters[66], U'B');
  EXPECT_EQ(Doc().UndoLabel(), "Characters");
  document.Undo();
  EXPECT_EQ(Font().characters, Latin1Characters());
}

// A font of more pages shows one at a time: Ctrl+Page Down shows the next,
// typing a character shows its page; a paste there is a step of the
// document, undone as any other.
TEST_F(ViewCommands, ThePagesAfterTheFirst) {
  SetUp([](FontModel& font) {
    FontPage& page = font.morePages.emplace_back();
    for (GlyphImage& glyph : page.glyphs) {
      glyph.Create(font.cellWidth, font.cellHeight, font.backColor);
    }
    page.characters[5] = U'\u0416';
    page.firstChar = 5;
    page.lastChar = 5;
    DrawGlyph(font, 'A', {"##"});
  });
  QString fontText;
  CBitquillView paged(&document,
                      StatusSink{{}, [&fontText](const QString& text) { fontText = text; }, {}});
  QTest::keyClick(&paged, Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(paged.Page(), 1);
  EXPECT_TRUE(fontText.endsWith(QStringLiteral("Page 2 of 2 \u00b7 U+0416..U+0416")))
      << fontText.toStdString();
  QTest::keyClick(&paged, Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(paged.Page(), 0);
  QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\u0416"));
  QCoreApplication::sendEvent(&paged, &typed);
  EXPECT_EQ(paged.Page(), 1);
  EXPECT_EQ(paged.SelectedChar(), 5);

  paged.SetPage(0);
  paged.SetSelectedChar('A');
  paged.Copy();
  paged.SetPage(1);
  paged.SetSelectedChar(9);
  paged.Paste();
  EXPECT_TRUE(Font().morePages[0].glyphs[9] == Font().glyphs['A']);
  EXPECT_EQ(Font().morePages[0].lastChar, 9);
  EXPECT_FALSE(Font().glyphs[9] == Font().glyphs['A']);  // the first page's slot 9 as it was
  EXPECT_EQ(Doc().UndoLabel(), "Paste");
  document.Undo();
  EXPECT_FALSE(Font().morePages[0].glyphs[9] == Font().glyphs['A']);
  // Within the page's range, a paste and its Undo are that slot alone.
  std::vector<FontChanges> heard;
  const auto connection =
      QObject::connect(&document, &DocumentObject::changed,
                       [&heard](const FontChanges& changes) { heard.push_back(changes); });
  paged.SetSelectedChar(5);
  paged.Paste();
  EXPECT_TRUE(paged.Shown().glyphs[5] == Font().glyphs['A']);
  document.Undo();
  EXPECT_FALSE(paged.Shown().glyphs[5] == Font().glyphs['A']);
  QObject::disconnect(connection);
  ASSERT_EQ(heard.size(), 2u);
  for (const FontChanges& changes : heard) {
    EXPECT_FALSE(changes.whole);
    EXPECT_EQ(changes.codes, std::vector<int>{SlotIndex(1, 5)});
  }

  // Go to Character opens the page of a character asked for by its code
  // point, in quotes or as it is; one the font lacks is said.
  paged.SetPage(0);
  scripted.On<CGoToCharacterDialog>([](CGoToCharacterDialog& dialog) {
    dialog.CharacterEdit()->setText(QStringLiteral("\u2603"));
    EXPECT_EQ(dialog.Validate(), QStringLiteral("The font has no character U+2603."));
    dialog.CharacterEdit()->setText(QStringLiteral("ab"));
    EXPECT_EQ(dialog.Validate(),
              QStringLiteral("Enter a character, or its code point (65, 0x41, U+0041)."));
    dialog.CharacterEdit()->setText(QStringLiteral("U+0416"));
    EXPECT_EQ(dialog.Validate(), QString());
    return int{QDialog::Accepted};
  });
  paged.GoToCharacter();
  EXPECT_EQ(paged.Page(), 1);
  EXPECT_EQ(paged.SelectedChar(), 5);
  scripted.On<CGoToCharacterDialog>([](CGoToCharacterDialog& dialog) {
    dialog.CharacterEdit()->setText(QStringLiteral("A"));
    EXPECT_EQ(dialog.Validate(), QString());
    return int{QDialog::Accepted};
  });
  paged.GoToCharacter();
  EXPECT_EQ(paged.Page(), 0);
  EXPECT_EQ(paged.SelectedChar(), 'A');
}

// The views hear which slots an edit changed: a paste and its Undo name the
// one glyph; a paste that widens the range, and the settings, change it all.
TEST_F(ViewCommands, EditsTellTheViewsWhatChanged) {
  SetUp([](FontModel& font) {
    font.firstChar = 32;
    DrawGlyph(font, 65, {"#"});
  });
  std::vector<FontChanges> heard;
  QObject::connect(&document, &DocumentObject::changed,
                   [&heard](const FontChanges& changes) { heard.push_back(changes); });
  view.SetSelectedChar(65);
  view.Copy();
  view.SetSelectedChar(66);
  view.Paste();
  document.Undo();
  view.SetSelectedChar(10);
  view.Paste();
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_FALSE(heard[0].whole);
  EXPECT_EQ(heard[0].codes, std::vector<int>{66});
  EXPECT_FALSE(heard[1].whole);
  EXPECT_EQ(heard[1].codes, std::vector<int>{66});
  EXPECT_TRUE(heard[2].whole);  // the range grew to take code 10
}

// The baseline dragged in the editor becomes the ascent the font keeps, after OK only.
TEST_F(ViewCommands, EditorBaselineIsKeptAfterOk) {
  document.Change({}, [](FontModel& font) { font.reservedInt = PackedMetrics(12, 2); });
  for (const int answer : {int{QDialog::Rejected}, int{QDialog::Accepted}}) {
    int shown = 0;
    scripted.On<CPropCharEdit>([&shown, answer](CPropCharEdit& editor) {
      editor.Open();
      shown = editor.baseline;
      editor.baseline = 9;  // as a drag of its line leaves it
      return answer;
    });
    view.EditCharacter(65);
    EXPECT_EQ(shown, 12);
    EXPECT_EQ(Font().reservedInt & 0xFFFF, answer == QDialog::Accepted ? 9 : 12);
    EXPECT_EQ(OriginColumnOf(Font()), 2);
  }
  document.Undo();
  EXPECT_EQ(Font().reservedInt & 0xFFFF, 12);
}

TEST_F(ViewCommands, EditorOkWidensTheRangeAndTakesAState) {
  SetUp([](FontModel& font) {
    font.firstChar = 32;
    font.lastChar = 127;
  });
  scripted.On<CPropCharEdit>([](CPropCharEdit& editor) {
    editor.Open();
    editor.currentCode = 200;  // as if Next had wandered there
    editor.SetAll();
    editor.accept();
    return int{QDialog::Accepted};
  });
  EXPECT_TRUE(view.EditCharacter(65));
  EXPECT_EQ(Font().lastChar, 200);
  EXPECT_TRUE(Font().IsSet(200, 0, 0));
  EXPECT_TRUE(document.IsModified());
  EXPECT_TRUE(Doc().CanUndo());
}

// Cancel keeps what Prev, Next and the width buttons stored; when that
// changed the font, the document is modified and one Undo takes it back.
TEST_F(ViewCommands, EditorCancelKeepsWhatWasStoredAsAChange) {
  const struct {
    const char* name;
    void (*edit)(CPropCharEdit&);
    bool changed;
  } cases[] = {
      {"nothing", [](CPropCharEdit&) {}, false},
      {"drawn, not stored", [](CPropCharEdit& editor) { editor.SetAll(); }, false},
      {"stored by Next",
       [](CPropCharEdit& editor) {
         editor.SetAll();  // A
         editor.Next();
         editor.SetAll();  // B, then Cancel
       },
       true},
      {"a width", [](CPropCharEdit& editor) { editor.DecWidth(); }, true},
      {"a width and back",
       [](CPropCharEdit& editor) {
         editor.DecWidth();
         editor.IncWidth();
       },
       false},
  };
  for (const auto& c : cases) {
    Doc().OnNewDocument();
    document.SetModified(false);
    scripted.On<CPropCharEdit>([&c](CPropCharEdit& editor) {
      editor.Open();
      c.edit(editor);
      return int{QDialog::Rejected};
    });
    EXPECT_FALSE(view.EditCharacter(65)) << c.name;
    EXPECT_FALSE(Font().IsSet(66, 0, 0)) << c.name;
    EXPECT_EQ(document.IsModified(), c.changed) << c.name;
    if (c.changed) {
      document.Undo();
      EXPECT_FALSE(Font().IsSet(65, 0, 0)) << c.name;
      EXPECT_EQ(Font().charWidth[65], Font().cellWidth) << c.name;
    }
  }
}

// The four middle texts are what the user typed. An empty message means that the fields are
// accepted.
struct SettingsCase {
  const char* name;
  const char* start;
  const char* end;
  const char* height;
  const char* width;
  const char* message;
};

class FontSettingsValidation : public testing::TestWithParam<SettingsCase> {};

// Rows with several bad fields fix the order of the checks. With start 300 and end x the answer is
// the integer message, so both ends are parsed before either is tested against 0 to 255. With
// start x, end 300 and height 0, the start's message comes first.
TEST_P(FontSettingsValidation, ChecksInOrder) {
  CFontColorsDialog dialog;
  dialog.Load(NewFont());
  dialog.StartEdit()->setText(QString::fromUtf8(GetParam().start));
  dialog.EndEdit()->setText(QString::fromUtf8(GetParam().end));
  dialog.HeightEdit()->setText(QString::fromUtf8(GetParam().height));
  dialog.WidthEdit()->setText(QString::fromUtf8(GetParam().width));
  EXPECT_EQ(dialog.Validate(), QString::fromUtf8(GetParam().message));
}

// The Valid row has its start, 200, above its end, 100: Validate accepts a reversed pair.
INSTANTIATE_TEST_SUITE_P(
    Fields, FontSettingsValidation,
    testing::Values(
        SettingsCase{"Valid", "200", "100", "16", "8", ""},
        SettingsCase{"StartNotANumber", "x", "300", "0", "0", "Enter an integer."},
        SettingsCase{"EndNotANumber", "300", "x", "16", "8", "Enter an integer."},
        SettingsCase{"EndBeforeStartRange", "300", "256", "16", "8",
                     "Enter an integer between 0 and 255."},
        SettingsCase{"StartOutOfRange", "-1", "5", "16", "8",
                     "Enter an integer between 0 and 255."},
        SettingsCase{"HeightZero", "0", "5", "0", "8", "Enter an integer between 1 and 128."},
        SettingsCase{"WidthNotANumber", "0", "5", "16", "abc", "Enter an integer."},
        SettingsCase{"Width129", "0", "5", "16", "129", "Enter an integer between 1 and 128."}),
    CaseName());

// OK on a refused field: the message, then that field focused with its text
// selected, so what the user types next replaces it.
TEST_F(ViewCommands, ARefusedFieldIsFocusedWithItsTextSelected) {
  CFontColorsDialog dialog;
  dialog.Load(Font());
  dialog.WidthEdit()->setText(QStringLiteral("129"));
  dialog.accept();
  EXPECT_EQ(messages.shown, QStringList{QStringLiteral("Enter an integer between 1 and 128.")});
  // focusWidget() names the child that last took the focus within the dialog, so the check works
  // although the dialog is not shown or active.
  EXPECT_EQ(dialog.focusWidget(), dialog.WidthEdit());
  EXPECT_EQ(dialog.WidthEdit()->selectedText(), QStringLiteral("129"));
  // A dialog that had been accepted would give 1 here; 0 shows that the refusal kept it from
  // finishing.
  EXPECT_EQ(dialog.result(), 0);
}

// What the font file or face said of the font shows beside the settings.
TEST_F(ViewCommands, FontSettingsShowTheFamilyStyleAndCopyright) {
  CFontColorsDialog dialog;
  FontModel font = NewFont();
  font.properties = {{"FAMILY_NAME", "Koi"},
                     {"WEIGHT_NAME", "Bold"},
                     {"SLANT", "I"},
                     {"COPYRIGHT", "(c) 2027 The Koi Authors"}};
  dialog.Load(font);
  EXPECT_EQ(dialog.FamilyLabel()->text(), QStringLiteral("Koi"));
  EXPECT_EQ(dialog.StyleLabel()->text(), QStringLiteral("Bold Italic"));
  EXPECT_EQ(dialog.CopyrightLabel()->text(), QStringLiteral("(c) 2027 The Koi Authors"));
  dialog.Load(NewFont());
  EXPECT_EQ(dialog.FamilyLabel()->text(), QString());
  EXPECT_EQ(dialog.StyleLabel()->text(), QString());
}

TEST_F(ViewCommands, FontSettingsResizeBeforeTheColoursAndTakeAState) {
  scripted.On<CFontColorsDialog>([](CFontColorsDialog& dialog) {
    dialog.WidthEdit()->setText(QStringLiteral("10"));
    dialog.BackgroundButton()->SetColor(0x00FFFF);
    dialog.ForegroundButton()->SetColor(0x0000FF);
    dialog.NameEdit()->setText(QStringLiteral("Renamed"));
    dialog.PitchBox()->setChecked(true);
    EXPECT_EQ(dialog.Validate(), QString());
    return int{QDialog::Accepted};
  });
  commands.FontSettings();
  EXPECT_EQ(Font().cellWidth, 10);
  EXPECT_EQ(Font().glyphs[0].GetPixel(9, 0), kWhite);  // new columns in the old background
  EXPECT_EQ(Font().backColor, 0x00FFFFu);
  EXPECT_EQ(Font().foreColor, 0x0000FFu);
  EXPECT_EQ(Font().fontName, u"Renamed");
  EXPECT_TRUE(Font().variablePitch);
  EXPECT_EQ(Font().charWidth[0], 10);
  EXPECT_TRUE(document.IsModified());
  EXPECT_TRUE(Doc().CanUndo());

  scripted.On<CFontColorsDialog>([](CFontColorsDialog& dialog) {
    dialog.NameEdit()->setText(QStringLiteral("Ignored"));
    return int{QDialog::Rejected};
  });
  commands.FontSettings();
  EXPECT_EQ(Font().fontName, u"Renamed");
  EXPECT_EQ(Doc().UndoCount(), 2u);
}

// The ascent and origin column are numbers of Font Settings: a change moves
// no pixel; a font whose ascent was never set keeps it unset when they stay.
TEST_F(ViewCommands, FontSettingsSetTheAscentAndOriginColumn) {
  SetUp([](FontModel& font) { DrawGlyph(font, 'A', {"#"}); });
  const GlyphImage before = Font().glyphs['A'];
  const std::int32_t unset = Font().reservedInt;
  scripted.On<CFontColorsDialog>([](CFontColorsDialog& dialog) {
    EXPECT_EQ(dialog.AscentBox()->value(), 16);  // the cell's height until set
    EXPECT_EQ(dialog.Validate(), QString());
    return int{QDialog::Accepted};
  });
  commands.FontSettings();
  EXPECT_EQ(Font().reservedInt, unset);
  scripted.On<CFontColorsDialog>([](CFontColorsDialog& dialog) {
    dialog.AscentBox()->setValue(12);
    dialog.OriginBox()->setValue(1);
    dialog.CapHeightBox()->setValue(9);
    dialog.XHeightBox()->setValue(6);
    dialog.DescenderBox()->setValue(3);
    EXPECT_EQ(dialog.Validate(), QString());
    return int{QDialog::Accepted};
  });
  commands.FontSettings();
  EXPECT_EQ(BaselineOf(Font()), 12);
  EXPECT_EQ(OriginColumnOf(Font()), 1);
  EXPECT_EQ(Font().glyphs['A'], before);
  // The guides' rows in the cell: the tops of capitals and lower case, the
  // descenders' bottom; drawn across each cell with View's Guides.
  EXPECT_EQ(GuideRows(Font()), (std::vector<int>{3, 6, 15}));
  view.resize(900, 900);
  const SheetGeometry g = view.Geometry();
  const QPoint onGuide(g.CellLeft('B') + 4, g.CellTop('B') + g.Scaled(6));
  const QPoint offGuide(g.CellLeft('B') + 4, g.CellTop('B') + g.Scaled(7));
  const QImage without = view.viewport()->grab().toImage();
  view.SetShowGuides(true);
  const QImage with = view.viewport()->grab().toImage();
  EXPECT_NE(with.pixel(onGuide), without.pixel(onGuide));
  EXPECT_EQ(with.pixel(offGuide), without.pixel(offGuide));
}

}  // namespace
// The program's own runner: a dialog run again opens where it was left.
TEST(RunDialog, ADialogRunAgainOpensWhereItWasLeft) {
  QDialog dialog;
  dialog.resize(200, 100);
  QPoint shown;
  QTimer::singleShot(0, &dialog, [&dialog] {
    dialog.move(300, 200);
    dialog.accept();
  });
  EXPECT_EQ(RunDialog(dialog), QDialog::Accepted);
  dialog.move(10, 10);  // where a window manager might put it when shown anew
  QTimer::singleShot(0, &dialog, [&dialog, &shown] {
    shown = dialog.pos();
    dialog.reject();
  });
  EXPECT_EQ(RunDialog(dialog), QDialog::Rejected);
  EXPECT_EQ(shown, QPoint(300, 200));
}

}  // namespace bitquill
