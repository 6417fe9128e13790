/*
 * Adds, removes and fills pages of a font. Growth is checked against the pixel limit before a page
 * is allocated, and a refusal leaves the font as it was. Moving characters works on a copy: it
 * finds the sources, makes sure the target page has room, settles every target slot, swaps the
 * slots over and only then replaces the font.
 */
#include "font/fontpages.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "font/charmap.h"

namespace bitquill {
namespace {

Error TooManyPages(const FontModel& font, std::size_t pages) {
  return Error{"A font of " + std::to_string(pages) + " pages of " +
               std::to_string(font.cellWidth) + " x " + std::to_string(font.cellHeight) +
               " pixels is too large to keep."};
}

}  // namespace

bool IsFreeSlot(const FontModel& font, int page, int code) {
  const ConstPageSlots slots = font.Page(page);
  // Both tests are needed: the slots AddBlockPages makes are blank but already reserved for a
  // character, and a slot without a character may still hold a drawing.
  return slots.characters[code] == kNoCharacter && font.IsBlank(slots.glyphs[code]);
}

bool PageHasInk(const FontModel& font, int page) {
  const ConstPageSlots slots = font.Page(page);
  // Any pixel that differs from the background counts here, not just one in the ink colour.
  return std::any_of(slots.glyphs.begin(), slots.glyphs.end(),
                     [&font](const GlyphImage& glyph) { return !font.IsBlank(glyph); });
}

Status AddBlankPage(FontModel& font) {
  const std::size_t pages = static_cast<std::size_t>(font.PageCount()) + 1;
  // With 128 x 128 cells a page takes 4,194,304 pixels, so 32 pages reach the limit exactly and
  // the 33rd is refused.
  if (!PagesFit(pages, font.cellWidth, font.cellHeight)) {
    return TooManyPages(font, pages);
  }
  font.morePages.push_back(BlankPage(font));
  return {};
}

Result<int> AddBlockPages(FontModel& font, const UnicodeBlock& block) {
  std::vector<char32_t> lacking;
  for (char32_t c = block.first; c <= block.last; ++c) {
    if (!SlotHolding(font, c)) {
      lacking.push_back(c);
    }
  }
  if (lacking.empty()) {
    return Error{"The font holds every character of " + std::string(block.name) + " already."};
  }
  // Rounds up to whole pages: 300 lacking characters give (300 + 255) / 256 = 2 pages, the second
  // holding 44 with the range 0 to 43.
  const std::size_t added = (lacking.size() + kCharCount - 1) / kCharCount;
  const std::size_t pages = static_cast<std::size_t>(font.PageCount()) + added;
  if (!PagesFit(pages, font.cellWidth, font.cellHeight)) {
    return TooManyPages(font, pages);
  }
  for (std::size_t start = 0; start < lacking.size(); start += kCharCount) {
    // The reference is good for this round only, as the next emplace_back may move the pages.
    FontPage& page = font.morePages.emplace_back(BlankPage(font));
    const std::size_t count = std::min<std::size_t>(kCharCount, lacking.size() - start);
    std::copy_n(lacking.begin() + static_cast<std::ptrdiff_t>(start), count,
                page.characters.begin());
    page.firstChar = 0;
    page.lastChar = static_cast<std::int32_t>(count) - 1;
  }
  return static_cast<int>(lacking.size());
}

Status RemovePage(FontModel& font, int page) {
  if (font.PageCount() == 1) {
    return Error{"A font keeps at least one page."};
  }
  // The first page lives in the font itself and can't be erased, so the second is copied over it,
  // range included, and the now doubled second page goes instead.
  if (page == 0) {
    const FontModel second = PageAsFont(font, 1);
    StorePage(font, 0, second);
  }
  // Pages 0 and 1 both erase the first entry of `morePages`. Pages after the removed one move down
  // by one index.
  font.morePages.erase(font.morePages.begin() + std::max(0, page - 1));
  return {};
}

Result<MoveOutcome> MoveCharacters(FontModel& font, std::vector<char32_t> characters, int to) {
  // Sorting gives the code point order of the targets; dropping repeats keeps a character listed
  // twice from claiming two slots.
  std::sort(characters.begin(), characters.end());
  characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
  const std::unordered_map<char32_t, CharacterSlot> holder = SlotsOfCharacters(font);
  MoveOutcome outcome;
  std::vector<CharacterSlot> sources;
  for (const char32_t c : characters) {
    const auto it = holder.find(c);
    if (it == holder.end()) {
      outcome.missing.push_back(c);
    } else if (it->second.page == to) {
      ++outcome.alreadyThere;
    } else {
      sources.push_back(it->second);
    }
  }
  FontModel moved = font;  // refused: the font stays as it was
  if (to == moved.PageCount()) {
    if (const Status added = AddBlankPage(moved); !added) {
      return Error{added.message()};
    }
    // Starts the new page with an inverted, empty range, so that widening it below ends at exactly
    // the slots taken.
    moved.morePages.back().firstChar = kCharCount - 1;
    moved.morePages.back().lastChar = 0;
  }
  int free = 0;
  for (int code = 0; code < kCharCount; ++code) {
    free += IsFreeSlot(moved, to, code) ? 1 : 0;
  }
  // No source lies on the target page, so moving frees nothing there and this count is final.
  if (static_cast<std::size_t>(free) < sources.size()) {
    return Error{"Page " + std::to_string(to + 1) + " has " + std::to_string(free) +
                 " free slots for the " + std::to_string(sources.size()) + " characters to move."};
  }
  // The target slots: a character's own on the first page, else the free ones in order.
  std::array<bool, kCharCount> taken{};
  // -1 marks a target still open. Own slots are given out in a first pass: if U+0020 finds its
  // slot occupied and 65 is the lowest free one, a single pass would let it take the slot U+0041
  // should get.
  std::vector<int> targets(sources.size(), -1);
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const char32_t c = font.Page(sources[i].page).characters[sources[i].code];
    if (to == 0 && c < kCharCount && IsFreeSlot(moved, 0, static_cast<int>(c))) {
      targets[i] = static_cast<int>(c);
      taken[c] = true;
    }
  }
  int next = 0;
  for (int& target : targets) {
    // `next` never goes back, and the count of free slots checked above guarantees that it finds
    // one for each open target before passing 255.
    while (target < 0) {
      if (!taken[next] && IsFreeSlot(moved, to, next)) {
        target = next;
        taken[next] = true;
      }
      ++next;
    }
  }
  GlyphImage blank;
  blank.Create(moved.cellWidth, moved.cellHeight, moved.backColor);
  for (std::size_t i = 0; i < sources.size(); ++i) {
    // Source and target are different pages and no page is added from here on, so both sets of
    // references stay valid and never overlap.
    const PageSlots from = moved.Page(sources[i].page);
    const PageSlots into = moved.Page(to);
    const int code = sources[i].code;
    const int target = targets[i];
    // Each exchange hands over the old value and leaves the blank slot's value behind in one step.
    into.glyphs[target] = std::exchange(from.glyphs[code], blank);
    into.charWidth[target] =
        std::exchange(from.charWidth[code], moved.variablePitch ? 0 : moved.cellWidth);
    into.charHeight[target] = std::exchange(from.charHeight[code], moved.cellHeight);
    into.characters[target] = std::exchange(from.characters[code], kNoCharacter);
    into.glyphNames[target] = std::exchange(from.glyphNames[code], std::string());
    into.firstChar = std::min(into.firstChar, target);
    into.lastChar = std::max(into.lastChar, target);
    ++outcome.moved;
  }
  font = std::move(moved);
  return outcome;
}

}  // namespace bitquill
