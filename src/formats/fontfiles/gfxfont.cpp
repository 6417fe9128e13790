/*
 * Writes a font's slots first..last as C source for a GFXfont: a bitmap array, a glyph table and
 * the struct that points to both. WriteGfxHeader makes one pass over the slots, appending each
 * glyph's ink box to a shared byte vector and recording where it starts, then prints the three
 * parts from what it gathered. The text comes last because the struct refers to the arrays by
 * name, so they must be declared before it. AvrArrayNote separately words a warning about array
 * size.
 */
#include "formats/fontfiles/gfxfont.h"

#include "formats/common/cname.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "formats/fontfiles/bitmapfont.h"

namespace bitquill {
namespace {

constexpr std::size_t kMaxBitmapOffset = 65535;
constexpr std::size_t kMaxAvrArray = 32767;
constexpr int kValuesPerLine = 12;

// One row of the glyph table; offset is the index in the bitmap array of the glyph's first byte.
struct Glyph {
  std::size_t offset = 0;
  int width = 0;
  int height = 0;
  int advance = 0;
  int xOffset = 0;
  int yOffset = 0;
};

// The box's rows back to back, most significant bit first, from a byte boundary.
void AppendBoxBits(const FontModel& font, int code, const InkBox& box,
                   std::vector<std::uint8_t>& bitmap) {
  // Rows are not padded: a 5 x 3 box gives 15 bits, so two bytes, the second holding 7 bits
  // shifted left by one.
  unsigned byte = 0;
  int bits = 0;
  const GlyphImage& glyph = font.glyphs[code];
  for (int y = box.top; y <= box.bottom; ++y) {
    const Color* row = glyph.Bits() + static_cast<std::ptrdiff_t>(y) * glyph.Width();
    for (int x = box.left; x <= box.right; ++x) {
      byte = byte << 1 | (font.IsInk(row[x]) ? 1u : 0u);
      if (++bits == 8) {
        bitmap.push_back(static_cast<std::uint8_t>(byte));
        byte = 0;
        bits = 0;
      }
    }
  }
  if (bits > 0) {
    bitmap.push_back(static_cast<std::uint8_t>(byte << (8 - bits)));
  }
}

// Empty for a backslash and for codes outside 0x20 to 0x7E, so that the row's comment ends with
// the hex code.
std::string Printable(int code) {
  if (code >= 0x20 && code < 0x7F && code != '\\') {
    return std::string(" '") + static_cast<char>(code) + "'";
  }
  return {};
}

// Each argument arrives as long long, so formats must use the ll length; text past 63 characters
// is cut.
std::string Formatted(const char* format, long long a, long long b = 0, long long c = 0) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

}  // namespace

std::string AvrArrayNote(std::size_t bytes) {
  if (bytes <= kMaxAvrArray) {
    return {};
  }
  return "An array of " + std::to_string(bytes) +
         " bytes: avr-gcc refuses arrays of 32,768 bytes or more; it builds for 32-bit targets.";
}

Result<std::string> WriteGfxHeader(const FontModel& font, int first, int last,
                                   std::string_view symbol, std::size_t* bitmapBytes) {
  const int baseline = BaselineOf(font);
  const int origin = OriginColumnOf(font);
  std::vector<std::uint8_t> bitmap;
  std::vector<Glyph> glyphs;
  for (int code = first; code <= last; ++code) {
    Glyph glyph;
    glyph.offset = bitmap.size();
    // Tests where a glyph starts, not where it ends, because GFXglyph keeps the offset in 16 bits:
    // the last glyph's bytes may run past 65535.
    if (glyph.offset > kMaxBitmapOffset) {
      return Error{kGfxTooLarge};
    }
    glyph.advance = AdvanceOf(font, code);
    const InkBox box = InkBoxOf(font, code);
    if (!box.Empty()) {
      glyph.width = box.right - box.left + 1;
      glyph.height = box.bottom - box.top + 1;
      glyph.xOffset = box.left - origin;
      // Rows count downwards from the baseline: with baseline 10 and top 2 this gives 1 - 8 = -7.
      glyph.yOffset = 1 - (baseline - box.top);
      AppendBoxBits(font, code, box, bitmap);
    } else {
      glyph.yOffset = 1;  // as fontconvert writes a glyph without rows: 1 - 0 above the baseline
    }
    glyphs.push_back(glyph);
  }

  // Reached only on success; after the error return the caller's value is unchanged.
  if (bitmapBytes != nullptr) {
    *bitmapBytes = bitmap.size();
  }
  const std::string name(symbol);
  std::string out = FontNoticeComment(font.properties);
  out += "const uint8_t " + name + "Bitmaps[] PROGMEM = {\n";
  for (std::size_t i = 0; i < bitmap.size(); ++i) {
    out += i % kValuesPerLine == 0 ? "  " : " ";
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "0x";
    out += kHex[bitmap[i] >> 4];
    out += kHex[bitmap[i] & 15];
    if (i + 1 < bitmap.size()) {
      out += ',';
    }
    if (i % kValuesPerLine == kValuesPerLine - 1 || i + 1 == bitmap.size()) {
      out += '\n';
    }
  }
  if (bitmap.empty()) {
    out += "  0x00\n";  // a C array may not be empty
  }
  out += "};\n\n";
  out += "const GFXglyph " + name + "Glyphs[] PROGMEM = {\n";
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const Glyph& g = glyphs[i];
    const int code = first + static_cast<int>(i);
    // "  { offset, w, h, xAdvance, xOffset, yOffset }, // 0xNN 'c'"
    out += "  { " +
           Formatted("%5lld, %3lld, %3lld", static_cast<long long>(g.offset), g.width, g.height);
    out += Formatted(", %3lld, %4lld, %4lld", g.advance, g.xOffset, g.yOffset);
    out += i + 1 == glyphs.size() ? " }  // " : " }, // ";
    out += Formatted("0x%02llX", code) + Printable(code) + "\n";
  }
  if (glyphs.empty()) {
    out += "  { 0, 0, 0, 0, 0, 0 }\n";  // an empty range: first > last, nothing is drawn
  }
  out += "};\n\n";
  // The casts drop const, since GFXfont's pointers are to non-const data.
  out += "const GFXfont " + name + " PROGMEM = {\n  (uint8_t  *)" + name +
         "Bitmaps,\n  (GFXglyph *)" + name + "Glyphs,\n";
  out += Formatted("  0x%02llX, 0x%02llX, %lld };\n", first, last, font.LineHeight());
  return out;
}

}  // namespace bitquill
