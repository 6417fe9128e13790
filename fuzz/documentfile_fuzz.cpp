// Fuzz target for the document file reader: any bytes must be refused with a
// message or read into a font that writes and reads back unchanged.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "font/documentfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bitquill;
  const Result<FontModel> font = ReadDocument(std::span<const std::uint8_t>(data, size));
  if (!font) {
    if (font.message().empty()) {
      std::abort();
    }
    return 0;
  }
  std::vector<std::uint8_t> written;
  WriteDocument(font.value(), written);
  Result<FontModel> again = ReadDocument(written);
  if (!again) {
    std::abort();
  }
  again->formatVersion = font->formatVersion;
  if (!(again.value() == font.value())) {
    std::abort();
  }
  return 0;
}
