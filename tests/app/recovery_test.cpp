#include "app/recovery.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTreeWidget>

#include "app/mainfrm.h"
#include "app/recoverdlg.h"
#include "font/fileio.h"
#include "support/viewfakes.h"
#include "view/documentobject.h"

namespace bitquill {
namespace {

class Recovery : public testing::Test {
 protected:
  Recovery() : settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat) {}
  QString Folder() const { return dir.filePath(QStringLiteral("recovery")); }
  QStringList Files() const { return QDir(Folder()).entryList(QDir::Files, QDir::Name); }
  // The id of a process that has ended.
  static pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) {
      ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
  }
  void PlantCopy(const QString& name, const RecoveryEntry& entry,
                 const std::vector<std::uint8_t>& copy) {
    QDir().mkpath(Folder());
    const std::string info = FormatRecoveryEntry(entry);
    ASSERT_TRUE(WriteFileAtomically((Folder() + "/" + name + ".info").toStdString(),
                                    std::vector<std::uint8_t>(info.begin(), info.end())));
    ASSERT_TRUE(WriteFileAtomically((Folder() + "/" + name + ".bqr").toStdString(), copy));
  }

  QTemporaryDir dir;
  QSettings settings;
  RecordingMessages messages;
  FakeDialogs dialogs;
};

// A copy appears after a change and the interval, and goes on save and on close.
TEST_F(Recovery, ACopyFollowsTheUnsavedChanges) {
  RecoveryKeeper keeper(Folder(), 1);
  CMainFrame frame(&settings);
  frame.SetRecoveryKeeper(&keeper);
  DocumentObject* document = frame.NewDocument();
  QTest::qWait(1300);
  keeper.Flush();
  EXPECT_TRUE(Files().isEmpty());  // nothing unsaved yet

  document->Doc().glyphs[1].Fill(document->Doc().foreColor);
  document->CommitChange();
  keeper.Flush();
  EXPECT_TRUE(Files().isEmpty());  // not before the interval
  QTest::qWait(1300);
  keeper.Flush();
  EXPECT_EQ(Files(), QStringList({QStringLiteral("%1-1.bqr").arg(::getpid()),
                                  QStringLiteral("%1-1.info").arg(::getpid())}));
  const auto copy = ReadFileBytes(keeper.CopyPathOf(document).toStdString());
  ASSERT_TRUE(copy.ok());
  EXPECT_EQ(UnpackRecoveryCopy(copy.value()).value(), document->Doc().Serialize());

  dialogs.nextName = dir.filePath(QStringLiteral("saved.bqd"));
  ASSERT_TRUE(frame.SaveDocument(document, false));
  keeper.Flush();
  EXPECT_TRUE(Files().isEmpty());

  document->CommitChange();
  keeper.CopyNow(document);
  keeper.Flush();
  EXPECT_EQ(Files().size(), 2);
  messages.answer = SaveAnswer::kNo;
  ASSERT_TRUE(frame.CloseDocument(document));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  keeper.Flush();
  EXPECT_TRUE(Files().isEmpty());
}

TEST_F(Recovery, IntervalZeroKeepsNoCopies) {
  RecoveryKeeper keeper(Folder(), 0);
  CMainFrame frame(&settings);
  frame.SetRecoveryKeeper(&keeper);
  DocumentObject* document = frame.NewDocument();
  document->CommitChange();
  keeper.CopyNow(document);
  keeper.Flush();
  EXPECT_FALSE(QDir(Folder()).exists());
}

TEST_F(Recovery, OrphansOfEndedProcessesOnlyAndDamagedOnesMarked) {
  CBitquillDoc doc;
  doc.OnNewDocument();
  const std::vector<std::uint8_t> document = doc.Serialize();
  const pid_t ended = EndedProcess();
  PlantCopy(QStringLiteral("a"), {"a.bqd", "/x/a.bqd", 100, ended}, PackRecoveryCopy(document));
  PlantCopy(QStringLiteral("b"), {"Bitquill2", "", 100, ::getpid()}, PackRecoveryCopy(document));
  std::vector<std::uint8_t> damaged = PackRecoveryCopy(document);
  damaged[damaged.size() / 2] ^= 0xFF;
  PlantCopy(QStringLiteral("c"), {"c.bqd", "/x/c.bqd", 100, ended}, damaged);

  // Killed but not yet reaped: a zombie runs no more.
  const pid_t zombie = ::fork();
  if (zombie == 0) {
    ::_exit(0);
  }
  QThread::msleep(100);
  PlantCopy(QStringLiteral("d"), {"d.bqd", "/x/d.bqd", 100, zombie}, PackRecoveryCopy(document));

  std::vector<OrphanCopy> orphans = RecoveryKeeper::FindOrphans(Folder());
  ::waitpid(zombie, nullptr, 0);
  ASSERT_EQ(orphans.size(), 3u);  // this process still runs: its copy is not taken
  EXPECT_EQ(orphans[2].entry.originalPath, "/x/d.bqd");
  orphans.pop_back();
  EXPECT_EQ(orphans[0].entry.originalPath, "/x/a.bqd");
  EXPECT_FALSE(orphans[0].damaged);
  EXPECT_EQ(orphans[0].document, document);
  EXPECT_TRUE(orphans[1].damaged);

  CRecoverDlg dialog(orphans);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Recover Unsaved Work"));
  EXPECT_EQ(dialog.List()->topLevelItem(1)->text(2), QStringLiteral("damaged"));
  EXPECT_EQ(dialog.Checked(), (std::vector<std::size_t>{0, 1}));  // all checked
}

// A process killed with SIGKILL leaves its copy; the next start restores the
// model as it was at the last copy, as a modified document with its path.
TEST_F(Recovery, AKilledProcessLeavesACopyTheNextStartRestores) {
  const QString expected = dir.filePath(QStringLiteral("expected.bqd"));
  const QString ready = dir.filePath(QStringLiteral("ready"));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const QByteArray folder = Folder().toLocal8Bit();
    const QByteArray expectedPath = expected.toLocal8Bit();
    const QByteArray readyPath = ready.toLocal8Bit();
    ::execl(BITQUILL_RECOVERY_CHILD, BITQUILL_RECOVERY_CHILD, folder.constData(),
            expectedPath.constData(), readyPath.constData(), nullptr);
    ::_exit(127);
  }
  for (int i = 0; i < 600 && !QFile::exists(ready); ++i) {
    QThread::msleep(50);
  }
  ASSERT_TRUE(QFile::exists(ready));
  ::kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));

  const std::vector<OrphanCopy> orphans = RecoveryKeeper::FindOrphans(Folder());
  ASSERT_EQ(orphans.size(), 1u);
  EXPECT_EQ(orphans[0].entry.title, "Bitquill1");
  ASSERT_FALSE(orphans[0].damaged);
  EXPECT_EQ(orphans[0].document, ReadFileBytes(expected.toStdString()).value());

  CMainFrame frame(&settings);
  DocumentObject* recovered = frame.OpenRecovered(orphans[0]);
  ASSERT_NE(recovered, nullptr);
  EXPECT_TRUE(recovered->IsModified());
  EXPECT_EQ(recovered->Title(), QStringLiteral("Bitquill1"));
  EXPECT_EQ(recovered->Doc().Serialize(), orphans[0].document);
}

// The first save of a recovered document asks before it replaces a file
// that changed on disk after the copy was made.
TEST_F(Recovery, FirstSaveAsksWhenTheFileChangedSinceTheCopy) {
  CBitquillDoc doc;
  doc.OnNewDocument();
  const QString path = dir.filePath(QStringLiteral("big.bqd"));
  ASSERT_TRUE(WriteFileAtomically(path.toStdString(), std::vector<std::uint8_t>{1, 2, 3}));
  OrphanCopy copy;
  copy.entry = {"big.bqd", path.toStdString(), 1000, 1};  // long before the file's time
  copy.document = doc.Serialize();
  CMainFrame frame(&settings);
  DocumentObject* recovered = frame.OpenRecovered(copy);
  ASSERT_NE(recovered, nullptr);
  EXPECT_EQ(recovered->Path(), path);
  messages.yes = false;
  EXPECT_FALSE(frame.SaveDocument(recovered, false));
  EXPECT_EQ(messages.asked,
            QStringList{QStringLiteral("big.bqd changed on disk after this copy was made. "
                                       "Replace it?")});
  EXPECT_EQ(ReadFileBytes(path.toStdString()).value(), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_TRUE(recovered->IsModified());
  messages.yes = true;
  EXPECT_TRUE(frame.SaveDocument(recovered, false));
  EXPECT_EQ(ReadFileBytes(path.toStdString()).value(), doc.Serialize());
  messages.asked.clear();
  recovered->SetModified(true);
  EXPECT_TRUE(frame.SaveDocument(recovered, false));  // only the first save asks
  EXPECT_TRUE(messages.asked.isEmpty());
}

}  // namespace
}  // namespace bitquill
