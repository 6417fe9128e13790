#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "font/bytestream.h"
#include "font/result.h"

namespace bitquill {

// Hands out the bytes of a source read in chunks through a buffer of its
// own, with the value reads of ByteReader: a large file or state is parsed
// without a copy of it in memory. A source (a file, a zstd frame) says how
// to read its next bytes.
class ChunkedByteReader : public LittleEndianReads<ChunkedByteReader> {
 public:
  ChunkedByteReader(const ChunkedByteReader&) = delete;
  ChunkedByteReader& operator=(const ChunkedByteReader&) = delete;

  // Whether the source's size, when it is known, leaves `count` bytes after
  // those taken; always true for a source whose size shows only as it is read.
  bool Has(std::size_t count) const;
  // Hands out the next `count` bytes, valid until the next read; false at
  // the source's end or after a failed read.
  bool Take(std::size_t count, const std::uint8_t*& data);
  // Reads all that is left into `out`; false after a failed read.
  bool TakeRest(std::vector<std::uint8_t>& out);
  // A failed read's message, else success.
  Status ReadStatus() const;
  // The source's size when it is known before its end.
  std::optional<std::uint64_t> KnownSize() const { return size_; }

 protected:
  ChunkedByteReader() = default;
  ~ChunkedByteReader() = default;

  void SetSize(std::optional<std::uint64_t> size) { size_ = size; }
  // Reads the source's next bytes into `out`: the count read, 0 at its end,
  // or nothing after a failure, with the message saying why.
  virtual std::optional<std::size_t> ReadSome(std::uint8_t* out, std::size_t size,
                                              std::string& failure) = 0;

 private:
  static constexpr std::size_t kChunkSize = 256 * 1024;

  bool Fill(std::size_t count);

  std::optional<std::uint64_t> size_;
  std::uint64_t taken_ = 0;
  std::vector<std::uint8_t> buffer_;
  std::size_t begin_ = 0;  // the next byte to hand out
  std::size_t end_ = 0;    // the end of the bytes read
  bool ended_ = false;     // the source said it has no more
  std::optional<std::string> error_;
};

}  // namespace bitquill
