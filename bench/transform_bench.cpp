// Bold on every glyph of a 128 x 128 font against copying the glyphs' pixels once.

#include <benchmark/benchmark.h>

#include "benchfont.h"
#include "font/glyphtransform.h"

namespace bitquill::bench {
namespace {

void BM_TransformBaselineCopy(benchmark::State& state) {
  for (auto _ : state) {
    FontModel copy = StrokeFont();
    benchmark::DoNotOptimize(copy.glyphs[255].Bits());
  }
}
BENCHMARK(BM_TransformBaselineCopy)->Unit(benchmark::kMillisecond);

void BM_TransformBold(benchmark::State& state) {
  TransformSettings settings;
  settings.op = TransformOp::kBold;
  for (auto _ : state) {
    FontModel copy = StrokeFont();  // the copy the baseline makes, then the operation
    const Result<TransformOutcome> outcome = ApplyTransform(copy, settings);
    benchmark::DoNotOptimize(outcome.ok());
  }
}
BENCHMARK(BM_TransformBold)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bitquill::bench
