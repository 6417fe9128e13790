#pragma once

#include <vector>

#include "font/glyphtransform.h"

namespace bitquill {

// The glyphs a transform changes, over the pages: one page's first..last
// (the settings' range) or listed slots, every slot of every page, or the
// slots of listed characters wherever they are.
struct TransformScope {
  enum class Kind { kPage, kAllPages, kCharacters, kSlots };
  Kind kind = Kind::kPage;
  int page = 0;                      // kPage and kSlots, 0: the first
  std::vector<char32_t> characters;  // kCharacters
  std::vector<int> listedSlots;      // kSlots: slots of the page, in order
};

// ApplyTransform over a scope (Resize Cell changes every page whatever the
// scope). Refused, with `font` unchanged, for settings out of range, a page
// the font does not have, or listed characters it does not hold.
Result<TransformOutcome> TransformInScope(FontModel& font, const TransformSettings& settings,
                                          const TransformScope& scope);

}  // namespace bitquill
