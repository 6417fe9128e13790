/*
 * Reads files through POSIX descriptors, refusing folders and anything over a size cap.
 * ReadFileBytes opens a FileByteReader and drains it, so whole-file and chunked reading share the
 * same checks and messages. Open has to succeed before ReadSome can deliver data, and the reader
 * then owns the descriptor until it is destroyed.
 */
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

#include "font/posixfile.h"

namespace bitquill {
namespace {

using posixfile::FileDescriptor;
using posixfile::FileError;

// Opens a file to read: not a folder, not larger than the program reads.
// `size` is the file's size, known only for a regular file (a pipe's is 0).
Status OpenForReading(const std::string& path, FileDescriptor& fd, std::uint64_t& size,
                      bool& regular) {
  fd.reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    return FileError("Cannot open", path, errno);
  }
  struct stat info {};
  // Asks the open descriptor, not the path, so the checks hold for the very file that will be read
  // even if the path is renamed meanwhile.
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
    // The members change only once every check has passed, so a refused file leaves the reader as
    // it was.
    fd_ = fd.release();
    path_ = path;
    SetSize(regular ? std::optional<std::uint64_t>(size) : std::nullopt);
  }
  return opened;
}

std::optional<std::size_t> FileByteReader::ReadSome(std::uint8_t* out, std::size_t size,
                                                    std::string& failure) {
  // A reader without an open file behaves like an empty one: 0 means the end.
  if (fd_ < 0) {
    return 0;
  }
  const ssize_t n = ReadRetrying(fd_, out, size);
  if (n < 0) {
    failure = FileError("Cannot read", path_, errno).message;
    return std::nullopt;
  }
  // The size checked on opening says nothing about a pipe or a file still growing, so the bytes
  // really read are counted too. A total of exactly 1 << 30 passes; one byte more fails.
  read_ += static_cast<std::uint64_t>(n);
  if (read_ > kMaxReadFileSize) {
    failure = FileError("Cannot read", path_, EFBIG).message;
    return std::nullopt;
  }
  return static_cast<std::size_t>(n);
}

bool IsSameFile(const std::string& a, const std::string& b) {
  struct stat first {};
  struct stat second {};
  // Inode numbers are unique only within one device, so both must match. A path that cannot be
  // examined gives false.
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace bitquill
