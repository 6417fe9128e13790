#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bitquill {

// Appends text, decimal and hexadecimal numbers to one UTF-16 string.
class TextBuilder {
 public:
  TextBuilder& Ascii(std::string_view text) {
    text_.append(text.begin(), text.end());
    return *this;
  }
  TextBuilder& Text(std::u16string_view text) {
    text_.append(text);
    return *this;
  }
  // A signed decimal integer, as "%d" prints it.
  TextBuilder& Decimal(long long value);
  // Exactly `digits` (1..8) lower-case hexadecimal digits of `value`.
  TextBuilder& Hex(std::uint32_t value, int digits);
  // Each value as `prefix`, `digits` hex digits and `suffix`, the values
  // separated by `separator`.
  TextBuilder& HexList(const std::uint32_t* values, std::size_t count, std::string_view prefix,
                       int digits, std::string_view suffix, std::string_view separator);
  // The `bits` low bits of `value` as "1" and "0", most significant first.
  TextBuilder& BinaryDigits(std::uint32_t value, int bits);
  TextBuilder& CrLf() { return Ascii("\r\n"); }

  std::size_t Size() const { return text_.size(); }
  std::u16string Take() { return std::move(text_); }

 private:
  std::u16string text_;
};

}  // namespace bitquill
