// Painting a 1920 x 1080 window of the font sheet against drawing the same
// visible glyph images with QPainter::drawImage alone.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "benchfont.h"
#include "view/previewpane.h"
#include "view/sheetgeometry.h"
#include "view/sheetpainter.h"

namespace bitquill::bench {
namespace {

// Times sheet and preview painting into offscreen images, each beside a floor that draws the same
// glyph images with drawImage alone. The benchmarks take their font, geometry and image cache from
// scenes that live for the whole process, so glyph images cached by one run are there for later
// ones. The two sheet benchmarks share one exposed rectangle, and the two preview benchmarks share
// one text, which keeps each pair comparable.
struct Scene {
  FontModel font;
  SheetGeometry geometry;
  GlyphImageCache cache;
};

// Any size other than 128 gets the small scene. Both scenes are built on the first call, whichever
// is asked for, and callers share them by reference.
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
  // A sheet narrower than the window stays at 0; one 3000 wide starts at 1500 - 960 = 540.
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
    // A fresh painter each pass starts untransformed, so the translation below does not add up
    // over iterations.
    QPainter painter(&target);
    painter.translate(-exposed.topLeft());
    for (int code = 0; code < kCharCount; ++code) {
      const QRect cell(g.CellLeft(code), g.CellTop(code), g.cellWidth * g.zoom,
                       g.cellHeight * g.zoom);
      // Cells outside the window are skipped before their image is requested from the cache.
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
  SlotSelection selection;
  selection.Select(65);
  for (auto _ : state) {
    QPainter painter(&target);
    // Filled before translating, because kWindow is in target coordinates and would otherwise land
    // shifted by the scroll offset.
    painter.fillRect(kWindow, QColor::fromRgb(kSheetBackground));
    painter.translate(-exposed.topLeft());
    DrawSheet(painter, scene.font, scene.geometry, selection, exposed, scene.cache);
  }
}
BENCHMARK(BM_PaintSheet)->Arg(16)->Arg(128)->Unit(benchmark::kMillisecond);

// The preview pane: a 60-character line of the 128 x 128 font at scale 1,
// against drawing the same 60 glyph images with drawImage alone.
std::u16string PreviewText() {
  // 54 default characters plus 6 letters make 60, matching the 60 * 128 = 7680 pixel targets
  // below.
  return std::u16string(kPreviewDefaultText).substr(0, 54) + u"ABCDEF";
}

void BM_PreviewDrawImageFloor(benchmark::State& state) {
  Scene& scene = SceneFor(128);
  const std::u16string text = PreviewText();
  QImage target(60 * 128, 128, QImage::Format_RGB32);
  for (const char16_t c : text) {
    scene.cache.Image(scene.font, c);  // converted before the clock runs
  }
  for (auto _ : state) {
    QPainter painter(&target);
    int left = 0;
    for (const char16_t c : text) {
      painter.drawImage(left, 0, scene.cache.Image(scene.font, c));
      left += 128;
    }
  }
  state.counters["chars"] = static_cast<double>(text.size());
}
BENCHMARK(BM_PreviewDrawImageFloor)->Unit(benchmark::kMillisecond);

void BM_PreviewRepaint(benchmark::State& state) {
  Scene& scene = SceneFor(128);
  const std::u16string text = PreviewText();
  QImage target(60 * 128, 128, QImage::Format_RGB32);
  for (auto _ : state) {
    // Rendered inside the loop, so the time covers building the line image as well as copying it.
    const QImage line = RenderPreview(scene.font, text, 1);
    QPainter painter(&target);
    painter.drawImage(0, 0, line);
  }
}
BENCHMARK(BM_PreviewRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bitquill::bench
