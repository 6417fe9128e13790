#include <gtest/gtest.h>

#include <unistd.h>
#include <set>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cmath>

#include "app/childfrm.h"
#include "app/commands.h"
#include "app/keytips.h"
#include "app/looks.h"
#include "app/mainfrm.h"
#include "app/recovery.h"
#include "app/ribbon.h"
#include "capture/capturesettings.h"
#include "editor/propcharedit.h"
#include "font/documentfile.h"
#include "font/fileio.h"
#include "font/filewrite.h"
#include "support/contrast.h"
#include "support/glyphart.h"
#include "support/heapinuse.h"
#include "support/viewfakes.h"
#include "view/bitquillview.h"
#include "view/codepagedialog.h"
#include "view/filedialogs.h"
#include "view/fontchoicedialog.h"
#include "view/glyphpanel.h"
#include "view/messagebox.h"
#include "view/previewpane.h"
#include "view/systemfontcapture.h"

namespace bitquill {
namespace {

// The tests never pass `messages` or `dialogs` to the window; having them constructed is enough
// for the program's questions and file dialogs to reach them. Both live as long as the test, so a
// frame made in a test body is destroyed first.
class MainFrame : public testing::Test {
 protected:
  MainFrame() : settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat) {}
  // Must stay declared before `settings`, whose constructor takes its file path from it.
  // Destruction runs in reverse, so the directory still exists when QSettings writes its last
  // changes.
  QTemporaryDir dir;
  QSettings settings;
  RecordingMessages messages;
  FakeDialogs dialogs;
};

// Shows the window as the active one, as a window manager does on start-up.
void ShowActive(QWidget& window) {
  window.show();
  QApplication::setActiveWindow(&window);
  // A failed ASSERT returns from this helper only; the calling test is marked failed but runs on.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

TEST_F(MainFrame, FirstRunUsesOffice2007BlueAndStoresAChoiceAtOnce) {
  {
    CMainFrame frame(&settings);
    // The same number serves as look and as command id: AppLook gives 215 and Action(215) is that
    // look's menu entry.
    EXPECT_EQ(frame.AppLook(), 215);
    EXPECT_TRUE(frame.Action(215)->isChecked());
    // The looks exclude one another, so checking 217 must also uncheck 215.
    frame.Action(217)->trigger();
    EXPECT_TRUE(frame.Action(217)->isChecked());
    EXPECT_FALSE(frame.Action(215)->isChecked());
  }
  // A separate QSettings on the same file reads the choice back, and a second window built over it
  // must start with that look.
  QSettings reread(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
  EXPECT_EQ(reread.value(QStringLiteral("Workspace/ApplicationLook")).toInt(), 217);
  CMainFrame again(&reread);
  EXPECT_EQ(again.AppLook(), 217);
}

TEST_F(MainFrame, NewDocumentsAreNumberedAndShowInitialTexts) {
  CMainFrame frame(&settings);
  EXPECT_EQ(frame.CharacterStatusText(),
            QStringLiteral("Character #: 255, FF Hexidecimal, need to update"));
  EXPECT_EQ(frame.FontStatusText(), QStringLiteral("128x128 pixel font, Variable Pitch"));
  EXPECT_EQ(frame.NewDocument()->Title(), QStringLiteral("Bitquill1"));
  EXPECT_EQ(frame.NewDocument()->Title(), QStringLiteral("Bitquill2"));
  EXPECT_EQ(frame.Documents().size(), 2);
  EXPECT_TRUE(frame.Action(command::kEditSelectAll)->isEnabled());
  EXPECT_FALSE(frame.Action(command::kEditUndo)->isEnabled());
}

// The font pane follows the tab shown and every change of its font; the
// character pane follows the keyboard's selection.
TEST_F(MainFrame, StatusBarFollowsTabsChangesAndTheKeyboard) {
  CMainFrame frame(&settings);
  ShowActive(frame);
  DocumentObject* small = frame.NewDocument();
  DocumentObject* large = frame.NewDocument();
  large->Change({}, [](FontModel& font) { font.InitBlankFont(12, 24); });
  EXPECT_EQ(frame.FontStatusText().left(13), QStringLiteral("12x24 pixel f"));
  QMdiArea* area = frame.findChild<QMdiArea*>();
  for (QMdiSubWindow* window : area->subWindowList()) {
    if (qobject_cast<CChildFrame*>(window)->View()->Document() == small) {
      area->setActiveSubWindow(window);
    }
  }
  EXPECT_EQ(frame.FontStatusText().left(12), QStringLiteral("8x16 pixel f"));
  CBitquillView* view = qobject_cast<CChildFrame*>(area->activeSubWindow())->View();
  view->setFocus();
  view->SetSelectedChar(65);
  QTest::keyClick(view, Qt::Key_Right);
  EXPECT_EQ(frame.CharacterStatusText(),
            QStringLiteral("Character # 66 Decimal, 42 Hex \u00b7 'B' U+0042"));
}

// The preview dock shows and hides from the View panel and follows the
// document whose tab is current.
TEST_F(MainFrame, PreviewShowsTheCurrentDocument) {
  CMainFrame frame(&settings);
  frame.show();
  EXPECT_FALSE(frame.Preview()->isVisible());
  frame.Action(command::kViewPreview)->trigger();
  EXPECT_TRUE(frame.Preview()->isVisible());
  frame.NewDocument();
  EXPECT_EQ(frame.Preview()->Line().height(), 16 * 2);  // 8 x 16 cells at scale 2
  DocumentObject* second = frame.NewDocument();
  second->Change({}, [](FontModel& font) { font.InitBlankFont(4, 4); });
  EXPECT_EQ(frame.Preview()->Line().height(), 4 * 2);
  frame.Action(command::kViewPreview)->trigger();
  EXPECT_FALSE(frame.Preview()->isVisible());
}

TEST_F(MainFrame, ClosingAModifiedDocumentAsks) {
  CMainFrame frame(&settings);
  DocumentObject* document = frame.NewDocument();
  // Sets the unsaved flag without an edit, which is enough to make closing ask.
  document->SetModified(true);
  messages.answer = SaveAnswer::kCancel;
  EXPECT_FALSE(frame.CloseDocument(document));
  EXPECT_EQ(messages.asked, QStringList{QStringLiteral("Save changes to Bitquill1?")});
  EXPECT_EQ(frame.Documents().size(), 1);
  // Cancel kept the document open; No closes it without saving.
  messages.answer = SaveAnswer::kNo;
  EXPECT_TRUE(frame.CloseDocument(document));
  // Runs pending events, so that any closing work left to the event loop is done before the list
  // is read.
  QCoreApplication::processEvents();
  EXPECT_TRUE(frame.Documents().isEmpty());
}

TEST_F(MainFrame, SaveAsThenOpenRoundTrip) {
  CMainFrame frame(&settings);
  DocumentObject* document = frame.NewDocument();
  document->Change({}, [](FontModel& font) { DrawGlyph(font, 65, {"##"}); });
  dialogs.nextName = dir.filePath(QStringLiteral("font.bqd"));
  frame.Action(command::kFileSave)->trigger();
  EXPECT_EQ(dialogs.filters.value(0), QStringLiteral("Bitquill Files (*.bqd) .bqd"));
  EXPECT_FALSE(document->IsModified());
  EXPECT_EQ(document->Title(), QStringLiteral("font.bqd"));
  ASSERT_TRUE(frame.CloseDocument(document));

  EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File1")).toString(), dialogs.nextName);

  frame.Action(command::kFileOpen)->trigger();
  ASSERT_EQ(frame.Documents().size(), 1);
  EXPECT_TRUE(frame.Documents()[0]->Font().IsSet(65, 1, 0));
  EXPECT_FALSE(frame.Action(command::kEditUndo)->isEnabled());
}

TEST_F(MainFrame, OpeningADamagedFileShowsItsMessage) {
  const QString path = dir.filePath(QStringLiteral("empty.bqd"));
  // A file of zero bytes exists and can be read, so the failure comes from its contents and not
  // from the path.
  ASSERT_TRUE(WriteFileAtomically(path.toStdString(), std::vector<std::uint8_t>{}).ok());
  CMainFrame frame(&settings);
  EXPECT_EQ(frame.OpenDocument(path), nullptr);
  EXPECT_EQ(messages.shown, QStringList{QStringLiteral("Unexpected file format.")});
  // The failed open must leave no empty document behind.
  EXPECT_TRUE(frame.Documents().isEmpty());
}

TEST_F(MainFrame, UndoAndRedoThroughTheirCommands) {
  CMainFrame frame(&settings);
  DocumentObject* document = frame.NewDocument();
  QAction* undo = frame.Action(command::kEditUndo);
  QAction* redo = frame.Action(command::kEditRedo);
  EXPECT_FALSE(undo->isEnabled());
  document->Change({}, [](FontModel& font) { DrawGlyph(font, 1, {"#"}); });
  EXPECT_TRUE(undo->isEnabled());
  document->SetModified(false);  // saved with the glyph
  undo->trigger();
  EXPECT_FALSE(document->Font().IsSet(1, 0, 0));
  EXPECT_TRUE(document->IsModified());  // away from the saved state
  EXPECT_EQ(frame.windowTitle(), QStringLiteral("Bitquill1* - Bitquill"));  // as the tab
  EXPECT_TRUE(redo->isEnabled());
  redo->trigger();
  EXPECT_TRUE(document->Font().IsSet(1, 0, 0));
  EXPECT_FALSE(document->IsModified());  // back on it: the mark goes
  EXPECT_FALSE(redo->isEnabled());
  // A change that changes nothing takes no step and leaves the mark.
  const std::size_t steps = document->Doc().UndoCount();
  document->Change({}, [](FontModel&) {});
  EXPECT_EQ(document->Doc().UndoCount(), steps);
  EXPECT_FALSE(document->IsModified());
  // The captions stay; the tips name the step.
  document->Change({}, [](FontModel& font) { DrawGlyph(font, 'B', {"#"}); });
  frame.ActiveView()->SetSelectedChar('B');
  frame.Action(command::kEditCut)->trigger();
  EXPECT_EQ(undo->text(), QStringLiteral("Undo"));
  EXPECT_EQ(undo->statusTip(), QStringLiteral("Undo Cut 'B'"));
  EXPECT_TRUE(undo->toolTip().startsWith(QStringLiteral("<b>Undo Cut 'B'</b>")));
  undo->trigger();
  EXPECT_EQ(redo->statusTip(), QStringLiteral("Redo Cut 'B'"));
  EXPECT_EQ(undo->statusTip(), QStringLiteral("Undo the last action"));  // an unnamed step
}

TEST_F(MainFrame, ZoomCommandsFollowTheActiveView) {
  CMainFrame frame(&settings);
  frame.NewDocument();
  // A new view starts at zoom 1, the lowest step, so Zoom Out has nowhere to go until Zoom In has
  // made it 2.
  EXPECT_FALSE(frame.Action(command::kZoomOut)->isEnabled());
  frame.Action(command::kZoomIn)->trigger();
  EXPECT_EQ(frame.ActiveView()->Zoom(), 2);
  EXPECT_TRUE(frame.Action(command::kZoomOut)->isEnabled());
  EXPECT_TRUE(frame.Action(command::kZoom100)->isEnabled());
}

TEST_F(MainFrame, CommandsFollowTheViewAndItsSelection) {
  CMainFrame frame(&settings);
  EXPECT_FALSE(frame.Action(command::kExportFont)->isEnabled());
  frame.NewDocument();
  for (const int id : {command::kFontSettings, command::kCaptureFont, command::kExportFont,
                       command::kImportFont, command::kSaveBitmap, command::kLoadBitmap}) {
    EXPECT_TRUE(frame.Action(id)->isEnabled()) << id;
  }
  EXPECT_FALSE(frame.Action(command::kEditCopy)->isEnabled());
  frame.ActiveView()->SetSelectedChar(65);
  EXPECT_TRUE(frame.Action(command::kEditCopy)->isEnabled());
  EXPECT_TRUE(frame.Action(command::kEditPaste)->isEnabled());
  frame.ActiveView()->SetSelectedChar(-1);
  for (const int id : {command::kEditCut, command::kEditDelete, command::kEditPasteScaled}) {
    EXPECT_FALSE(frame.Action(id)->isEnabled()) << id;
  }
  // Select All selects the range of the page shown.
  frame.Action(command::kEditSelectAll)->trigger();
  EXPECT_EQ(frame.ActiveView()->Selection().Count(),
            frame.ActiveView()->Shown().lastChar - frame.ActiveView()->Shown().firstChar + 1);
  for (const int id : {command::kEditCut, command::kEditDelete, command::kEditPasteScaled}) {
    EXPECT_TRUE(frame.Action(id)->isEnabled()) << id;
  }
}

TEST_F(MainFrame, OnlyTheActiveTabHasACloseButton) {
  CMainFrame frame(&settings);
  frame.show();
  frame.NewDocument();
  frame.NewDocument();
  // The tab bar is an inner child of the document area, so it is found by type.
  auto* tabs = frame.findChild<QMdiArea*>()->findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->count(), 2);
  for (int i = 0; i < 2; ++i) {
    QWidget* close = tabs->tabButton(i, QTabBar::RightSide);
    ASSERT_NE(close, nullptr);
    // isVisibleTo asks whether the button would show if the tab bar did, whatever the state of the
    // windows around it. Both tabs own a button; the one on the inactive tab is hidden, not
    // missing.
    EXPECT_EQ(close->isVisibleTo(tabs), i == tabs->currentIndex()) << i;
  }
}

// The caption bar speaks to a new blank font only, while it is on.
TEST_F(MainFrame, CaptionBarTogglesAndShowsForANewBlankFont) {
  CMainFrame frame(&settings);
  ShowActive(frame);
  EXPECT_FALSE(frame.CaptionBarVisible());  // no document
  DocumentObject* document = frame.NewDocument();
  EXPECT_TRUE(frame.CaptionBarVisible());
  frame.Action(command::kViewCaptionBar)->trigger();
  EXPECT_FALSE(frame.CaptionBarVisible());
  EXPECT_FALSE(frame.Action(command::kViewCaptionBar)->isChecked());
  frame.Action(command::kViewCaptionBar)->trigger();
  EXPECT_TRUE(frame.CaptionBarVisible());
  document->Change("draw",
                   [](FontModel& font) { font.glyphs['A'].SetPixel(0, 0, font.foreColor); });
  EXPECT_FALSE(frame.CaptionBarVisible());
}

// The state a window manager leaves behind: a document is open while the
// document area reports no active window. Commands still act on the tab.
TEST_F(MainFrame, CommandsKeepTheCurrentTabWhenTheAreaLosesItsActiveWindow) {
  CMainFrame frame(&settings);
  ShowActive(frame);
  DocumentObject* first = frame.NewDocument();
  DocumentObject* second = frame.NewDocument();
  auto* area = frame.findChild<QMdiArea*>();
  area->setActiveSubWindow(nullptr);
  ASSERT_EQ(area->activeSubWindow(), nullptr);
  ASSERT_EQ(area->currentSubWindow(), nullptr);
  ASSERT_NE(frame.ActiveView(), nullptr);
  EXPECT_EQ(frame.ActiveView()->Document(), second);
  EXPECT_EQ(frame.windowTitle(), QStringLiteral("Bitquill2 - Bitquill"));

  frame.ActiveView()->SetSelectedChar(65);
  for (const int id : {command::kEditCopy, command::kEditCut, command::kEditPaste, command::kZoomIn,
                       command::kFileSave, command::kFontSettings, command::kExportFont}) {
    EXPECT_TRUE(frame.Action(id)->isEnabled()) << id;
  }
  second->Change({}, [](FontModel& font) { DrawGlyph(font, 65, {"#"}); });
  second->SetModified(false);
  frame.Action(command::kEditCut)->trigger();
  EXPECT_TRUE(second->IsModified());
  EXPECT_FALSE(first->IsModified());
  EXPECT_TRUE(frame.Action(command::kEditUndo)->isEnabled());

  // A tab chosen while the area has no active window becomes the current one.
  auto* tabs = area->findChild<QTabBar*>();
  tabs->setCurrentIndex(0);
  area->setActiveSubWindow(nullptr);
  EXPECT_EQ(frame.ActiveView()->Document(), first);
  EXPECT_EQ(frame.windowTitle(), QStringLiteral("Bitquill1 - Bitquill"));
}

// A recovered untitled document keeps its number and new ones count on from
// it; Redo has the keys users expect.
TEST_F(MainFrame, RecoveredUntitledNumbersAndRedoKeys) {
  CMainFrame frame(&settings);
  OrphanCopy copy;
  // The number is taken from the title: after "Bitquill4" the next new document is 5. No original
  // path is set, which makes this an untitled document.
  copy.entry.title = "Bitquill4";
  WriteDocument(NewFont(), copy.document);
  ASSERT_NE(frame.OpenRecovered(copy), nullptr);
  EXPECT_EQ(frame.NewDocument()->Title(), QStringLiteral("Bitquill5"));
  // Redo carries several shortcuts, so each is looked for in the list rather than compared with a
  // single key.
  const QList<QKeySequence> keys = frame.Action(command::kEditRedo)->shortcuts();
  EXPECT_TRUE(keys.contains(QKeySequence(QStringLiteral("Ctrl+Y"))));
  EXPECT_TRUE(keys.contains(QKeySequence(QStringLiteral("Ctrl+Shift+Z"))));
}

// A status message passes after 10 seconds; the window keeps it, and
// "Messages" on the status bar shows every one of the session.
TEST_F(MainFrame, StatusMessagesStayReadableInTheMessageLog) {
  CMainFrame frame(&settings);
  auto* button = frame.findChild<QToolButton*>(QStringLiteral("messages"));
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->isEnabled());
  frame.ShowStatusMessage(QStringLiteral("3 glyphs lost ink at the cell's edge: j g y"));
  frame.ShowStatusMessage(QStringLiteral("Exported 95 characters to font.h."));
  EXPECT_TRUE(button->isEnabled());
  ASSERT_EQ(frame.MessageLog().size(), 2);
  EXPECT_TRUE(frame.MessageLog()[0].endsWith(QStringLiteral("lost ink at the cell's edge: j g y")));
  ScriptedDialogs scripted;
  QString shown;
  scripted.On<QDialog>([&shown](QDialog& dialog) {
    shown = dialog.findChild<QPlainTextEdit*>()->toPlainText();
    return int{QDialog::Rejected};
  });
  button->click();
  EXPECT_TRUE(shown.contains(QStringLiteral("j g y\n")));
  EXPECT_TRUE(shown.endsWith(QStringLiteral("Exported 95 characters to font.h.")));
}

// The Glyph panel follows the active sheet's selection and its View box;
// the choice is kept for the next start.
TEST_F(MainFrame, TheGlyphPanelFollowsTheSelectionAndItsBox) {
  {
    CMainFrame frame(&settings);
    ShowActive(frame);
    auto* panel = frame.findChild<CGlyphPanel*>();
    ASSERT_NE(panel, nullptr);
    frame.Action(command::kViewGlyphPanel)->setChecked(true);
    EXPECT_TRUE(panel->isVisible());
    frame.NewDocument();
    frame.ActiveView()->SetSelectedChar('A');
    EXPECT_EQ(panel->ShownCode(), 'A');
    // F6 takes the keyboard to the panel's grid, where the keys paint, and back.
    frame.ActiveView()->setFocus();
    frame.Action(command::kNextPane)->trigger();
    EXPECT_TRUE(panel->Editor()->Canvas()->hasFocus());
    QTest::keyClick(panel->Editor()->Canvas(), Qt::Key_Space);
    EXPECT_TRUE(frame.ActiveView()->Document()->Font().IsInk(
        frame.ActiveView()->Document()->Font().glyphs['A'].GetPixel(0, 0)));
    frame.Action(command::kNextPane)->trigger();
    EXPECT_TRUE(frame.ActiveView()->hasFocus());
    frame.Action(command::kViewGlyphPanel)->setChecked(false);
    EXPECT_FALSE(panel->isVisible());
  }
  CMainFrame again(&settings);
  EXPECT_FALSE(again.Action(command::kViewGlyphPanel)->isChecked());
}

// The window fits a 960 x 540 screen (1,920 x 1,080 at scale 2): the
// ribbon's panels that do not fit collapse, the least used first, into
// buttons whose menus hold their commands; with room they are whole again.
TEST_F(MainFrame, TheRibbonCollapsesToFitTheWindow) {
  CMainFrame frame(&settings);
  ShowActive(frame);
  frame.NewDocument();
  auto* ribbon = frame.findChild<Ribbon*>();
  ASSERT_NE(ribbon, nullptr);
  EXPECT_LE(frame.minimumSizeHint().width(), 960);
  EXPECT_LE(frame.minimumSizeHint().height(), 540);
  frame.resize(960, 540);
  QCoreApplication::processEvents();
  EXPECT_GT(ribbon->CollapsedPanels(), 0);
  EXPECT_LE(ribbon->width(), 960);
  // The Font panel, the most used, stays whole; the View panel's commands
  // are in its button's menu.
  const auto shownAs = [ribbon](QAction* command) {
    for (QToolButton* button : ribbon->findChildren<QToolButton*>()) {
      if (button->isVisible() && button->defaultAction() == command) {
        return QStringLiteral("button");
      }
      if (button->isVisible() && button->menu() != nullptr &&
          button->menu()->actions().contains(command)) {
        return QStringLiteral("menu");
      }
    }
    return QString();
  };
  EXPECT_EQ(shownAs(frame.Action(command::kCaptureFont)), QStringLiteral("button"));
  EXPECT_EQ(shownAs(frame.Action(command::kZoomIn)), QStringLiteral("menu"));
  frame.resize(1900, 700);
  QCoreApplication::processEvents();
  EXPECT_EQ(ribbon->CollapsedPanels(), 0);
}

// Tab from the sheet reaches the ribbon's commands, as it does any control.
TEST_F(MainFrame, TabReachesTheRibbon) {
  CMainFrame frame(&settings);
  ShowActive(frame);
  frame.NewDocument();
  auto* ribbon = frame.findChild<Ribbon*>();
  frame.ActiveView()->setFocus();
  bool reached = false;
  for (int step = 0; step < 200 && !reached; ++step) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_Tab);
    reached =
        QApplication::focusWidget() != nullptr && ribbon->isAncestorOf(QApplication::focusWidget());
  }
  EXPECT_TRUE(reached);
  // Tab goes on through the ribbon and comes back to the sheet.
  bool back = false;
  for (int step = 0; step < 200 && !back; ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    back = QApplication::focusWidget() == frame.ActiveView();
  }
  EXPECT_TRUE(back);
}

// Alt alone shows the tab row's key tips; H those of the Home commands
// (the letters the window always had where it had them); a letter runs its
// command; Escape steps back.
TEST_F(MainFrame, KeyTipsRunTheRibbonFromTheKeyboard) {
  CMainFrame frame(&settings);
  ShowActive(frame);
  frame.resize(1900, 800);  // every panel whole
  QCoreApplication::processEvents();
  frame.NewDocument();
  KeyTips* tips = frame.Tips();
  ASSERT_NE(tips, nullptr);
  QWidget* focus = frame.ActiveView();
  QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
  QTest::keyRelease(focus, Qt::Key_Alt);
  EXPECT_EQ(tips->Shown(), KeyTips::Level::kTop);
  EXPECT_EQ(tips->ShownLetters(), QStringLiteral("FHSA"));
  QTest::keyClick(focus, Qt::Key_H);
  EXPECT_EQ(tips->Shown(), KeyTips::Level::kCommands);
  const QString letters = tips->ShownLetters();
  EXPECT_TRUE(letters.startsWith(QStringLiteral("VXCA"))) << letters.toStdString();
  EXPECT_EQ(std::set<QChar>(letters.begin(), letters.end()).size(),
            static_cast<std::size_t>(letters.size()));  // no letter twice
  QTest::keyClick(focus, Qt::Key_Escape);
  EXPECT_EQ(tips->Shown(), KeyTips::Level::kTop);
  QTest::keyClick(focus, Qt::Key_H);
  QTest::keyClick(focus, Qt::Key_A);  // Select All
  EXPECT_EQ(tips->Shown(), KeyTips::Level::kNone);
  EXPECT_EQ(frame.ActiveView()->Selection().Count(), 256);  // a new font's range
  // Alt with another key is that key's shortcut, not the tips.
  QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
  QTest::keyClick(focus, Qt::Key_X, Qt::AltModifier);
  QTest::keyRelease(focus, Qt::Key_Alt);
  EXPECT_EQ(tips->Shown(), KeyTips::Level::kNone);
}

// Every font command has a key, and no key runs two commands.
TEST_F(MainFrame, FontCommandsHaveTheirKeys) {
  CMainFrame frame(&settings);
  const std::pair<int, const char*> keys[] = {
      {command::kCaptureFont, "Ctrl+Shift+C"},    {command::kExportFont, "Ctrl+E"},
      {command::kImportFont, "Ctrl+I"},           {command::kTransformGlyphs, "Ctrl+T"},
      {command::kFontSettings, "Ctrl+Shift+F"},   {command::kZoomFit, "Ctrl+9"},
      {command::kViewBaseline, "Ctrl+B"},         {command::kAppExit, "Ctrl+Q"},
      {command::kEditSelectAll, "Ctrl+A"},        {command::kEditPasteScaled, "Ctrl+Shift+V"},
      {command::kViewGlyphPanel, "Ctrl+Shift+G"},
  };
  for (const auto& [id, key] : keys) {
    EXPECT_TRUE(frame.Action(id)->shortcuts().contains(QKeySequence(QString::fromLatin1(key))))
        << key;
  }
  std::set<QString> seen;
  for (QAction* action : frame.findChildren<QAction*>()) {
    for (const QKeySequence& key : action->shortcuts()) {
      EXPECT_TRUE(seen.insert(key.toString()).second) << key.toString().toStdString();
    }
  }
}

TEST_F(MainFrame, TitleFollowsSaveAs) {
  CMainFrame frame(&settings);
  ShowActive(frame);
  DocumentObject* document = frame.NewDocument();
  // With no active window in the area, the caption still has to pick up the new name after Save
  // As.
  frame.findChild<QMdiArea*>()->setActiveSubWindow(nullptr);
  dialogs.nextName = dir.filePath(QStringLiteral("big.bqd"));
  frame.Action(command::kFileSaveAs)->trigger();
  EXPECT_EQ(dialogs.proposed, QStringList{QStringLiteral("Bitquill1.bqd")});  // the title
  EXPECT_EQ(document->Title(), QStringLiteral("big.bqd"));
  EXPECT_EQ(frame.windowTitle(), QStringLiteral("big.bqd - Bitquill"));
}

// Alt+H then a letter runs the Home command whose key tip it is.
TEST_F(MainFrame, KeyTipsOfTheHomeTab) {
  CMainFrame frame(&settings);
  ShowActive(frame);
  frame.NewDocument();
  // Copy and Cut are disabled without a selected glyph, and a disabled action would not fire for
  // its key tip.
  frame.ActiveView()->SetSelectedChar(1);
  const struct {
    Qt::Key key;
    int command;
  } tips[] = {{Qt::Key_C, command::kEditCopy},
              {Qt::Key_X, command::kEditCut},
              {Qt::Key_V, command::kEditPaste},
              {Qt::Key_S, command::kViewStatusBar},
              {Qt::Key_P, command::kViewCaptionBar}};
  for (const auto& [key, id] : tips) {
    // A new spy in each round starts at zero, so the count of 1 belongs to this pair of keys
    // alone.
    QSignalSpy triggered(frame.Action(id), &QAction::triggered);
    // Two separate key presses: the first opens the tips with Alt held, the second is the letter
    // without a modifier.
    QTest::keyClick(&frame, Qt::Key_H, Qt::AltModifier);
    QTest::keyClick(&frame, key);
    EXPECT_EQ(triggered.count(), 1) << id;
  }
}

TEST_F(MainFrame, ZoomKeys) {
  CMainFrame frame(&settings);
  ShowActive(frame);
  frame.NewDocument();
  // Ctrl with = and Ctrl with + both zoom in, so either key works: 1 to 2, then 3. Minus goes back
  // to 2 and 0 returns to 1.
  QTest::keyClick(&frame, Qt::Key_Equal, Qt::ControlModifier);
  EXPECT_EQ(frame.ActiveView()->Zoom(), 2);
  QTest::keyClick(&frame, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(frame.ActiveView()->Zoom(), 3);
  QTest::keyClick(&frame, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(frame.ActiveView()->Zoom(), 2);
  QTest::keyClick(&frame, Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(frame.ActiveView()->Zoom(), 1);
  EXPECT_FALSE(frame.Action(command::kZoomOut)->isEnabled());
}

// The mnemonics of one menu are all different, so each reaches its entry.
TEST_F(MainFrame, NoTwoEntriesOfAMenuShareAMnemonic) {
  CMainFrame frame(&settings);
  // findChildren searches all levels, so submenus are checked too; letters are compared within one
  // menu, not across menus.
  for (const QMenu* menu : frame.findChildren<QMenu*>()) {
    QMap<QChar, QString> seen;
    for (const QAction* action : menu->actions()) {
      const QString text = action->text();
      const qsizetype amp = text.indexOf(QLatin1Char('&'));
      // Skips texts without a mnemonic: indexOf gives -1 when there is no &, and an & at the very
      // end has no letter after it.
      if (amp < 0 || amp + 1 >= text.size()) {
        continue;
      }
      // Lower case makes "&Save" and "&save" clash. In "E&xit" the & is at index 1, so the key is
      // the x at index 2.
      const QChar key = text[amp + 1].toLower();
      EXPECT_FALSE(seen.contains(key))
          << text.toStdString() << " and " << seen.value(key).toStdString();
      seen.insert(key, text);
    }
  }
}

// Menus draw their radio and check marks and submenu arrows in the button
// text's colour on the base colour (the highlight's when selected).
TEST_F(MainFrame, EveryLookKeepsItsMenuMarksVisible) {
  CMainFrame frame(&settings);
  for (const Look& look : kLooks) {
    frame.SetLook(look.id);
    // The palette belongs to the application, so it is read again after each SetLook.
    const QPalette palette = QApplication::palette();
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::ButtonText, QPalette::Base},
        {QPalette::Text, QPalette::Base},
        {QPalette::WindowText, QPalette::Window},
        {QPalette::ButtonText, QPalette::Button},
        {QPalette::HighlightedText, QPalette::Highlight}};
    for (const auto& [fore, back] : pairs) {
      // On white, the limit is met by luminances up to 0.30, since 1.05 / 0.35 = 3.0.
      EXPECT_GE(Contrast(palette.color(fore), palette.color(back)), 3.0)
          << look.id << " roles " << fore << " on " << back;
    }
  }
}

TEST_F(MainFrame, QuickPrintWithoutAPrinterSaysSo) {
  // With a printer present the command would not take the path under test and could print a real
  // page.
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) {
    GTEST_SKIP() << "this machine has a printer";
  }
  CMainFrame frame(&settings);
  frame.NewDocument();
  frame.Action(command::kFilePrintDirect)->trigger();
  EXPECT_EQ(messages.shown, QStringList{QStringLiteral("No printer is available.")});
}

TEST_F(MainFrame, TheProgramAndItsRibbonHaveIcons) {
  CMainFrame frame(&settings);
  EXPECT_FALSE(frame.windowIcon().isNull());
  for (const int id : {command::kEditPaste, command::kEditCut, command::kEditCopy,
                       command::kEditUndo, command::kZoomIn, command::kCaptureFont,
                       command::kExportFont, command::kImportFont, command::kSaveBitmap,
                       command::kLoadBitmap, command::kFontSettings, command::kWindowManager}) {
    // Asks for a rendered picture, since an icon object can be non-null and still have no image to
    // draw.
    EXPECT_FALSE(frame.Action(id)->icon().pixmap(32, 32).isNull()) << id;
  }
}

// A bitmap font opens as a new untitled document named after its file; a
// Unicode font asks its code page first.
TEST_F(MainFrame, OpensBitmapFontFilesAsUntitledDocuments) {
  ScriptedDialogs scripted;
  QStringList asked;
  scripted.On<CodePageDialog>([&asked](CodePageDialog& dialog) {
    asked.append(dialog.List()->currentText());
    return int{QDialog::Accepted};
  });
  CMainFrame frame(&settings);
  DocumentObject* console =
      frame.OpenDocument(QStringLiteral(BITQUILL_TEST_DATA "/fonts/Lat15-Fixed16.psf.gz"));
  ASSERT_NE(console, nullptr);
  EXPECT_EQ(asked, QStringList{QStringLiteral("latin1 (ISO-8859-1)")});  // says what it is
  EXPECT_EQ(console->Title(), QStringLiteral("Lat15-Fixed16"));
  EXPECT_TRUE(console->Path().isEmpty());
  EXPECT_EQ(console->Font().cellHeight, 16);
  EXPECT_FALSE(console->Doc().CanUndo());

  DocumentObject* fixed =
      frame.OpenDocument(QStringLiteral(BITQUILL_TEST_DATA "/fonts/6x13-ISO8859-1.pcf.gz"));
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(asked.size(), 1);  // an 8-bit font asks nothing
  EXPECT_EQ(fixed->Font().cellWidth, 6);
  dialogs.nextName = dir.filePath(QStringLiteral("fixed.bqd"));
  frame.Action(command::kFileSave)->trigger();
  EXPECT_EQ(dialogs.filters.value(0), QStringLiteral("Bitquill Files (*.bqd) .bqd"));
  EXPECT_EQ(fixed->Path(), dialogs.nextName);

  EXPECT_EQ(frame.OpenDocument(dir.filePath(QStringLiteral("settings.ini.bdf"))), nullptr);
}

// One window a file, by whatever name it is opened (relative, a symbolic or
// a hard link); Recent Documents holds its absolute path once.
TEST_F(MainFrame, AFileOpenedByAnyNameHasOneWindow) {
  const QString path = dir.filePath(QStringLiteral("a.bqd"));
  std::vector<std::uint8_t> bytes;
  WriteDocument(NewFont(), bytes);
  ASSERT_TRUE(WriteFileAtomically(path.toStdString(), bytes).ok());
  ASSERT_TRUE(QFile::link(path, dir.filePath(QStringLiteral("link.bqd"))));
  ASSERT_EQ(::link(path.toLocal8Bit().constData(),
                   dir.filePath(QStringLiteral("hard.bqd")).toLocal8Bit().constData()),
            0);
  const QString before = QDir::currentPath();
  QDir::setCurrent(dir.path());
  CMainFrame frame(&settings);
  DocumentObject* document = frame.OpenDocument(QStringLiteral("a.bqd"));
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->Path(), path);
  QDir::setCurrent(before);
  for (const char* name : {"a.bqd", "link.bqd", "hard.bqd"}) {
    EXPECT_EQ(frame.OpenDocument(dir.filePath(QString::fromLatin1(name))), document) << name;
  }
  EXPECT_EQ(frame.Documents().size(), 1);
  EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File1")).toString(), path);
  EXPECT_FALSE(settings.contains(QStringLiteral("Recent File List/File2")));
}

// A Unicode font whose code page question is cancelled opens nothing and says
// it was the user's choice; accepted, every glyph of the font is kept.
TEST_F(MainFrame, AFontFilesQuestionAndNotes) {
  ScriptedDialogs scripted;
  scripted.On<CodePageDialog>([](CodePageDialog&) { return int{QDialog::Rejected}; });
  CMainFrame frame(&settings);
  EXPECT_EQ(frame.OpenDocument(QStringLiteral(BITQUILL_TEST_DATA "/fonts/Lat15-Fixed16.psf.gz")),
            nullptr);
  EXPECT_TRUE(frame.OpenWasCancelled());
  EXPECT_EQ(frame.OpenDocument(dir.filePath(QStringLiteral("none.bqd"))), nullptr);
  EXPECT_FALSE(frame.OpenWasCancelled());
  scripted.On<CodePageDialog>([](CodePageDialog&) { return int{QDialog::Accepted}; });
  messages.shown.clear();
  DocumentObject* opened =
      frame.OpenDocument(QStringLiteral(BITQUILL_TEST_DATA "/fonts/Lat15-Fixed16.psf.gz"));
  ASSERT_NE(opened, nullptr);
  // Every glyph is kept: those the code page has no slot for on a later page.
  EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join('|').toStdString();
  EXPECT_EQ(opened->Font().PageCount(), 2);
}

// A C header opens by what it holds: a GFX font, of several the one chosen;
// a header of something else is said not to be a font.
TEST_F(MainFrame, OpensGfxHeadersAskingWhichOfSeveralFonts) {
  const auto write = [this](const char* name, const std::string& text) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(
        WriteFileAtomically(path.toStdString(), std::vector<std::uint8_t>(text.begin(), text.end()))
            .ok());
    return path;
  };
  const std::string arrays =
      "const uint8_t B[] PROGMEM = {0xF0};\nconst GFXglyph G[] PROGMEM = {{0, 2, 2, 3, 0, -1}, "
      "{0, 4, 1, 5, 0, 0}};\n";
  const QString two = write("two.h", arrays +
                                         "const GFXfont Small PROGMEM = {(uint8_t *)B, (GFXglyph "
                                         "*)G, 0x41, 0x41, 3};\nconst GFXfont Wide PROGMEM = "
                                         "{(uint8_t *)B, (GFXglyph *)G, 0x41, 0x42, 4};\n");
  ScriptedDialogs scripted;
  scripted.On<CodePageDialog>([](CodePageDialog&) { return int{QDialog::Accepted}; });
  QString question;
  scripted.On<CFontChoiceDialog>([&question](CFontChoiceDialog& dialog) {
    question = dialog.findChild<QLabel*>()->text();
    dialog.List()->setCurrentRow(1);
    return int{QDialog::Accepted};
  });
  CMainFrame frame(&settings);
  DocumentObject* opened = frame.OpenDocument(two);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(question, QStringLiteral("The file holds 2 fonts. Which one?"));
  EXPECT_EQ(opened->Font().lineHeight, 4);  // Wide's
  EXPECT_EQ(opened->Font().characters['B'], U'B');
  EXPECT_EQ(opened->Title(), QStringLiteral("two"));

  messages.shown.clear();
  EXPECT_EQ(frame.OpenDocument(write("other.h", "int x = 1;\n")), nullptr);
  EXPECT_EQ(messages.shown, QStringList{QStringLiteral("Not a font file Bitquill reads.")});
}

// Opening a dialog again holds on to nothing, in the program's look (its
// style and palette): the heap after the 50th opening of the capture dialog
// is within 2 MiB of the heap after the 2nd.
TEST_F(MainFrame, OpeningADialogAgainHoldsNoMoreMemory) {
  ApplyLook(215);
  QWidget parent;
  parent.show();
  std::size_t second = 0;
  for (int opening = 1; opening <= 50; ++opening) {
    {
      CSystemFontCapture dialog(&parent);
      dialog.settings = InitialLastCapture();
      dialog.settings.faceName = u"DejaVu Sans Mono";
      dialog.Open();
      dialog.show();
      QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (opening == 2) {
      second = test::HeapInUse();
    }
  }
  EXPECT_LT(test::HeapInUse(), second + (2u << 20)) << "after the 2nd: " << second;
}

}  // namespace
}  // namespace bitquill
