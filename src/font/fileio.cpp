#include "font/fileio.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

namespace bitquill {
namespace {

Error FileError(const char* what, const std::string& path, int err) {
  return Error{std::string(what) + " \"" + path + "\": " + std::strerror(err)};
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }
  void reset(int fd) {
    if (fd_ >= 0) {
      ::close(fd_);
    }
    fd_ = fd;
  }

 private:
  int fd_;
};

// Opens a file to read: not a folder, not larger than the program reads.
// `size` is the file's size, known only for a regular file (a pipe's is 0).
Status OpenForReading(const std::string& path, FileDescriptor& fd, std::uint64_t& size,
                      bool& regular) {
  fd.reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    return FileError("Cannot open", path, errno);
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) {
    return FileError("Cannot read", path, errno);
  }
  if (S_ISDIR(info.st_mode)) {
    return FileError("Cannot read", path, EISDIR);
  }
  if (static_cast<std::uint64_t>(info.st_size) > kMaxReadFileSize) {
    return FileError("Cannot read", path, EFBIG);
  }
  size = static_cast<std::uint64_t>(info.st_size);
  regular = S_ISREG(info.st_mode);
  return Status::Ok();
}

// One read() that retries when interrupted: the count read, 0 at the end, -1 on an error.
ssize_t ReadRetrying(int fd, std::uint8_t* data, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd, data, size);
    if (n >= 0 || errno != EINTR) {
      return n;
    }
  }
}

}  // namespace

Result<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path) {
  FileByteReader file;
  if (Status opened = file.Open(path); !opened) {
    return Error{opened.message()};
  }
  // Pipes and growing files are read to their end.
  std::vector<std::uint8_t> bytes;
  if (!file.TakeRest(bytes)) {
    return Error{file.ReadStatus().message()};
  }
  return bytes;
}

FileByteReader::FileByteReader() = default;

FileByteReader::~FileByteReader() {
  if (fd_ >= 0) {
    ::close(fd_);
  }
}

Status FileByteReader::Open(const std::string& path) {
  FileDescriptor fd(-1);
  std::uint64_t size = 0;
  bool regular = false;
  Status opened = OpenForReading(path, fd, size, regular);
  if (opened) {
    fd_ = fd.release();
    path_ = path;
    SetSize(regular ? std::optional<std::uint64_t>(size) : std::nullopt);
  }
  return opened;
}

std::optional<std::size_t> FileByteReader::ReadSome(std::uint8_t* out, std::size_t size,
                                                    std::string& failure) {
  if (fd_ < 0) {
    return 0;
  }
  const ssize_t n = ReadRetrying(fd_, out, size);
  if (n < 0) {
    failure = FileError("Cannot read", path_, errno).message;
    return std::nullopt;
  }
  read_ += static_cast<std::uint64_t>(n);
  if (read_ > kMaxReadFileSize) {
    failure = FileError("Cannot read", path_, EFBIG).message;
    return std::nullopt;
  }
  return static_cast<std::size_t>(n);
}

namespace {

constexpr char kTempPrefix[] = ".bq-";
constexpr int kMaxLinkDepth = 40;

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

// A short random hidden name in `folder`, whatever the target's name's length.
std::string TempName(const std::string& folder) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::uint8_t random[6];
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

bool WriteAndSync(int fd, std::span<const std::uint8_t> bytes) {
  return WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
}

// Writes `bytes` to an existing file that is no regular file, or one whose
// other hard links must stay: opened and written in place.
int WriteInPlace(const std::string& path, std::span<const std::uint8_t> bytes, bool truncate) {
  FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC | (truncate ? O_TRUNC : 0)));
  if (fd.get() < 0) {
    return errno;
  }
  if (!WriteAll(fd.get(), bytes.data(), bytes.size())) {
    return errno;
  }
  // A device or a FIFO may not sync; only a regular file must.
  if (truncate && ::fsync(fd.get()) != 0) {
    return errno;
  }
  return ::close(fd.release()) == 0 ? 0 : errno;
}

// Writes the new content under a temporary name in `folder` and renames it
// to `target`. The content goes into an unnamed file first where the file
// system allows it, so a kill during the write leaves nothing behind.
int WriteAndReplace(const std::string& target, std::span<const std::uint8_t> bytes,
                    const struct stat* old) {
  const std::string folder = FolderOf(target);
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
    for (int attempt = 0; attempt < 16 && fd.get() < 0; ++attempt) {
      temp = TempName(folder);
      FileDescriptor made(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
      if (made.get() < 0 && errno != EEXIST) {
        return errno;
      }
      fd.reset(made.release());
    }
    if (fd.get() < 0) {
      return EEXIST;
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
  if (::fchmod(fd.get(), mode) != 0 || !WriteAndSync(fd.get(), bytes)) {
    return failed(errno);
  }
  if (unnamed) {
    // The finished content gets its short name only now, just before the rename.
    const std::string self = "/proc/self/fd/" + std::to_string(fd.get());
    for (int attempt = 0; attempt < 16 && temp.empty(); ++attempt) {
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
  if (::close(fd.release()) != 0) {
    return failed(errno);
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    return failed(errno);
  }
  // The rename itself reaches the disk with the folder.
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) {
    ::fsync(dir.get());
  }
  return 0;
}

}  // namespace

Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                           WriteFailure* failure) {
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
    const int err = WriteAndReplace(target, bytes, nullptr);
    return err == 0 ? Status::Ok() : fail(err);
  }
  if (S_ISDIR(old.st_mode)) {
    return fail(EISDIR);
  }
  if (!S_ISREG(old.st_mode)) {
    const int err = WriteInPlace(target, bytes, false);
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
  // Several hard links: there is no atomic way to replace the content and keep
  // the other names, so the file is written in place, the whole new content
  // ready in memory first.
  const int err =
      old.st_nlink > 1 ? WriteInPlace(target, bytes, true) : WriteAndReplace(target, bytes, &old);
  return err == 0 ? Status::Ok() : fail(err);
}

bool IsSameFile(const std::string& a, const std::string& b) {
  struct stat first {};
  struct stat second {};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

void RemoveStrayTemporaryFiles(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) {
    return;
  }
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.starts_with(kTempPrefix)) {
      ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
  }
  ::closedir(dir);
}

}  // namespace bitquill
