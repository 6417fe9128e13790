#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "font/recoverycopy.h"

class QTimer;

namespace bitquill {

class DocumentObject;

// A recovery copy left by a process that is no longer running.
struct OrphanCopy {
  QString copyPath;
  QString infoPath;
  RecoveryEntry entry;
  bool damaged = false;
  QString damage;                      // why a damaged copy cannot be opened
  std::vector<std::uint8_t> document;  // the document file's bytes, when not damaged
};

// Keeps a recovery copy of every open document with unsaved changes in one
// folder: at most every `intervalSeconds` after a change the GUI thread
// serialises the document into a buffer, and a worker thread packs and writes
// it (temporary file, rename) with its index entry. The copy goes when the
// document is saved or closed. A copy's file names carry the writing
// instance's random id, and the instance holds a lock file (flock) for its
// life, so two instances never take each other's copies.
class RecoveryKeeper : public QObject {
  Q_OBJECT

 public:
  // `intervalSeconds` 0 keeps no copies.
  RecoveryKeeper(const QString& folder, int intervalSeconds, QObject* parent = nullptr);
  ~RecoveryKeeper() override;

  void Watch(DocumentObject* document);
  // Writes the document's copy now (as the timer does).
  void CopyNow(DocumentObject* document);
  // Waits until the worker has carried out every pending write and removal.
  void Flush();
  QString CopyPathOf(const DocumentObject* document) const;

  // The copies of instances that no longer run, damaged ones marked.
  static std::vector<OrphanCopy> FindOrphans(const QString& folder);
  // Removes the lock files of instances that ended without removing them
  // (killed): the ones nobody holds.
  static void RemoveEndedLocks(const QString& folder);
  // Why copies cannot be written (the folder, the disk), once: empty when
  // they can, or when it was taken before.
  QString TakeWriteFailure();

 signals:
  // A copy could not be written; TakeWriteFailure says why.
  void copyFailed();

 public:
  static void Remove(const OrphanCopy& orphan);

 private:
  struct Job {
    bool remove = false;
    std::string copyPath;
    std::string infoPath;
    // The font as it was when the copy was asked for: its glyphs are shared
    // with the document until the document writes them.
    FontModel font;
    std::string info;
  };
  struct Watched {
    int number = 0;
    QTimer* timer = nullptr;
  };

  QString CopyPath(int number) const;
  static std::string InfoPathOf(const QString& copyPath);
  void OnChanged(DocumentObject* document);
  void Discard(const QObject* document);
  void Post(Job job);
  void Work();

  QString folder_;
  int intervalSeconds_;
  QString instance_;
  int lockFd_ = -1;
  int nextNumber_ = 1;
  QHash<const QObject*, Watched> watched_;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  QString writeFailure_;  // guarded by mutex_
  bool writeFailureShown_ = false;
  std::thread worker_;
};

}  // namespace bitquill
