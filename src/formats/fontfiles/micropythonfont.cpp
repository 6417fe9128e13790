/*
 * Turns a set of 1-bit glyphs into the text of a Python module that draws them. Each glyph is
 * packed into one binary string as a width and its bytes, while a second string collects the index
 * that leads from a code point to a glyph's start; both are then printed as bytes literals among
 * small generated functions. The packing done here and the Python text emitted at the end must
 * agree, since get_ch works out a glyph's length from its width and the height. The default glyph
 * is packed first, so start 0 answers for a character that is not found.
 */
#include "formats/fontfiles/micropythonfont.h"

#include <algorithm>
#include <cstdio>

namespace bitquill {
namespace {

// The largest start a 2-byte index entry can hold.
constexpr std::size_t kContiguousLimit = 65535;
// A sparse entry holds start / 8 in 2 bytes; 524287 is the last value that still divides to 65535.
constexpr std::size_t kSparseLimit = 524287;

// A glyph's columns from the pen: where its bitmap starts (left of the pen
// when ink is) and how wide it is.
struct Span {
  int start = 0;
  int width = 0;
};

// Ink left of the pen widens the span: xOffset -2, advance 6 and boxWidth 5 give start -2 and
// width max(8, 5) = 8. With xOffset 1 and boxWidth 7 the ink's right edge wins instead: width
// max(6, 8) = 8.
Span SpanOf(const InkGlyph& g) {
  if (g.boxWidth == 0 || g.xOffset >= 0) {
    return {0, std::max(g.advance, g.boxWidth == 0 ? 0 : g.xOffset + g.boxWidth)};
  }
  return {g.xOffset, std::max(g.advance - g.xOffset, g.boxWidth)};
}

// Maps a cell pixel into the glyph's own box: x counts from the span's start, y from the cell's
// top. With ascent 10, yOffset 0 and boxHeight 7, cell row 3 is the box's row 0. Pixels outside
// the box are blank.
bool Ink(const InkGlyph& g, int ascent, int start, int x, int y) {
  const int boxX = x + start - g.xOffset;
  const int boxY = y - (ascent - (g.yOffset + g.boxHeight));
  return boxX >= 0 && boxX < g.boxWidth && boxY >= 0 && boxY < g.boxHeight &&
         g.levels[static_cast<std::size_t>(boxY * g.boxWidth + boxX)] != 0;
}

// Low byte first, as the emitted _word reads it; bits above the low 16 are dropped.
void PutWord(std::string& out, std::size_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8 & 0xFF);
}

// A glyph as the module stores it: its width, then its bytes.
void AppendGlyph(std::string& out, const InkGlyph& g, int width, int height, int ascent,
                 const MicroPythonLayout& layout) {
  const Span span = SpanOf(g);
  PutWord(out, static_cast<std::size_t>(width));
  if (!layout.verticalMap) {
    for (int y = 0; y < height; ++y) {
      // Each row starts a new byte, so width 10 takes two bytes a row, the second with 2 pixels
      // and 6 zero bits.
      for (int x0 = 0; x0 < width; x0 += 8) {
        unsigned byte = 0;
        for (int bit = 0; bit < 8 && x0 + bit < width; ++bit) {
          if (Ink(g, ascent, span.start, x0 + bit, y)) {
            byte |= 1u << (layout.reverse ? bit : 7 - bit);
          }
        }
        out += static_cast<char>(byte);
      }
    }
    return;
  }
  // A column takes (height + 7) / 8 bytes, the factor that get_ch multiplies by the width.
  for (int x = 0; x < width; ++x) {
    for (int y0 = 0; y0 < height; y0 += 8) {
      unsigned byte = 0;
      for (int bit = 0; bit < 8 && y0 + bit < height; ++bit) {
        if (Ink(g, ascent, span.start, x, y0 + bit)) {
          byte |= 1u << (layout.reverse ? 7 - bit : bit);
        }
      }
      out += static_cast<char>(byte);
    }
  }
}

// A bytes literal as the module holds it: 16 escaped bytes a line.
void AppendBytes(std::string& out, const std::string& name, const std::string& bytes) {
  constexpr std::size_t kPerLine = 16;
  // Needs at least one byte, or the assignment would have no value.
  out += name + " =\\\n";
  char hex[8];
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i % kPerLine == 0) {
      out += "b'";
    }
    std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(bytes[i]));
    out += hex;
    // A full line ends in a backslash, so that Python joins the adjacent literals into one.
    if (i % kPerLine == kPerLine - 1) {
      out += "'\\\n";
    }
  }
  if (bytes.size() % kPerLine != 0) {
    out += "'\n";
  }
  // After a full last line, this newline is what ends the backslash's continuation.
  out += "\n";
}

void AppendFunction(std::string& out, const std::string& name, const std::string& value) {
  out += "def " + name + "():\n    return " + value + "\n\n";
}

std::string Number(long long value) {
  return std::to_string(value);
}

std::string Truth(bool value) {
  return value ? "True" : "False";
}

}  // namespace

Result<std::string> WriteMicroPythonFont(const InkGlyphSet& set, int height, bool monospaced,
                                         const MicroPythonLayout& layout, bool sparse,
                                         char32_t defaultChar, const std::string& fontName) {
  const std::vector<InkGlyph>& glyphs = set.glyphs;
  if (glyphs.empty()) {
    return Error{kNoGlyphsToWrite};
  }
  if (const std::optional<std::string> past = PastBasicPlane(set, "MicroPython font")) {
    return Error{*past};
  }
  // Needed before any glyph is packed, since monospaced glyphs all take this width.
  int maxWidth = 0;
  for (const InkGlyph& g : glyphs) {
    maxWidth = std::max(maxWidth, SpanOf(g).width);
  }
  const auto widthOf = [&](const InkGlyph& g) { return monospaced ? maxWidth : SpanOf(g).width; };
  const auto find = [&glyphs](char32_t c) -> const InkGlyph* {
    const auto it = std::find_if(glyphs.begin(), glyphs.end(),
                                 [c](const InkGlyph& g) { return g.codePoint == c; });
    return it == glyphs.end() ? nullptr : &*it;
  };
  const InkGlyph* fallback = find(defaultChar);
  fallback = fallback != nullptr ? fallback : find(U'?');
  fallback = fallback != nullptr ? fallback : &glyphs.front();
  // The glyphs must be in ascending code order with no code twice. Otherwise glyphs[next] below
  // would stop matching and the rest would get start 0, and the emitted bisection would miss
  // entries.
  const char32_t first = glyphs.front().codePoint;
  const char32_t last = glyphs.back().codePoint;

  std::string data;
  std::string index;
  // Packed ahead of the others to sit at start 0; it is packed again under its own code below.
  AppendGlyph(data, *fallback, widthOf(*fallback), height, set.ascent, layout);
  if (!sparse) {
    // Entry 0 the default character, then each code of first..last (a code
    // the font lacks: the default's start, 0), then the end.
    PutWord(index, 0);
    std::size_t next = 0;
    for (char32_t c = first; c <= last; ++c) {
      // With glyphs at 65 and 67, code 66 gets 0 while next waits on 67.
      if (glyphs[next].codePoint != c) {
        PutWord(index, 0);
        continue;
      }
      PutWord(index, data.size());
      AppendGlyph(data, glyphs[next], widthOf(glyphs[next]), height, set.ascent, layout);
      ++next;
      // Stops before a start too large for 2 bytes could be written to the index.
      if (data.size() > kContiguousLimit) {
        break;
      }
    }
    if (data.size() > kContiguousLimit) {
      return Error{
          "A MicroPython font with a contiguous index holds at most 65,535 bytes of "
          "glyphs; these need more. A list of characters (--chars) writes the sparse "
          "index, which holds 524,287."};
    }
    PutWord(index, data.size());
  } else {
    for (const InkGlyph& g : glyphs) {
      // Each glyph starts 8-byte aligned: its index entry holds its offset / 8.
      data.append((8 - data.size() % 8) % 8, '\0');
      // Only starts are indexed, so the limit is tested on where a glyph begins.
      if (data.size() > kSparseLimit) {
        return Error{
            "A MicroPython font with a sparse index holds at most 524,287 bytes of "
            "glyphs; these need more."};
      }
      PutWord(index, g.codePoint);
      // Alignment makes the division exact: start 24 is stored as 3, and _start shifts it back by
      // 3 bits.
      PutWord(index, data.size() / 8);
      AppendGlyph(data, g, widthOf(g), height, set.ascent, layout);
    }
  }

  std::string out = "# Code generated by Bitquill.\n# Font: " + fontName + "\nversion = '0.42'\n\n";
  AppendFunction(out, "height", Number(height));
  AppendFunction(out, "baseline", Number(set.ascent));
  AppendFunction(out, "max_width", Number(maxWidth));
  AppendFunction(out, "hmap", Truth(!layout.verticalMap));
  AppendFunction(out, "reverse", Truth(layout.reverse));
  AppendFunction(out, "monospaced", Truth(monospaced));
  AppendFunction(out, "min_ch", Number(first));
  AppendFunction(out, "max_ch", Number(last));
  AppendBytes(out, "_font", data);
  out += "_mvfont = memoryview(_font)\n\n";
  out += "def _word(view, at):\n    return view[at] | view[at + 1] << 8\n\n";
  if (!sparse) {
    AppendBytes(out, "_index", index);
    out += "_mvindex = memoryview(_index)\n\n";
    out += "def _start(code):\n";
    // The + 1 steps over entry 0: with first 32, code 65 reads the word at 2 * 34 = 68. Codes
    // outside the range read entry 0 itself.
    out += "    at = 2 * (code - " + Number(first) + " + 1) if " + Number(first) +
           " <= code <= " + Number(last) + " else 0\n";
    out += "    return _word(_mvindex, at)\n\n";
  } else {
    AppendBytes(out, "_sparse", index);
    out += "_mvsparse = memoryview(_sparse)\n\n";
    out += "def _start(code):\n";
    out += "    low = 0\n    high = len(_mvsparse) // 4\n";
    // The emitted search keeps low..high half-open over 4-byte entries and falls through to 0, the
    // default glyph, when they meet.
    out += "    while low < high:\n";
    out += "        middle = (low + high) // 2\n";
    out += "        found = _word(_mvsparse, 4 * middle)\n";
    out += "        if found == code:\n";
    out += "            return _word(_mvsparse, 4 * middle + 2) << 3\n";
    out += "        if found < code:\n            low = middle + 1\n";
    out += "        else:\n            high = middle\n";
    out += "    return 0\n\n";
  }
  out += "def get_ch(ch):\n    start = _start(ord(ch))\n    width = _word(_mvfont, start)\n";
  if (!layout.verticalMap) {
    // Width 10 and height 12 give 2 * 12 = 24 bytes after the 2-byte width.
    out += "    end = start + 2 + (width + 7) // 8 * " + Number(height) + "\n";
  } else {
    out += "    end = start + 2 + " + Number((height + 7) / 8) + " * width\n";
  }
  out += "    return _mvfont[start + 2:end], " + Number(height) + ", width\n";
  return out;
}

}  // namespace bitquill
