// Exports of a 128 x 128 font against plain loops that do the least such an export must do.

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "benchfont.h"
#include "font/pixellevels.h"
#include "formats/tables/binaryexport.h"
#include "formats/tables/exporttext.h"

namespace bitquill::bench {
namespace {

// Asks for the whole range 0 to 255 with the header and all the optional tables, so the binary and
// the C text export are timed on the same content and differ in format alone.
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
      // A unit goes out only when 32 pixels are in it, the first pixel in the top bit. A glyph's
      // pixel count must therefore be a multiple of 32, or its last pixels are dropped; 128 x 128
      // gives 16,384 pixels, exactly 512 units.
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
    // Clearing keeps the capacity, so later iterations time the packing and not the growth of the
    // buffer.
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
    // The result is a new vector in each iteration, so its allocation is part of the time, unlike
    // in BM_PackFloor.
    const std::vector<std::uint8_t> bytes = BuildBinaryExport(StrokeFont(), settings);
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_BinaryExport)->Unit(benchmark::kMillisecond);

void BM_HexTextFloor(benchmark::State& state) {
  static constexpr char kDigits[] = "0123456789abcdef";
  // Two hex digits for each byte value, looked up instead of computed per unit: byte 0xA5 has its
  // digits 'a' and '5' at 330 and 331.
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
      // The top byte comes first, so the digits read as the number itself: 0x0102abcd is written
      // "0x0102abcd, ", 12 characters a unit.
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
    // Counts char16_t units, not bytes.
    size = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["chars"] = static_cast<double>(size);
}
BENCHMARK(BM_CTextExport)->Unit(benchmark::kMillisecond);

// The stroke font anti-aliased: every background pixel beside ink becomes
// one of the 8-bit grey levels between white and black.
const FontModel& GreyFont() {
  static const FontModel font = [] {
    FontModel grey = StrokeFont();
    const PixelLevels levels(grey.backColor, grey.foreColor, 8);
    // Level 0 is the background and 255 the ink, so the greys cycle through 1 to 254: after 254,
    // 254 % 254 + 1 gives 1 again.
    int next = 1;
    for (GlyphImage& glyph : grey.glyphs) {
      for (int y = 0; y < glyph.Height(); ++y) {
        // Starts at 1 because the test looks at the left neighbour. A pixel just made grey no
        // longer equals the ink, so the pixel after it stays background and each run of ink gets
        // one grey pixel at its right end.
        for (int x = 1; x < glyph.Width(); ++x) {
          if (glyph.GetPixel(x, y) == grey.backColor &&
              glyph.GetPixel(x - 1, y) == grey.foreColor) {
            glyph.SetPixel(x, y, levels.ColorOf(next));
            next = next % 254 + 1;
          }
        }
      }
    }
    return grey;
  }();
  return font;
}

// Floor: every pixel's level from its luminance, white to black, packed 8 bits
// a pixel into 32-bit units.
void BM_GreyPackFloor(benchmark::State& state) {
  // Fetched before the loop, so that building the font is not timed.
  const FontModel& font = GreyFont();
  std::vector<std::uint8_t> bytes;
  for (auto _ : state) {
    bytes.clear();
    for (const GlyphImage& glyph : font.glyphs) {
      const Color* pixels = glyph.Bits();
      std::uint32_t unit = 0;
      for (std::size_t i = 0; i < glyph.PixelCount(); ++i) {
        const Color c = pixels[i];
        // The weights add up to 1000, so y runs from 0 for black to 255,000 for white.
        const std::int64_t y =
            299 * (c & 0xFF) + 587 * ((c >> 8) & 0xFF) + 114 * ((c >> 16) & 0xFF);
        // Adding 255,000, half the divisor, rounds to the nearest level. White gives 0, black
        // 130,305,000 / 510,000 = 255, and a grey of 128 in each channel 65,025,000 / 510,000 =
        // 127.
        const auto level = static_cast<std::uint32_t>(((255000 - y) * 510 + 255000) / 510000);
        unit = (unit << 8) | level;
        // Four pixels fill a unit, so a glyph's pixel count must be a multiple of 4 for its last
        // pixels to be written.
        if ((i & 3) == 3) {
          bytes.insert(
              bytes.end(),
              {static_cast<std::uint8_t>(unit >> 24), static_cast<std::uint8_t>(unit >> 16),
               static_cast<std::uint8_t>(unit >> 8), static_cast<std::uint8_t>(unit)});
          unit = 0;
        }
      }
    }
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_GreyPackFloor)->Unit(benchmark::kMillisecond);

void BM_BinaryExportGrey8(benchmark::State& state) {
  // The range and the table options keep their defaults here, unlike in AllTables; only the
  // format, the alignment and the depth are chosen.
  ExportSettings settings;
  settings.usePreset = false;
  settings.exportFormat = ExportFormat::kBinaryFile;
  settings.byteAlignment = ByteAlignment::kLong;
  settings.bitsPerPixel = 8;
  std::size_t size = 0;
  for (auto _ : state) {
    const std::vector<std::uint8_t> bytes = BuildBinaryExport(GreyFont(), settings);
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_BinaryExportGrey8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bitquill::bench
