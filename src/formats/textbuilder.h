#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bitquill {

// Appends text, decimal and hexadecimal numbers to one UTF-16 string without
// a formatting call per value.
class TextBuilder {
 public:
  void Reserve(std::size_t size) { text_.reserve(size); }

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
  // Exactly `digits` lower-case hexadecimal digits of `value`.
  TextBuilder& Hex(std::uint32_t value, int digits);
  // Each value as `prefix`, `digits` hex digits and `suffix`, the values
  // separated by `separator`; one append per value.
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
