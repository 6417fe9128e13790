#pragma once

#include <string>
#include <vector>

#include "font/fontmodel.h"
#include "font/result.h"

namespace bitquill {

// What a merge did.
struct MergeOutcome {
  int added = 0;                  // characters the first font did not have
  int replaced = 0;               // characters both had, the other font's glyph taken
  int kept = 0;                   // characters both had, the first font's glyph kept
  std::vector<char32_t> clipped;  // glyphs that lost ink on the first font's baseline
};

// Adds one merge's counts to another's.
void AddMergeOutcome(MergeOutcome& total, const MergeOutcome& part);
// "3 characters added, 1 replaced, 0 kept from the first font." and, when
// ink was lost, "2 glyphs lost ink on the first font's baseline: ☃ ☂", a
// line each.
std::string MergeMessage(const MergeOutcome& outcome);

// Adds the characters of `other` to `font`: the cells must be alike. A
// character `font` holds with ink keeps its glyph unless `replace`; one it
// holds blank, or below 256 in its own free slot, takes the other's glyph
// there; the rest go in the free slots of the later pages, in code point
// order, then on new pages. The other's glyphs stand on `font`'s baseline and
// origin column, in its colours; the pitch becomes variable if either's is.
Result<MergeOutcome> MergeFonts(FontModel& font, const FontModel& other, bool replace);

// Splits a font: keeps the slots of the listed characters alone (the others
// blank, without a character), drops the pages after the first that keep
// none, and sets each page's range to its kept slots. Returns the listed
// characters the font does not have.
std::vector<char32_t> KeepOnlyCharacters(FontModel& font, const std::vector<char32_t>& characters);

}  // namespace bitquill
