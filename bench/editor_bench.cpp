// The character editor on a glyph of a 128 x 128 font, offscreen, at widget
// level: opening it to its first paint, and one Ctrl+wheel step of its
// squares with the repaint it asks for, against repainting the same grid.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWindow>
#include <cstdlib>

#include "benchapp.h"
#include "benchfont.h"
#include "editor/propcharedit.h"

namespace bitquill::bench {
namespace {

struct Editor {
  explicit Editor(FontModel& font) {
    editor.font = &font;
    editor.propose = [&font](FontEdit edit) { edit.SwapWith(font); };
    editor.inkColor = font.foreColor;
    editor.paperColor = font.backColor;
    editor.currentCode = 'A';
  }
  CPropCharEdit editor;
};

FontModel& BigFont() {
  static FontModel font = [] {
    FontModel made;
    MakeStrokeFont(made);
    return made;
  }();
  return font;
}

void BM_EditorRepaintBaseline(benchmark::State& state) {
  BenchApp();
  Editor open(BigFont());
  open.editor.Open();
  open.editor.show();
  WaitExposed(open.editor);
  for (auto _ : state) {
    open.editor.Canvas()->repaint();
  }
}
BENCHMARK(BM_EditorRepaintBaseline)->Unit(benchmark::kMillisecond);

void BM_EditorOpensToFirstPaint(benchmark::State& state) {
  BenchApp();
  for (auto _ : state) {
    Editor open(BigFont());
    open.editor.Open();
    open.editor.show();
    WaitExposed(open.editor);
    open.editor.Canvas()->repaint();
  }
}
BENCHMARK(BM_EditorOpensToFirstPaint)->Unit(benchmark::kMillisecond);

void BM_EditorSquaresStep(benchmark::State& state) {
  BenchApp();
  Editor open(BigFont());
  open.editor.Open();
  open.editor.show();
  WaitExposed(open.editor);
  int step = 2;
  for (auto _ : state) {
    // What Ctrl+wheel does: two pixels larger (or smaller at the largest).
    if (open.editor.SquareSize() + step > CPropCharEdit::kMaxSquareSize ||
        open.editor.SquareSize() + step < CPropCharEdit::kMinSquareSize) {
      step = -step;
    }
    open.editor.SetSquareSize(open.editor.SquareSize() + step);
    open.editor.Canvas()->repaint();
  }
}
BENCHMARK(BM_EditorSquaresStep)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bitquill::bench
