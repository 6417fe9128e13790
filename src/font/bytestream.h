#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace bitquill {

// Appends little-endian values to a byte vector.
class ByteWriter {
 public:
  explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  void U8(std::uint8_t value) { out_.push_back(value); }
  void U16(std::uint16_t value) {
    U8(static_cast<std::uint8_t>(value));
    U8(static_cast<std::uint8_t>(value >> 8));
  }
  void U32(std::uint32_t value) {
    U16(static_cast<std::uint16_t>(value));
    U16(static_cast<std::uint16_t>(value >> 16));
  }
  void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
  void U64(std::uint64_t value) {
    U32(static_cast<std::uint32_t>(value));
    U32(static_cast<std::uint32_t>(value >> 32));
  }
  void Bool(bool value) { U8(value ? 1 : 0); }
  void Bytes(const void* data, std::size_t count) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out_.insert(out_.end(), bytes, bytes + count);
  }

 private:
  std::vector<std::uint8_t>& out_;
};

// Reads little-endian values from a byte span. Every read says whether the
// bytes were there; nothing is read past the end.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Remaining() const { return bytes_.size() - pos_; }
  bool Has(std::size_t count) const { return Remaining() >= count; }

  bool U8(std::uint8_t& value) {
    if (!Has(1)) {
      return false;
    }
    value = bytes_[pos_++];
    return true;
  }
  bool U16(std::uint16_t& value) {
    if (!Has(2)) {
      return false;
    }
    value = static_cast<std::uint16_t>(bytes_[pos_] | bytes_[pos_ + 1] << 8);
    pos_ += 2;
    return true;
  }
  bool U32(std::uint32_t& value) {
    if (!Has(4)) {
      return false;
    }
    value = std::uint32_t{bytes_[pos_]} | std::uint32_t{bytes_[pos_ + 1]} << 8 |
            std::uint32_t{bytes_[pos_ + 2]} << 16 | std::uint32_t{bytes_[pos_ + 3]} << 24;
    pos_ += 4;
    return true;
  }
  bool I32(std::int32_t& value) {
    std::uint32_t raw = 0;
    if (!U32(raw)) {
      return false;
    }
    value = static_cast<std::int32_t>(raw);
    return true;
  }
  bool U64(std::uint64_t& value) {
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    if (!Has(8) || !U32(low) || !U32(high)) {
      return false;
    }
    value = std::uint64_t{high} << 32 | low;
    return true;
  }
  bool Bool(bool& value) {
    std::uint8_t raw = 0;
    if (!U8(raw)) {
      return false;
    }
    value = raw != 0;
    return true;
  }
  // Hands out the next `count` bytes without copying them.
  bool Take(std::size_t count, const std::uint8_t*& data) {
    if (!Has(count)) {
      return false;
    }
    data = bytes_.data() + pos_;
    pos_ += count;
    return true;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

}  // namespace bitquill
