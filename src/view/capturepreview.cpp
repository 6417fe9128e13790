#include "view/capturepreview.h"

#include <QPainter>
#include <algorithm>
#include <vector>

#include "capture/rasteriser.h"

namespace bitquill {
namespace {

constexpr char16_t kSample[] = u"AaBbGg09";
constexpr int kRangeGlyphs = 8;
constexpr int kGap = 2;

QRgb ToRgb(Color color) {
  return qRgb(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
              static_cast<int>((color >> 16) & 0xFF));
}

}  // namespace

Result<QImage> RenderCapturePreview(const CaptureSettings& settings, int cellWidth, int cellHeight,
                                    FontModel& scratch, int maxWidth, int maxHeight) {
  // Every code is drawn, so the sample shows whatever the range is.
  CaptureSettings all = settings;
  all.rangeStart = 0;
  all.rangeEnd = kCharCount - 1;
  if (scratch.cellWidth != cellWidth || scratch.cellHeight != cellHeight ||
      scratch.glyphs[0].IsEmpty()) {
    scratch.InitBlankFont(cellWidth, cellHeight);
  }
  if (const Status captured = CaptureSystemFont(all, scratch); !captured) {
    return Error{captured.message()};
  }
  std::vector<int> codes;
  for (const char16_t c : std::u16string_view(kSample)) {
    codes.push_back(c);
  }
  for (int code = settings.rangeStart;
       code <= settings.rangeEnd && code < settings.rangeStart + kRangeGlyphs; ++code) {
    codes.push_back(code);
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
        line[x] = ToRgb(glyph.GetPixel(x, y));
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
