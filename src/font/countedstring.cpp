/*
 * Sizes, writes and reads length-prefixed strings whose length field grows in steps: 8, 16, 32,
 * then 64 bits. The all-ones value of a narrower field announces the next wider one. The writer
 * picks the shortest form for UTF-16 text, while the reader also takes 8-bit text, which lacks the
 * 0xFFFE mark. CountedStringSize has to agree with WriteCountedString byte for byte, since
 * DocumentSize builds on it.
 */
#include "font/countedstring.h"

#include <cstdint>

#include "font/documentmessages.h"
#include "font/textcodec.h"

namespace bitquill {
namespace {

constexpr std::uint8_t kLengthEscape8 = 0xFF;
constexpr std::uint16_t kUnicodeMark = 0xFFFE;
constexpr std::uint16_t kLengthEscape16 = 0xFFFF;
constexpr std::uint32_t kLengthEscape32 = 0xFFFFFFFF;
constexpr std::size_t kMaxShortLength = 254;
// Stops short of 0xFFFE, which is the Unicode mark, and 0xFFFF, which is the escape to 32 bits.
constexpr std::size_t kMaxMediumLength = 0xFFFD;

Error EndOfFile() {
  return Error{kUnexpectedFileFormat};
}

// The length forms that follow a 0xFF length byte and its 16-bit value w.
Result<std::uint64_t> ReadLengthAfterEscape(ByteReader& in, std::uint16_t w) {
  if (w != kLengthEscape16) {
    return std::uint64_t{w};
  }
  std::uint32_t d = 0;
  if (!in.U32(d)) {
    return EndOfFile();
  }
  if (d != kLengthEscape32) {
    return std::uint64_t{d};
  }
  std::uint64_t q = 0;
  if (!in.U64(q)) {
    return EndOfFile();
  }
  const auto low = static_cast<std::uint32_t>(q);
  // Accepts at most 0x7FFFFFFF: the upper half must be zero and the lower half must not be
  // negative as a signed 32-bit number.
  if ((q >> 32) != 0 || static_cast<std::int32_t>(low) < 0) {
    return Error{kFailedToOpenDocument};
  }
  return std::uint64_t{low};
}

}  // namespace

std::size_t CountedStringSize(std::u16string_view text) {
  const std::size_t n = text.size();
  std::size_t lengthBytes = 1;
  if (n > kMaxShortLength) {
    // The escapes add up: 1 + 2 bytes, then 4 more, then 8 more. A text of 300 units takes 3 + 3 +
    // 600 = 606 bytes.
    lengthBytes = n <= kMaxMediumLength ? 3 : n < kLengthEscape32 ? 7 : 15;
  }
  return 3 + lengthBytes + 2 * n;
}

void WriteCountedString(ByteWriter& out, std::u16string_view text) {
  const std::size_t n = text.size();
  out.U8(kLengthEscape8);
  out.U16(kUnicodeMark);
  if (n <= kMaxShortLength) {
    out.U8(static_cast<std::uint8_t>(n));
  } else {
    out.U8(kLengthEscape8);
    if (n <= kMaxMediumLength) {
      out.U16(static_cast<std::uint16_t>(n));
    } else {
      out.U16(kLengthEscape16);
      if (n < kLengthEscape32) {
        out.U32(static_cast<std::uint32_t>(n));
      } else {
        out.U32(kLengthEscape32);
        out.U64(n);
      }
    }
  }
  for (char16_t unit : text) {
    out.U16(unit);
  }
}

Result<std::u16string> ReadCountedString(ByteReader& in) {
  bool unicode = false;
  std::uint64_t length = 0;

  std::uint8_t b = 0;
  if (!in.U8(b)) {
    return EndOfFile();
  }
  if (b != kLengthEscape8) {
    length = b;
  } else {
    std::uint16_t w = 0;
    if (!in.U16(w)) {
      return EndOfFile();
    }
    if (w == kUnicodeMark) {
      unicode = true;
      if (!in.U8(b)) {
        return EndOfFile();
      }
      if (b != kLengthEscape8) {
        length = b;
      } else if (!in.U16(w)) {
        return EndOfFile();
      }
    }
    // Reached with b still 0xFF in two cases: long 8-bit text, where w already holds the value
    // after the first byte, and long UTF-16 text, where b and w were both read again after the
    // mark.
    if (b == kLengthEscape8) {
      Result<std::uint64_t> wide = ReadLengthAfterEscape(in, w);
      if (!wide) {
        return Error{wide.message()};
      }
      length = wide.value();
    }
  }

  // The length is checked against the bytes that are there before anything is allocated.
  const std::uint64_t byteCount = unicode ? 2 * length : length;
  const std::uint8_t* data = nullptr;
  // Comparing in 64 bits comes first, so a huge length is refused before it is narrowed to size_t.
  if (byteCount > in.Remaining() || !in.Take(static_cast<std::size_t>(byteCount), data)) {
    return EndOfFile();
  }
  if (!unicode) {
    return DecodeWindows1252({data, static_cast<std::size_t>(byteCount)});
  }
  std::u16string text(static_cast<std::size_t>(length), u'\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Units are stored low byte first: 41 00 is U+0041.
    text[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
  }
  return text;
}

}  // namespace bitquill
