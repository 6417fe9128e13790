// The editor's resident memory over many edits of a 128 x 128 font: pastes
// into the sheet, each one undo step, as a user retouching a big font makes
// them. From the 21st edit the undo history is full; from there the memory
// should stay flat. Counters: resident MB after the 21st and the last edit,
// and the growth between them in percent.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <fstream>

#include "benchapp.h"
#include "benchfont.h"
#include "view/bitquillview.h"
#include "view/documentobject.h"

namespace bitquill::bench {
namespace {

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long sizePages = 0;
  long residentPages = 0;
  statm >> sizePages >> residentPages;
  return static_cast<double>(residentPages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void BM_EditMemory128(benchmark::State& state) {
  BenchApp();
  const int edits = static_cast<int>(state.range(0));
  for (auto _ : state) {
    DocumentObject document;
    FontModel font;  // its own glyphs: shared ones would count as growth when written
    MakeStrokeFont(font);
    document.Doc().OnOpenFont(std::move(font));
    document.AnnounceChange();
    CBitquillView view(&document, StatusSink{});
    view.resize(1280, 700);
    view.show();
    WaitExposed(view);
    view.SetSelectedChar('A');
    view.Copy();
    double afterHistoryFull = 0;
    for (int edit = 1; edit <= edits; ++edit) {
      view.SetSelectedChar(32 + edit % 200);
      view.Paste();
      QApplication::processEvents();
      if (edit == 21) {
        afterHistoryFull = ResidentMegabytes();
      }
    }
    const double atEnd = ResidentMegabytes();
    state.counters["MB_at_21"] = afterHistoryFull;
    state.counters["MB_at_end"] = atEnd;
    state.counters["growth_percent"] = 100.0 * (atEnd - afterHistoryFull) / afterHistoryFull;
  }
}
BENCHMARK(BM_EditMemory128)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bitquill::bench
