/*
 * Builds a function that draws a slot's character from the font's recorded face into a cell-sized
 * glyph. The settings are copied when it is built, so it does not depend on the FontModel
 * afterwards, nor follow later changes to it. The face itself is opened on the first call and kept
 * for the next ones.
 */
#include "view/facereference.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "capture/fontrenderer.h"
#include "font/metrics.h"
#include "font/textcodec.h"

namespace bitquill {

std::function<GlyphImage(int code)> FaceReferenceOf(const FontModel& font) {
  // The document names the file: only a regular file is opened (a pipe or a
  // device would hold the window up), and only when a reference is drawn.
  std::error_code error;
  // The error_code overload reports a missing or unreadable path as false instead of throwing.
  if (font.faceFile.empty() || font.facePixels <= 0 ||
      !std::filesystem::is_regular_file(font.faceFile, error)) {
    return {};
  }
  FontRequest request;
  request.fontFile = font.faceFile;
  request.fontIndex = font.faceIndex;
  request.pixels = font.facePixels;
  request.cellHeight = font.faceByCellHeight;
  // std::function needs a copyable callable, which a captured unique_ptr would prevent. The shared
  // pointers also let all copies use one renderer and one `opened` flag, and let the const lambda
  // change them.
  auto renderer = std::make_shared<std::unique_ptr<FontRenderer>>();
  auto opened = std::make_shared<bool>(false);
  const SlotCharacters characters = font.characters;
  const int width = font.cellWidth;
  const int height = font.cellHeight;
  const int left = OriginColumnOf(font);
  const int baseline = BaselineOf(font);
  const Color ink = font.foreColor;
  const Color paper = font.backColor;
  return [=](int code) {
    GlyphImage glyph;
    glyph.Create(width, height, paper);
    // The flag is set before the attempt, so a face that fails to open is tried once, not at each
    // drawing.
    if (!*opened) {
      *opened = true;
      Result<std::unique_ptr<FontRenderer>> made = FontRenderer::Create(request);
      if (made) {
        *renderer = std::move(made.value());
      }
    }
    // The range test must precede the lookup in `characters`. Failing any of these tests leaves
    // the glyph blank in the paper colour.
    if (*renderer != nullptr && code >= 0 && code < kCharCount &&
        characters[code] != kNoCharacter) {
      // Text is placed by its top edge: baseline 12 with ascent 10 gives row 2.
      const int top = baseline - (*renderer)->Ascent();
      std::u16string text;
      AppendUtf16(text, characters[code]);
      (*renderer)->DrawText(text, glyph, ink, paper, left, top);
    }
    return glyph;
  };
}

}  // namespace bitquill
