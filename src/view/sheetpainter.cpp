/*
 * Paints the sheet from font, geometry and selection, taking glyph pixels from a cache of
 * converted images. DrawSheet finds the cells the exposed rectangle touches and paints each in
 * layers: cell colour, selection frame, glyph, then baseline and guides. The cache cannot see a
 * glyph's pixels change, so whoever edits one must call Invalidate before the next paint.
 */
#include "view/sheetpainter.h"

#include <QPainter>
#include <algorithm>

#include "editor/qcolor.h"

namespace bitquill {

const QImage& GlyphImageCache::Image(const FontModel& font, int code) {
  QImage& image = images_[code];
  const GlyphImage& glyph = font.glyphs[code];
  // A changed size is noticed here without Invalidate; changed pixels are not.
  if (stale_[code] || image.width() != glyph.Width() || image.height() != glyph.Height()) {
    image = QImage(glyph.Width(), glyph.Height(), QImage::Format_RGB32);
    for (int y = 0; y < glyph.Height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      const Color* pixels = glyph.Bits() + static_cast<std::size_t>(y) * glyph.Width();
      for (int x = 0; x < glyph.Width(); ++x) {
        line[x] = ToQRgb(pixels[x]);
      }
    }
    stale_[code] = false;
  }
  return image;
}

void DrawSheet(QPainter& painter, const FontModel& font, const SheetGeometry& geometry,
               const SlotSelection& selection, const QRect& exposed, GlyphImageCache& cache,
               int baseline, const std::vector<int>& guideRows) {
  const int w = geometry.Scaled(geometry.cellWidth);
  const int h = geometry.Scaled(geometry.cellHeight);
  // Shrunk sheets are drawn smoothly, so thin strokes stay visible.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, w < geometry.cellWidth);
  // Only the rows and columns of cells that meet the exposed rectangle.
  const int firstColumn = std::max(0, (exposed.left() - 2) / geometry.PitchX());
  // The 2 is the reach of the selection frame. At pitch 10, column 3's frame covers x 30 to 41, so
  // an exposed left edge of 41 must still give column 3: (41 - 2) / 10.
  const int lastColumn =
      std::min(kSheetColumnsOnScreen - 1, (exposed.right() + 2) / geometry.PitchX());
  const int firstRow = std::max(0, (exposed.top() - 2) / geometry.PitchY());
  const int lastRow = std::min(kSheetRowsOnScreen - 1, (exposed.bottom() + 2) / geometry.PitchY());
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
      const int code = column + kSheetColumnsOnScreen * row;
      const int x = geometry.CellLeft(code);
      const int y = geometry.CellTop(code);
      const bool inRange = font.InRange(code);
      painter.fillRect(x, y, w, h, QColor::fromRgb(inRange ? kInRangeCell : kOutOfRangeCell));
      if (!inRange) {
        continue;
      }
      if (selection.Contains(code)) {
        // This fills the whole cell, not an outline; the glyph drawn next covers the middle, and
        // columns beyond a narrow glyph's width stay in the frame colour.
        painter.fillRect(x - 2, y - 2, w + 4, h + 4, QColor::fromRgb(kSelectionFrame));
      }
      const int used = font.variablePitch
                           ? std::clamp(font.charWidth[code], 0, font.glyphs[code].Width())
                           : font.cellWidth;
      if (used > 0 && !font.glyphs[code].IsEmpty()) {
        painter.drawImage(QRect(x, y, geometry.Scaled(used), h), cache.Image(font, code),
                          QRect(0, 0, used, geometry.cellHeight));
      }
      if (baseline > 0) {
        // A line at the full cell height would fall in the gap, so it moves up one pixel: 16 rows
        // at zoom 2 give y + 31, not y + 32.
        const int lineY = y + geometry.Scaled(baseline) - (baseline == geometry.cellHeight ? 1 : 0);
        painter.fillRect(x, lineY, w, 1, QColor::fromRgba(kBaselineLine));
      }
      for (const int guide : guideRows) {
        const int lineY = y + geometry.Scaled(guide) - (guide == geometry.cellHeight ? 1 : 0);
        painter.fillRect(x, lineY, w, 1, QColor::fromRgba(kGuideLine));
      }
    }
  }
}

}  // namespace bitquill
