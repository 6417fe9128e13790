// Fuzz target for a capture from a font file: the bytes as the face FreeType
// reads, the cell fitted to it, then the capture into a new font. A refusal
// changes nothing and carries a message; a capture keeps every glyph at the
// cell size and every width within the cell.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "capture/capturesettings.h"
#include "capture/rasteriser.h"
#include "importfuzz.h"

namespace {

// Fonts are opened by path: each input is written to one file of this process.
const std::string& FacePath() {
  static const std::string path = "/tmp/bitquill-capture-fuzz-" + std::to_string(getpid());
  return path;
}

bool WriteFace(const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(FacePath().c_str(), "wb");
  if (file == nullptr) {
    return false;
  }
  const bool written = std::fwrite(data, 1, size, file) == size;
  return std::fclose(file) == 0 && written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bitquill;
  if (size < 2 || !WriteFace(data + 1, size - 1)) {
    return 0;
  }
  CaptureSettings settings = InitialLastCapture();
  settings.fontFile = FacePath();
  settings.pixelHeight = 1 + data[0] % 64;  // the first byte chooses the height and pitch
  settings.variableWidth = (data[0] & 0x80) != 0;
  const Result<FittedCell> cell = FitCellToFace(settings);
  fuzz::CheckRefusal(cell);
  if (cell.ok()) {
    if (!IsValidCellSize(cell->width) || !IsValidCellSize(cell->height)) {
      std::abort();
    }
    settings.changeSize = true;
    settings.outputWidth = cell->width;
    settings.outputHeight = cell->height;
    settings.originColumn = cell->originColumn;
    settings.originRow = cell->originRow;
  }
  FontModel font = fuzz::NewFont();
  const FontModel before = font;
  const Result<CaptureOutcome> captured = CaptureSystemFont(settings, font);
  fuzz::CheckRefusal(captured);
  if (!captured.ok()) {
    if (!(font == before)) {
      std::abort();  // a refused capture changes nothing
    }
    return 0;
  }
  fuzz::CheckInvariants(font);
  for (int code = 0; code < kCharCount; ++code) {
    if (font.charWidth[code] < 0 || font.charWidth[code] > font.cellWidth ||
        font.charHeight[code] < 0 || font.charHeight[code] > font.cellHeight) {
      std::abort();
    }
  }
  return 0;
}
