/*
 * Carries glyphs from one font to another through a byte string. ClipOf gathers the images
 * together with the cell geometry and colours, because placing needs these to line up baselines
 * and to tell ink from paper. EncodeGlyphClip and DecodeGlyphClip share one field order, so a
 * change to either has to be made in both. PlaceClipGlyph then redraws a single glyph in the
 * target's cell, either shifted or resized, and leaves the target font itself unchanged.
 */
#include "formats/presets/glyphclip.h"

#include <algorithm>

#include "font/metrics.h"
#include "formats/common/binaryreader.h"

namespace bitquill {
namespace {

constexpr char kMagic[8] = {'B', 'Q', 'C', 'L', 'I', 'P', '1', '\0'};
// 8 magic bytes, four 16-bit cell numbers, the pitch flag, two 32-bit colours and the 16-bit glyph
// count: 27 bytes.
constexpr std::size_t kHeaderBytes = sizeof kMagic + 2 * 4 + 1 + 4 * 2 + 2;

// Low byte first, so 0x1234 becomes 34 12; bits above the sixteenth are dropped.
void PutU16(std::string& out, unsigned value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

void PutU32(std::string& out, std::uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

// A pixel in the target's colours.
Color InTargetColors(Color color, const GlyphClip& clip, const FontModel& target) {
  color &= kColorMask;
  // Ink is tested before paper, so a clip whose two colours are equal turns wholly into the
  // target's foreground.
  if (color == (clip.ink & kColorMask)) {
    return target.foreColor & kColorMask;
  }
  if (color == (clip.paper & kColorMask)) {
    return target.backColor & kColorMask;
  }
  return color;
}

// Each target pixel from the block of source pixels it covers: ink where a
// third of a two-colour block is ink (a one-pixel stroke survives a third of
// the size), else the block's mean colour.
GlyphImage Scaled(const GlyphImage& source, int width, int height, Color ink, Color paper) {
  GlyphImage out;
  out.Create(width, height, paper);
  const int sw = source.Width();
  const int sh = source.Height();
  for (int y = 0; y < height; ++y) {
    // The block's start rounds down and its end rounds up, so no source row is missed and
    // neighbours may share one: 8 rows into 3 gives rows 0-2, 2-5 and 5-7. When enlarging, a block
    // still holds at least one row.
    const int y0 = y * sh / height;
    const int y1 = std::max(y0 + 1, ((y + 1) * sh + height - 1) / height);
    for (int x = 0; x < width; ++x) {
      const int x0 = x * sw / width;
      const int x1 = std::max(x0 + 1, ((x + 1) * sw + width - 1) / width);
      int inked = 0;
      bool twoColors = true;
      long long sums[3] = {0, 0, 0};
      for (int sy = y0; sy < y1; ++sy) {
        for (int sx = x0; sx < x1; ++sx) {
          const Color c = source.GetPixel(sx, sy);
          inked += c == ink ? 1 : 0;
          twoColors = twoColors && (c == ink || c == paper);
          for (int channel = 0; channel < 3; ++channel) {
            sums[channel] += (c >> (8 * channel)) & 0xFF;
          }
        }
      }
      const int count = (x1 - x0) * (y1 - y0);
      if (twoColors) {
        // In a 3 x 3 block a one-pixel stroke inks 3 of 9 pixels, and 3 * 3 >= 9 keeps it; 2 inked
        // pixels give paper.
        out.SetPixel(x, y, 3 * inked >= count ? ink : paper);
      } else {
        Color mean = 0;
        for (int channel = 0; channel < 3; ++channel) {
          // Adding half the count rounds to the nearest value: 255 and 0 average to 128.
          mean |= static_cast<Color>((sums[channel] + count / 2) / count) << (8 * channel);
        }
        out.SetPixel(x, y, mean);
      }
    }
  }
  return out;
}

}  // namespace

// The codes index the font's arrays directly, so the caller must pass valid ones; their order and
// any duplicates are kept.
GlyphClip ClipOf(const FontModel& font, const std::vector<int>& codes) {
  GlyphClip clip;
  clip.cellWidth = font.cellWidth;
  clip.cellHeight = font.cellHeight;
  clip.ascent = BaselineOf(font);
  clip.origin = OriginColumnOf(font);
  clip.variablePitch = font.variablePitch;
  clip.ink = font.foreColor & kColorMask;
  clip.paper = font.backColor & kColorMask;
  for (const int code : codes) {
    // In a fixed-pitch font the cell width counts, whatever charWidth holds.
    clip.glyphs.push_back(
        {font.glyphs[code], font.variablePitch ? font.charWidth[code] : font.cellWidth});
  }
  return clip;
}

std::string EncodeGlyphClip(const GlyphClip& clip) {
  std::string out(kMagic, sizeof kMagic);
  for (const int value : {clip.cellWidth, clip.cellHeight, clip.ascent, clip.origin}) {
    PutU16(out, static_cast<unsigned>(value));
  }
  out += static_cast<char>(clip.variablePitch ? 1 : 0);
  PutU32(out, clip.ink & kColorMask);
  PutU32(out, clip.paper & kColorMask);
  PutU16(out, static_cast<unsigned>(clip.glyphs.size()));
  for (const GlyphClip::Glyph& glyph : clip.glyphs) {
    PutU16(out, static_cast<unsigned>(glyph.width));
    const Color* pixels = glyph.image.Bits();
    // No image size is written: the decoder derives it from the cell, so each image must be
    // exactly one cell in size.
    for (std::size_t i = 0; i < glyph.image.PixelCount(); ++i) {
      PutU32(out, pixels[i] & kColorMask);
    }
  }
  return out;
}

Result<GlyphClip> DecodeGlyphClip(std::span<const std::uint8_t> bytes) {
  const Error damaged{"The glyphs on the clipboard are damaged."};
  // The length is tested first, so the comparison cannot read past the end of a short input.
  if (bytes.size() < kHeaderBytes || !std::equal(kMagic, kMagic + sizeof kMagic, bytes.begin())) {
    return damaged;
  }
  BinaryReader reader(bytes);
  reader.Skip(sizeof kMagic);
  GlyphClip clip;
  clip.cellWidth = static_cast<int>(reader.U16());
  clip.cellHeight = static_cast<int>(reader.U16());
  clip.ascent = static_cast<int>(reader.U16());
  clip.origin = static_cast<int>(reader.U16());
  clip.variablePitch = reader.U8() != 0;
  clip.ink = reader.U32() & kColorMask;
  clip.paper = reader.U32() & kColorMask;
  const std::size_t count = reader.U16();
  // The ascent may equal the cell height, which puts the baseline at the bottom edge, but the
  // origin must be a column inside the cell. A clip without glyphs is refused.
  if (reader.Failed() || clip.cellWidth < kMinCellSize || clip.cellWidth > kMaxCellSize ||
      clip.cellHeight < kMinCellSize || clip.cellHeight > kMaxCellSize ||
      clip.ascent > clip.cellHeight || clip.origin >= clip.cellWidth || count < 1 ||
      count > kCharCount) {
    return damaged;
  }
  // Every glyph's bytes are there before any is made.
  const std::size_t pixels =
      static_cast<std::size_t>(clip.cellWidth) * static_cast<std::size_t>(clip.cellHeight);
  // The length must match exactly, so surplus bytes are refused as well as missing ones. An 8 x 16
  // cell has 128 pixels and takes 2 + 512 = 514 bytes per glyph.
  if (reader.Remaining() != count * (2 + 4 * pixels)) {
    return damaged;
  }
  for (std::size_t i = 0; i < count; ++i) {
    GlyphClip::Glyph glyph;
    glyph.width = std::min(static_cast<int>(reader.U16()), clip.cellWidth);
    glyph.image.Create(clip.cellWidth, clip.cellHeight, clip.paper);
    Color* out = glyph.image.Bits();
    for (std::size_t p = 0; p < pixels; ++p) {
      out[p] = reader.U32() & kColorMask;
    }
    clip.glyphs.push_back(std::move(glyph));
  }
  return clip;
}

PlacedGlyph PlaceClipGlyph(const GlyphClip& clip, const GlyphClip::Glyph& glyph,
                           const FontModel& target, ClipPlacement placement) {
  PlacedGlyph placed;
  const int targetOrigin = OriginColumnOf(target);
  // The stored width counts from the cell's left edge; what is carried over is the part right of
  // the origin, since the target's origin may be at another column.
  const int advance = std::max(0, glyph.width - clip.origin);
  if (placement == ClipPlacement::kScaled) {
    // Scaling comes before recolouring because its two-colour test compares against the clip's own
    // ink and paper.
    placed.image = Scaled(glyph.image, target.cellWidth, target.cellHeight, clip.ink, clip.paper);
    Color* pixels = placed.image.Bits();
    for (std::size_t i = 0; i < placed.image.PixelCount(); ++i) {
      pixels[i] = InTargetColors(pixels[i], clip, target);
    }
    // Rounded to the nearest column: width 5 of a cell of 8 becomes (5 * 12 + 4) / 8 = 8 in a cell
    // of 12.
    placed.width =
        std::clamp((glyph.width * target.cellWidth + clip.cellWidth / 2) / clip.cellWidth, 0,
                   target.cellWidth);
  } else {
    placed.image.Create(target.cellWidth, target.cellHeight, target.backColor);
    // With a clip ascent of 12 and a target baseline of 10, dy is -2 and the glyph moves up two
    // rows.
    const int dx = targetOrigin - clip.origin;
    const int dy = BaselineOf(target) - clip.ascent;
    for (int y = 0; y < glyph.image.Height(); ++y) {
      for (int x = 0; x < glyph.image.Width(); ++x) {
        const Color c = glyph.image.GetPixel(x, y);
        // Paper is skipped before the bounds test, so empty margins that fall outside the cell do
        // not count as clipped.
        if (c == (clip.paper & kColorMask)) {
          continue;
        }
        if (placed.image.Contains(x + dx, y + dy)) {
          placed.image.SetPixel(x + dx, y + dy, InTargetColors(c, clip, target));
        } else {
          placed.clipped = true;
        }
      }
    }
    placed.width = WidthOfAdvance(targetOrigin, advance, target.cellWidth);
  }
  // A fixed-pitch target overrides the width computed by either placement.
  if (!target.variablePitch) {
    placed.width = target.cellWidth;
  }
  return placed;
}

}  // namespace bitquill
