// The firmware font writers on a 128 x 128 font (u8g2 and u8x8 on a 64 x 64
// one: their limits) against packing the same glyphs as a binary export.

#include <benchmark/benchmark.h>

#include "benchfont.h"
#include "formats/exportdoor.h"
#include "formats/tables/binaryexport.h"

namespace bitquill::bench {
namespace {

const FontModel& HalfStrokeFont() {
  static const FontModel font = StrokeFontScaled(64);
  return font;
}

ExportSettings Settings(ExportFormat format, int first, int last) {
  ExportSettings settings;
  settings.usePreset = false;
  settings.exportFormat = format;
  settings.startChar = first;
  settings.endChar = last;
  return settings;
}

void Export(benchmark::State& state, const FontModel& font, const ExportSettings& settings) {
  std::size_t size = 0;
  for (auto _ : state) {
    const Result<ExportOutput> output = RunExport(font, u"bench", settings);
    if (!output) {
      state.SkipWithError(output.message().c_str());
      return;
    }
    size = output->kind == ExportOutput::Kind::kFile ? output->bytes.size() : output->text.size();
    benchmark::DoNotOptimize(size);
  }
  state.counters["bytes"] = static_cast<double>(size);
}

// Baselines: the same glyphs packed at 1 bit per pixel.
void BM_FirmwarePacking128(benchmark::State& state) {
  Export(state, StrokeFont(), Settings(ExportFormat::kBinaryFile, 0, 255));
}
BENCHMARK(BM_FirmwarePacking128)->Unit(benchmark::kMillisecond);

void BM_FirmwarePacking64(benchmark::State& state) {
  Export(state, HalfStrokeFont(), Settings(ExportFormat::kBinaryFile, 0, 126));
}
BENCHMARK(BM_FirmwarePacking64)->Unit(benchmark::kMillisecond);

// u8g2 holds a glyph in at most 254 bytes: most 128 x 128 glyphs of strokes
// need more, so u8g2 is measured on the 64 x 64 font.
void BM_U8g2Font64(benchmark::State& state) {
  Export(state, HalfStrokeFont(), Settings(ExportFormat::kU8g2Font, 0, 126));
}
BENCHMARK(BM_U8g2Font64)->Unit(benchmark::kMillisecond);

void BM_U8x8Font64(benchmark::State& state) {
  Export(state, HalfStrokeFont(), Settings(ExportFormat::kU8x8Font, 0, 126));
}
BENCHMARK(BM_U8x8Font64)->Unit(benchmark::kMillisecond);

void BM_SmoothFont128(benchmark::State& state) {
  Export(state, StrokeFont(), Settings(ExportFormat::kSmoothFont, 0, 255));
}
BENCHMARK(BM_SmoothFont128)->Unit(benchmark::kMillisecond);

void BM_MicroPythonFont128(benchmark::State& state) {
  // The sparse index holds 524,287 bytes: 250 glyphs of 128 x 128.
  ExportSettings settings = Settings(ExportFormat::kMicroPython, 0, 255);
  settings.characters = std::vector<char32_t>{};
  for (char32_t c = 0; c < 250; ++c) {
    settings.characters->push_back(c);
  }
  Export(state, StrokeFont(), settings);
}
BENCHMARK(BM_MicroPythonFont128)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bitquill::bench
