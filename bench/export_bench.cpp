// Exports of a 128 x 128 font against plain loops that do the least such an export must do.

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "benchfont.h"
#include "formats/binaryexport.h"
#include "formats/exporttext.h"

namespace bitquill::bench {
namespace {

ExportSettings AllTables(ExportFormat format) {
  ExportSettings settings;
  settings.usePreset = false;
  settings.exportFormat = format;
  settings.byteAlignment = ByteAlignment::kLong;
  settings.startChar = 0;
  settings.endChar = 255;
  settings.includeHeader = true;
  settings.includeWidthTable = true;
  settings.includeOffsetTable = true;
  settings.includeWidthPrefix = true;
  return settings;
}

// Floor: every pixel compared with the ink once and packed into 32-bit units.
template <class Sink>
void PackEveryPixel(const FontModel& font, Sink&& sink) {
  for (const GlyphImage& glyph : font.glyphs) {
    const Color* pixels = glyph.Bits();
    const std::size_t count = glyph.PixelCount();
    std::uint32_t unit = 0;
    for (std::size_t i = 0; i < count; ++i) {
      unit = (unit << 1) | (pixels[i] == font.foreColor ? 1u : 0u);
      if ((i & 31) == 31) {
        sink(unit);
        unit = 0;
      }
    }
  }
}

void BM_PackFloor(benchmark::State& state) {
  std::vector<std::uint8_t> bytes;
  for (auto _ : state) {
    bytes.clear();
    PackEveryPixel(StrokeFont(), [&bytes](std::uint32_t unit) {
      bytes.insert(bytes.end(),
                   {static_cast<std::uint8_t>(unit >> 24), static_cast<std::uint8_t>(unit >> 16),
                    static_cast<std::uint8_t>(unit >> 8), static_cast<std::uint8_t>(unit)});
    });
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_PackFloor)->Unit(benchmark::kMillisecond);

void BM_BinaryExport(benchmark::State& state) {
  const ExportSettings settings = AllTables(ExportFormat::kBinaryFile);
  std::size_t size = 0;
  for (auto _ : state) {
    const std::vector<std::uint8_t> bytes = BuildBinaryExport(StrokeFont(), settings);
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_BinaryExport)->Unit(benchmark::kMillisecond);

void BM_HexTextFloor(benchmark::State& state) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::array<char16_t, 512> pairs{};
  for (int i = 0; i < 256; ++i) {
    pairs[2 * i] = static_cast<char16_t>(kDigits[i >> 4]);
    pairs[2 * i + 1] = static_cast<char16_t>(kDigits[i & 15]);
  }
  std::u16string text;
  for (auto _ : state) {
    text.clear();
    PackEveryPixel(StrokeFont(), [&](std::uint32_t unit) {
      text += u"0x";
      for (int shift = 24; shift >= 0; shift -= 8) {
        const std::uint32_t byte = (unit >> shift) & 0xFF;
        text += pairs[2 * byte];
        text += pairs[2 * byte + 1];
      }
      text += u", ";
    });
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_HexTextFloor)->Unit(benchmark::kMillisecond);

void BM_CTextExport(benchmark::State& state) {
  const ExportSettings settings = AllTables(ExportFormat::kCText);
  std::size_t size = 0;
  for (auto _ : state) {
    const std::u16string text = BuildExportText(StrokeFont(), u"bench.bqd", settings);
    size = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["chars"] = static_cast<double>(size);
}
BENCHMARK(BM_CTextExport)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bitquill::bench
