#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "formats/common/binaryreader.h"

namespace bitquill {

// Appends fields of a few bits to bytes, as BitReader reads them back: most
// significant bit of each byte first (a field's most significant bit
// first), or least significant first (a field's least significant first).
class BitWriter {
 public:
  using Order = BitReader::Order;
  explicit BitWriter(Order order = Order::kMostSignificantFirst) : order_(order) {}

  void Put(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
      if (used_ % 8 == 0) {
        bytes_.push_back(0);
      }
      const int shift = order_ == Order::kMostSignificantFirst ? count - 1 - i : i;
      if ((value >> shift & 1u) != 0) {
        const int bit = static_cast<int>(used_ % 8);
        const int place = order_ == Order::kMostSignificantFirst ? 7 - bit : bit;
        bytes_.back() = static_cast<std::uint8_t>(bytes_.back() | 1u << place);
      }
      ++used_;
    }
  }
  // Fills the last byte with zero bits.
  void Align() { used_ = bytes_.size() * 8; }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::size_t BitCount() const { return used_; }

 private:
  Order order_;
  std::vector<std::uint8_t> bytes_;
  std::size_t used_ = 0;
};

}  // namespace bitquill
