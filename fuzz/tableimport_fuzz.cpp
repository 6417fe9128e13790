// Fuzz target for the table reader: the first nine bytes choose the layout,
// the rest is the table (a binary file's bytes, or a text file's).

#include "formats/tables/tableimport.h"
#include "importfuzz.h"

namespace {

constexpr std::size_t kOptionBytes = 9;
constexpr bitquill::ExportFormat kFormats[] = {
    bitquill::ExportFormat::kPropellerHex, bitquill::ExportFormat::kPropellerBinary,
    bitquill::ExportFormat::kCText, bitquill::ExportFormat::kAssembly8088,
    bitquill::ExportFormat::kBinaryFile};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bitquill;
  // Bytes 0 to 8 are all read below, so a shorter input stops here; exactly nine bytes give an
  // empty table.
  if (size < kOptionBytes) {
    return 0;
  }
  TableLayout layout;
  layout.options.exportFormat = kFormats[data[0] % 5];
  layout.options.scanDirection = static_cast<ScanDirection>(data[1] % 8);
  layout.options.byteAlignment = static_cast<ByteAlignment>(data[2] % 3);
  // Byte 2 carries two options: its remainder by 3 is the alignment, its quotient picks the depth.
  // A value of 7 gives alignment 1 and 7 / 3 = 2, so 1 << 2 = 4 bits per pixel.
  layout.options.bitsPerPixel = 1 << ((data[2] / 3) % 4);  // 1, 2, 4 or 8
  const std::uint8_t flags = data[3];
  layout.options.includeHeader = (flags & 1) != 0;
  layout.options.includeWidthTable = (flags & 2) != 0;
  layout.options.includeOffsetTable = (flags & 4) != 0;
  layout.options.includeWidthPrefix = (flags & 8) != 0;
  layout.options.variableSize = (flags & 16) != 0;
  layout.options.lineUnits = (flags & 32) != 0;
  layout.options.padFirst = (flags & 64) != 0;
  layout.cellWidth = data[4] % 130;  // 0 and 129 are refused
  layout.cellHeight = data[5] % 130;
  layout.first = data[6];
  // Zero leaves the count that TableLayout starts with.
  if (data[7] != 0) {
    layout.count = data[7];
  }
  layout.skip = data[8] % 16;
  const std::span<const std::uint8_t> table(data + kOptionBytes, size - kOptionBytes);
  // Text both ways: straight from the file's bytes and through the import text.
  const Result<TableGlyphs> glyphs = ReadTableFile(layout, table);
  if (layout.options.exportFormat != ExportFormat::kBinaryFile) {
    const Result<TableGlyphs> loaded =
        ReadTable(layout, fuzz::ImportTextOf(table.data(), table.size()));
    // Both ways must agree on success and, when both succeed, on the units; the messages of two
    // refusals are not compared.
    if (loaded.ok() != glyphs.ok() || (loaded.ok() && loaded->units != glyphs->units)) {
      std::abort();
    }
  }
  fuzz::CheckRefusal(glyphs);
  if (glyphs.ok()) {
    // The range is checked against the layout the reader returned, not the one built above; a
    // range ending exactly at kCharCount passes.
    const TableLayout& used = glyphs->layout;
    if (glyphs->count < 1 || used.first + glyphs->count > kCharCount ||
        glyphs->unitStart.size() != static_cast<std::size_t>(glyphs->count)) {
      std::abort();
    }
    FontModel font = fuzz::NewFont();
    // Bit 7 of the flags is no layout option but an argument of the import. A refusal with a
    // message is accepted, and the cell sizes must hold even then.
    const Status applied = ApplyTable(glyphs.value(), (flags & 128) != 0, font);
    if (!applied.ok() && applied.message().empty()) {
      std::abort();
    }
    fuzz::CheckInvariants(font);
  }
  return 0;
}
