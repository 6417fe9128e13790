/*
 * Gathers a font's characters as trimmed glyphs with their pixels reduced to levels, ready for
 * writers of Unicode font files. CollectInkGlyphs takes the requested slots first and then the
 * later pages, cutting each glyph out with GlyphOf, and finally sorts by code point. The baseline,
 * origin column and level scale are worked out once from the main font and shared by all pages, so
 * that glyphs from different pages line up.
 */
#include "formats/fontfiles/inkglyphs.h"

#include <algorithm>

#include "font/charmap.h"
#include "font/metrics.h"
#include "font/pixellevels.h"
#include "formats/common/cname.h"
#include "formats/fontfiles/bitmapfont.h"

namespace bitquill {
namespace {

// Finds the ink box in one pass and copies its levels in a second. The code point stays 0 for the
// caller to set, and `slot` counts within the font or page given, so two pages can yield the same
// slot.
InkGlyph GlyphOf(const FontModel& font, int code, const PixelLevels& levels, int ascent,
                 int origin) {
  InkGlyph glyph;
  glyph.slot = code;
  glyph.advance = AdvanceOf(font, code);
  const GlyphImage& image = font.glyphs[static_cast<std::size_t>(code)];
  // The box starts inside out, so the first inked pixel sets all four sides; without ink, right
  // stays -1 and below left.
  int left = font.cellWidth, top = font.cellHeight, right = -1, bottom = -1;
  for (int y = 0; y < font.cellHeight; ++y) {
    for (int x = 0; x < font.cellWidth; ++x) {
      if (levels.LevelOf(image.GetPixel(x, y)) > 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        // Rows are visited downward, so the latest inked row is the lowest.
        bottom = y;
      }
    }
  }
  if (right < left) {
    return glyph;  // blank: no box
  }
  glyph.boxWidth = right - left + 1;
  glyph.boxHeight = bottom - top + 1;
  glyph.xOffset = left - origin;
  // With ascent 12, ink ending in row 11 gives 0, and ink ending in row 13 gives -2, below the
  // baseline.
  glyph.yOffset = ascent - (bottom + 1);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      glyph.levels.push_back(static_cast<std::uint8_t>(levels.LevelOf(image.GetPixel(x, y))));
    }
  }
  return glyph;
}

}  // namespace

Result<InkGlyphSet> CollectInkGlyphs(const FontModel& font, int first, int last,
                                     const std::optional<FontCodePage>& codePage,
                                     int bitsPerPixel) {
  const Result<std::array<long long, kCharCount>> encodings =
      SlotEncodings(font, first, last, codePage);
  if (!encodings) {
    return Error{encodings.message()};
  }
  InkGlyphSet set;
  set.bitsPerPixel = bitsPerPixel;
  set.lineHeight = font.LineHeight();
  set.notice = FontNoticeComment(font.properties);
  set.ascent = BaselineOf(font);
  const PixelLevels levels(font.backColor, font.foreColor, bitsPerPixel);
  const int origin = OriginColumnOf(font);
  for (int code = first; code <= last; ++code) {
    const long long codePoint = encodings.value()[static_cast<std::size_t>(code)];
    // A negative encoding marks a slot without a character, which cannot be written.
    if (codePoint < 0) {
      // A blank slot without a character holds nothing to lose.
      if (!InkBoxOf(font, code).Empty()) {
        ++set.leftOut;
      }
      continue;
    }
    InkGlyph glyph = GlyphOf(font, code, levels, set.ascent, origin);
    glyph.codePoint = static_cast<char32_t>(codePoint);
    set.glyphs.push_back(std::move(glyph));
  }
  // Every later page's characters, each page over its range.
  for (int index = 1; index < font.PageCount(); ++index) {
    const FontModel page = PageAsFont(font, index);
    for (int code = page.firstChar; code <= page.lastChar; ++code) {
      const char32_t character = page.characters[code];
      if (character == kNoCharacter) {
        continue;
      }
      InkGlyph glyph = GlyphOf(page, code, levels, set.ascent, origin);
      glyph.codePoint = character;
      set.glyphs.push_back(std::move(glyph));
    }
  }
  // Being stable, the sort keeps glyphs of equal code point in collection order: main slots first,
  // then pages by index.
  std::stable_sort(set.glyphs.begin(), set.glyphs.end(),
                   [](const InkGlyph& a, const InkGlyph& b) { return a.codePoint < b.codePoint; });
  return set;
}

std::optional<std::string> PastBasicPlane(const InkGlyphSet& set, std::string_view format) {
  const std::vector<char32_t> past =
      CharactersWhere(set.glyphs, [](const InkGlyph& glyph) { return glyph.codePoint > 0xFFFF; });
  if (past.empty()) {
    return std::nullopt;
  }
  return "A " + std::string(format) +
         " holds characters up to U+FFFF; these are past it:" + CharacterNames(past);
}

}  // namespace bitquill
