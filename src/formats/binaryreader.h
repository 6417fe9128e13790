#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace bitquill {

// Reads numbers from bytes at a place that moves on, little- or big-endian.
// A read past the end fails and so does every read after it: a reader reads
// its fields, then asks once whether all of them were there.
class BinaryReader {
 public:
  explicit BinaryReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint32_t U8() { return Read(1, false); }
  std::uint32_t U16() { return Read(2, false); }
  std::uint32_t U32() { return Read(4, false); }
  std::uint32_t U16BigEndian() { return Read(2, true); }
  std::uint32_t U32BigEndian() { return Read(4, true); }
  std::int32_t I16() { return static_cast<std::int16_t>(U16()); }

  // Moves to a place (past the end: a failure).
  void Seek(std::size_t at) {
    if (at > bytes_.size()) {
      failed_ = true;
    } else {
      pos_ = at;
    }
  }
  void Skip(std::size_t count) { Seek(count > Remaining() ? bytes_.size() + 1 : pos_ + count); }
  std::size_t Position() const { return pos_; }
  std::size_t Remaining() const { return failed_ ? 0 : bytes_.size() - pos_; }
  bool Failed() const { return failed_; }

 private:
  std::uint32_t Read(int count, bool bigEndian) {
    if (failed_ || bytes_.size() - pos_ < static_cast<std::size_t>(count)) {
      failed_ = true;
      return 0;
    }
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
      const std::uint32_t byte = bytes_[pos_ + static_cast<std::size_t>(i)];
      value |= bigEndian ? byte << (8 * (count - 1 - i)) : byte << (8 * i);
    }
    pos_ += static_cast<std::size_t>(count);
    return value;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  bool failed_ = false;
};

}  // namespace bitquill
