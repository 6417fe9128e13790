#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "font/fontmodel.h"
#include "font/result.h"

namespace bitquill {

// Glyphs on the clipboard between Bitquill windows, with what places them
// in another font: the cell, its ascent and origin column, its colours.
struct GlyphClip {
  struct Glyph {
    GlyphImage image;  // the whole cell
    int width = 0;     // the slot's width (its advance from the cell's left edge)
  };
  int cellWidth = 0;
  int cellHeight = 0;
  int ascent = 0;
  int origin = 0;
  bool variablePitch = false;
  Color ink = kBlack;
  Color paper = kWhite;
  std::vector<Glyph> glyphs;
};

// The clipboard's type for the bytes below.
inline constexpr char kGlyphClipMimeType[] = "application/x-bitquill-glyphs";

// The slots' glyphs of `font` as a clip.
GlyphClip ClipOf(const FontModel& font, const std::vector<int>& codes);

// The clip as bytes and back; a damaged clip is refused with a message.
std::string EncodeGlyphClip(const GlyphClip& clip);
Result<GlyphClip> DecodeGlyphClip(std::span<const std::uint8_t> bytes);

// One clip glyph made a glyph of `target`: its ink and paper take the
// target's colours (other colours stay); placed on the target's baseline and
// origin column (cropped where it passes the cell: `clipped` says ink was
// lost), or scaled to the target's cell.
struct PlacedGlyph {
  GlyphImage image;
  int width = 0;
  bool clipped = false;
};
enum class ClipPlacement { kOnBaseline, kScaled };
PlacedGlyph PlaceClipGlyph(const GlyphClip& clip, const GlyphClip::Glyph& glyph,
                           const FontModel& target, ClipPlacement placement);

}  // namespace bitquill
