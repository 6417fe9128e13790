/*
 * Turns a text of hexadecimal longs into a font in two steps, so a wrong count is refused before
 * any font is changed.
 */
#include "import/hirestext.h"

#include "import/textscan.h"

namespace bitquill {
Result<HiResLongs> ParseHiResText(std::u16string_view text) {
  HiResLongs longs{};
  auto pieces = Pieces(text, [](char16_t c) { return c == u'$'; });
  std::u16string_view piece;
  pieces.Next(piece);  // whatever precedes the first value
  std::size_t count = 0;
  while (pieces.Next(piece)) {
    // Surplus values are counted but not stored, which lets the check below refuse too many as
    // well as too few.
    if (count < longs.size()) {
      longs[count] = LeadingHex(piece.substr(0, kHiResHexDigits));
    }
    ++count;
  }
  if (count != longs.size()) {
    return Error{kHiResCountMessage};
  }
  return longs;
}

void ApplyHiResText(const HiResLongs& longs, FontModel& font) {
  font.InitBlankFont(kHiResCellWidth, kHiResCellHeight);
  font.lastChar = kHiResChars - 1;
  for (int c = 0; c < kHiResChars; ++c) {
    for (int block = 0; block < kHiResParts; ++block) {
      // The longs are grouped by block, then by character: character 65 uses longs 65, 193 and
      // 321. Bit 10 of long 193 lands at x = 2, y = 4 + 1 = 5.
      const std::uint32_t value = longs[static_cast<std::size_t>(block * kHiResChars + c)];
      for (int bit = 0; bit < 32; ++bit) {
        font.glyphs[c].SetPixel(bit % kHiResCellWidth,
                                kHiResRowsPerLong * block + bit / kHiResCellWidth,
                                ((value >> bit) & 1) != 0 ? kBlack : kWhite);
      }
    }
  }
}

}  // namespace bitquill
