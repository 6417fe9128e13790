#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "font/chunkedreader.h"
#include "font/filewrite.h"
#include "font/result.h"

namespace bitquill {

// Largest file the program reads whole; a document of the largest font is under 17 MB.
inline constexpr std::uint64_t kMaxReadFileSize = std::uint64_t{1} << 30;

// Reads a whole file. Fails with a message naming the file and the reason.
Result<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path);

// Reads a file from its start in chunks (ChunkedByteReader).
class FileByteReader : public ChunkedByteReader {
 public:
  FileByteReader();
  ~FileByteReader();

  // Opens the file; refuses what ReadFileBytes refuses, with its messages.
  // A pipe's or a device's size is unknown: it shows as it is read.
  Status Open(const std::string& path);

 protected:
  std::optional<std::size_t> ReadSome(std::uint8_t* out, std::size_t size,
                                      std::string& failure) override;

 private:
  int fd_ = -1;
  std::string path_;
  std::uint64_t read_ = 0;
};

// True when both paths name one existing file (by device and inode: a link
// or another spelling of the path counts).
bool IsSameFile(const std::string& a, const std::string& b);

}  // namespace bitquill
