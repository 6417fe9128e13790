#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "font/chunkedreader.h"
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

// Why a write failed, for callers that word their own message.
struct WriteFailure {
  std::string reason;     // the system's reason alone
  bool readOnly = false;  // refused: the file is read-only
};

// Writes a file so that after a kill or a power cut it is the old one or the
// new one, whole. A symbolic link is followed and kept: the file it points to
// is written (a dangling link's target is made). A regular file, or a missing
// one, is written into an unnamed temporary file in its folder, forced to
// disk, named (a short hidden name) and renamed into place, keeping the old
// file's permission bits and, where the process may, its owner and group. A
// regular file with several hard links is written in place, since no rename
// can keep its other names. Anything else that exists (a device, a FIFO) is
// opened and written directly. A read-only file (its owner's write bit
// clear) is refused with "\"PATH\" is read-only.". A failed write leaves the
// old file as it was. The message names the file and the reason.
Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                           WriteFailure* failure = nullptr);

// True when both paths name one existing file (by device and inode: a link
// or another spelling of the path counts).
bool IsSameFile(const std::string& a, const std::string& b);

// Removes the temporary files that a killed write left in `folder` (".bq-*").
void RemoveStrayTemporaryFiles(const std::string& folder);

}  // namespace bitquill
