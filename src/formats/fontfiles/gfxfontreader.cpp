/*
 * Turns the C source of an Adafruit GFX header into a BitmapFont. The text is parsed into
 * definitions, one GFXfont among them is chosen, and its first two fields are followed by name to
 * the bitmap and glyph arrays in the same list. The character range and glyph count are checked
 * before the loop, which then unpacks one glyph per code and checks its bitmap's extent before
 * reading it. A failure at any point returns an Error, and the partly filled font is dropped.
 */
#include "formats/fontfiles/gfxfontreader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formats/common/csyntax.h"

namespace bitquill {
namespace {

// A single GFXfont with a braced list qualifies, not an array of them. Items after the fifth are
// tolerated and go unread.
bool IsGfxFont(const CDefinition& definition) {
  return definition.HasType("GFXfont") && !definition.isArray &&
         definition.value.kind == CValue::Kind::kList && definition.value.items.size() >= 5;
}

// Digits are put in from the right, and the loop runs at least once so that zero gets a digit;
// short results are padded to two, so 10 gives 0x0A. A negative code would index before the table;
// the callers pass values from 0 to 0xFFFF.
std::string Hex(long long code) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  do {
    text.insert(text.begin(), kDigits[code % 16]);
    code /= 16;
  } while (code > 0);
  return "0x" + std::string(text.size() < 2 ? 2 - text.size() : 0, '0') + text;
}

}  // namespace

// A plain substring search, cheap enough for sniffing a file: a mention in a comment passes too,
// and ParseGfxHeader settles whether there is a font.
bool LooksLikeGfxHeader(std::string_view text) {
  return text.find("GFXfont") != std::string_view::npos;
}

Result<BitmapFont> ParseGfxHeader(std::string_view text, std::string_view symbol) {
  const Result<std::vector<CDefinition>> parsed = ParseCDefinitions(text);
  if (!parsed) {
    return Error{parsed.message()};
  }
  const std::vector<CDefinition>& definitions = parsed.value();
  BitmapFont font;
  const CDefinition* chosen = ChooseDefinition(definitions, IsGfxFont, symbol, font.otherFonts);
  if (chosen == nullptr) {
    // Naming the fonts that do exist helps when the symbol asked for matched none of them.
    if (!symbol.empty() && !font.otherFonts.empty()) {
      std::string names;
      for (const std::string& name : font.otherFonts) {
        names += (names.empty() ? "" : ", ") + name;
      }
      return Error{"The file has no GFX font " + std::string(symbol) + "; it holds " + names + "."};
    }
    return Error{"The file holds no Adafruit GFX font."};
  }
  const std::vector<CValue>& fields = chosen->value.items;
  const std::string& name = chosen->name;
  const Error damaged{"The GFX font " + name +
                      " cannot be read: its GFXfont is not { bitmaps, "
                      "glyphs, first, last, yAdvance }."};
  if (fields[0].kind != CValue::Kind::kName || fields[1].kind != CValue::Kind::kName ||
      fields[2].kind != CValue::Kind::kNumber || fields[3].kind != CValue::Kind::kNumber ||
      fields[4].kind != CValue::Kind::kNumber) {
    return damaged;
  }
  const CDefinition* bitmapArray = FindDefinition(definitions, fields[0].text);
  const CDefinition* glyphArray = FindDefinition(definitions, fields[1].text);
  if (bitmapArray == nullptr || glyphArray == nullptr) {
    return Error{"The GFX font " + name + " names " +
                 (bitmapArray == nullptr ? fields[0].text : fields[1].text) +
                 ", which the file does not define."};
  }
  const std::optional<std::vector<long long>> bitmap = NumbersOf(bitmapArray->value);
  if (!bitmap) {
    return Error{"The GFX font's bitmap " + bitmapArray->name + " is not a list of numbers."};
  }
  // GFXfont's first and last are uint16_t, its yAdvance uint8_t.
  const long long first = fields[2].number & 0xFFFF;
  const long long last = fields[3].number & 0xFFFF;
  // Equal ends are valid and mean one character.
  if (last < first) {
    return Error{"The GFX font " + name + " ends (" + Hex(last) + ") before it starts (" +
                 Hex(first) + ")."};
  }
  // Both ends count: 0x20 to 0x7E gives 95.
  const std::size_t count = static_cast<std::size_t>(last - first + 1);
  // Surplus glyphs are accepted and ignored; too few would make the loop below index past the
  // list.
  if (glyphArray->value.kind != CValue::Kind::kList || glyphArray->value.items.size() < count) {
    return Error{"The GFX font " + name + " covers " + std::to_string(count) + " characters but " +
                 glyphArray->name + " holds " + std::to_string(glyphArray->value.items.size()) +
                 " glyphs."};
  }
  font.familyName = name;
  font.symbol = name;
  // Comes after the symbol is set as the family name, so that a notice in the text can replace it.
  TakeNoticeComment(text, font);
  font.unicode = true;
  font.lineHeight = static_cast<int>(fields[4].number & 0xFF);
  font.glyphs.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::optional<std::vector<long long>> entry = NumbersOf(glyphArray->value.items[i]);
    const long long code = first + static_cast<long long>(i);
    if (!entry || entry->size() < 6) {
      return Error{"Glyph " + Hex(code) + " of " + glyphArray->name +
                   " is not { offset, width, height, xAdvance, xOffset, yOffset }."};
    }
    const std::vector<long long>& e = *entry;
    const std::size_t offset = static_cast<std::size_t>(e[0] & 0xFFFF);
    const int width = static_cast<int>(e[1] & 0xFF);
    const int height = static_cast<int>(e[2] & 0xFF);
    const int advance = static_cast<int>(e[3] & 0xFF);
    // The int8 cast restores the sign: a byte of 0xF5 is 245 unsigned and becomes -11.
    const int xOffset = static_cast<std::int8_t>(e[4] & 0xFF);
    const int yOffset = static_cast<std::int8_t>(e[5] & 0xFF);
    const std::size_t bits = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // A blank glyph may carry any offset, as nothing is read for it. Otherwise the bits round up
    // to bytes: a 5 by 7 box has 35 bits and needs 5 bytes.
    if (bits > 0 && offset + (bits + 7) / 8 > bitmap->size()) {
      return Error{"The bitmap of glyph " + Hex(code) + " passes the end of " + bitmapArray->name +
                   "."};
    }
    // The vertical offset changes from a top edge counted downward to a bottom edge counted up
    // from the baseline: yOffset -6 with height 7 gives 1 + 6 - 7 = 0, a box standing on the
    // baseline.
    BitmapGlyph glyph;
    glyph.code = code;
    glyph.advance = advance;
    glyph.width = width;
    glyph.height = height;
    glyph.xOffset = xOffset;
    // The box's top row is yOffset rows from the cursor's, which is the first row above the
    // baseline.
    glyph.yOffset = 1 - yOffset - height;
    const std::size_t stride = static_cast<std::size_t>(width + 7) / 8;
    glyph.rows.assign(stride * static_cast<std::size_t>(height), 0);
    // Source bits run on from row to row, while the rows written start on a byte each. With width
    // 5, bit 7 is row 1, column 2, and sets 0x20 in that row's byte. A zero width leaves no bits,
    // so the divisions are not reached.
    for (std::size_t bit = 0; bit < bits; ++bit) {
      const std::size_t at = offset * 8 + bit;
      if ((((*bitmap)[at / 8] & 0xFF) & (0x80 >> (at % 8))) != 0) {
        const std::size_t row = bit / static_cast<std::size_t>(width);
        const std::size_t column = bit % static_cast<std::size_t>(width);
        glyph.rows[row * stride + column / 8] |= static_cast<std::uint8_t>(0x80 >> (column % 8));
      }
    }
    font.glyphs.push_back(std::move(glyph));
  }
  return font;
}

}  // namespace bitquill
