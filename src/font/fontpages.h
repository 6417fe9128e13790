#pragma once

#include <vector>

#include "font/fontmodel.h"
#include "font/result.h"
#include "font/unicodeblocks.h"

namespace bitquill {

// A slot a character may move into: it holds no character and a blank glyph.
bool IsFreeSlot(const FontModel& font, int page, int code);
// Whether any glyph of the page (0: the first) has ink.
bool PageHasInk(const FontModel& font, int page);

// Adds a blank page after the last; refused when the font would pass
// kMaxFontPixels.
Status AddBlankPage(FontModel& font);
// Adds pages for the block's characters the font does not hold, 256 a
// page, each slot blank; returns how many characters they hold. Refused
// when the font holds every one, or would pass kMaxFontPixels.
Result<int> AddBlockPages(FontModel& font, const UnicodeBlock& block);
// Removes a page (0: the first; the second then becomes the first).
// Refused for a font's only page.
Status RemovePage(FontModel& font, int page);

struct MoveOutcome {
  int moved = 0;
  int alreadyThere = 0;           // listed characters the page held already
  std::vector<char32_t> missing;  // listed characters the font does not hold
};
// Moves the slots of the listed characters (glyph, width, height, character,
// name) into free slots of page `to` (PageCount(): a new page), in code
// point order: a character below 256 moved to the first page takes its own
// slot when free. The slots left behind become blank, without a character;
// the page's range widens to hold the slots it took. Refused, changing
// nothing, when the page has too few free slots.
Result<MoveOutcome> MoveCharacters(FontModel& font, std::vector<char32_t> characters, int to);

}  // namespace bitquill
