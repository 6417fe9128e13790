#include "view/facereference.h"

#include <memory>

#include "capture/fontrenderer.h"
#include "font/metrics.h"
#include "font/textcodec.h"

namespace bitquill {

std::function<GlyphImage(int code)> FaceReferenceOf(const FontModel& font) {
  if (font.faceFile.empty() || font.facePixels <= 0) {
    return {};
  }
  FontRequest request;
  request.fontFile = font.faceFile;
  request.pixels = font.facePixels;
  request.cellHeight = font.faceByCellHeight;
  Result<std::unique_ptr<FontRenderer>> opened = FontRenderer::Create(request);
  if (!opened) {
    return {};
  }
  std::shared_ptr<FontRenderer> renderer = std::move(opened.value());
  const SlotCharacters characters = font.characters;
  const int width = font.cellWidth;
  const int height = font.cellHeight;
  const int left = OriginColumnOf(font);
  const int top = BaselineOf(font) - renderer->Ascent();
  const Color ink = font.foreColor;
  const Color paper = font.backColor;
  return [=](int code) {
    GlyphImage glyph;
    glyph.Create(width, height, paper);
    if (code >= 0 && code < kCharCount && characters[code] != kNoCharacter) {
      std::u16string text;
      AppendUtf16(text, characters[code]);
      renderer->DrawText(text, glyph, ink, paper, left, top);
    }
    return glyph;
  };
}

}  // namespace bitquill
