// Bitmap font files: reading a BDF the size of GNU Unifont against a plain
// from_chars pass over its hex rows, and writing BDF and Adafruit GFX headers
// against packing the same bits.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "benchfont.h"
#include "formats/fontfiles/bdffont.h"
#include "formats/fontfiles/gfxfont.h"

namespace bitquill::bench {
namespace {

void BM_BdfRead_Unifont(benchmark::State& state) {
  const std::string& text = UnifontSizedBdf();
  // The span only borrows the characters, which is fine because the string is static and outlives
  // the loop.
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                            text.size());
  for (auto _ : state) {
    auto font = ParseBdf(bytes);
    benchmark::DoNotOptimize(font.ok());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_BdfRead_Unifont)->Unit(benchmark::kMillisecond);

// Baseline: every line read with from_chars as a hex number, nothing kept.
void BM_BdfRead_FromCharsFloor(benchmark::State& state) {
  const std::string& text = UnifontSizedBdf();
  for (auto _ : state) {
    // Adding up the values and handing the sum to DoNotOptimize keeps the compiler from dropping
    // the parsing.
    std::uint64_t sum = 0;
    const char* p = text.data();
    const char* end = text.data() + text.size();
    while (p < end) {
      const char* eol =
          static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
      eol = eol == nullptr ? end : eol;
      unsigned value = 0;
      // Keyword lines go through the same call. STARTCHAR has no leading hex digit and leaves
      // value at 0, while ENDCHAR stops after its E and adds 14.
      std::from_chars(p, eol, value, 16);
      sum += value;
      p = eol + 1;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_BdfRead_FromCharsFloor)->Unit(benchmark::kMillisecond);

// Packing every pixel of a font into bytes, most significant bit first: the
// least a writer of 1-bit glyph rows must do.
std::size_t PackBits(const FontModel& font, std::vector<std::uint8_t>& out) {
  out.clear();
  for (const GlyphImage& glyph : font.glyphs) {
    const Color* pixels = glyph.Bits();
    const std::size_t count = glyph.PixelCount();
    std::uint8_t byte = 0;
    for (std::size_t i = 0; i < count; ++i) {
      // Eight shifts push out all bits of the previous byte, so it needs no reset between bytes.
      // Ink at pixels 0 and 7 of a group gives 0x81.
      byte = static_cast<std::uint8_t>(byte << 1 | (pixels[i] == font.foreColor ? 1 : 0));
      // Rows are not padded; at widths of 32 and 128 each row ends on a whole byte anyway. A glyph
      // comes to 128 or 2048 bytes.
      if ((i & 7) == 7) {
        out.push_back(byte);
      }
    }
  }
  return out.size();
}

const FontModel& SmallStrokeFont() {
  static const FontModel font = StrokeFontScaled(32);
  return font;
}

void BM_BdfWrite_128(benchmark::State& state) {
  for (auto _ : state) {
    // Covers all 256 codes, as the packing floor does, so both handle the same pixels.
    auto text = WriteBdf(StrokeFont(), 0, 255, std::nullopt);
    benchmark::DoNotOptimize(text.ok());
  }
}
BENCHMARK(BM_BdfWrite_128)->Unit(benchmark::kMillisecond);

void BM_PackBitsFloor_128(benchmark::State& state) {
  std::vector<std::uint8_t> bytes;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PackBits(StrokeFont(), bytes));
  }
}
BENCHMARK(BM_PackBitsFloor_128)->Unit(benchmark::kMillisecond);

void BM_GfxWrite_32(benchmark::State& state) {
  for (auto _ : state) {
    // Uses the same small font as its floor below, which packs it into a reused buffer.
    auto text = WriteGfxHeader(SmallStrokeFont(), 0, 255, "Small32px");
    benchmark::DoNotOptimize(text.ok());
  }
}
BENCHMARK(BM_GfxWrite_32)->Unit(benchmark::kMicrosecond);

void BM_PackBitsFloor_32(benchmark::State& state) {
  std::vector<std::uint8_t> bytes;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PackBits(SmallStrokeFont(), bytes));
  }
}
BENCHMARK(BM_PackBitsFloor_32)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bitquill::bench
