#pragma once

#include <QImage>
#include <QRect>
#include <array>
#include <cstdint>
#include <vector>

#include "font/fontmodel.h"
#include "view/sheetgeometry.h"
#include "view/slotselection.h"

class QPainter;

namespace bitquill {

inline constexpr QRgb kSheetBackground = 0xFFACACAC;
inline constexpr QRgb kInRangeCell = 0xFF804080;
inline constexpr QRgb kOutOfRangeCell = 0xFF808040;
inline constexpr QRgb kSelectionFrame = 0xFFFF0000;

// The glyphs of one font as images ready to draw, each rebuilt only when it is
// marked stale (after its glyph changed) or when the cell size changed.
class GlyphImageCache {
 public:
  const QImage& Image(const FontModel& font, int code);
  void Invalidate(int code) { stale_[code] = true; }
  void InvalidateAll() { stale_.fill(true); }

 private:
  std::array<QImage, kCharCount> images_;
  std::array<bool, kCharCount> stale_ = MakeAllStale();
  static std::array<bool, kCharCount> MakeAllStale() {
    std::array<bool, kCharCount> all{};
    all.fill(true);
    return all;
  }
};

// Draws the cells of the sheet that meet `exposed` (sheet coordinates; the
// painter is translated so the sheet's origin is at (0, 0)): range colours,
// the selection frame, each glyph scaled by the zoom, variable pitch widths,
// and when `baseline` is above 0, a line under that many rows of each cell.
inline constexpr QRgb kBaselineLine = 0xC00080C0;
// The guides (cap height, x-height, descender): a fainter orange.
inline constexpr QRgb kGuideLine = 0xA0E07020;
void DrawSheet(QPainter& painter, const FontModel& font, const SheetGeometry& geometry,
               const SlotSelection& selection, const QRect& exposed, GlyphImageCache& cache,
               int baseline = 0, const std::vector<int>& guideRows = {});

}  // namespace bitquill
