#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "font/fontmodel.h"
#include "font/glyphimage.h"

namespace bitquill {

// Glyphs in tests are drawn as text: '#' ink, '.' background, one string per row.
GlyphImage GlyphFromArt(const std::vector<std::string>& rows, Color ink = kBlack,
                        Color background = kWhite);
std::vector<std::string> GlyphToArt(const GlyphImage& glyph, Color ink = kBlack,
                                    Color background = kWhite);
// Draws `rows` into glyph `code` of `font` at the top-left, in the font's colours.
void DrawGlyph(FontModel& font, int code, const std::vector<std::string>& rows);

// Lets GoogleTest print a glyph as its picture ('o' for colours other than black and white).
void PrintTo(const GlyphImage& glyph, std::ostream* out);

}  // namespace bitquill
