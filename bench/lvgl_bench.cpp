// The LVGL fonts of a 128 x 128 font at 4 bits per pixel, compressed,
// against packing the same glyphs at that depth as a binary export.

#include <benchmark/benchmark.h>

#include "benchfont.h"
#include "formats/exportdoor.h"
#include "formats/tables/binaryexport.h"

namespace bitquill::bench {
namespace {

// Times three exports of one font whose settings differ only in the format, so differences in time
// come from the format and its export path. The baseline calls the binary packer directly, while
// both LVGL runs share one loop that goes through the general export entry and its result check.
ExportSettings FourBits(ExportFormat format) {
  ExportSettings settings;
  settings.usePreset = false;
  settings.exportFormat = format;
  settings.bitsPerPixel = 4;
  settings.compress = true;
  return settings;
}

void BM_LvglBaselinePacking(benchmark::State& state) {
  const ExportSettings settings = FourBits(ExportFormat::kBinaryFile);
  for (auto _ : state) {
    const std::vector<std::uint8_t> bytes = BuildBinaryExport(StrokeFont(), settings);
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_LvglBaselinePacking)->Unit(benchmark::kMillisecond);

void RunLvgl(benchmark::State& state, ExportFormat format) {
  const ExportSettings settings = FourBits(format);
  // Declared outside the loop so that the last iteration's size is still there for the counter.
  std::size_t size = 0;
  for (auto _ : state) {
    const Result<ExportOutput> output = RunExport(StrokeFont(), u"bench", settings);
    // A failed export counts as 0 bytes and the loop goes on, so a "bytes" counter of 0 means the
    // time is not that of a finished font.
    size = output ? output->bytes.size() : 0;
    benchmark::DoNotOptimize(size);
  }
  state.counters["bytes"] = static_cast<double>(size);
}

void BM_LvglCFont(benchmark::State& state) {
  RunLvgl(state, ExportFormat::kLvglC);
}
BENCHMARK(BM_LvglCFont)->Unit(benchmark::kMillisecond);

void BM_LvglBinaryFont(benchmark::State& state) {
  RunLvgl(state, ExportFormat::kLvglBinary);
}
BENCHMARK(BM_LvglBinaryFont)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bitquill::bench
