/*
 * Turns a set of ink glyphs into the bytes of a TFT_eSPI smooth font, and such bytes into C source
 * text. WriteSmoothFont fills one buffer strictly front to back through the Put helpers: header,
 * glyph records, pixels, names. No offsets are stored, so a reader finds each part by the sizes of
 * what precedes it. WriteSmoothFontHeader only formats a finished buffer.
 */
#include "formats/fontfiles/vlwfont.h"

#include <cstdio>

namespace bitquill {
namespace {

constexpr std::uint32_t kVersion = 11;

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    out.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

// A negative number goes out as two's complement: -2 becomes FF FF FF FE, whose low byte read as
// signed is -2 again.
void PutSigned(std::vector<std::uint8_t>& out, int value) {
  PutU32(out, static_cast<std::uint32_t>(value));
}

void PutName(std::vector<std::uint8_t>& out, const std::string& name) {
  // Cut to what two length bytes can state, so the length and the bytes after it agree.
  const std::size_t length = std::min<std::size_t>(name.size(), 0xFFFF);
  out.push_back(static_cast<std::uint8_t>(length >> 8));
  out.push_back(static_cast<std::uint8_t>(length));
  out.insert(out.end(), name.begin(), name.begin() + static_cast<std::ptrdiff_t>(length));
}

}  // namespace

Result<std::vector<std::uint8_t>> WriteSmoothFont(const InkGlyphSet& glyphs, int descent,
                                                  const std::string& name) {
  if (const std::optional<std::string> past = PastBasicPlane(glyphs, "smooth font")) {
    return Error{*past};
  }
  std::vector<std::uint8_t> out;
  PutU32(out, static_cast<std::uint32_t>(glyphs.glyphs.size()));
  PutU32(out, kVersion);
  PutSigned(out, glyphs.ascent + descent);  // the size
  PutU32(out, 0);
  PutSigned(out, glyphs.ascent);
  PutSigned(out, descent);
  for (const InkGlyph& glyph : glyphs.glyphs) {
    PutU32(out, glyph.codePoint);
    PutSigned(out, glyph.boxHeight);
    PutSigned(out, glyph.boxWidth);
    PutSigned(out, glyph.advance);
    // `yOffset` places the box's bottom edge, so adding the height gives its top: -2 with 9 rows
    // gives 7.
    PutSigned(out, glyph.boxHeight == 0 ? 0 : glyph.yOffset + glyph.boxHeight);
    PutSigned(out, glyph.xOffset);
    PutU32(out, 0);
  }
  // A second pass, since all records precede the pixels. It must keep the records' order: a reader
  // finds a glyph's pixels by adding up the width x height of those before it.
  for (const InkGlyph& glyph : glyphs.glyphs) {
    out.insert(out.end(), glyph.levels.begin(), glyph.levels.end());
  }
  PutName(out, name);
  std::string postScript;
  for (const char c : name) {
    if (c != ' ') {
      postScript += c;
    }
  }
  PutName(out, postScript);
  out.push_back(1);  // smoothed
  return out;
}

std::string WriteSmoothFontHeader(const std::vector<std::uint8_t>& bytes, const std::string& symbol,
                                  const std::string& notice) {
  std::string out = notice;
  out += "// " + symbol + ": a TFT_eSPI smooth font, " + std::to_string(bytes.size()) +
         " bytes; load it with tft.loadFont(" + symbol + ").\n";
  out += "#pragma once\n\n#include <stdint.h>\n";
  out +=
      "#ifdef __AVR__\n#include <avr/pgmspace.h>\n#elif !defined(PROGMEM)\n#define "
      "PROGMEM\n#endif\n\n";
  out += "const uint8_t " + symbol + "[] PROGMEM = {\n";
  constexpr std::size_t kPerLine = 16;
  char hex[8];
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::snprintf(hex, sizeof hex, "0x%02X", bytes[i]);
    out += (i % kPerLine == 0 ? "  " : " ") + std::string(hex) + (i + 1 < bytes.size() ? "," : "") +
           (i % kPerLine == kPerLine - 1 ? "\n" : "");
  }
  // 18 bytes leave a second line of two values open; 16 or 32 have already ended theirs.
  if (bytes.size() % kPerLine != 0) {
    out += "\n";
  }
  return out + "};\n";
}

}  // namespace bitquill
