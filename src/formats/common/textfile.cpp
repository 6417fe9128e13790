/*
 * Turns UTF-16 text into Latin-1 bytes in one pass, stopping at the first character above 0xFF.
 */
#include "formats/common/textfile.h"

namespace bitquill {

Result<std::vector<std::uint8_t>> EncodeTextFile(std::u16string_view text) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c > 0xFF) {
      return Error{kTextNotLatin1};
    }
    // Only the CR of a pair is dropped; a lone CR is kept as it is.
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      continue;  // the LF that follows writes the CR LF
    }
    if (c == u'\n') {
      bytes.push_back('\r');
    }
    bytes.push_back(static_cast<std::uint8_t>(c));
  }
  return bytes;
}

}  // namespace bitquill
