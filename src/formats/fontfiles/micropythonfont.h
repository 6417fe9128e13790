#pragma once

#include <string>

#include "font/result.h"
#include "formats/fontfiles/inkglyphs.h"

namespace bitquill {

// How a MicroPython font module lays out each glyph's bytes: rows of
// horizontal bytes (most significant bit leftmost; reversed: least) or
// columns of vertical bytes (least significant bit at the top; reversed:
// most).
struct MicroPythonLayout {
  bool verticalMap = false;
  bool reverse = false;
};

// Writes 1-bit glyphs as the Python module that MicroPython's font writers
// draw from: height(), baseline(), max_width(), hmap(), reverse(),
// monospaced(), min_ch(), max_ch(), and get_ch(ch) giving a memoryview of
// the glyph's bytes, its height and its width. Every glyph is the full
// height (`height` rows, `ascent` above the baseline) and its width from
// the pen (its advance, or its ink's right edge when that is further; ink
// left of the pen moves the glyph's start there), stored as a 2-byte
// little-endian width and its bytes. The first glyph is the default
// character (`defaultChar` when the font has it, else '?', else the first
// glyph), which every character the font lacks draws. The index is
// contiguous (a 2-byte start for each code of min..max and the end) unless
// `sparse`: then sorted pairs of a 2-byte code point and the glyph's start
// / 8, the data 8-byte aligned, searched by bisection. Refused past the
// limits of the index: 65,535 bytes of glyphs contiguous, 524,287 sparse,
// characters past U+FFFF.
Result<std::string> WriteMicroPythonFont(const InkGlyphSet& glyphs, int height, bool monospaced,
                                         const MicroPythonLayout& layout, bool sparse,
                                         char32_t defaultChar, const std::string& fontName);

}  // namespace bitquill
