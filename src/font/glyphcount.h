#pragma once

#include <string>
#include <vector>

namespace bitquill {

// "1 glyph", "N glyphs": how every message counts glyphs.
std::string GlyphCount(long long count);
// "1 glyph has", "N glyphs have": the count as the subject of a message.
std::string GlyphsHave(long long count);

// The codes as a message lists them: printable ASCII as itself, the rest as
// numbers, the first 32 then "and N more"; each preceded by a space.
std::string ListedCodes(const std::vector<int>& codes);

// A code as a step's name shows it: 'A' for printable ASCII, else its number;
// a range as 'A'..'Z'.
std::string CodeName(int code);
std::string RangeName(int first, int last);

}  // namespace bitquill
