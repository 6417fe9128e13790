#include "app/recovery.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <new>

#include "font/documentfile.h"
#include "font/fileio.h"
#include "view/documentobject.h"

namespace bitquill {
namespace {

// True while the process lives (a zombie, killed but not yet reaped, does not).
bool ProcessRuns(std::int64_t pid) {
  // Signal 0 only tests for existence; EPERM means the process is there but belongs to another
  // user. Zero and negative ids would address process groups.
  if (pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM)) {
    return false;
  }
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  // Without a readable stat file the answer of kill stands.
  if (!stat.open(QIODevice::ReadOnly)) {
    return true;
  }
  const QByteArray line = stat.readAll();
  const qsizetype close = line.lastIndexOf(')');  // the state follows the command's name
  // In "12 (sh) Z 1" the last parenthesis is at 6 and the state at 8. The search runs from the end
  // because a command's name may itself contain parentheses.
  return close < 0 || close + 2 >= line.size() || line[close + 2] != 'Z';
}

QString LockPath(const QString& folder, const QString& instance) {
  return folder + QStringLiteral("/") + instance + QStringLiteral(".lock");
}

// Whether an instance holds its lock file. A lock nobody holds is the mark of
// an instance that ended; the file goes. (flock, not the process id: in a
// PID namespace every start has the same id.)
bool InstanceRuns(const QString& folder, const std::string& instance) {
  // The name is read from an index file and becomes part of a path; with a slash it could lead out
  // of the folder.
  if (instance.empty() || instance.find('/') != std::string::npos) {
    return false;
  }
  const std::string path = LockPath(folder, QString::fromStdString(instance)).toStdString();
  // Opened without O_CREAT, so a lock file that is already gone means the instance has ended.
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) {
    return false;
  }
  // A flock belongs to the open file, not to the process, so this second open is refused even when
  // the holder is this very process. Its own copies therefore never count as orphans.
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  // Further copies of the same ended instance then find no lock file and get the same answer.
  if (!held) {
    ::unlink(path.c_str());
  }
  ::close(fd);
  return held;
}

}  // namespace

RecoveryKeeper::RecoveryKeeper(const QString& folder, int intervalSeconds, QObject* parent)
    : QObject(parent),
      folder_(folder),
      intervalSeconds_(intervalSeconds),
      instance_(QString::number(QRandomGenerator::system()->generate64(), 36)) {
  if (intervalSeconds_ > 0) {
    QDir().mkpath(folder_);
    // Held for the instance's life: its copies are not orphans while it runs.
    // Another start may remove a lock file between its making and its
    // locking (it was nobody's yet): then it is made again.
    const std::string lock = LockPath(folder_, instance_).toStdString();
    for (int attempt = 0; attempt < 8; ++attempt) {
      if (lockFd_ >= 0) {
        ::close(lockFd_);
      }
      lockFd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
      if (lockFd_ < 0 || ::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        writeFailure_ = QString::fromLocal8Bit(std::strerror(errno));
        break;
      }
      struct stat mine {};
      struct stat named {};
      if (::fstat(lockFd_, &mine) == 0 && ::stat(lock.c_str(), &named) == 0 &&
          mine.st_dev == named.st_dev && mine.st_ino == named.st_ino) {
        break;
      }
    }
  }
  worker_ = std::thread([this] { Work(); });
}

RecoveryKeeper::~RecoveryKeeper() {
  {
    // Set under the mutex, or the worker could miss the wake-up between testing its condition and
    // going to sleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // The worker empties the queue before it returns, so pending writes and removals are still
  // carried out. The lock is given up only afterwards.
  worker_.join();
  if (lockFd_ >= 0) {
    ::unlink(LockPath(folder_, instance_).toStdString().c_str());
    ::close(lockFd_);
  }
}

void RecoveryKeeper::Watch(DocumentObject* document) {
  // A second Watch of the same document would connect its signals twice.
  if (intervalSeconds_ <= 0 || watched_.contains(document)) {
    return;
  }
  Watched entry;
  entry.number = nextNumber_++;
  entry.timer = new QTimer(this);
  entry.timer->setSingleShot(true);
  entry.timer->setInterval(intervalSeconds_ * 1000);
  connect(entry.timer, &QTimer::timeout, this, [this, document] { CopyNow(document); });
  watched_.insert(document, entry);
  connect(document, &DocumentObject::changed, this, [this, document] { OnChanged(document); });
  connect(document, &DocumentObject::modifiedChanged, this, [this, document](bool modified) {
    if (modified) {
      OnChanged(document);
    } else {
      Discard(document);  // saved
    }
  });
  // Closed, with or without saving: its copy goes.
  connect(document, &QObject::destroyed, this, [this](QObject* gone) {
    // The derived parts of the document are already destroyed here, so the pointer serves only as
    // a key. Discard comes before the removal because it needs the entry's number and timer.
    Discard(gone);
    watched_.remove(gone);
  });
  // A document that is already modified may send no signal until its next edit.
  OnChanged(document);
}

void RecoveryKeeper::OnChanged(DocumentObject* document) {
  const auto it = watched_.find(document);
  // A running timer is not restarted, or steady typing would put off the copy for ever. With an
  // interval of 30 seconds, edits at 0, 10 and 25 give one copy at 30.
  if (it == watched_.end() || !document->IsModified() || it->timer->isActive()) {
    return;
  }
  it->timer->start();
}

QString RecoveryKeeper::CopyPathOf(const DocumentObject* document) const {
  const auto it = watched_.find(document);
  return it == watched_.end() ? QString() : CopyPath(it->number);
}

// A copy's file and its index entry, named after this instance and the document's number.
QString RecoveryKeeper::CopyPath(int number) const {
  return folder_ + QStringLiteral("/%1-%2.bqr").arg(instance_).arg(number);
}

std::string RecoveryKeeper::InfoPathOf(const QString& copyPath) {
  // Swaps the four characters of ".bqr", so "k3-2.bqr" has its index in "k3-2.info".
  return (copyPath.chopped(4) + QStringLiteral(".info")).toStdString();
}

void RecoveryKeeper::CopyNow(DocumentObject* document) {
  const auto it = watched_.find(document);
  if (it == watched_.end() || !document->IsModified()) {
    return;
  }
  Job job;
  // The GUI thread's whole share: a view of the font as it is now.
  job.font = document->Font();
  const QString copy = CopyPath(it->number);
  job.copyPath = copy.toStdString();
  job.infoPath = InfoPathOf(copy);
  RecoveryEntry entry;
  entry.title = document->Title().toStdString();
  entry.originalPath = document->Path().toStdString();
  entry.time = QDateTime::currentSecsSinceEpoch();
  entry.pid = ::getpid();
  entry.instance = instance_.toStdString();
  if (const QFileInfo file(document->Path()); !document->Path().isEmpty() && file.exists()) {
    entry.fileSize = file.size();
    entry.fileTime = file.lastModified().toSecsSinceEpoch();
  }
  job.info = FormatRecoveryEntry(entry);
  Post(std::move(job));
}

void RecoveryKeeper::Discard(const QObject* document) {
  const auto it = watched_.find(document);
  if (it == watched_.end()) {
    return;
  }
  // A timer left running could bring the copy back after its removal.
  it->timer->stop();
  const QString copy = CopyPath(it->number);
  Job job;
  job.remove = true;
  job.copyPath = copy.toStdString();
  job.infoPath = InfoPathOf(copy);
  // Removal goes through the same queue as writing, so it cannot be overtaken by an earlier write
  // of the same copy. The document stays watched, and its next edit starts a new copy under the
  // same name.
  Post(std::move(job));
}

void RecoveryKeeper::Post(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void RecoveryKeeper::Flush() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough, since the job being written has already left it. Timers still
  // running are not waited for.
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void RecoveryKeeper::Work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) {
        return;  // stopping, nothing left to do
      }
      job = std::move(jobs_.front());
      jobs_.pop_front();
      busy_ = true;
    }
    if (job.remove) {
      ::unlink(job.copyPath.c_str());
      ::unlink(job.infoPath.c_str());
    } else {
      // The copy first, then its index entry: an entry never names a missing copy.
      Status written = Status::Ok();
      try {
        written = WriteFileAtomically(job.copyPath, PackRecoveryCopy(job.font));
      } catch (const std::bad_alloc&) {
        written = Error{std::strerror(ENOMEM)};
      }
      if (written) {
        written = WriteFileAtomically(
            job.infoPath,
            std::span(reinterpret_cast<const std::uint8_t*>(job.info.data()), job.info.size()));
      }
      if (!written) {
        std::lock_guard lock(mutex_);
        if (writeFailure_.isEmpty()) {
          writeFailure_ = QString::fromStdString(written.message());
          // Told on the GUI thread, where the status bar lives.
          QMetaObject::invokeMethod(this, &RecoveryKeeper::copyFailed, Qt::QueuedConnection);
        }
      }
    }
    {
      std::lock_guard lock(mutex_);
      busy_ = false;
    }
    idle_.notify_all();
  }
}

std::vector<OrphanCopy> RecoveryKeeper::FindOrphans(const QString& folder) {
  std::vector<OrphanCopy> orphans;
  const QDir dir(folder);
  for (const QString& name : dir.entryList({QStringLiteral("*.info")}, QDir::Files, QDir::Name)) {
    OrphanCopy orphan;
    orphan.infoPath = dir.filePath(name);
    orphan.copyPath = orphan.infoPath.chopped(5) + QStringLiteral(".bqr");
    const Result<std::vector<std::uint8_t>> info = ReadFileBytes(orphan.infoPath.toStdString());
    const std::optional<RecoveryEntry> entry =
        info ? ParseRecoveryEntry(
                   std::string_view(reinterpret_cast<const char*>(info->data()), info->size()))
             : std::nullopt;
    if (entry) {
      orphan.entry = *entry;
      // Another instance's work, still open there. Copies of earlier versions
      // go by their process id, never this process's own.
      const bool runs = !entry->instance.empty()
                            ? InstanceRuns(folder, entry->instance)
                            : entry->pid != ::getpid() && ProcessRuns(entry->pid);
      if (runs) {
        continue;
      }
    } else {
      // With no readable index the file's name stands in for the title: "k3-2.info" is listed as
      // "k3-2".
      orphan.entry.title = name.chopped(5).toStdString();
    }
    const Result<std::vector<std::uint8_t>> copy = ReadFileBytes(orphan.copyPath.toStdString());
    Result<std::vector<std::uint8_t>> document =
        copy ? UnpackRecoveryCopy(copy.value()) : Result<std::vector<std::uint8_t>>(Error{""});
    // An intact copy is offered even when its index cannot be read.
    orphan.damaged = !document;
    if (!copy) {
      orphan.damage = QStringLiteral("The recovery copy cannot be read.");
    } else if (!document) {
      orphan.damage = QString::fromStdString(document.message());
    } else if (!ReadDocument(document.value()).ok()) {
      // The copy unpacked but its content does not read as a document. The bytes are still handed
      // over below, so callers must go by the damaged flag, not by whether there are bytes.
      orphan.damaged = true;
      orphan.damage = QStringLiteral("The document in the recovery copy is damaged.");
    }
    if (document) {
      orphan.document = std::move(document.value());
    }
    orphans.push_back(std::move(orphan));
  }
  return orphans;
}

void RecoveryKeeper::RemoveEndedLocks(const QString& folder) {
  const QDir dir(folder);
  for (const QString& name : dir.entryList({QStringLiteral("*.lock")}, QDir::Files)) {
    InstanceRuns(folder, name.chopped(5).toStdString());  // removes a lock nobody holds
  }
}

QString RecoveryKeeper::TakeWriteFailure() {
  std::lock_guard lock(mutex_);
  if (writeFailure_.isEmpty() || writeFailureShown_) {
    return QString();
  }
  // The reason is handed out once; later calls return an empty string.
  writeFailureShown_ = true;
  return writeFailure_;
}

void RecoveryKeeper::Remove(const OrphanCopy& orphan) {
  // Deletes directly, not through the queue, as these files were left by another instance and this
  // worker has no jobs for them.
  QFile::remove(orphan.copyPath);
  QFile::remove(orphan.infoPath);
}

}  // namespace bitquill
