// Painting a 1920 x 1080 window of the font sheet against drawing the same
// visible glyph images with QPainter::drawImage alone.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "benchfont.h"
#include "view/sheetgeometry.h"
#include "view/sheetpainter.h"

namespace bitquill::bench {
namespace {

struct Scene {
  FontModel font;
  SheetGeometry geometry;
  GlyphImageCache cache;
};

Scene& SceneFor(int size) {
  static Scene large = [] {
    Scene scene;
    MakeStrokeFont(scene.font);
    scene.geometry = SheetGeometry{128, 128, 8, kDefaultCellGap};
    return scene;
  }();
  static Scene small = [] {
    Scene scene;
    scene.font.InitBlankFont(8, 16);
    scene.geometry = SheetGeometry{8, 16, 1, kDefaultCellGap};
    return scene;
  }();
  return size == 128 ? large : small;
}

const QRect kWindow(0, 0, 1920, 1080);

// The exposed window scrolled into the middle of the sheet.
QRect Exposed(const SheetGeometry& geometry) {
  const int x = std::max(0, geometry.Width() / 2 - kWindow.width() / 2);
  const int y = std::max(0, geometry.Height() / 2 - kWindow.height() / 2);
  return kWindow.translated(x, y);
}

void BM_DrawImageFloor(benchmark::State& state) {
  Scene& scene = SceneFor(static_cast<int>(state.range(0)));
  const QRect exposed = Exposed(scene.geometry);
  QImage target(kWindow.size(), QImage::Format_RGB32);
  const SheetGeometry& g = scene.geometry;
  for (auto _ : state) {
    QPainter painter(&target);
    painter.translate(-exposed.topLeft());
    for (int code = 0; code < kCharCount; ++code) {
      const QRect cell(g.CellLeft(code), g.CellTop(code), g.cellWidth * g.zoom,
                       g.cellHeight * g.zoom);
      if (cell.intersects(exposed)) {
        painter.drawImage(cell, scene.cache.Image(scene.font, code));
      }
    }
  }
}
BENCHMARK(BM_DrawImageFloor)->Arg(16)->Arg(128)->Unit(benchmark::kMillisecond);

void BM_PaintSheet(benchmark::State& state) {
  Scene& scene = SceneFor(static_cast<int>(state.range(0)));
  const QRect exposed = Exposed(scene.geometry);
  QImage target(kWindow.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&target);
    painter.fillRect(kWindow, QColor::fromRgb(kSheetBackground));
    painter.translate(-exposed.topLeft());
    DrawSheet(painter, scene.font, scene.geometry, 65, exposed, scene.cache);
  }
}
BENCHMARK(BM_PaintSheet)->Arg(16)->Arg(128)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bitquill::bench
