/*
 * Combines two bitmap fonts of equal cell size, or cuts one font down to a list of characters. A
 * merge indexes both fonts by character, walks the other font's characters in order, picks a slot
 * for each one it takes, redraws the glyph shifted onto the first font's baseline and widens the
 * page's range. A slot must be filled before the next free one is sought, because the search
 * resumes at the slot it last returned. Outcomes can be summed over several merges and turned into
 * one message.
 */
#include "font/fontmerge.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "font/charmap.h"
#include "font/metrics.h"

namespace bitquill {
namespace {

// The other font's glyph on this font's baseline and origin, in its colours.
GlyphImage Moved(const FontModel& font, const FontModel& other, const GlyphImage& glyph, int dx,
                 int dy, bool& clipped) {
  GlyphImage out;
  out.Create(font.cellWidth, font.cellHeight, font.backColor);
  for (int y = 0; y < glyph.Height(); ++y) {
    for (int x = 0; x < glyph.Width(); ++x) {
      // Background pixels are skipped, so only ink can set `clipped`; blank rows or columns pushed
      // out of the cell lose nothing.
      if (!other.IsInk(glyph.GetPixel(x, y))) {
        continue;
      }
      if (out.Contains(x + dx, y + dy)) {
        out.SetPixel(x + dx, y + dy, font.foreColor);
      } else {
        clipped = true;
      }
    }
  }
  return out;
}

}  // namespace

void AddMergeOutcome(MergeOutcome& total, const MergeOutcome& part) {
  total.added += part.added;
  total.replaced += part.replaced;
  total.kept += part.kept;
  // The lists are joined as they are: a character clipped in two merges appears twice and counts
  // twice in the message.
  total.clipped.insert(total.clipped.end(), part.clipped.begin(), part.clipped.end());
}

std::string MergeMessage(const MergeOutcome& outcome) {
  std::string said = std::to_string(outcome.added) +
                     (outcome.added == 1 ? " character" : " characters") + " added, " +
                     std::to_string(outcome.replaced) + " replaced, " +
                     std::to_string(outcome.kept) + " kept from the first font.";
  if (!outcome.clipped.empty()) {
    said += "\n" + std::to_string(outcome.clipped.size()) +
            (outcome.clipped.size() == 1 ? " glyph lost" : " glyphs lost") +
            " ink on the first font's baseline:";
    for (const char32_t c : outcome.clipped) {
      said += " " + CharacterName(c);
    }
  }
  return said;
}

Result<MergeOutcome> MergeFonts(FontModel& font, const FontModel& other, bool replace) {
  if (font.cellWidth != other.cellWidth || font.cellHeight != other.cellHeight) {
    return Error{"The fonts' cells differ: " + std::to_string(font.cellWidth) + "x" +
                 std::to_string(font.cellHeight) + " and " + std::to_string(other.cellWidth) + "x" +
                 std::to_string(other.cellHeight) + "."};
  }
  // Both offsets are taken once, before a glyph is written, so all characters shift alike. With
  // baselines 12 and 10, dy is 2: ink on row 5 lands on row 7, and in a 16-row cell ink on row 14
  // falls outside and is clipped.
  const int dx = OriginColumnOf(font) - OriginColumnOf(other);
  const int dy = BaselineOf(font) - BaselineOf(other);
  std::unordered_map<char32_t, CharacterSlot> holder = SlotsOfCharacters(font);
  // The other font's characters in code point order, each with its glyph.
  std::map<char32_t, CharacterSlot> incoming;
  for (int page = 0; page < other.PageCount(); ++page) {
    const SlotCharacters& characters = other.Page(page).characters;
    for (int code = 0; code < kCharCount; ++code) {
      if (characters[code] != kNoCharacter) {
        // emplace keeps the first entry, so a character the other font holds in two slots comes
        // from the earlier page and code.
        incoming.emplace(characters[code], CharacterSlot{page, code});
      }
    }
  }
  MergeOutcome outcome;
  CharacterSlot free{1, 0};  // where the search for a free slot of the later pages goes on
  // Returns the free slot without stepping past it. The next call looks at it again and moves on
  // because the loop below has stored a character there by then.
  const auto nextFree = [&font, &free]() {
    for (;; ++free.code) {
      if (free.code == kCharCount) {
        free = CharacterSlot{free.page + 1, 0};
      }
      if (free.page > static_cast<int>(font.morePages.size())) {
        FontPage& page = font.morePages.emplace_back(BlankPage(font));
        // An inverted range, 255 to 0, stands for no slots yet. The min and max after each stored
        // glyph then shrink it to the slots really used: a first glyph in slot 0 gives 0 to 0.
        page.firstChar = kCharCount - 1;
        page.lastChar = 0;
      }
      FontPage& page = font.morePages[static_cast<std::size_t>(free.page - 1)];
      if (page.characters[free.code] == kNoCharacter && font.IsBlank(page.glyphs[free.code])) {
        return free;
      }
    }
  };
  for (const auto& [character, source] : incoming) {
    const GlyphImage& glyph = other.Page(source.page).glyphs[source.code];
    CharacterSlot target;
    const auto held = holder.find(character);
    if (held != holder.end()) {
      if (!font.IsBlank(font.Page(held->second.page).glyphs[held->second.code]) && !replace) {
        ++outcome.kept;
        continue;
      }
      target = held->second;
      // Must be counted before the glyph is overwritten, as the old one tells the cases apart: a
      // held but blank slot counts as added, not replaced.
      ++(!font.IsBlank(font.Page(target.page).glyphs[target.code]) ? outcome.replaced
                                                                   : outcome.added);
    } else if (character < kCharCount && font.characters[character] == kNoCharacter &&
               font.IsBlank(font.glyphs[character])) {
      target = CharacterSlot{0, static_cast<int>(character)};
      ++outcome.added;
    } else {
      target = nextFree();
      ++outcome.added;
    }
    bool clipped = false;
    font.Page(target.page).glyphs[target.code] = Moved(font, other, glyph, dx, dy, clipped);
    if (clipped) {
      outcome.clipped.push_back(character);
    }
    // The used width moves with the ink and is held within the cell: width 7 with dx 2 in an
    // 8-wide cell gives 8, and width 2 with dx -3 gives 0.
    font.Page(target.page).charWidth[target.code] =
        std::clamp(other.Page(source.page).charWidth[source.code] + dx, 0, font.cellWidth);
    font.Page(target.page).characters[target.code] = character;
    holder[character] = target;
    // The members are references, so the const copy still writes to the font's own range.
    const PageSlots page = font.Page(target.page);
    page.firstChar = std::min(page.firstChar, target.code);
    page.lastChar = std::max(page.lastChar, target.code);
  }
  font.variablePitch = font.variablePitch || other.variablePitch;
  return outcome;
}

std::vector<char32_t> KeepOnlyCharacters(FontModel& font, const std::vector<char32_t>& characters) {
  std::unordered_map<char32_t, bool> wanted;
  for (const char32_t c : characters) {
    wanted.emplace(c, false);
  }
  for (int index = 0; index < font.PageCount(); ++index) {
    const PageSlots page = font.Page(index);
    int first = -1;
    int last = -1;
    for (int code = 0; code < kCharCount; ++code) {
      const auto it = wanted.find(page.characters[code]);
      // The first test matters when the list itself contains kNoCharacter: empty slots must not
      // count as a find.
      if (page.characters[code] != kNoCharacter && it != wanted.end()) {
        it->second = true;
        first = first < 0 ? code : first;
        last = code;
        continue;
      }
      page.characters[code] = kNoCharacter;
      page.glyphs[code].Create(font.cellWidth, font.cellHeight, font.backColor);
      page.charWidth[code] = font.variablePitch ? 0 : font.cellWidth;
      page.glyphNames[code].clear();
    }
    // A page that keeps nothing has no range to set. Later pages of that kind are erased below;
    // the first page stays, with its old range.
    if (first >= 0) {
      page.firstChar = first;
      page.lastChar = last;
    }
  }
  // Erasing waits until all pages are done, since it renumbers them and the loop above goes by
  // index.
  std::erase_if(font.morePages, [](const FontPage& page) {
    return std::all_of(page.characters.begin(), page.characters.end(),
                       [](char32_t c) { return c == kNoCharacter; });
  });
  std::vector<char32_t> missing;
  for (const char32_t c : characters) {
    // The lookup inserts nothing, as every listed character was entered above. One listed twice
    // and not found is reported twice.
    if (!wanted[c]) {
      missing.push_back(c);
    }
  }
  return missing;
}

}  // namespace bitquill
