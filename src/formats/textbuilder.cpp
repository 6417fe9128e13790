/*
 * Formats numbers as UTF-16 text at the end of one growing string, so a long listing needs no
 * temporary string per number. Hexadecimal output copies digit pairs from a table built at compile
 * time. The number methods return the builder, so calls chain in the order the text should read.
 */
#include "formats/textbuilder.h"

#include <array>
#include <charconv>

namespace bitquill {
namespace {

// Two lower-case hex digits for every byte value.
constexpr std::array<char16_t, 512> MakeHexPairs() {
  constexpr char digits[] = "0123456789abcdef";
  std::array<char16_t, 512> pairs{};
  for (int i = 0; i < 256; ++i) {
    pairs[2 * i] = static_cast<char16_t>(digits[i >> 4]);
    pairs[2 * i + 1] = static_cast<char16_t>(digits[i & 15]);
  }
  return pairs;
}

constexpr std::array<char16_t, 512> kHexPairs = MakeHexPairs();

}  // namespace

TextBuilder& TextBuilder::Decimal(long long value) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  text_.append(digits, result.ptr);
  return *this;
}

// Grows the text first, then fills the new room from its end, two digits a step, so digits has to
// be even. Hex(0x1A2B, 4) writes "2b" last in the text and then "1a" before it; higher bytes are
// dropped.
TextBuilder& TextBuilder::Hex(std::uint32_t value, int digits) {
  const std::size_t at = text_.size();
  text_.resize(at + static_cast<std::size_t>(digits));
  char16_t* out = text_.data() + at + digits;
  for (int i = 0; i < digits; i += 2) {
    out -= 2;
    const std::uint32_t byte = (value >> (4 * i)) & 0xFF;
    out[0] = kHexPairs[2 * byte];
    out[1] = kHexPairs[2 * byte + 1];
  }
  return *this;
}

TextBuilder& TextBuilder::HexList(const std::uint32_t* values, std::size_t count,
                                  std::string_view prefix, int digits, std::string_view suffix,
                                  std::string_view separator) {
  // One value's text, laid out once: separator, prefix, digits, suffix.
  char16_t item[64];
  std::size_t at = 0;
  for (const char c : separator) {
    item[at++] = static_cast<char16_t>(c);
  }
  for (const char c : prefix) {
    item[at++] = static_cast<char16_t>(c);
  }
  char16_t* digitsAt = item + at;
  at += static_cast<std::size_t>(digits);
  for (const char c : suffix) {
    item[at++] = static_cast<char16_t>(c);
  }
  for (std::size_t i = 0; i < count; ++i) {
    // Only the digits differ between values, so they are overwritten in place.
    char16_t* out = digitsAt + digits;
    for (int d = 0; d < digits; d += 2) {
      out -= 2;
      const std::uint32_t byte = (values[i] >> (4 * d)) & 0xFF;
      out[0] = kHexPairs[2 * byte];
      out[1] = kHexPairs[2 * byte + 1];
    }
    // The first value leaves out the leading separator, so separators stand only between values.
    const std::size_t skip = i == 0 ? separator.size() : 0;
    text_.append(item + skip, at - skip);
  }
  return *this;
}

TextBuilder& TextBuilder::BinaryDigits(std::uint32_t value, int bits) {
  for (int bit = bits - 1; bit >= 0; --bit) {
    text_ += ((value >> bit) & 1) != 0 ? u'1' : u'0';
  }
  return *this;
}

}  // namespace bitquill
