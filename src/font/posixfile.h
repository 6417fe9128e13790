/*
 * Reports file errors, writes whole buffers and closes descriptors when their owner goes out of
 * scope.
 */
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "font/result.h"

// The POSIX file pieces the readers and the writer share.
namespace bitquill::posixfile {

inline Error FileError(const char* what, const std::string& path, int err) {
  return Error{std::string(what) + " \"" + path + "\": " + std::strerror(err)};
}

// A write may take fewer bytes than asked, so the loop moves on by what was taken: 60 of 100
// leaves 40. On false, part of the data may be written and errno holds the reason.
inline bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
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
  // The caller must now close the descriptor; the -1 left behind keeps the destructor from closing
  // it too.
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

}  // namespace bitquill::posixfile
