#include "app/recovery.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTreeWidget>

#include "app/mainfrm.h"
#include "app/recoverdlg.h"
#include "font/fileio.h"
#include "support/glyphart.h"
#include "support/viewfakes.h"
#include "view/documentobject.h"

namespace bitquill {
namespace {

class Recovery : public testing::Test {
 protected:
  Recovery() : settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat) {}
  QString Folder() const { return dir.filePath(QStringLiteral("recovery")); }
  // The copies and their index entries (each running instance also holds a lock file).
  QStringList Files() const {
    return QDir(Folder()).entryList({QStringLiteral("*.bqr"), QStringLiteral("*.info")},
                                    QDir::Files, QDir::Name);
  }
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

  document->Change({}, [](FontModel& font) { font.glyphs[1].Fill(font.foreColor); });
  keeper.Flush();
  EXPECT_TRUE(Files().isEmpty());  // not before the interval
  QTest::qWait(1300);
  keeper.Flush();
  const QString name = QFileInfo(keeper.CopyPathOf(document)).completeBaseName();
  EXPECT_TRUE(name.endsWith(QStringLiteral("-1")));  // the instance's id, the document's number
  EXPECT_EQ(Files(), QStringList({name + QStringLiteral(".bqr"), name + QStringLiteral(".info")}));
  EXPECT_TRUE(QFile::exists(Folder() + "/" + name.chopped(2) + QStringLiteral(".lock")));
  const auto copy = ReadFileBytes(keeper.CopyPathOf(document).toStdString());
  ASSERT_TRUE(copy.ok());
  EXPECT_EQ(UnpackRecoveryCopy(copy.value()).value(), document->Doc().Serialize());

  dialogs.nextName = dir.filePath(QStringLiteral("saved.bqd"));
  ASSERT_TRUE(frame.SaveDocument(document, false));
  keeper.Flush();
  EXPECT_TRUE(Files().isEmpty());

  document->Change({}, [](FontModel& font) { DrawGlyph(font, 66, {"#"}); });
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
  document->Change({}, [](FontModel&) {});
  keeper.CopyNow(document);
  keeper.Flush();
  EXPECT_FALSE(QDir(Folder()).exists());
}

RecoveryEntry Entry(std::string title, std::string path, std::int64_t pid,
                    std::string instance = "") {
  RecoveryEntry entry;
  entry.title = std::move(title);
  entry.originalPath = std::move(path);
  entry.time = 100;
  entry.pid = pid;
  entry.instance = std::move(instance);
  return entry;
}

// A copy is another instance's while that instance holds its lock file; an
// earlier version's copy goes by its process id, never this process's own
// (in a PID namespace every start has the same id).
TEST_F(Recovery, OrphansOfEndedInstancesOnlyAndDamagedOnesMarked) {
  CBitquillDoc doc;
  doc.OnNewDocument();
  const std::vector<std::uint8_t> document = doc.Serialize();
  const pid_t ended = EndedProcess();
  QDir().mkpath(Folder());
  const QByteArray lock = (Folder() + QStringLiteral("/live.lock")).toLocal8Bit();
  const int held = ::open(lock.constData(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  const QByteArray deadLock = (Folder() + QStringLiteral("/dead.lock")).toLocal8Bit();
  ::close(::open(deadLock.constData(), O_RDWR | O_CREAT, 0600));  // nobody holds it

  PlantCopy(QStringLiteral("a"), Entry("a.bqd", "/x/a.bqd", ended), PackRecoveryCopy(document));
  PlantCopy(QStringLiteral("b"), Entry("Bitquill2", "", 1, "live"), PackRecoveryCopy(document));
  std::vector<std::uint8_t> damaged = PackRecoveryCopy(document);
  damaged[damaged.size() / 2] ^= 0xFF;
  PlantCopy(QStringLiteral("c"), Entry("c.bqd", "/x/c.bqd", 1, "dead"), damaged);

  // Killed but not yet reaped: a zombie runs no more.
  const pid_t zombie = ::fork();
  if (zombie == 0) {
    ::_exit(0);
  }
  QThread::msleep(100);
  PlantCopy(QStringLiteral("d"), Entry("d.bqd", "/x/d.bqd", zombie), PackRecoveryCopy(document));
  PlantCopy(QStringLiteral("e"), Entry("e.bqd", "/x/e.bqd", ::getpid()),
            PackRecoveryCopy(document));

  std::vector<OrphanCopy> orphans = RecoveryKeeper::FindOrphans(Folder());
  ::waitpid(zombie, nullptr, 0);
  ASSERT_EQ(orphans.size(), 4u);  // the live instance's copy is not taken
  EXPECT_EQ(orphans[2].entry.originalPath, "/x/d.bqd");
  EXPECT_EQ(orphans[3].entry.originalPath, "/x/e.bqd");
  EXPECT_FALSE(QFile::exists(QString::fromLocal8Bit(deadLock)));  // an ended instance's mark
  EXPECT_TRUE(QFile::exists(QString::fromLocal8Bit(lock)));
  ::close(held);
  orphans.resize(2);
  EXPECT_EQ(orphans[0].entry.originalPath, "/x/a.bqd");
  EXPECT_FALSE(orphans[0].damaged);
  EXPECT_EQ(orphans[0].document, document);
  EXPECT_TRUE(orphans[1].damaged);

  // Damaged copies start unchecked; choosing one says why.
  CRecoverDlg dialog(orphans);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Recover Unsaved Work"));
  EXPECT_EQ(dialog.List()->topLevelItem(1)->text(2), QStringLiteral("damaged"));
  EXPECT_EQ(dialog.Checked(), (std::vector<std::size_t>{0}));
  dialog.List()->setCurrentItem(dialog.List()->topLevelItem(1));
  EXPECT_EQ(dialog.Reason()->text(), QStringLiteral("The recovery copy is damaged."));
}

// An intact copy whose index cannot be read is offered under its file's name.
TEST_F(Recovery, AnIntactCopyWithoutItsIndexIsOffered) {
  CBitquillDoc doc;
  doc.OnNewDocument();
  PlantCopy(QStringLiteral("lost"), Entry("x", "", 1), PackRecoveryCopy(doc.Serialize()));
  ASSERT_TRUE(WriteFileAtomically((Folder() + QStringLiteral("/lost.info")).toStdString(),
                                  std::vector<std::uint8_t>{'?'}));
  const std::vector<OrphanCopy> orphans = RecoveryKeeper::FindOrphans(Folder());
  ASSERT_EQ(orphans.size(), 1u);
  EXPECT_FALSE(orphans[0].damaged);
  EXPECT_EQ(orphans[0].entry.title, "lost");
}

// Runs the recovery child (under `prefix`, a command that runs another, when
// given), waits until it has written its copy, and kills it with SIGKILL.
void RunAndKillRecoveryChild(const QString& folder, const QString& expected, const QString& ready,
                             const std::vector<std::string>& prefix = {}) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::vector<std::string> words = prefix;
    words.push_back(BITQUILL_RECOVERY_CHILD);
    for (const QString& arg : {folder, expected, ready}) {
      words.push_back(arg.toStdString());
    }
    std::vector<char*> argv;
    for (std::string& word : words) {
      argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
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
}

// In a PID namespace (a container, a sandbox) every start has the same
// process id: the copy is still found, by its instance's released lock.
TEST_F(Recovery, AKilledProcessInAPidNamespaceLeavesACopy) {
  if (::geteuid() != 0 || std::system("unshare --pid --fork --kill-child true 2>/dev/null") != 0) {
    GTEST_SKIP() << "unshare --pid needs root (and a kernel that allows it)";
  }
  const QString expected = dir.filePath(QStringLiteral("expected.bqd"));
  const QString ready = dir.filePath(QStringLiteral("ready"));
  RunAndKillRecoveryChild(Folder(), expected, ready,
                          {"unshare", "--pid", "--fork", "--kill-child"});
  QThread::msleep(200);  // the namespace's own first process goes with it
  const std::vector<OrphanCopy> orphans = RecoveryKeeper::FindOrphans(Folder());
  ASSERT_EQ(orphans.size(), 1u);
  EXPECT_EQ(orphans[0].entry.pid, 1);
  ASSERT_FALSE(orphans[0].damaged);
  EXPECT_EQ(orphans[0].document, ReadFileBytes(expected.toStdString()).value());
}

// A process killed with SIGKILL leaves its copy; the next start restores the
// model as it was at the last copy, as a modified document with its path.
TEST_F(Recovery, AKilledProcessLeavesACopyTheNextStartRestores) {
  const QString expected = dir.filePath(QStringLiteral("expected.bqd"));
  const QString ready = dir.filePath(QStringLiteral("ready"));
  RunAndKillRecoveryChild(Folder(), expected, ready);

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

// A start removes the lock files killed instances left (nobody holds them);
// a running instance's lock stays.
TEST_F(Recovery, AStartRemovesTheLocksOfEndedInstances) {
  const QString ready = dir.filePath(QStringLiteral("ready"));
  RunAndKillRecoveryChild(Folder(), dir.filePath(QStringLiteral("expected.bqd")), ready);
  RecoveryKeeper running(Folder(), 60);
  EXPECT_EQ(QDir(Folder()).entryList({QStringLiteral("*.lock")}, QDir::Files).size(), 2);
  RecoveryKeeper::RemoveEndedLocks(Folder());
  EXPECT_EQ(QDir(Folder()).entryList({QStringLiteral("*.lock")}, QDir::Files).size(), 1);
}

// The first save of a recovered document asks before it replaces a file
// that changed on disk after the copy was made.
TEST_F(Recovery, FirstSaveAsksWhenTheFileChangedSinceTheCopy) {
  CBitquillDoc doc;
  doc.OnNewDocument();
  const QString path = dir.filePath(QStringLiteral("big.bqd"));
  ASSERT_TRUE(WriteFileAtomically(path.toStdString(), std::vector<std::uint8_t>{1, 2, 3}));
  OrphanCopy copy;
  copy.entry = Entry("big.bqd", path.toStdString(), 1);
  copy.entry.time = 1000;  // long before the file's time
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

// A path is kept absolute, and a recovered document's first save also asks
// when the file is not the one the copy recorded (its size differs).
TEST_F(Recovery, PathsAreAbsoluteAndTheRecordedFileIsCompared) {
  DocumentObject relative;
  relative.SetPath(QStringLiteral("doc.bqd"));
  EXPECT_TRUE(QFileInfo(relative.Path()).isAbsolute());

  CBitquillDoc doc;
  doc.OnNewDocument();
  const QString path = dir.filePath(QStringLiteral("other.bqd"));
  ASSERT_TRUE(WriteFileAtomically(path.toStdString(), std::vector<std::uint8_t>{1, 2, 3}));
  OrphanCopy copy;
  copy.entry = Entry("other.bqd", path.toStdString(), 1);
  copy.entry.time = QDateTime::currentSecsSinceEpoch() + 3600;  // after the file's time
  copy.entry.fileSize = 99;
  copy.entry.fileTime = QFileInfo(path).lastModified().toSecsSinceEpoch();
  copy.document = doc.Serialize();
  CMainFrame frame(&settings);
  DocumentObject* recovered = frame.OpenRecovered(copy);
  ASSERT_NE(recovered, nullptr);
  messages.yes = false;
  EXPECT_FALSE(frame.SaveDocument(recovered, false));
  EXPECT_EQ(messages.asked.size(), 1);
}

// A folder where no copy can be written is said once in the status bar.
TEST_F(Recovery, AnUnwritableFolderIsSaid) {
  ASSERT_TRUE(WriteFileAtomically(Folder().toStdString(), std::vector<std::uint8_t>{1}));
  RecoveryKeeper keeper(Folder(), 1);  // a file where the folder should be
  CMainFrame frame(&settings);
  frame.SetRecoveryKeeper(&keeper);
  EXPECT_TRUE(frame.statusBar()->currentMessage().startsWith(
      QStringLiteral("Unsaved work is not being protected: ")))
      << frame.statusBar()->currentMessage().toStdString();
  EXPECT_EQ(keeper.TakeWriteFailure(), QString());  // said once
}

}  // namespace
}  // namespace bitquill
