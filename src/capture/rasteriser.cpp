#include "capture/rasteriser.h"

#include <algorithm>
#include <cmath>

#include "capture/fontrenderer.h"
#include "font/codepage.h"

namespace bitquill {
namespace {

std::optional<Smoothing> SmoothingOfQuality(std::string_view text) {
  const std::optional<Quality> quality = ValueOfText(kQualityChoices, text);
  if (!quality) {
    return std::nullopt;
  }
  switch (*quality) {
    case Quality::kNonAntialiased:
    case Quality::kDraft:
      return Smoothing::kMono;
    case Quality::kAntialiased:
    case Quality::kDefault:
    case Quality::kProof:
      return Smoothing::kGrey;
    case Quality::kClearType:
      return Smoothing::kSubpixel;
  }
  return std::nullopt;
}

}  // namespace

int EmPixels(int pointSize, int dpi) {
  return static_cast<int>(std::lround(static_cast<double>(pointSize) * dpi / 72.0));
}

Status CaptureSystemFont(const CaptureSettings& settings, FontModel& font, int dpi) {
  const std::optional<Smoothing> smoothing = SmoothingOfQuality(settings.quality);
  if (!smoothing) {
    return Error{"Choose a quality from the list."};
  }
  const std::optional<int> weight = ValueOfText(kWeightChoices, std::string_view(settings.weight));
  if (!weight) {
    return Error{"Choose a weight from the list."};
  }
  const Result<CodeTexts> texts = BuildCodeTexts(settings.codePageMode, settings.codePage);
  if (!texts) {
    return Error{texts.message()};
  }
  FontRequest request;
  request.faceName = settings.faceName;
  request.fontFile = settings.fontFile;
  request.cellHeight = settings.sizeMode == 0;
  request.pixels =
      settings.sizeMode == 0 ? settings.pixelHeight : EmPixels(settings.pointSize, dpi);
  request.weight = *weight;
  request.italic = settings.italic;
  request.underline = settings.underline;
  request.strikeOut = settings.strikeOut;
  request.smoothing = *smoothing;
  Result<std::unique_ptr<FontRenderer>> renderer = FontRenderer::Create(request);
  if (!renderer) {
    return Error{renderer.message()};
  }

  const int w = settings.outputWidth;
  const int h = settings.outputHeight;
  if (settings.changeSize) {
    font.ResizeCells(w, h);
  }
  if (settings.variableWidth) {
    font.variablePitch = true;
  }
  // The baseline: glyphs are drawn from the cell's top, the face's ascent above it.
  font.reservedInt = std::clamp(renderer.value()->Ascent(), 0, font.cellHeight);
  for (int code = settings.rangeStart; code <= settings.rangeEnd; ++code) {
    GlyphImage& glyph = font.glyphs[code];
    glyph.FillRect(0, 0, w, h, font.backColor);
    const int advance =
        renderer.value()->DrawText(texts.value()[code], glyph, font.foreColor, font.backColor);
    // Widths and heights never exceed the cell, also when the output size does.
    font.charWidth[code] =
        std::min(settings.variableWidth ? std::min(advance, w) : w, font.cellWidth);
    font.charHeight[code] = std::min(h, font.cellHeight);
  }
  return Status::Ok();
}

}  // namespace bitquill
