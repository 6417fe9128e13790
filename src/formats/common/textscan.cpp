/*
 * Reads decimal and hexadecimal numbers from the start of a UTF-16 text. Neither reader reports an
 * error: what follows the digits is ignored.
 */
#include "formats/common/textscan.h"

#include <limits>

namespace bitquill {
namespace {

bool IsSpace(char16_t c) {
  return c == u' ' || (c >= u'\t' && c <= u'\r');
}

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') {
    return c - u'0';
  }
  if (c >= u'a' && c <= u'f') {
    return c - u'a' + 10;
  }
  if (c >= u'A' && c <= u'F') {
    return c - u'A' + 10;
  }
  return -1;
}

}  // namespace

std::int32_t LeadingDecimal(std::u16string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) {
    ++i;
  }
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  // 2147483648, the magnitude of the lowest 32-bit value: a negative number may reach it, a
  // positive one is brought back to 2147483647 at the end.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    value = value * 10 + (text[i] - u'0');
    // Clamping at each digit keeps the next `value * 10` well within 64 bits, however long the run
    // of digits.
    if (value > kLimit) {
      value = kLimit;
    }
  }
  if (negative) {
    return static_cast<std::int32_t>(-value);
  }
  return static_cast<std::int32_t>(value == kLimit ? kLimit - 1 : value);
}

std::uint32_t LeadingHex(std::u16string_view text) {
  std::uint32_t value = 0;
  for (const char16_t c : text) {
    const int digit = HexDigit(c);
    if (digit < 0) {
      break;
    }
    // Only the last eight digits survive: "123456789" gives 0x23456789.
    value = (value << 4) | static_cast<std::uint32_t>(digit);
  }
  return value;
}

}  // namespace bitquill
