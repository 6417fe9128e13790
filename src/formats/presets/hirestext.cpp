/*
 * Converts between a font and hi-res text through 32-bit longs. Importing takes two steps:
 * ParseHiResText checks the whole text and yields the longs, and only then does ApplyHiResText
 * overwrite a font, so a refused text changes nothing.
 */
#include "formats/presets/hirestext.h"

#include "formats/common/textbuilder.h"
#include "formats/common/textscan.h"

namespace bitquill {

namespace {

constexpr int kValuesPerLine = 8;

// Gathers four rows of eight pixels. Bit 13 of part 2 is column 13 % 8 = 5 in row 4 * 2 + 13 / 8 =
// 9.
std::uint32_t HiResLong(const FontModel& font, int code, int part) {
  std::uint32_t value = 0;
  for (int bit = 0; bit < 32; ++bit) {
    if (font.IsSet(code, bit % kHiResCellWidth, kHiResRowsPerLong * part + bit / kHiResCellWidth)) {
      value |= 1u << bit;
    }
  }
  return value;
}

}  // namespace

Result<std::u16string> ExportHiResText(const FontModel& font) {
  // Larger cells pass, but only their top left 8 x 12 pixels are written.
  if (font.cellWidth < kHiResCellWidth || font.cellHeight < kHiResCellHeight) {
    return Error{kHiResTooSmall};
  }
  TextBuilder out;
  for (int part = 0; part < kHiResParts; ++part) {
    for (int line = 0; line < kHiResChars / kValuesPerLine; ++line) {
      out.Ascii("long  ");
      for (int i = 0; i < kValuesPerLine; ++i) {
        if (i > 0) {
          out.Ascii(",");
        }
        out.Ascii("$").Hex(HiResLong(font, kValuesPerLine * line + i, part), kHiResHexDigits);
      }
      out.CrLf();
    }
    out.CrLf();
  }
  return out.Take();
}

Result<HiResLongs> ParseHiResText(std::u16string_view text) {
  HiResLongs longs{};
  auto pieces = Pieces(text, [](char16_t c) { return c == u'$'; });
  std::u16string_view piece;
  pieces.Next(piece);  // whatever precedes the first value
  std::size_t count = 0;
  while (pieces.Next(piece)) {
    // Counting goes on past the array's end without storing, so a text with too many values fails
    // the check below just as one with too few does.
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
      // All characters of one block come before the next block: character 65 has longs 65, 193 and
      // 321.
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
