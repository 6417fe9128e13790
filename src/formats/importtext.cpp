/*
 * Decodes a file's bytes into UTF-16 text, with the first two bytes choosing between 16-bit units
 * and single-byte lines.
 */
#include "formats/importtext.h"

namespace bitquill {

std::u16string LoadImportText(std::span<const std::uint8_t> bytes) {
  std::u16string text;
  if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
    text.resize(bytes.size() / 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
      text[i] = static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    }
    return text;
  }
  const auto appendLine = [&text, bytes](std::size_t begin, std::size_t end) {
    for (std::size_t k = begin; k < end; ++k) {
      text += static_cast<char16_t>(bytes[k]);
    }
    text += u"\r\n";
  };
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      // Comparing with lineStart keeps an LF at offset 0 from reading before the buffer.
      const bool crBefore = i > lineStart && bytes[i - 1] == '\r';
      appendLine(lineStart, crBefore ? i - 1 : i);
      lineStart = i + 1;
    }
  }
  if (lineStart < bytes.size()) {
    appendLine(lineStart, bytes.size());  // a last line without a line end
  }
  // "a" plus LF therefore ends in two CR LF pairs, and an empty file gives one.
  text += u"\r\n";  // the read that meets the end of the file
  return text;
}

}  // namespace bitquill
