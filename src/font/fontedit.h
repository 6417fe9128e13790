#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "font/fontmodel.h"

namespace bitquill {

// What one glyph slot holds.
struct SlotValue {
  GlyphImage glyph;
  std::int32_t width = 0;
  std::int32_t height = 0;
  char32_t character = kNoCharacter;
  std::string name;

  bool operator==(const SlotValue& other) const = default;
};

// A slot of any page by its index: page * 256 + code (the first page's
// slots: their codes).
inline int SlotIndex(int page, int code) {
  return page * kCharCount + code;
}

// The slot's value in a font.
SlotValue SlotOf(const FontModel& font, int index);

// What an edit changed, for the views that show the font: every slot when
// the settings or the pages changed, else the slots.
struct FontChanges {
  bool whole = false;
  std::vector<int> codes;  // the changed slots' indices, ascending

  bool Empty() const { return !whole && codes.empty(); }
  bool Touches(int code) const;
};

// One change to a font: the slots and settings it sets, with the name of
// the step for Undo's and Redo's tips ("Paste", "Bold 'A'..'Z'"). Applying
// it exchanges its values with the font's, so that afterwards it holds what
// it replaced: applied again it undoes itself. A history step is an applied
// edit, and holds only what it changed.
class FontEdit {
 public:
  explicit FontEdit(std::string label = {}) : label_(std::move(label)) {}

  // The edit that turns `from` into `to`: the settings if they differ, and
  // each slot that differs (slots that share their pixels are compared
  // without reading them).
  static FontEdit Between(const FontModel& from, const FontModel& to, std::string label);

  // Sets a slot by its index (again: the later value holds).
  void SetSlot(int index, SlotValue value);
  // Sets a slot's glyph, keeping its width and height as `font` has them
  // unless this edit already sets them.
  void SetGlyph(const FontModel& font, int index, GlyphImage glyph);
  void SetWidth(const FontModel& font, int index, std::int32_t width);
  void SetCharacter(const FontModel& font, int index, char32_t character);
  // Sets the settings.
  void SetHeader(FontHeader header) { header_ = std::move(header); }
  // Sets the pages after the first, all of them (pages added or removed).
  void SetMorePages(std::vector<FontPage> pages) { morePages_ = std::move(pages); }
  // Sets the slots of one page after the first (index 1 and on): an edit of
  // that page costs that page, whatever the number of pages.
  void SetPageSlots(int index, FontPage page);
  // Widens the range of `font` (or of the settings this edit sets) to hold
  // first..last, when it does not.
  void WidenRange(const FontModel& font, int first, int last);

  const std::string& Label() const { return label_; }
  void SetLabel(std::string label) { label_ = std::move(label); }
  bool Empty() const { return !header_ && !morePages_ && pageSlots_.empty() && slots_.empty(); }
  // The slot's value this edit sets, or null.
  const SlotValue* Slot(int index) const;
  // The same edit of the first page's slots made on page `page`: its slots
  // only (not the settings or pages it sets), a later value of each.
  FontEdit SlotsOnPage(int page) const;
  const std::optional<FontHeader>& Header() const { return header_; }
  FontChanges Changes() const;
  // The pixel bytes it holds.
  std::size_t HeldBytes() const;

  // Forgets what `font` holds already: an edit that changes nothing ends empty.
  void DropUnchanged(const FontModel& font);
  // Exchanges its values with the font's.
  void SwapWith(FontModel& font);
  // Two applied edits in a row as one step: each slot and the settings keep
  // the oldest value they had (this edit's, else the later one's).
  void Absorb(FontEdit&& later);

 private:
  SlotValue& SlotFor(const FontModel& font, int index);

  std::string label_;
  std::optional<FontHeader> header_;
  std::optional<std::vector<FontPage>> morePages_;
  std::vector<std::pair<int, FontPage>> pageSlots_;  // ascending page indices, each once
  std::vector<std::pair<int, SlotValue>> slots_;     // ascending indices, each once
};

}  // namespace bitquill
