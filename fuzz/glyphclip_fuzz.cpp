// Fuzz target for the reader of the glyphs another window put on the
// clipboard, and their placing in a font.

#include <cstddef>
#include <cstdint>
#include <span>

#include "formats/presets/glyphclip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const bitquill::Result<bitquill::GlyphClip> clip =
      bitquill::DecodeGlyphClip(std::span<const std::uint8_t>(data, size));
  if (clip) {
    bitquill::FontModel target;
    target.InitBlankFont(8, 16);
    for (const auto& glyph : clip->glyphs) {
      bitquill::PlaceClipGlyph(*clip, glyph, target, bitquill::ClipPlacement::kOnBaseline);
      bitquill::PlaceClipGlyph(*clip, glyph, target, bitquill::ClipPlacement::kScaled);
    }
  }
  return 0;
}
