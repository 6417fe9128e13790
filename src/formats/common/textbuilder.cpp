/*
 * Appends numbers in decimal, hex or binary to the builder's one UTF-16 string; each method
 * returns the builder, so calls chain.
 */
#include "formats/common/textbuilder.h"

#include <charconv>

namespace bitquill {
TextBuilder& TextBuilder::Decimal(long long value) {
  char digits[24];
  // The longest long long takes 20 characters with its sign, so to_chars always has room.
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  text_.append(digits, result.ptr);
  return *this;
}

TextBuilder& TextBuilder::Hex(std::uint32_t value, int digits) {
  constexpr char16_t kDigits[] = u"0123456789abcdef";
  // Leading zeros are kept and higher digits dropped: 0x2A gives "002a" in 4 digits, "a" in 1.
  for (int d = digits - 1; d >= 0; --d) {
    text_ += kDigits[(value >> (4 * d)) & 15];
  }
  return *this;
}

TextBuilder& TextBuilder::HexList(const std::uint32_t* values, std::size_t count,
                                  std::string_view prefix, int digits, std::string_view suffix,
                                  std::string_view separator) {
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) {
      Ascii(separator);
    }
    Ascii(prefix).Hex(values[i], digits).Ascii(suffix);
  }
  return *this;
}

TextBuilder& TextBuilder::BinaryDigits(std::uint32_t value, int bits) {
  // 5 in 4 bits gives "0101".
  for (int bit = bits - 1; bit >= 0; --bit) {
    text_ += ((value >> bit) & 1) != 0 ? u'1' : u'0';
  }
  return *this;
}

}  // namespace bitquill
