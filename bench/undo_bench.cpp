// Edits and their history on a 128 x 128 font, against the whole-document
// state (serialise + zstd level 1, and back) that each step used to take.

#include <benchmark/benchmark.h>
#include <zstd.h>

#include <vector>

#include "benchfont.h"
#include "font/bitquilldoc.h"
#include "font/documentfile.h"
#include "font/fontedit.h"

namespace bitquill::bench {
namespace {

constexpr std::size_t kUncompressedState = 16779308;

// Baseline: what a whole-document state cost per edit: serialise into a
// reused buffer and compress it with zstd level 1.
void BM_WholeDocumentState(benchmark::State& state) {
  const FontModel& font = StrokeFont();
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
BENCHMARK(BM_WholeDocumentState)->Unit(benchmark::kMillisecond);

// Baseline: what an Undo cost: unpack a whole state and read the document back.
void BM_WholeDocumentRestore(benchmark::State& state) {
  const FontModel& font = StrokeFont();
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
BENCHMARK(BM_WholeDocumentRestore)->Unit(benchmark::kMillisecond);

// A paste into one glyph: its copy written and applied as one step.
void BM_PasteOneGlyph(benchmark::State& state) {
  CBitquillDoc doc;
  doc.OnOpenFont(StrokeFont());
  Color marker = 1;
  for (auto _ : state) {
    const int code = static_cast<int>(marker % kCharCount);
    GlyphImage pasted = doc.Font().glyphs[code];
    pasted.FillRect(0, 0, 64, 64, marker++);
    FontEdit paste("Paste");
    paste.SetGlyph(doc.Font(), code, std::move(pasted));
    benchmark::DoNotOptimize(doc.Apply(std::move(paste)).codes.data());
  }
}
BENCHMARK(BM_PasteOneGlyph)->Unit(benchmark::kMillisecond);

// One Undo and one Redo of a one-glyph step per iteration; reported per step.
void BM_UndoRedoOneGlyph(benchmark::State& state) {
  CBitquillDoc doc;
  doc.OnOpenFont(StrokeFont());
  doc.Change("Paste", [](FontModel& font) { font.glyphs[0].SetPixel(0, 0, 0x123456); });
  for (auto _ : state) {
    doc.Undo();
    doc.Redo();
  }
  state.counters["ms_per_step"] =
      benchmark::Counter(static_cast<double>(state.iterations() * 2),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UndoRedoOneGlyph)->Unit(benchmark::kMillisecond);

// The history after 1,000 pastes, against the pixels of the 20 glyphs it can undo.
void BM_HistoryAfterPastes(benchmark::State& state) {
  for (auto _ : state) {
    CBitquillDoc doc;
    doc.OnOpenFont(StrokeFont());
    for (Color i = 1; i <= 1000; ++i) {
      const int code = static_cast<int>(i % kCharCount);
      GlyphImage pasted = doc.Font().glyphs[code];
      pasted.SetPixel(1, 1, i);
      FontEdit paste("Paste");
      paste.SetGlyph(doc.Font(), code, std::move(pasted));
      doc.Apply(std::move(paste));
    }
    const double twentyGlyphs = 20.0 * 128 * 128 * sizeof(Color);
    state.counters["history_MB"] = static_cast<double>(doc.HistoryBytes()) / 1e6;
    state.counters["times_20_glyphs"] = static_cast<double>(doc.HistoryBytes()) / twentyGlyphs;
  }
}
BENCHMARK(BM_HistoryAfterPastes)->Unit(benchmark::kMillisecond)->Iterations(1);

// A font of 224 pages of 16 x 16 glyphs (unifont's size): a paste and its
// Undo on page 200 against the same on the first page.
const FontModel& ManyPages() {
  static const FontModel font = [] {
    FontModel made = NewFont();
    made.InitBlankFont(16, 16);
    FontPage page;
    for (GlyphImage& glyph : page.glyphs) {
      glyph.Create(16, 16, made.backColor);
    }
    made.morePages.assign(223, page);
    return made;
  }();
  return font;
}

void BM_PasteAndUndoOnTheFirstPage(benchmark::State& state) {
  CBitquillDoc doc;
  doc.OnOpenFont(ManyPages());
  Color marker = 1;
  for (auto _ : state) {
    GlyphImage pasted = doc.Font().glyphs[7];
    pasted.SetPixel(3, 3, marker++);
    FontEdit paste("Paste");
    paste.SetGlyph(doc.Font(), 7, std::move(pasted));
    doc.Apply(std::move(paste));
    doc.Undo();
  }
}
BENCHMARK(BM_PasteAndUndoOnTheFirstPage)->Unit(benchmark::kMicrosecond);

void BM_PasteAndUndoOnPage200(benchmark::State& state) {
  CBitquillDoc doc;
  doc.OnOpenFont(ManyPages());
  Color marker = 1;
  const int index = SlotIndex(200, 7);
  for (auto _ : state) {
    GlyphImage pasted = doc.Font().morePages[199].glyphs[7];
    pasted.SetPixel(3, 3, marker++);
    FontEdit paste("Paste");
    paste.SetGlyph(doc.Font(), index, std::move(pasted));
    doc.Apply(std::move(paste));
    doc.Undo();
  }
}
BENCHMARK(BM_PasteAndUndoOnPage200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bitquill::bench
