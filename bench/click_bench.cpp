// Clicks on the sheet of a 128 x 128 font, offscreen, at widget level: a
// click that selects a glyph (its handling and the repaint it asks for)
// against repainting the same 1280 x 700 view without the click.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>
#include <cstdlib>

#include "benchapp.h"
#include "benchfont.h"
#include "view/bitquillview.h"
#include "view/documentobject.h"
#include "view/pagebar.h"

namespace bitquill::bench {
namespace {

struct SheetWindow {
  SheetWindow() : view(&document, StatusSink{}) {
    document.Doc().OnOpenFont(StrokeFont());
    document.AnnounceChange();
    view.resize(1280, 700);
    view.show();
    WaitExposed(view);
    view.viewport()->repaint();  // the glyph images made before the clock runs
  }
  DocumentObject document;
  CBitquillView view;
};

void Click(QWidget* target, QPoint at) {
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
  }
}

void BM_ClickRepaintBaseline(benchmark::State& state) {
  BenchApp();
  SheetWindow window;
  for (auto _ : state) {
    window.view.viewport()->repaint();
  }
}
BENCHMARK(BM_ClickRepaintBaseline)->Unit(benchmark::kMillisecond);

void BM_ClickSelectsAGlyph(benchmark::State& state) {
  BenchApp();
  SheetWindow window;
  const SheetGeometry g = window.view.Geometry();
  const QPoint cells[] = {QPoint(g.CellLeft(1) + 5, g.CellTop(1) + 5),
                          QPoint(g.CellLeft(2) + 5, g.CellTop(2) + 5)};
  int next = 0;
  for (auto _ : state) {
    Click(window.view.viewport(), cells[next ^= 1]);
    window.view.viewport()->repaint();
  }
  state.counters["selected"] = window.view.SelectedChar();
}
BENCHMARK(BM_ClickSelectsAGlyph)->Unit(benchmark::kMillisecond);

// A paste into one glyph and its Undo, each with the repaint it asks for
// (the changed cell only), against BM_ClickRepaintBaseline's whole view.
void BM_PasteThenUndoInTheSheet(benchmark::State& state) {
  BenchApp();
  SheetWindow window;
  window.view.SetSelectedChar('A');
  window.view.Copy();
  window.view.SetSelectedChar(1);
  QApplication::processEvents();
  for (auto _ : state) {
    window.view.Paste();
    QApplication::processEvents();
    window.document.Undo();
    QApplication::processEvents();
  }
  state.counters["ms_per_step"] =
      benchmark::Counter(static_cast<double>(state.iterations() * 2),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PasteThenUndoInTheSheet)->Unit(benchmark::kMillisecond);

// The same in a font of 224 pages of 16 x 16 glyphs (unifont's size), in a
// sheet with its page bar: on the first page (the baseline) and on page 200.
void BM_PasteThenUndoOnAPage(benchmark::State& state) {
  BenchApp();
  DocumentObject document;
  FontModel font = NewFont();
  font.InitBlankFont(16, 16);
  font.glyphs['A'].SetPixel(3, 3, font.foreColor);
  font.morePages.assign(223, BlankPage(font));
  document.Doc().OnOpenFont(std::move(font));
  CBitquillView view(&document, StatusSink{});
  CPageBar bar(&view);
  view.resize(1280, 700);
  view.show();
  WaitExposed(view);
  view.SetSelectedChar('A');
  view.Copy();
  view.SetPage(static_cast<int>(state.range(0)));
  view.SetSelectedChar(1);
  view.viewport()->repaint();
  QApplication::processEvents();
  for (auto _ : state) {
    view.Paste();
    QApplication::processEvents();
    document.Undo();
    QApplication::processEvents();
  }
  state.counters["page"] = static_cast<double>(state.range(0) + 1);
}
BENCHMARK(BM_PasteThenUndoOnAPage)->Arg(0)->Arg(199)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bitquill::bench
