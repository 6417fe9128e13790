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
    made->OnNewDocument();
    static_cast<FontModel&>(*made) = StrokeFont();
    return made;
  }();
  return *doc;
}

void BM_RecoveryCopyOnGuiThread(benchmark::State& state) {
  std::vector<std::uint8_t> buffer;
  StrokeDocument().Serialize(buffer);  // the buffer is reused from copy to copy
  for (auto _ : state) {
    StrokeDocument().Serialize(buffer);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * buffer.size()));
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

// The worker thread's share: packing the copy.
void BM_RecoveryPackOnWorker(benchmark::State& state) {
  std::vector<std::uint8_t> document;
  StrokeDocument().Serialize(document);
  for (auto _ : state) {
    benchmark::DoNotOptimize(PackRecoveryCopy(document).size());
  }
}
BENCHMARK(BM_RecoveryPackOnWorker)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bitquill::bench
