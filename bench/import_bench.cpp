// Importing the XML text of a 128 x 128 font against a plain pass over its numbers.

#include <benchmark/benchmark.h>

#include <charconv>
#include <string>

#include "benchfont.h"
#include "font/textcodec.h"
#include "formats/presets/xmlfont.h"

namespace bitquill::bench {
namespace {

const std::u16string& XmlText() {
  static const std::u16string text = [] {
    FontModel font;
    MakeStrokeFont(font);
    return WriteXmlFont(font);
  }();
  return text;
}

// Floor: every decimal number of the same text read with std::from_chars.
void BM_ReadNumbersFloor(benchmark::State& state) {
  const std::string text = Utf16ToUtf8(XmlText());
  for (auto _ : state) {
    const char* p = text.data();
    const char* end = p + text.size();
    std::uint64_t sum = 0;
    while (p < end) {
      if (*p >= '0' && *p <= '9') {
        int value = 0;
        p = std::from_chars(p, end, value).ptr;
        sum += static_cast<std::uint64_t>(value);
      } else {
        ++p;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_ReadNumbersFloor)->Unit(benchmark::kMillisecond);

void BM_ImportXmlFont(benchmark::State& state) {
  FontModel font;
  font.InitBlankFont(8, 16);
  for (auto _ : state) {
    const Result<XmlFontImport> parsed = ParseXmlFont(XmlText());
    ApplyXmlFont(parsed.value(), font);
    benchmark::DoNotOptimize(font.glyphs[255].Bits());
  }
}
BENCHMARK(BM_ImportXmlFont)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bitquill::bench
