// Reading the C export of a 128 x 128 font back into a font, against a plain
// from_chars pass over the same text.

#include <benchmark/benchmark.h>

#include <charconv>
#include <string>

#include "benchfont.h"
#include "font/textcodec.h"
#include "formats/common/textfile.h"
#include "formats/tables/exporttext.h"
#include "formats/tables/tableimport.h"

namespace bitquill::bench {
namespace {

// The export as a saved file holds it: 524,288 byte values, about 3 MB.
const std::vector<std::uint8_t>& CTableFile() {
  static const std::vector<std::uint8_t> file = [] {
    ExportSettings settings;
    settings.usePreset = false;
    settings.exportFormat = ExportFormat::kCText;
    return EncodeTextFile(BuildExportText(StrokeFont(), u"big.bqd", settings)).value();
  }();
  return file;
}

// Floor: every hexadecimal value of the file read with std::from_chars.
void BM_TableFromCharsFloor(benchmark::State& state) {
  const std::vector<std::uint8_t>& file = CTableFile();
  const char* begin = reinterpret_cast<const char*>(file.data());
  const char* end = begin + file.size();
  std::size_t values = 0;
  for (auto _ : state) {
    std::uint64_t sum = 0;
    values = 0;
    for (const char* p = begin; p < end;) {
      if (p + 2 < end && p[0] == '0' && p[1] == 'x') {
        unsigned value = 0;
        p = std::from_chars(p + 2, end, value, 16).ptr;
        sum += value;
        ++values;
      } else {
        ++p;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["values"] = static_cast<double>(values);
  state.counters["MB"] = static_cast<double>(file.size()) / 1e6;
}
BENCHMARK(BM_TableFromCharsFloor)->Unit(benchmark::kMillisecond);

TableLayout BigCLayout() {
  TableLayout layout;
  layout.options.exportFormat = ExportFormat::kCText;
  layout.cellWidth = 128;
  layout.cellHeight = 128;
  return layout;
}

// Reading: the file's text to the glyphs' units, every number checked.
void BM_ReadCTable(benchmark::State& state) {
  const TableLayout layout = BigCLayout();
  for (auto _ : state) {
    const Result<TableGlyphs> glyphs = ReadTableFile(layout, CTableFile());
    if (!glyphs) {
      state.SkipWithError("the table was refused");
      return;
    }
    benchmark::DoNotOptimize(glyphs->units.data());
  }
}
BENCHMARK(BM_ReadCTable)->Unit(benchmark::kMillisecond);

// The whole import: read, then every pixel of a new 128 x 128 font written.
void BM_ImportCTable(benchmark::State& state) {
  const TableLayout layout = BigCLayout();
  FontModel font;
  for (auto _ : state) {
    const Result<TableGlyphs> glyphs = ReadTableFile(layout, CTableFile());
    if (!glyphs || !ApplyTable(glyphs.value(), false, font)) {
      state.SkipWithError("the table was refused");
      return;
    }
    benchmark::DoNotOptimize(font.glyphs[255].Bits());
  }
}
BENCHMARK(BM_ImportCTable)->Unit(benchmark::kMillisecond);

// The import as the GUI runs it: into the open 128 x 128 document, whose
// glyphs take the table's pixels in place.
void BM_ImportCTableIntoDocument(benchmark::State& state) {
  const TableLayout layout = BigCLayout();
  FontModel font;
  font.InitBlankFont(128, 128);
  for (auto _ : state) {
    const Result<TableGlyphs> glyphs = ReadTableFile(layout, CTableFile());
    if (!glyphs || !ApplyTable(glyphs.value(), true, font)) {
      state.SkipWithError("the table was refused");
      return;
    }
    benchmark::DoNotOptimize(font.glyphs[255].Bits());
  }
}
BENCHMARK(BM_ImportCTableIntoDocument)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bitquill::bench
