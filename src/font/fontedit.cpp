#include "font/fontedit.h"

#include <algorithm>
#include <cassert>

namespace bitquill {
namespace {

bool SameSlot(const FontModel& a, const FontModel& b, int code) {
  return a.charWidth[code] == b.charWidth[code] && a.charHeight[code] == b.charHeight[code] &&
         (a.glyphs[code].SharesPixelsWith(b.glyphs[code]) || a.glyphs[code] == b.glyphs[code]);
}

auto FindSlot(auto& slots, int code) {
  return std::lower_bound(slots.begin(), slots.end(), code,
                          [](const auto& slot, int wanted) { return slot.first < wanted; });
}

}  // namespace

SlotValue SlotOf(const FontModel& font, int code) {
  return SlotValue{font.glyphs[code], font.charWidth[code], font.charHeight[code]};
}

bool FontChanges::Touches(int code) const {
  return whole || std::binary_search(codes.begin(), codes.end(), code);
}

FontEdit FontEdit::Between(const FontModel& from, const FontModel& to, std::string label) {
  FontEdit edit(std::move(label));
  if (!(static_cast<const FontHeader&>(from) == static_cast<const FontHeader&>(to))) {
    edit.header_ = static_cast<const FontHeader&>(to);
  }
  for (int code = 0; code < kCharCount; ++code) {
    if (!SameSlot(from, to, code)) {
      edit.slots_.emplace_back(code, SlotOf(to, code));
    }
  }
  return edit;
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
  changes.whole = header_.has_value();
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
  return total;
}

void FontEdit::DropUnchanged(const FontModel& font) {
  if (header_ && *header_ == static_cast<const FontHeader&>(font)) {
    header_.reset();
  }
  std::erase_if(slots_, [&font](const auto& slot) {
    const auto& [code, value] = slot;
    return value.width == font.charWidth[code] && value.height == font.charHeight[code] &&
           (value.glyph.SharesPixelsWith(font.glyphs[code]) || value.glyph == font.glyphs[code]);
  });
}

void FontEdit::SwapWith(FontModel& font) {
  if (header_) {
    std::swap(*header_, static_cast<FontHeader&>(font));
  }
  for (auto& [code, value] : slots_) {
    std::swap(value.glyph, font.glyphs[code]);
    std::swap(value.width, font.charWidth[code]);
    std::swap(value.height, font.charHeight[code]);
  }
}

void FontEdit::Absorb(FontEdit&& later) {
  if (!header_) {
    header_ = std::move(later.header_);
  }
  for (auto& [code, value] : later.slots_) {
    const auto it = FindSlot(slots_, code);
    if (it == slots_.end() || it->first != code) {
      slots_.emplace(it, code, std::move(value));
    }
  }
}

}  // namespace bitquill
