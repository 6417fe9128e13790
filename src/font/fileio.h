#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "font/bytestream.h"
#include "font/result.h"

namespace bitquill {

// Largest file the program reads whole; a document of the largest font is under 17 MB.
inline constexpr std::uint64_t kMaxReadFileSize = std::uint64_t{1} << 30;

// Reads a whole file. Fails with a message naming the file and the reason.
Result<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path);

// Reads a file from its start through a buffer of its own, with the value
// reads of ByteReader: a large file is parsed without a copy of it in memory.
class FileByteReader : public LittleEndianReads<FileByteReader> {
 public:
  FileByteReader();
  ~FileByteReader();
  FileByteReader(const FileByteReader&) = delete;
  FileByteReader& operator=(const FileByteReader&) = delete;

  // Opens the file; refuses what ReadFileBytes refuses, with its messages.
  Status Open(const std::string& path);
  // Whether the file's size (when it was opened) leaves `count` bytes after
  // those taken; always true for a pipe or a device, whose size is unknown.
  bool Has(std::size_t count) const;
  // Hands out the next `count` bytes, valid until the next read; false at
  // the file's end or after a failed read.
  bool Take(std::size_t count, const std::uint8_t*& data);
  // Reads all that is left of the file into `out`; false after a failed read.
  bool TakeRest(std::vector<std::uint8_t>& out);
  // A failed read's message ("Cannot read \"PATH\": reason"), else success.
  Status ReadStatus() const;

 private:
  static constexpr std::size_t kChunkSize = 256 * 1024;

  bool Fill(std::size_t count);

  int fd_ = -1;
  std::string path_;
  std::uint64_t size_ = 0;
  bool sizeKnown_ = false;
  std::uint64_t taken_ = 0;
  std::vector<std::uint8_t> buffer_;
  std::size_t begin_ = 0;  // the next byte to hand out
  std::size_t end_ = 0;    // the end of the bytes read
  std::optional<std::string> error_;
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
