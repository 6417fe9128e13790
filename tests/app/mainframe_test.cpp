#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>

#include "app/commands.h"
#include "app/mainfrm.h"
#include "font/documentfile.h"
#include "font/fileio.h"
#include "support/glyphart.h"
#include "support/viewfakes.h"
#include "view/bitquillview.h"
#include "view/filedialogs.h"
#include "view/messagebox.h"

namespace bitquill {
namespace {

class MainFrame : public testing::Test {
 protected:
  MainFrame() : settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat) {}
  QTemporaryDir dir;
  QSettings settings;
  RecordingMessages messages;
  FakeDialogs dialogs;
};

TEST_F(MainFrame, FirstRunUsesOffice2007BlueAndStoresAChoiceAtOnce) {
  {
    CMainFrame frame(&settings);
    EXPECT_EQ(frame.AppLook(), 215);
    EXPECT_TRUE(frame.Action(215)->isChecked());
    frame.Action(217)->trigger();
    EXPECT_TRUE(frame.Action(217)->isChecked());
    EXPECT_FALSE(frame.Action(215)->isChecked());
  }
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
  EXPECT_FALSE(frame.Action(command::kEditSelectAll)->isEnabled());
  EXPECT_FALSE(frame.Action(command::kEditUndo)->isEnabled());
}

TEST_F(MainFrame, ClosingAModifiedDocumentAsks) {
  CMainFrame frame(&settings);
  DocumentObject* document = frame.NewDocument();
  document->SetModified(true);
  messages.answer = SaveAnswer::kCancel;
  EXPECT_FALSE(frame.CloseDocument(document));
  EXPECT_EQ(messages.asked, QStringList{QStringLiteral("Save changes to Bitquill1?")});
  EXPECT_EQ(frame.Documents().size(), 1);
  messages.answer = SaveAnswer::kNo;
  EXPECT_TRUE(frame.CloseDocument(document));
  QCoreApplication::processEvents();
  EXPECT_TRUE(frame.Documents().isEmpty());
}

TEST_F(MainFrame, SaveAsThenOpenRoundTrip) {
  CMainFrame frame(&settings);
  DocumentObject* document = frame.NewDocument();
  DrawGlyph(document->Doc(), 65, {"##"});
  document->CommitChange();
  dialogs.nextName = dir.filePath(QStringLiteral("font.bqd"));
  frame.Action(command::kFileSave)->trigger();
  EXPECT_EQ(dialogs.filters.value(0), QStringLiteral("Bitquill Files (*.bqd) .bqd"));
  EXPECT_FALSE(document->IsModified());
  EXPECT_EQ(document->Title(), QStringLiteral("font.bqd"));
  ASSERT_TRUE(frame.CloseDocument(document));

  EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File1")).toString(), dialogs.nextName);

  frame.Action(command::kFileOpen)->trigger();
  ASSERT_EQ(frame.Documents().size(), 1);
  EXPECT_TRUE(frame.Documents()[0]->Doc().IsSet(65, 1, 0));
  EXPECT_FALSE(frame.Action(command::kEditUndo)->isEnabled());
}

TEST_F(MainFrame, OpeningADamagedFileShowsItsMessage) {
  const QString path = dir.filePath(QStringLiteral("empty.bqd"));
  ASSERT_TRUE(WriteFileAtomically(path.toStdString(), std::vector<std::uint8_t>{}).ok());
  CMainFrame frame(&settings);
  EXPECT_EQ(frame.OpenDocument(path), nullptr);
  EXPECT_EQ(messages.shown, QStringList{QStringLiteral("Unexpected file format.")});
  EXPECT_TRUE(frame.Documents().isEmpty());
}

TEST_F(MainFrame, UndoAndRedoThroughTheirCommands) {
  CMainFrame frame(&settings);
  DocumentObject* document = frame.NewDocument();
  QAction* undo = frame.Action(command::kEditUndo);
  QAction* redo = frame.Action(command::kEditRedo);
  EXPECT_FALSE(undo->isEnabled());
  DrawGlyph(document->Doc(), 1, {"#"});
  document->CommitChange();
  EXPECT_TRUE(undo->isEnabled());
  document->SetModified(false);
  undo->trigger();
  EXPECT_FALSE(document->Doc().IsSet(1, 0, 0));
  EXPECT_FALSE(document->IsModified());
  EXPECT_TRUE(redo->isEnabled());
  redo->trigger();
  EXPECT_TRUE(document->Doc().IsSet(1, 0, 0));
  EXPECT_FALSE(redo->isEnabled());
}

TEST_F(MainFrame, ZoomCommandsFollowTheActiveView) {
  CMainFrame frame(&settings);
  frame.NewDocument();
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
  EXPECT_FALSE(frame.Action(command::kEditSelectAll)->isEnabled());
  frame.ActiveView()->SetSelectedChar(-1);
  EXPECT_FALSE(frame.Action(command::kEditCut)->isEnabled());
}

TEST_F(MainFrame, OnlyTheActiveTabHasACloseButton) {
  CMainFrame frame(&settings);
  frame.show();
  frame.NewDocument();
  frame.NewDocument();
  auto* tabs = frame.findChild<QMdiArea*>()->findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->count(), 2);
  for (int i = 0; i < 2; ++i) {
    QWidget* close = tabs->tabButton(i, QTabBar::RightSide);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->isVisibleTo(tabs), i == tabs->currentIndex()) << i;
  }
}

TEST_F(MainFrame, CaptionBarToggles) {
  CMainFrame frame(&settings);
  EXPECT_TRUE(frame.CaptionBarVisible());
  frame.Action(command::kViewCaptionBar)->trigger();
  EXPECT_FALSE(frame.CaptionBarVisible());
  EXPECT_FALSE(frame.Action(command::kViewCaptionBar)->isChecked());
}

}  // namespace
}  // namespace bitquill
