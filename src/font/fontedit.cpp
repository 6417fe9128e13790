/*
 * Builds, applies and merges edits of a font, where an edit stores values in four layers: the
 * header, the full list of further pages, single further pages, and single slots. SwapWith
 * exchanges those values with the font's, which turns an applied edit into its own undo step, and
 * Absorb joins two applied steps into one. The page and slot lists stay sorted by index with no
 * duplicates, because lookups, merging and Touches all use binary search.
 */
#include "font/fontedit.h"

#include <algorithm>
#include <cassert>

namespace bitquill {
namespace {

// Valid indices run through all pages in a row: with 256 codes a page, a font of two pages has
// slots 0 to 511.
bool IsSlotOf(const FontModel& font, int index) {
  return index >= 0 && index < font.PageCount() * kCharCount;
}

// Whether the font's slot holds the value; pixels that are shared are not read.
bool Holds(const FontModel& font, int index, const SlotValue& value) {
  // A slot on a page the font lacks counts as different, so DropUnchanged keeps it.
  if (!IsSlotOf(font, index)) {
    return false;
  }
  const ConstPageSlots page = font.Page(index / kCharCount);
  const int code = index % kCharCount;
  const GlyphImage& glyph = page.glyphs[code];
  // The cheap fields are compared first and the shared-pixel test comes before the full glyph
  // comparison, so pixels are read only when nothing else has settled the answer.
  return value.width == page.charWidth[code] && value.height == page.charHeight[code] &&
         value.character == page.characters[code] && value.name == page.glyphNames[code] &&
         (value.glyph.SharesPixelsWith(glyph) || value.glyph == glyph);
}

// Returns the first entry not below `code`, which is also where a new entry must go to keep the
// order. Callers have to check for the end and for an equal index before treating it as a match.
auto FindSlot(auto& slots, int code) {
  return std::lower_bound(slots.begin(), slots.end(), code,
                          [](const auto& slot, int wanted) { return slot.first < wanted; });
}

}  // namespace

SlotValue SlotOf(const FontModel& font, int index) {
  assert(IsSlotOf(font, index));
  // With 256 codes a page, index 321 is page 1, code 65.
  const ConstPageSlots page = font.Page(index / kCharCount);
  const int code = index % kCharCount;
  return SlotValue{page.glyphs[code], page.charWidth[code], page.charHeight[code],
                   page.characters[code], page.glyphNames[code]};
}

bool FontChanges::Touches(int code) const {
  // The binary search relies on `codes` being ascending, which Changes gets from the order of the
  // slots.
  return whole || std::binary_search(codes.begin(), codes.end(), code);
}

FontEdit FontEdit::Between(const FontModel& from, const FontModel& to, std::string label) {
  FontEdit edit(std::move(label));
  if (!(static_cast<const FontHeader&>(from) == static_cast<const FontHeader&>(to))) {
    edit.header_ = static_cast<const FontHeader&>(to);
  }
  // Pages whose glyphs are shared compare without reading their pixels; of
  // as many pages, only those that differ.
  if (from.morePages.size() != to.morePages.size()) {
    // With a different number of pages the whole list is stored, since single page entries can
    // only replace pages, not add or remove them.
    edit.morePages_ = to.morePages;
  } else {
    for (std::size_t i = 0; i < to.morePages.size(); ++i) {
      if (!(from.morePages[i] == to.morePages[i])) {
        // Page entries count from 1 because the first page is not in morePages: entry i + 1 stands
        // for morePages[i].
        edit.pageSlots_.emplace_back(static_cast<int>(i) + 1, to.morePages[i]);
      }
    }
  }
  // Only the first page is compared slot by slot; differences on further pages are already held
  // above. Rising codes let entries be appended without breaking the order.
  for (int code = 0; code < kCharCount; ++code) {
    SlotValue value = SlotOf(to, code);
    if (!Holds(from, code, value)) {
      edit.slots_.emplace_back(code, std::move(value));
    }
  }
  return edit;
}

void FontEdit::SetPageSlots(int index, FontPage page) {
  assert(index >= 1);
  const auto it = FindSlot(pageSlots_, index);
  if (it != pageSlots_.end() && it->first == index) {
    it->second = std::move(page);
  } else {
    pageSlots_.emplace(it, index, std::move(page));
  }
}

void FontEdit::SetSlot(int index, SlotValue value) {
  assert(index >= 0);
  const auto it = FindSlot(slots_, index);
  if (it != slots_.end() && it->first == index) {
    it->second = std::move(value);
  } else {
    slots_.emplace(it, index, std::move(value));
  }
}

// Finds the edit's value for a slot, or first copies the font's current one, so that a setter
// changing one field leaves the others as they are. The reference points into the vector and lasts
// only until slots are next added or removed.
SlotValue& FontEdit::SlotFor(const FontModel& font, int index) {
  auto it = FindSlot(slots_, index);
  if (it == slots_.end() || it->first != index) {
    it = slots_.emplace(it, index, SlotOf(font, index));
  }
  return it->second;
}

void FontEdit::SetGlyph(const FontModel& font, int index, GlyphImage glyph) {
  SlotFor(font, index).glyph = std::move(glyph);
}

void FontEdit::SetWidth(const FontModel& font, int index, std::int32_t width) {
  SlotFor(font, index).width = width;
}

void FontEdit::SetCharacter(const FontModel& font, int index, char32_t character) {
  SlotFor(font, index).character = character;
}

FontEdit FontEdit::SlotsOnPage(int page) const {
  FontEdit moved(label_);
  for (const auto& [index, value] : slots_) {
    if (index < kCharCount) {
      // Adding the same page offset to each index keeps the ascending order, so appending is
      // enough.
      moved.slots_.emplace_back(SlotIndex(page, index), value);
    }
  }
  return moved;
}

void FontEdit::WidenRange(const FontModel& font, int first, int last) {
  // Starts from the header this edit already sets, so earlier settings are not lost.
  FontHeader header = header_.value_or(static_cast<const FontHeader&>(font));
  header.WidenRange(first, last);
  // A header is stored only if one was set already or widening changed something; otherwise the
  // edit would count as a change to the whole font.
  if (header_ || !(header == static_cast<const FontHeader&>(font))) {
    header_ = std::move(header);
  }
}

const SlotValue* FontEdit::Slot(int index) const {
  const auto it = FindSlot(slots_, index);
  return it != slots_.end() && it->first == index ? &it->second : nullptr;
}

FontChanges FontEdit::Changes() const {
  FontChanges changes;
  changes.whole = header_.has_value() || morePages_.has_value() || !pageSlots_.empty();
  for (const auto& [code, value] : slots_) {
    changes.codes.push_back(code);
  }
  return changes;
}

// Counts pixels at full size even when they are shared with the font or with another entry, so the
// result can exceed the memory the edit alone keeps alive.
std::size_t FontEdit::HeldBytes() const {
  std::size_t total = 0;
  for (const auto& [code, value] : slots_) {
    total += value.glyph.PixelCount() * sizeof(Color);
  }
  const auto pagePixels = [](const FontPage& page) {
    std::size_t pixels = 0;
    for (const GlyphImage& glyph : page.glyphs) {
      pixels += glyph.PixelCount() * sizeof(Color);
    }
    return pixels;
  };
  if (morePages_) {
    for (const FontPage& page : *morePages_) {
      total += pagePixels(page);
    }
  }
  for (const auto& [index, page] : pageSlots_) {
    total += pagePixels(page);  // most of them shared with the font's
  }
  return total;
}

void FontEdit::DropUnchanged(const FontModel& font) {
  if (header_ && *header_ == static_cast<const FontHeader&>(font)) {
    header_.reset();
  }
  if (morePages_ && *morePages_ == font.morePages) {
    morePages_.reset();
  }
  std::erase_if(pageSlots_, [&font](const auto& entry) {
    // An entry for a page beyond the font's last is dropped as well; testing this first keeps the
    // index on the next line in range.
    return entry.first > static_cast<int>(font.morePages.size()) ||
           entry.second == font.morePages[static_cast<std::size_t>(entry.first - 1)];
  });
  std::erase_if(slots_, [&font](const auto& slot) { return Holds(font, slot.first, slot.second); });
}

void FontEdit::SwapWith(FontModel& font) {
  if (header_) {
    std::swap(*header_, static_cast<FontHeader&>(font));
  }
  // The page list is exchanged before single pages and slots, whose indices are then looked up in
  // the new list. Each page entry must exist there.
  if (morePages_) {
    std::swap(*morePages_, font.morePages);
  }
  for (auto& [index, page] : pageSlots_) {
    std::swap(page, font.morePages[static_cast<std::size_t>(index - 1)]);
  }
  for (auto& [index, value] : slots_) {
    assert(IsSlotOf(font, index));
    const PageSlots page = font.Page(index / kCharCount);
    const int code = index % kCharCount;
    std::swap(value.glyph, page.glyphs[code]);
    std::swap(value.width, page.charWidth[code]);
    std::swap(value.height, page.charHeight[code]);
    std::swap(value.character, page.characters[code]);
    std::swap(value.name, page.glyphNames[code]);
  }
}

// Both edits must already be applied, this one first, so each holds the values it replaced. Where
// both hold the same thing, this edit's value is older and wins.
void FontEdit::Absorb(FontEdit&& later) {
  // A page set whole holds its slots' oldest values: this edit's slots on
  // a page the later one sets whole go into that page's value, and the later
  // one's slots on a page this one sets whole are held by this one's page.
  // So no slot is swapped both alone and with its page.
  const auto setWhole = [](const FontEdit& edit, int index) {
    // The first page is never set whole, as neither page layer covers it.
    const int page = index / kCharCount;
    if (page == 0) {
      return false;
    }
    const auto held = FindSlot(edit.pageSlots_, page);
    return edit.morePages_.has_value() || (held != edit.pageSlots_.end() && held->first == page);
  };
  for (auto it = slots_.begin(); it != slots_.end();) {
    if (!setWhole(later, it->first)) {
      ++it;
      continue;
    }
    const int page = it->first / kCharCount;
    const int code = it->first % kCharCount;
    // The later edit's list holds the pages as they stood between the two edits. If it has one
    // page, a slot on page 2 has nowhere to go.
    if (later.morePages_ && static_cast<std::size_t>(page) > later.morePages_->size()) {
      it = slots_.erase(it);  // a page no state after this one has
      continue;
    }
    FontPage& held = later.morePages_ ? (*later.morePages_)[static_cast<std::size_t>(page - 1)]
                                      : FindSlot(later.pageSlots_, page)->second;
    held.glyphs[code] = std::move(it->second.glyph);
    held.charWidth[code] = it->second.width;
    held.charHeight[code] = it->second.height;
    held.characters[code] = it->second.character;
    held.glyphNames[code] = std::move(it->second.name);
    it = slots_.erase(it);
  }
  std::erase_if(later.slots_, [&](const auto& slot) { return setWhole(*this, slot.first); });
  // The same for pages: a page this edit holds goes into the later one's
  // pages set whole; the later one's page is held by this one's pages.
  if (later.morePages_ && !morePages_) {
    // These pages are older than the ones in the later list, so they overwrite them there before
    // that list is taken over below.
    for (auto& [index, page] : pageSlots_) {
      if (static_cast<std::size_t>(index) <= later.morePages_->size()) {
        (*later.morePages_)[static_cast<std::size_t>(index - 1)] = std::move(page);
      }
    }
    pageSlots_.clear();
  }
  if (morePages_) {
    later.pageSlots_.clear();
  }
  // From here on, the later edit only fills gaps: its values move in where this edit holds none.
  if (!header_) {
    header_ = std::move(later.header_);
  }
  if (!morePages_) {
    morePages_ = std::move(later.morePages_);
  }
  for (auto& [index, page] : later.pageSlots_) {
    const auto it = FindSlot(pageSlots_, index);
    if (it == pageSlots_.end() || it->first != index) {
      pageSlots_.emplace(it, index, std::move(page));
    }
  }
  // If a slot's width went from 5 to 6 to 7, this edit holds 5 and the later one 6. Keeping 5 lets
  // one swap undo both steps, leaving 7 in the edit for redo.
  for (auto& [index, value] : later.slots_) {
    const auto it = FindSlot(slots_, index);
    if (it == slots_.end() || it->first != index) {
      slots_.emplace(it, index, std::move(value));
    }
  }
}

}  // namespace bitquill
