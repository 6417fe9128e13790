/*
 * Fits a bitmap font, whose glyphs are boxes placed against a baseline, into a FontModel with
 * cells of one size. ApplyBitmapFont picks a glyph for each slot, copies its ink into the cell,
 * then derives widths, pitch and character range from the slots it filled. It does not check the
 * cell size itself; CheckBitmapCell does. The ascent it stores in `reservedInt` is what BaselineOf
 * reads back, with the ink of 'H' as the fallback when that number is out of range.
 */
#include "formats/bitmapfont.h"

#include <algorithm>
#include <unordered_map>

#include "font/textcodec.h"

namespace bitquill {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [&upper](char x, char y) { return upper(x) == upper(y); });
}

Status CheckBitmapCell(const BitmapFont& font) {
  // Too large is tested first, so a cell of 200 x 0 gets that message.
  if (font.cellWidth > kMaxCellSize || font.cellHeight > kMaxCellSize) {
    return Error{kFontTooLarge};
  }
  if (font.cellWidth < kMinCellSize || font.cellHeight < kMinCellSize) {
    return Error{"The font has no pixels."};
  }
  return Status::Ok();
}

std::u16string FontNameOf(std::string_view bytes) {
  // Valid UTF-8 comes back unchanged through UTF-16; anything else does not.
  std::u16string utf16 = Utf8ToUtf16(bytes);
  if (Utf16ToUtf8(utf16) == bytes) {
    return utf16;
  }
  std::u16string latin1;
  for (const char c : bytes) {
    // Through unsigned char, byte 0xE9 becomes U+00E9; a signed char would widen to 0xFFE9.
    latin1 += static_cast<char16_t>(static_cast<unsigned char>(c));
  }
  return latin1;
}

BitmapFontOutcome ApplyBitmapFont(const BitmapFont& bitmap, const SlotCharacters& slots,
                                  FontModel& font) {
  font.InitBlankFont(bitmap.cellWidth, bitmap.cellHeight);
  font.fontName = FontNameOf(bitmap.familyName);
  font.reservedInt = bitmap.ascent;
  BitmapFontOutcome outcome;
  // The glyph of each slot: by its code in an 8-bit font; in a Unicode font,
  // the first glyph of the character the slot's byte stands for.
  std::array<const BitmapGlyph*, kCharCount> glyphOf{};
  if (!bitmap.unicode) {
    for (const BitmapGlyph& glyph : bitmap.glyphs) {
      // The first glyph with a code wins. A code outside the slots is dropped here without
      // counting as unplaced.
      if (glyph.code >= 0 && glyph.code < kCharCount && glyphOf[glyph.code] == nullptr) {
        glyphOf[glyph.code] = &glyph;
      }
    }
  } else {
    // One character may stand in several slots, so each character maps to a list of them.
    std::unordered_map<char32_t, std::vector<int>> slotsOf;
    for (int slot = 0; slot < kCharCount; ++slot) {
      if (slots[slot] != kNoCharacter) {
        slotsOf[slots[slot]].push_back(slot);
      }
    }
    for (const BitmapGlyph& glyph : bitmap.glyphs) {
      // The range is checked on the 64-bit code, since the cast alone would turn 0x100000041 into
      // 'A'.
      const auto found = glyph.code >= 0 && glyph.code <= 0x10FFFF
                             ? slotsOf.find(static_cast<char32_t>(glyph.code))
                             : slotsOf.end();
      if (found == slotsOf.end()) {
        ++outcome.unplaced;
        continue;
      }
      for (const int slot : found->second) {
        if (glyphOf[slot] == nullptr) {
          glyphOf[slot] = &glyph;
        }
      }
    }
  }
  std::array<bool, kCharCount> filled{};
  std::array<int, kCharCount> advance{};
  for (int slot = 0; slot < kCharCount; ++slot) {
    const BitmapGlyph* glyph = glyphOf[slot];
    const std::size_t stride =
        static_cast<std::size_t>(std::max(0, glyph == nullptr ? 0 : glyph->width) + 7) / 8;
    if (glyph == nullptr || glyph->height < 0 ||
        glyph->rows.size() < stride * static_cast<std::size_t>(glyph->height)) {
      continue;  // readers never give such a glyph; a guard all the same
    }
    filled[slot] = true;
    advance[slot] = std::clamp(glyph->advance, 0, bitmap.cellWidth);
    GlyphImage& image = font.glyphs[slot];
    const int left = glyph->xOffset - bitmap.cellLeft;
    // The box's top edge as a row of the cell. With ascent 12, yOffset -3 and height 10 it is 12 -
    // 7 = 5: the rows run from 5 to 14, the last three below the baseline.
    const int top = bitmap.ascent - (glyph->yOffset + glyph->height);
    for (int row = 0; row < glyph->height; ++row) {
      const int y = top + row;
      if (y < 0 || y >= bitmap.cellHeight) {
        continue;
      }
      const std::uint8_t* line = glyph->rows.data() + static_cast<std::size_t>(row) * stride;
      for (int column = 0; column < glyph->width; ++column) {
        const int x = left + column;
        // Column 10 is bit 0x20 of the row's byte 1.
        if (x >= 0 && x < bitmap.cellWidth && (line[column / 8] & (0x80 >> (column % 8))) != 0) {
          image.SetPixel(x, y, font.foreColor);
        }
      }
    }
  }
  // Variable pitch when the filled slots' advances differ.
  int firstWidth = -1;
  bool differ = false;
  int first = -1;
  int last = -1;
  for (int slot = 0; slot < kCharCount; ++slot) {
    if (!filled[slot]) {
      continue;
    }
    first = first < 0 ? slot : first;
    last = slot;
    // Tested before firstWidth is set, so the first filled slot cannot differ from itself.
    differ = differ || (firstWidth >= 0 && advance[slot] != firstWidth);
    firstWidth = firstWidth < 0 ? advance[slot] : firstWidth;
  }
  font.variablePitch = differ;
  for (int slot = 0; slot < kCharCount; ++slot) {
    // An empty slot gets no width in a variable pitch font and the full cell otherwise.
    font.charWidth[slot] = filled[slot] ? advance[slot] : (differ ? 0 : bitmap.cellWidth);
  }
  if (first >= 0) {
    font.firstChar = first;
    font.lastChar = last;
  }
  return outcome;
}

int BaselineOf(const FontModel& font) {
  if (font.reservedInt >= 1 && font.reservedInt <= font.cellHeight) {
    return font.reservedInt;
  }
  constexpr int kH = 'H';
  // Searched from the bottom row up: lowest ink in row 9 gives 10 rows above the baseline.
  for (int y = font.cellHeight - 1; y >= 0; --y) {
    for (int x = 0; x < font.cellWidth; ++x) {
      if (font.IsSet(kH, x, y)) {
        return y + 1;
      }
    }
  }
  return font.cellHeight;
}

}  // namespace bitquill
