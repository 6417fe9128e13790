// The Glyph panel on a glyph of a 128 x 128 font, offscreen: one pencil
// stroke across a row (press, eight moves, release: each pixel an edit of
// the document the sheet repaints from, the stroke one step) with the
// panel's repaint, against repainting the panel alone.

#include <benchmark/benchmark.h>

#include <QMouseEvent>

#include "benchapp.h"
#include "benchfont.h"
#include "editor/propcharedit.h"
#include "view/bitquillview.h"
#include "view/glyphpanel.h"

namespace bitquill::bench {
namespace {

struct PanelScene {
  PanelScene() : view(&document, StatusSink{}) {
    FontModel font;
    MakeStrokeFont(font);
    document.Doc().OnOpenFont(std::move(font));
    document.AnnounceChange();
    panel.resize(700, 900);
    panel.SetView(&view);
    view.SetSelectedChar('A');
    panel.show();
    WaitExposed(panel);
  }
  // The canvas point of a pixel's square.
  QPoint PixelPoint(int x, int y) const {
    const CPropCharEdit& editor = *panel.Editor();
    const int pitch = editor.GridPitch();
    return GridCanvas::ToCanvas(QPoint(CPropCharEdit::gridLeft + x * pitch + pitch / 2,
                                       CPropCharEdit::gridTop + y * pitch + pitch / 2));
  }
  void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QWidget* canvas = panel.Editor()->Canvas();
    QMouseEvent event(type, at, canvas->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &event);
  }

  DocumentObject document;
  CBitquillView view;
  CGlyphPanel panel;
};

void BM_GlyphPanelRepaintBaseline(benchmark::State& state) {
  BenchApp();
  PanelScene scene;
  for (auto _ : state) {
    scene.panel.Editor()->Canvas()->repaint();
  }
}
BENCHMARK(BM_GlyphPanelRepaintBaseline)->Unit(benchmark::kMillisecond);

void BM_GlyphPanelStroke(benchmark::State& state) {
  BenchApp();
  PanelScene scene;
  // The left button paints the row, the right one clears it again: every
  // stroke changes eight pixels.
  int strokes = 0;
  for (auto _ : state) {
    const Qt::MouseButton button = strokes++ % 2 == 0 ? Qt::LeftButton : Qt::RightButton;
    scene.Send(QEvent::MouseButtonPress, scene.PixelPoint(10, 120), button, button);
    for (int x = 11; x <= 18; ++x) {
      scene.Send(QEvent::MouseMove, scene.PixelPoint(x, 120), Qt::NoButton, button);
    }
    scene.Send(QEvent::MouseButtonRelease, scene.PixelPoint(18, 120), button, Qt::NoButton);
    scene.panel.Editor()->Canvas()->repaint();
  }
  // 1 after a painting stroke, 0 after a clearing one.
  state.counters["ink_after"] =
      scene.document.Font().IsInk(scene.document.Font().glyphs['A'].GetPixel(14, 120)) ? 1 : 0;
  state.counters["strokes"] = strokes;
}
BENCHMARK(BM_GlyphPanelStroke)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bitquill::bench
