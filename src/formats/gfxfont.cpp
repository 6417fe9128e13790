/*
 * Writes a range of characters as the C source of an Adafruit GFX font. A first loop turns each
 * glyph into row bits, finds its ink box, and appends the box's bits to one shared bitmap while
 * noting offset and metrics. The text is made only afterwards, from that bitmap and the glyph
 * list, so a font that is too large is refused before any text exists. The glyph list runs in code
 * order from `first`, which is how an entry's index gives its code.
 */
#include "formats/gfxfont.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "formats/bitmapfont.h"

namespace bitquill {
namespace {

// GFXglyph keeps its bitmap offset in 16 bits, so this limit keeps every offset within range.
constexpr std::size_t kMaxBitmapBytes = 65535;

// One row of a cell (at most 128 pixels) as bits.
__extension__ using RowBits = unsigned __int128;

// The font's name as a C identifier.
std::string Identifier(std::u16string_view name, int height) {
  // Every UTF-16 unit other than an ASCII letter, digit or underscore becomes '_'. A name that is
  // empty or starts with a digit gets a prefix, as C requires: "5x7 A" at height 8 gives
  // "Font_5x7_A8px".
  std::string out;
  for (const char16_t c : name) {
    const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
    const bool digit = c >= u'0' && c <= u'9';
    out += letter || digit ? static_cast<char>(c) : '_';
  }
  if (out.empty() || (out[0] >= '0' && out[0] <= '9')) {
    out.insert(0, "Font_");
  }
  return out + std::to_string(height) + "px";
}

// One row of the glyph table. A character without ink keeps the zeros here for its box and
// offsets, but still gets an offset and an advance.
struct Glyph {
  std::size_t offset = 0;
  int width = 0;
  int height = 0;
  int advance = 0;
  int xOffset = 0;
  int yOffset = 0;
};

// Appends `value` right-aligned in `width` characters.
void AppendPadded(std::string& out, long long value, int width) {
  char digits[24];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  (void)error;
  // A value wider than its column gets no blanks and is written whole, so only the alignment
  // suffers.
  out.append(static_cast<std::size_t>(std::max<long long>(0, width - (end - digits))), ' ');
  out.append(digits, end);
}

std::string Printable(int code) {
  if (code >= 0x20 && code < 0x7F && code != '\\') {
    return std::string(" '") + static_cast<char>(code) + "'";
  }
  return {};
}

}  // namespace

Result<std::string> WriteGfxHeader(const FontModel& font, int first, int last) {
  const int baseline = BaselineOf(font);
  std::vector<std::uint8_t> bitmap;
  std::vector<Glyph> glyphs;
  const std::size_t cellBytes =
      (static_cast<std::size_t>(font.cellWidth) * font.cellHeight + 7) / 8;
  // An ink box never needs more bytes than the whole cell, so this is an upper bound, capped just
  // past the limit. A reversed range counts as no characters.
  bitmap.reserve(std::min(kMaxBitmapBytes + 1,
                          cellBytes * static_cast<std::size_t>(std::max(0, last - first + 1))));
  glyphs.reserve(static_cast<std::size_t>(std::max(0, last - first + 1)));
  std::vector<RowBits> rows(static_cast<std::size_t>(font.cellHeight));
  for (int code = first; code <= last; ++code) {
    Glyph glyph;
    glyph.offset = bitmap.size();
    glyph.advance =
        font.variablePitch ? std::clamp(font.charWidth[code], 0, font.cellWidth) : font.cellWidth;
    // One pass over the pixels: each row as bits (pixel x at bit 127 - x),
    // which give the ink box and then the box's bits without a second look
    // at the pixels.
    const GlyphImage& image = font.glyphs[code];
    const Color* pixels = image.Bits();
    const int w = font.cellWidth;
    // Both sides of the comparison are masked, so bits outside kColorMask do not decide what is
    // ink.
    const Color inkKey = font.foreColor & kColorMask;
    int left = w;
    int right = -1;
    int top = font.cellHeight;
    int bottom = -1;
    for (int y = 0; y < font.cellHeight; ++y) {
      const Color* row = pixels + static_cast<std::size_t>(y) * w;
      // Sixty-four pixels at a time into a word, first pixel highest.
      std::uint64_t words[2] = {0, 0};
      for (int half = 0; half < 2 && 64 * half < w; ++half) {
        const int end = std::min(w, 64 * half + 64);
        std::uint64_t word = 0;
        for (int x = 64 * half; x < end; ++x) {
          word = word << 1 | ((row[x] & kColorMask) == inkKey ? 1u : 0u);
        }
        // Moves a part-filled word up so that its first pixel sits in bit 63: a width of 8 shifts
        // by 56. A full word shifts by 0.
        words[half] = word << (64 - (end - 64 * half)) % 64;
      }
      const RowBits bitsOfRow = static_cast<RowBits>(words[0]) << 64 | words[1];
      rows[static_cast<std::size_t>(y)] = bitsOfRow;
      if (bitsOfRow == 0) {
        continue;
      }
      const auto high = static_cast<std::uint64_t>(bitsOfRow >> 64);
      const auto low = static_cast<std::uint64_t>(bitsOfRow);
      // Each half is tested for 0 first, because an empty half would count as 64 zeros. Ink at x 2
      // to 5 sets bits 61 to 58 of `high`: 2 leading zeros give the left edge, 63 - 58 = 5 the
      // right.
      const int inkLeft = high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(low);
      const int inkRight = low != 0 ? 127 - std::countr_zero(low) : 63 - std::countr_zero(high);
      left = std::min(left, inkLeft);
      right = std::max(right, inkRight);
      top = std::min(top, y);
      bottom = y;
    }
    // `right` is still -1 when no row had ink; such a glyph adds no bytes and shares its offset
    // with the next one.
    if (right >= 0) {
      glyph.width = right - left + 1;
      glyph.height = bottom - top + 1;
      glyph.xOffset = left;
      glyph.yOffset = top - baseline;
      // The box's rows back to back, most significant bit first.
      std::uint64_t pending = 0;
      int count = 0;
      for (int y = top; y <= bottom; ++y) {
        const RowBits row = rows[static_cast<std::size_t>(y)];
        for (int x = left; x <= right;) {
          // At most 7 bits wait in `pending` between chunks, so 32 more fit its 64 bits with room
          // to spare.
          const int n = std::min(32, right - x + 1);
          // For x = 2 and n = 4 the shift is 122, which brings pixels 2 to 5 down to bits 3 to 0.
          const auto chunk =
              static_cast<std::uint64_t>(row >> (128 - x - n)) & ((std::uint64_t{1} << n) - 1);
          pending = pending << n | chunk;
          count += n;
          x += n;
          while (count >= 8) {
            count -= 8;
            bitmap.push_back(static_cast<std::uint8_t>(pending >> count));
          }
        }
      }
      // Pads the glyph's last byte with low zeros, so the next glyph starts on a byte. A 5 x 7 box
      // has 35 bits: four bytes, then 3 bits shifted up by 5.
      if (count > 0) {
        bitmap.push_back(static_cast<std::uint8_t>(pending << (8 - count)));
      }
    }
    // Tested after each glyph, so an oversized font stops at the glyph that passes the limit.
    if (bitmap.size() > kMaxBitmapBytes) {
      return Error{kGfxTooLarge};
    }
    glyphs.push_back(glyph);
  }

  const std::string name = Identifier(font.fontName, font.cellHeight);
  std::string out;
  out.reserve(bitmap.size() * 6 + glyphs.size() * 64 + 512);
  out += "const uint8_t " + name + "Bitmaps[] PROGMEM = {\n";
  char text[96];
  static constexpr char kHex[] = "0123456789ABCDEF";
  // Twelve values a line: "  0xHH, 0xHH, ..., 0xHH,\n", the last without its comma.
  const std::size_t start = out.size();
  out.resize(start + bitmap.size() * 6 + bitmap.size() / 12 + 2);
  char* p = out.data() + start;
  for (std::size_t i = 0; i < bitmap.size(); ++i) {
    const bool lineStart = i % 12 == 0;
    *p = ' ';
    p += lineStart ? 1 : 0;
    p[0] = ' ';
    p[1] = '0';
    p[2] = 'x';
    p[3] = kHex[bitmap[i] >> 4];
    p[4] = kHex[bitmap[i] & 15];
    p[5] = ',';
    p += i + 1 == bitmap.size() ? 5 : 6;
    if (i % 12 == 11 || i + 1 == bitmap.size()) {
      *p++ = '\n';
    }
  }
  out.resize(static_cast<std::size_t>(p - out.data()));
  if (bitmap.empty()) {
    out += "  0x00\n";  // a C array may not be empty
  }
  out += "};\n\n";
  out += "const GFXglyph " + name + "Glyphs[] PROGMEM = {\n";
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const Glyph& g = glyphs[i];
    const int code = first + static_cast<int>(i);
    // "  { offset, w, h, xAdvance, xOffset, yOffset }, // 0xNN 'c'"
    out += "  { ";
    AppendPadded(out, static_cast<long long>(g.offset), 5);
    for (const auto& [value, width] :
         {std::pair{g.width, 3}, std::pair{g.height, 3}, std::pair{g.advance, 3},
          std::pair{g.xOffset, 4}, std::pair{g.yOffset, 4}}) {
      out += ", ";
      AppendPadded(out, value, width);
    }
    out += i + 1 == glyphs.size() ? " }  // 0x" : " }, // 0x";
    // Two hex digits, so codes must lie in 0 to 255; a higher one would index past the digits.
    out += kHex[code >> 4];
    out += kHex[code & 15];
    out += Printable(code);
    out += '\n';
  }
  out += "};\n\n";
  std::snprintf(text, sizeof text, "  0x%02X, 0x%02X, %d };\n", first, last, font.cellHeight);
  // The casts drop the arrays' const, since GFXfont's members are pointers to non-const data.
  out += "const GFXfont " + name + " PROGMEM = {\n  (uint8_t  *)" + name +
         "Bitmaps,\n  (GFXglyph *)" + name + "Glyphs,\n" + text;
  return out;
}

}  // namespace bitquill
