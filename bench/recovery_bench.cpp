// The GUI thread's share of one recovery copy of a 128 x 128 font (the model
// serialised into a reused buffer) against a plain memcpy of as many bytes.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "benchfont.h"
#include "font/bitquilldoc.h"
#include "font/recoverycopy.h"

namespace bitquill::bench {
namespace {

const CBitquillDoc& StrokeDocument() {
  static CBitquillDoc* const doc = [] {
    auto* made = new CBitquillDoc;  // lives for the whole run
    made->OnOpenFont(StrokeFont());
    return made;
  }();
  return *doc;
}

// Baseline: the GUI thread's share when it serialised the document into a buffer.
void BM_RecoverySerializeOnGuiThread(benchmark::State& state) {
  std::vector<std::uint8_t> buffer;
  StrokeDocument().Serialize(buffer);  // the buffer is reused from copy to copy
  for (auto _ : state) {
    StrokeDocument().Serialize(buffer);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * buffer.size()));
}
BENCHMARK(BM_RecoverySerializeOnGuiThread)->Unit(benchmark::kMillisecond);

// The GUI thread's share now: a copy of the font that shares its glyphs.
void BM_RecoveryCopyOnGuiThread(benchmark::State& state) {
  for (auto _ : state) {
    FontModel view = StrokeDocument().Font();
    benchmark::DoNotOptimize(view.glyphs.data());
  }
}
BENCHMARK(BM_RecoveryCopyOnGuiThread)->Unit(benchmark::kMillisecond);

void BM_RecoveryMemcpyFloor(benchmark::State& state) {
  std::vector<std::uint8_t> source;
  StrokeDocument().Serialize(source);
  std::vector<std::uint8_t> target(source.size());
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), source.size());
    benchmark::DoNotOptimize(target.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * source.size()));
}
BENCHMARK(BM_RecoveryMemcpyFloor)->Unit(benchmark::kMillisecond);

// The worker thread's share: writing and packing the copy.
void BM_RecoveryPackOnWorker(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(PackRecoveryCopy(StrokeDocument().Font()).size());
  }
}
BENCHMARK(BM_RecoveryPackOnWorker)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bitquill::bench
