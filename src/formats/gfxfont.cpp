#include "formats/gfxfont.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "formats/bitmapfont.h"

namespace bitquill {
namespace {

constexpr std::size_t kMaxBitmapBytes = 65535;

// The font's name as a C identifier.
std::string Identifier(std::u16string_view name, int height) {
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

struct Glyph {
  std::size_t offset = 0;
  int width = 0;
  int height = 0;
  int advance = 0;
  int xOffset = 0;
  int yOffset = 0;
};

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
  for (int code = first; code <= last; ++code) {
    Glyph glyph;
    glyph.offset = bitmap.size();
    glyph.advance =
        font.variablePitch ? std::clamp(font.charWidth[code], 0, font.cellWidth) : font.cellWidth;
    // The ink box.
    int left = font.cellWidth;
    int right = -1;
    int top = font.cellHeight;
    int bottom = -1;
    for (int y = 0; y < font.cellHeight; ++y) {
      for (int x = 0; x < font.cellWidth; ++x) {
        if (font.IsSet(code, x, y)) {
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
      }
    }
    if (right >= 0) {
      glyph.width = right - left + 1;
      glyph.height = bottom - top + 1;
      glyph.xOffset = left;
      glyph.yOffset = top - baseline;
      std::uint8_t byte = 0;
      int bits = 0;
      for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
          byte = static_cast<std::uint8_t>(byte << 1 | (font.IsSet(code, x, y) ? 1 : 0));
          if (++bits == 8) {
            bitmap.push_back(byte);
            byte = 0;
            bits = 0;
          }
        }
      }
      if (bits > 0) {
        bitmap.push_back(static_cast<std::uint8_t>(byte << (8 - bits)));
      }
    }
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
  for (std::size_t i = 0; i < bitmap.size(); ++i) {
    std::snprintf(text, sizeof text, "%s0x%02X%s", i % 12 == 0 ? "  " : " ", bitmap[i],
                  i + 1 == bitmap.size() ? "" : ",");
    out += text;
    if (i % 12 == 11 || i + 1 == bitmap.size()) {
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
    std::snprintf(text, sizeof text, "  { %5zu, %3d, %3d, %3d, %4d, %4d }%s // 0x%02X%s\n",
                  g.offset, g.width, g.height, g.advance, g.xOffset, g.yOffset,
                  i + 1 == glyphs.size() ? " " : ",", code, Printable(code).c_str());
    out += text;
  }
  out += "};\n\n";
  std::snprintf(text, sizeof text, "  0x%02X, 0x%02X, %d };\n", first, last, font.cellHeight);
  out += "const GFXfont " + name + " PROGMEM = {\n  (uint8_t  *)" + name +
         "Bitmaps,\n  (GFXglyph *)" + name + "Glyphs,\n" + text;
  return out;
}

}  // namespace bitquill
