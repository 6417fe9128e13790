#include "font/fontedit.h"

#include <algorithm>
#include <cassert>

namespace bitquill {
namespace {

// Whether the font's slot holds the value; pixels that are shared are not read.
bool Holds(const FontModel& font, int code, const SlotValue& value) {
  const GlyphImage& glyph = font.glyphs[code];
  return value.width == font.charWidth[code] && value.height == font.charHeight[code] &&
         value.character == font.characters[code] && value.name == font.glyphNames[code] &&
         (value.glyph.SharesPixelsWith(glyph) || value.glyph == glyph);
}

auto FindSlot(auto& slots, int code) {
  return std::lower_bound(slots.begin(), slots.end(), code,
                          [](const auto& slot, int wanted) { return slot.first < wanted; });
}

}  // namespace

SlotValue SlotOf(const FontModel& font, int code) {
  return SlotValue{font.glyphs[code], font.charWidth[code], font.charHeight[code],
                   font.characters[code], font.glyphNames[code]};
}

bool FontChanges::Touches(int code) const {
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
    edit.morePages_ = to.morePages;
  } else {
    for (std::size_t i = 0; i < to.morePages.size(); ++i) {
      if (!(from.morePages[i] == to.morePages[i])) {
        edit.pageSlots_.emplace_back(static_cast<int>(i) + 1, to.morePages[i]);
      }
    }
  }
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

void FontEdit::SetSlot(int code, SlotValue value) {
  assert(IsValidCharCode(code));
  const auto it = FindSlot(slots_, code);
  if (it != slots_.end() && it->first == code) {
    it->second = std::move(value);
  } else {
    slots_.emplace(it, code, std::move(value));
  }
}

SlotValue& FontEdit::SlotFor(const FontModel& font, int code) {
  assert(IsValidCharCode(code));
  auto it = FindSlot(slots_, code);
  if (it == slots_.end() || it->first != code) {
    it = slots_.emplace(it, code, SlotOf(font, code));
  }
  return it->second;
}

void FontEdit::SetGlyph(const FontModel& font, int code, GlyphImage glyph) {
  SlotFor(font, code).glyph = std::move(glyph);
}

void FontEdit::SetWidth(const FontModel& font, int code, std::int32_t width) {
  SlotFor(font, code).width = width;
}

void FontEdit::SetCharacter(const FontModel& font, int code, char32_t character) {
  SlotFor(font, code).character = character;
}

void FontEdit::WidenRange(const FontModel& font, int first, int last) {
  FontHeader header = header_.value_or(static_cast<const FontHeader&>(font));
  header.WidenRange(first, last);
  if (header_ || !(header == static_cast<const FontHeader&>(font))) {
    header_ = std::move(header);
  }
}

const SlotValue* FontEdit::Slot(int code) const {
  const auto it = FindSlot(slots_, code);
  return it != slots_.end() && it->first == code ? &it->second : nullptr;
}

FontChanges FontEdit::Changes() const {
  FontChanges changes;
  changes.whole = header_.has_value() || morePages_.has_value() || !pageSlots_.empty();
  for (const auto& [code, value] : slots_) {
    changes.codes.push_back(code);
  }
  return changes;
}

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
    return entry.first > static_cast<int>(font.morePages.size()) ||
           entry.second == font.morePages[static_cast<std::size_t>(entry.first - 1)];
  });
  std::erase_if(slots_, [&font](const auto& slot) { return Holds(font, slot.first, slot.second); });
}

void FontEdit::SwapWith(FontModel& font) {
  if (header_) {
    std::swap(*header_, static_cast<FontHeader&>(font));
  }
  if (morePages_) {
    std::swap(*morePages_, font.morePages);
  }
  for (auto& [index, page] : pageSlots_) {
    std::swap(page, font.morePages[static_cast<std::size_t>(index - 1)]);
  }
  for (auto& [code, value] : slots_) {
    std::swap(value.glyph, font.glyphs[code]);
    std::swap(value.width, font.charWidth[code]);
    std::swap(value.height, font.charHeight[code]);
    std::swap(value.character, font.characters[code]);
    std::swap(value.name, font.glyphNames[code]);
  }
}

void FontEdit::Absorb(FontEdit&& later) {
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
  for (auto& [code, value] : later.slots_) {
    const auto it = FindSlot(slots_, code);
    if (it == slots_.end() || it->first != code) {
      slots_.emplace(it, code, std::move(value));
    }
  }
}

}  // namespace bitquill
