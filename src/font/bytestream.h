#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <vector>

#include "font/result.h"

namespace bitquill {

// Receives bytes piece by piece, in order.
using ByteSink = std::function<void(std::span<const std::uint8_t>)>;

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

// The little-endian value reads of a reader whose Take(count, data) hands
// out its next `count` bytes. Every read says whether the bytes were there;
// a failed read consumes nothing.
template <class Reader>
class LittleEndianReads {
 public:
  bool U8(std::uint8_t& value) {
    const std::uint8_t* p = nullptr;
    if (!Self().Take(1, p)) {
      return false;
    }
    value = p[0];
    return true;
  }
  bool U16(std::uint16_t& value) {
    const std::uint8_t* p = nullptr;
    if (!Self().Take(2, p)) {
      return false;
    }
    value = static_cast<std::uint16_t>(p[0] | p[1] << 8);
    return true;
  }
  bool U32(std::uint32_t& value) {
    const std::uint8_t* p = nullptr;
    if (!Self().Take(4, p)) {
      return false;
    }
    value = Get32(p);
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
    const std::uint8_t* p = nullptr;
    if (!Self().Take(8, p)) {
      return false;
    }
    value = std::uint64_t{Get32(p + 4)} << 32 | Get32(p);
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

 private:
  Reader& Self() { return static_cast<Reader&>(*this); }
  static std::uint32_t Get32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
  }
};

// Reads little-endian values from a byte span; nothing is read past its end.
class ByteReader : public LittleEndianReads<ByteReader> {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Remaining() const { return bytes_.size() - pos_; }
  bool Has(std::size_t count) const { return Remaining() >= count; }

  // Hands out the next `count` bytes without copying them.
  bool Take(std::size_t count, const std::uint8_t*& data) {
    if (!Has(count)) {
      return false;
    }
    data = bytes_.data() + pos_;
    pos_ += count;
    return true;
  }
  // Copies all that is left into `out`; a span never fails to read.
  bool TakeRest(std::vector<std::uint8_t>& out) {
    out.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_), bytes_.end());
    pos_ = bytes_.size();
    return true;
  }
  Status ReadStatus() const { return Status::Ok(); }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

}  // namespace bitquill
