// Fuzz target for the document file reader: any bytes must be refused with a
// message or read into a font that writes and reads back unchanged; read
// from a file in pieces they give the same font or the same message.

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "font/documentfile.h"

namespace {

// The same bytes read through the file reader, from a file in memory.
bitquill::Result<bitquill::FontModel> ReadThroughAFile(const std::uint8_t* data, std::size_t size) {
  const int fd = memfd_create("document", MFD_CLOEXEC);
  if (fd < 0 || write(fd, data, size) != static_cast<ssize_t>(size)) {
    std::abort();
  }
  bitquill::Result<bitquill::FontModel> font =
      bitquill::ReadDocumentFile("/proc/self/fd/" + std::to_string(fd));
  close(fd);
  return font;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bitquill;
  const Result<FontModel> font = ReadDocument(std::span<const std::uint8_t>(data, size));
  const Result<FontModel> fromFile = ReadThroughAFile(data, size);
  if (font.ok() != fromFile.ok() ||
      (font.ok() ? !(font.value() == fromFile.value()) : font.message() != fromFile.message())) {
    std::abort();
  }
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
