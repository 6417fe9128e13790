#include "view/capturepreview.h"

#include <QPainter>
#include <algorithm>
#include <vector>

#include "capture/rasteriser.h"
#include "editor/qcolor.h"

namespace bitquill {
namespace {

constexpr char16_t kSample[] = u"AaBbGg09";
constexpr int kRangeGlyphs = 8;
constexpr int kGap = 2;

}  // namespace

Result<QImage> RenderCapturePreview(const CaptureSettings& settings, int cellWidth, int cellHeight,
                                    FontModel& scratch, int maxWidth, int maxHeight) {
  std::vector<int> codes;
  for (const char16_t c : std::u16string_view(kSample)) {
    codes.push_back(c);
  }
  for (int code = settings.rangeStart;
       code <= settings.rangeEnd && code < settings.rangeStart + kRangeGlyphs; ++code) {
    codes.push_back(code);
  }
  // Only the codes shown are drawn (the sample whatever the range is): each
  // glyph is drawn on its own, so they come out as a full capture draws them.
  CaptureSettings shown = settings;
  shown.rangeStart = *std::min_element(codes.begin(), codes.end());
  shown.rangeEnd = *std::max_element(codes.begin(), codes.end());
  if (scratch.cellWidth != cellWidth || scratch.cellHeight != cellHeight ||
      scratch.glyphs[0].IsEmpty()) {
    scratch.InitBlankFont(cellWidth, cellHeight);
  }
  // Each preview takes the face's baseline, not the one an earlier preview set.
  scratch.reservedInt = 0;
  if (const Result<CaptureOutcome> captured = CaptureSystemFont(shown, scratch); !captured) {
    return Error{captured.message()};
  }
  const int shownWidth = scratch.cellWidth;
  const int shownHeight = scratch.cellHeight;
  QImage strip(static_cast<int>(codes.size()) * (shownWidth + kGap) + kGap, shownHeight + 2 * kGap,
               QImage::Format_RGB32);
  strip.fill(qRgb(0xC0, 0xC0, 0xC0));
  int left = kGap;
  for (const int code : codes) {
    const GlyphImage& glyph = scratch.glyphs[static_cast<std::size_t>(code)];
    for (int y = 0; y < std::min(shownHeight, glyph.Height()); ++y) {
      auto* line = reinterpret_cast<QRgb*>(strip.scanLine(kGap + y)) + left;
      for (int x = 0; x < std::min(shownWidth, glyph.Width()); ++x) {
        line[x] = ToQRgb(glyph.GetPixel(x, y));
      }
    }
    left += shownWidth + kGap;
  }
  // Small cells are magnified by whole pixels; large ones shrink to fit.
  const int scale = std::max(1, std::min(maxWidth / strip.width(), maxHeight / strip.height()));
  if (scale > 1) {
    return strip.scaled(strip.width() * scale, strip.height() * scale);
  }
  if (strip.width() > maxWidth || strip.height() > maxHeight) {
    return strip.scaled(maxWidth, maxHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  return strip;
}

}  // namespace bitquill
