#include "import/hirestext.h"

#include "import/textscan.h"

namespace bitquill {
namespace {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 12;
constexpr int kChars = 128;
constexpr int kRowsPerLong = 4;
constexpr std::size_t kHexDigits = 8;

}  // namespace

Result<HiResLongs> ParseHiResText(std::u16string_view text) {
  HiResLongs longs{};
  auto pieces = Pieces(text, [](char16_t c) { return c == u'$'; });
  std::u16string_view piece;
  pieces.Next(piece);  // whatever precedes the first value
  std::size_t count = 0;
  while (pieces.Next(piece)) {
    if (count < longs.size()) {
      longs[count] = LeadingHex(piece.substr(0, kHexDigits));
    }
    ++count;
  }
  if (count != longs.size()) {
    return Error{kHiResCountMessage};
  }
  return longs;
}

void ApplyHiResText(const HiResLongs& longs, FontModel& font) {
  font.InitBlankFont(kCellWidth, kCellHeight);
  font.lastChar = kChars - 1;
  for (int c = 0; c < kChars; ++c) {
    for (int block = 0; block < kCellHeight / kRowsPerLong; ++block) {
      const std::uint32_t value = longs[static_cast<std::size_t>(block * kChars + c)];
      for (int bit = 0; bit < 32; ++bit) {
        font.glyphs[c].SetPixel(bit % kCellWidth, kRowsPerLong * block + bit / kCellWidth,
                                ((value >> bit) & 1) != 0 ? kBlack : kWhite);
      }
    }
  }
}

}  // namespace bitquill
