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

// Reads fields of a few bits from bytes, most or least significant bit of
// each byte first, up to an end bit; reading past it fails and stays failed.
class BitReader {
 public:
  enum class Order { kMostSignificantFirst, kLeastSignificantFirst };

  BitReader(std::span<const std::uint8_t> bytes, std::size_t bit, Order order)
      : BitReader(bytes, bit, bytes.size() * 8, order) {}
  BitReader(std::span<const std::uint8_t> bytes, std::size_t bit, std::size_t end, Order order)
      : bytes_(bytes),
        bit_(bit),
        end_(end < bytes.size() * 8 ? end : bytes.size() * 8),
        order_(order) {}

  // A field of `count` bits: the first bit read is the most significant
  // (most significant first) or the least (least significant first).
  unsigned Get(int count) {
    unsigned value = 0;
    for (int i = 0; i < count; ++i) {
      if (bit_ >= end_) {
        failed_ = true;
        return 0;
      }
      const unsigned byte = bytes_[bit_ / 8];
      if (order_ == Order::kMostSignificantFirst) {
        value = value << 1 | ((byte >> (7 - bit_ % 8)) & 1u);
      } else {
        value |= ((byte >> (bit_ % 8)) & 1u) << i;
      }
      ++bit_;
    }
    return value;
  }
  // A two's complement field.
  int Signed(int count) {
    const unsigned value = Get(count);
    return count > 0 && (value & (1u << (count - 1))) != 0 ? static_cast<int>(value) - (1 << count)
                                                           : static_cast<int>(value);
  }
  std::size_t Bit() const { return bit_; }
  void SkipTo(std::size_t bit) { bit_ = bit; }
  bool Failed() const { return failed_; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t bit_;
  std::size_t end_;
  Order order_;
  bool failed_ = false;
};

}  // namespace bitquill
