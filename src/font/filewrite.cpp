#include "font/filewrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

#include "font/posixfile.h"

namespace bitquill {
namespace {

using posixfile::FileDescriptor;
using posixfile::FileError;
using posixfile::WriteAll;

constexpr char kTempPrefix[] = ".bq-";
constexpr std::size_t kTempLetters = 6;
constexpr int kMaxLinkDepth = 40;
constexpr int kAttempts = 16;

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// The path a chain of symbolic links ends at (which may not exist yet).
std::string FollowLinks(std::string path) {
  for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      return path;
    }
    std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n < 0 || static_cast<std::size_t>(n) >= target.size()) {
      return path;  // changed under us: write the link's own path, which then fails or replaces
    }
    target.resize(static_cast<std::size_t>(n));
    path = target.starts_with('/') ? target : FolderOf(path) + "/" + target;
  }
  return path;
}

constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// A short random hidden name in `folder`, whatever the target's name's length.
std::string TempName(const std::string& folder) {
  std::uint8_t random[kTempLetters];
  if (::getentropy(random, sizeof random) != 0) {
    for (std::uint8_t& byte : random) {
      byte = static_cast<std::uint8_t>(std::rand());
    }
  }
  std::string name = folder + "/" + kTempPrefix;
  for (const std::uint8_t byte : random) {
    name += kLetters[byte % (sizeof kLetters - 1)];
  }
  return name;
}

bool IsTempName(std::string_view name) {
  if (!name.starts_with(kTempPrefix) || name.size() != sizeof kTempPrefix - 1 + kTempLetters) {
    return false;
  }
  for (const char c : name.substr(sizeof kTempPrefix - 1)) {
    if (std::string_view(kLetters).find(c) == std::string_view::npos) {
      return false;
    }
  }
  return true;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Makes a named temporary file in `folder` and locks it, so that no other
// write takes it for a killed write's leftover. A cleaner that removed the
// name before the lock was taken is noticed, and another name made.
int MakeLockedTemp(const std::string& folder, FileDescriptor& fd, std::string& name) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    name = TempName(folder);
    FileDescriptor made(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (made.get() < 0) {
      if (errno == EEXIST) {
        continue;
      }
      return errno;
    }
    struct stat mine {};
    struct stat named {};
    if (::flock(made.get(), LOCK_EX) != 0 || ::fstat(made.get(), &mine) != 0) {
      const int err = errno;
      ::unlink(name.c_str());
      return err;
    }
    if (::stat(name.c_str(), &named) == 0 && SameFile(mine, named)) {
      fd.reset(made.release());
      return 0;
    }
  }
  return EEXIST;
}

// Writes a file's whole content to a descriptor; false with errno set.
using ContentWriter = std::function<bool(int fd)>;

ContentWriter BytesWriter(std::span<const std::uint8_t> bytes) {
  return [bytes](int fd) { return WriteAll(fd, bytes.data(), bytes.size()); };
}

// Copies a file's content as it is read: nothing of its size is allocated.
ContentWriter CopyWriter(int from) {
  return [from](int fd) {
    std::vector<std::uint8_t> buffer(256 * 1024);
    for (;;) {
      const ssize_t n = ::read(from, buffer.data(), buffer.size());
      if (n < 0 && errno == EINTR) {
        continue;
      }
      if (n <= 0) {
        return n == 0;
      }
      if (!WriteAll(fd, buffer.data(), static_cast<std::size_t>(n))) {
        return false;
      }
    }
  };
}

void SyncFolder(const std::string& folder) {
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) {
    ::fsync(dir.get());
  }
}

// Writes `bytes` to an existing file that is no regular file: opened and written.
int WriteToDevice(const std::string& path, std::span<const std::uint8_t> bytes) {
  FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
  if (fd.get() < 0 || !WriteAll(fd.get(), bytes.data(), bytes.size())) {
    return errno;
  }
  return ::close(fd.release()) == 0 ? 0 : errno;
}

// Writes the new content under a temporary name in `folder` and renames it
// to `target`. The content goes into an unnamed file first where the file
// system allows it, so a kill during the write leaves nothing behind. The
// temporary file is locked from its naming to its rename.
int WriteAndReplace(const std::string& target, const ContentWriter& writeContent,
                    const struct stat* old) {
  const std::string folder = FolderOf(target);
  RemoveStrayTemporaryFiles(folder);
  mode_t mode = 0;
  if (old != nullptr) {
    mode = old->st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  std::string temp;
  FileDescriptor fd(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
  const bool unnamed = fd.get() >= 0;
  if (!unnamed) {
    if (const int err = MakeLockedTemp(folder, fd, temp); err != 0) {
      return err;
    }
  }
  const auto failed = [&temp](int err) {
    if (!temp.empty()) {
      ::unlink(temp.c_str());
    }
    return err;
  };
  if (old != nullptr && ::fchown(fd.get(), old->st_uid, old->st_gid) != 0) {
    // Only a privileged process may give a file away; the mode still carries over.
  }
  if (::fchmod(fd.get(), mode) != 0 || !writeContent(fd.get()) || ::fsync(fd.get()) != 0) {
    return failed(errno);
  }
  if (unnamed) {
    // The finished content gets its short name only now, just before the
    // rename, and under the lock the cleaners respect.
    if (::flock(fd.get(), LOCK_EX) != 0) {
      return errno;
    }
    const std::string self = "/proc/self/fd/" + std::to_string(fd.get());
    for (int attempt = 0; attempt < kAttempts && temp.empty(); ++attempt) {
      const std::string name = TempName(folder);
      if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        temp = name;
      } else if (errno != EEXIST) {
        return errno;
      }
    }
    if (temp.empty()) {
      return EEXIST;
    }
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    return failed(errno);
  }
  // The lock goes with the descriptor, after the rename.
  if (::close(fd.release()) != 0) {
    return errno;
  }
  // The rename itself reaches the disk with the folder.
  SyncFolder(folder);
  return 0;
}

// Reserves the new size, then writes the content over the old from its
// start and cuts what is left: a file system that runs out of room fails
// before anything is overwritten. `touched` says whether the old content was.
int OverwriteInPlace(const std::string& target, std::span<const std::uint8_t> bytes,
                     bool* touched = nullptr) {
  FileDescriptor fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    return errno;
  }
  if (!bytes.empty()) {
    const int reserved = ::posix_fallocate(fd.get(), 0, static_cast<off_t>(bytes.size()));
    if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL) {
      return reserved;
    }
  }
  if (touched != nullptr) {
    *touched = true;
  }
  if (!WriteAll(fd.get(), bytes.data(), bytes.size()) ||
      ::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) != 0 || ::fsync(fd.get()) != 0) {
    return errno;
  }
  return ::close(fd.release()) == 0 ? 0 : errno;
}

std::string Quoted(const std::string& path) {
  return "\"" + path + "\"";
}

// A file whose other names must stay (hard links): its old content is kept
// in a copy beside it until the new one is on the disk.
int WriteKeepingLinks(const std::string& target, std::span<const std::uint8_t> bytes,
                      const struct stat& old, std::string* note) {
  const std::string copy = target + kOldCopySuffix;
  struct stat earlier {};
  if (::lstat(copy.c_str(), &earlier) == 0) {
    // A killed write's copy may hold the only whole old content: it stays.
    if (note != nullptr) {
      *note = "An earlier copy of " + Quoted(target) + " is kept as " + Quoted(copy) + ".";
    }
    return OverwriteInPlace(target, bytes);
  }
  {
    FileDescriptor in(::open(target.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) {
      return errno;
    }
    if (const int err = WriteAndReplace(copy, CopyWriter(in.get()), &old); err != 0) {
      return err;
    }
  }
  bool touched = false;
  if (const int err = OverwriteInPlace(target, bytes, &touched); err != 0) {
    if (!touched) {
      ::unlink(copy.c_str());  // refused before anything changed
    }
    return err;  // else the old content stays in the copy
  }
  ::unlink(copy.c_str());
  SyncFolder(FolderOf(target));
  return 0;
}

bool IsFolderRefusal(int err) {
  return err == EACCES || err == EPERM || err == EROFS;
}

}  // namespace

Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                           WriteFailure* failure, std::string* note) {
  const auto fail = [&path, failure](int err) {
    if (failure != nullptr) {
      failure->reason = std::strerror(err);
    }
    return Status(FileError("Cannot write", path, err));
  };
  const std::string target = FollowLinks(path);
  struct stat old {};
  if (::stat(target.c_str(), &old) != 0) {
    if (errno != ENOENT) {
      return fail(errno);
    }
    const int err = WriteAndReplace(target, BytesWriter(bytes), nullptr);
    if (IsFolderRefusal(err)) {
      // Nothing to write in place: the folder is what refuses.
      if (failure != nullptr) {
        failure->reason = std::strerror(err);
      }
      return Status(FileError("Cannot write in the folder", FolderOf(target), err));
    }
    return err == 0 ? Status::Ok() : fail(err);
  }
  if (S_ISDIR(old.st_mode)) {
    return fail(EISDIR);
  }
  if (!S_ISREG(old.st_mode)) {
    const int err = WriteToDevice(target, bytes);
    return err == 0 ? Status::Ok() : fail(err);
  }
  // Judged by the mode, so that root, who may write anything, is refused too.
  if ((old.st_mode & S_IWUSR) == 0) {
    if (failure != nullptr) {
      failure->reason = "The file is read-only.";
      failure->readOnly = true;
    }
    return Error{"\"" + path + "\" is read-only."};
  }
  int err = old.st_nlink > 1 ? WriteKeepingLinks(target, bytes, old, note)
                             : WriteAndReplace(target, BytesWriter(bytes), &old);
  if (IsFolderRefusal(err) && ::access(target.c_str(), W_OK) == 0) {
    // A writable file in a folder the process cannot write: in place, as cp does.
    err = OverwriteInPlace(target, bytes);
  }
  return err == 0 ? Status::Ok() : fail(err);
}

void RemoveStrayTemporaryFiles(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) {
    return;
  }
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTempName(entry->d_name)) {
      continue;
    }
    FileDescriptor fd(
        ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    // A write in progress holds its file locked; a killed one left it unlocked.
    if (fd.get() >= 0 && ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
      ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
  }
  ::closedir(dir);
}

}  // namespace bitquill
