#include "formats/presets/importtext.h"

namespace bitquill {
namespace {

// The one decoding of an import text, from bytes handed out one at a time
// by `next` (false at the end); `sizeHint` is the input's size when known,
// so that the text is allocated once for all but the shortest lines.
template <class NextByte>
std::u16string DecodeImportText(NextByte&& next, std::uint64_t sizeHint) {
  std::u16string text;
  std::uint8_t first = 0;
  std::uint8_t second = 0;
  const bool hasFirst = next(first);
  const bool hasSecond = hasFirst && next(second);
  if (hasSecond && first == 0xFF && second == 0xFE) {
    text.reserve(static_cast<std::size_t>(sizeHint / 2));
    text += u'\uFEFF';
    std::uint8_t low = 0;
    std::uint8_t high = 0;
    while (next(low) && next(high)) {
      text += static_cast<char16_t>(low | high << 8);
    }
    return text;
  }
  text.reserve(static_cast<std::size_t>(sizeHint + sizeHint / 8 + 4));
  // Line by line: a CR right before an LF is dropped, every line ends in CR LF.
  bool pendingCr = false;
  bool lineOpen = false;
  const auto take = [&](std::uint8_t byte) {
    if (pendingCr) {
      pendingCr = false;
      if (byte == '\n') {
        text += u"\r\n";
        lineOpen = false;
        return;
      }
      text += u'\r';
    }
    if (byte == '\r') {
      pendingCr = true;
      lineOpen = true;
    } else if (byte == '\n') {
      text += u"\r\n";
      lineOpen = false;
    } else {
      text += static_cast<char16_t>(byte);
      lineOpen = true;
    }
  };
  if (hasFirst) {
    take(first);
  }
  if (hasSecond) {
    take(second);
  }
  for (std::uint8_t byte = 0; next(byte);) {
    take(byte);
  }
  if (pendingCr) {
    text += u'\r';
  }
  if (lineOpen) {
    text += u"\r\n";  // a last line without a line end
  }
  text += u"\r\n";  // the read that meets the end of the file
  return text;
}

}  // namespace

std::u16string LoadImportText(std::span<const std::uint8_t> bytes) {
  std::size_t at = 0;
  return DecodeImportText(
      [&](std::uint8_t& byte) {
        if (at == bytes.size()) {
          return false;
        }
        byte = bytes[at++];
        return true;
      },
      bytes.size());
}

Result<std::u16string> LoadImportText(ChunkedByteReader& reader, std::uint64_t sizeHint) {
  std::u16string text = DecodeImportText(
      [&reader](std::uint8_t& byte) {
        const std::uint8_t* data = nullptr;
        if (!reader.Take(1, data)) {
          return false;
        }
        byte = *data;
        return true;
      },
      sizeHint);
  if (const Status read = reader.ReadStatus(); !read) {
    return Error{read.message()};
  }
  return text;
}

}  // namespace bitquill
