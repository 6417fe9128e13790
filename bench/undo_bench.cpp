// Undo states of a 128 x 128 font against the plain serialise + zstd work they stand on.

#include <benchmark/benchmark.h>
#include <zstd.h>

#include <vector>

#include "benchfont.h"
#include "font/bitquilldoc.h"
#include "font/documentfile.h"

namespace bitquill::bench {
namespace {

constexpr std::size_t kUncompressedState = 16779308;

// Baseline: serialise into a reused buffer and compress it with zstd level 1.
void BM_SerializeAndCompress(benchmark::State& state) {
  FontModel font;
  MakeStrokeFont(font);
  std::vector<std::uint8_t> plain;
  std::vector<std::uint8_t> packed(ZSTD_compressBound(kUncompressedState + 64));
  ZSTD_CCtx* cctx = ZSTD_createCCtx();
  std::size_t size = 0;
  for (auto _ : state) {
    WriteDocument(font, plain);
    size = ZSTD_compressCCtx(cctx, packed.data(), packed.size(), plain.data(), plain.size(), 1);
    benchmark::DoNotOptimize(size);
  }
  ZSTD_freeCCtx(cctx);
  state.counters["ratio"] = static_cast<double>(plain.size()) / static_cast<double>(size);
}
BENCHMARK(BM_SerializeAndCompress)->Unit(benchmark::kMillisecond);

void BM_TakeSnapshot(benchmark::State& state) {
  CBitquillDoc doc;
  doc.OnNewDocument();
  MakeStrokeFont(doc);
  for (auto _ : state) {
    doc.TakeSnapshot();
  }
}
BENCHMARK(BM_TakeSnapshot)->Unit(benchmark::kMillisecond);

// Baseline: decompress a state into a reused buffer and read the document back.
void BM_DecompressAndRead(benchmark::State& state) {
  FontModel font;
  MakeStrokeFont(font);
  std::vector<std::uint8_t> plain;
  WriteDocument(font, plain);
  std::vector<std::uint8_t> packed(ZSTD_compressBound(plain.size()));
  packed.resize(ZSTD_compress(packed.data(), packed.size(), plain.data(), plain.size(), 1));
  ZSTD_DCtx* dctx = ZSTD_createDCtx();
  FontModel target = font;
  for (auto _ : state) {
    const std::size_t size =
        ZSTD_decompressDCtx(dctx, plain.data(), plain.size(), packed.data(), packed.size());
    benchmark::DoNotOptimize(ReadDocumentInto({plain.data(), size}, target).ok());
  }
  ZSTD_freeDCtx(dctx);
}
BENCHMARK(BM_DecompressAndRead)->Unit(benchmark::kMillisecond);

// One Undo and one Redo per iteration; reported per step.
void BM_UndoRedo(benchmark::State& state) {
  CBitquillDoc doc;
  doc.OnNewDocument();
  MakeStrokeFont(doc);
  doc.TakeSnapshot();
  doc.glyphs[0].SetPixel(0, 0, 0x123456);
  doc.TakeSnapshot();
  for (auto _ : state) {
    doc.Undo();
    doc.Redo();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * 2));
  state.counters["ms_per_step"] =
      benchmark::Counter(static_cast<double>(state.iterations() * 2),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UndoRedo)->Unit(benchmark::kMillisecond);

// The memory of a full history (21 states) against 21 uncompressed states.
void BM_FullHistoryMemory(benchmark::State& state) {
  for (auto _ : state) {
    CBitquillDoc doc;
    doc.OnNewDocument();
    MakeStrokeFont(doc);
    for (int i = 0; i < 21; ++i) {
      doc.glyphs[i].SetPixel(1, 1, 0x010203);
      doc.TakeSnapshot();
    }
    state.counters["states"] = static_cast<double>(doc.UndoCount());
    state.counters["history_MB"] = static_cast<double>(doc.HistoryBytes()) / 1e6;
    state.counters["percent_of_plain"] =
        100.0 * static_cast<double>(doc.HistoryBytes()) / (21.0 * kUncompressedState);
  }
}
BENCHMARK(BM_FullHistoryMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace bitquill::bench
