/*
 * Applies a glyph transform to one page, to listed slots, to the slots holding given characters,
 * or to every page. Each scope is reduced to ranges of slots per page, which TransformPage runs
 * one after another while adding up the counts. Apart from a cell resize, which goes straight to
 * ApplyTransform, the work is done on a draft that replaces the font only on success, so a failure
 * halfway leaves the font as it was.
 */
#include "font/transformscope.h"

#include <map>
#include <utility>

#include "font/charmap.h"

namespace bitquill {
namespace {

void Add(TransformOutcome& total, const TransformOutcome& part) {
  total.changed += part.changed;
  total.clipped += part.clipped;
}

// The transform of slots ranges of one page, through the page as a font.
Result<TransformOutcome> TransformPage(FontModel& font, int page, TransformSettings settings,
                                       const std::vector<std::pair<int, int>>& ranges) {
  // Page 0 is changed in the font itself; another page is taken out as a font of its own and must
  // be stored back afterwards.
  FontModel shown = page == 0 ? FontModel() : PageAsFont(font, page);
  FontModel& target = page == 0 ? font : shown;
  TransformOutcome total;
  for (const auto& [first, last] : ranges) {
    settings.first = first;
    settings.last = last;
    const Result<TransformOutcome> part = ApplyTransform(target, settings);
    if (!part) {
      // Earlier ranges may already have changed page 0 by now, which is why callers pass a draft.
      return part;
    }
    Add(total, part.value());
  }
  if (page != 0) {
    StorePage(font, page, shown);
  }
  return total;
}
}  // namespace

Result<TransformOutcome> TransformInScope(FontModel& font, const TransformSettings& settings,
                                          const TransformScope& scope) {
  if (settings.op == TransformOp::kResizeCell) {
    return ApplyTransform(font, settings);
  }
  if (scope.kind == TransformScope::Kind::kPage) {
    if (scope.page < 0 || scope.page >= font.PageCount()) {
      // Pages count from 0 in the code but from 1 in the message: index 2 is reported as page 3.
      return Error{"The font has no page " + std::to_string(scope.page + 1) + "."};
    }
    FontModel draft = font;
    Result<TransformOutcome> outcome =
        TransformPage(draft, scope.page, settings, {{settings.first, settings.last}});
    if (outcome) {
      font = std::move(draft);
    }
    return outcome;
  }
  if (scope.kind == TransformScope::Kind::kSlots) {
    if (scope.page < 0 || scope.page >= font.PageCount()) {
      return Error{"The font has no page " + std::to_string(scope.page + 1) + "."};
    }
    std::vector<std::pair<int, int>> runs;
    for (const int slot : scope.listedSlots) {
      if (slot < 0 || slot >= kCharCount) {
        return Error{"There is no slot " + std::to_string(slot) + "."};
      }
      // Neighbouring slots are joined, so 5, 6, 7, 9 become 5..7 and 9..9. A repeated slot would
      // start a new run and be transformed twice, so the list should hold each slot once.
      if (!runs.empty() && runs.back().second + 1 == slot) {
        runs.back().second = slot;
      } else {
        runs.emplace_back(slot, slot);
      }
    }
    FontModel draft = font;
    Result<TransformOutcome> outcome = TransformPage(draft, scope.page, settings, runs);
    if (outcome) {
      font = std::move(draft);
    }
    return outcome;
  }
  // The slots to change, by page; then each page in turn on a draft.
  std::map<int, std::vector<std::pair<int, int>>> slots;
  if (scope.kind == TransformScope::Kind::kCharacters) {
    std::vector<char32_t> missing;
    for (const char32_t c : scope.characters) {
      if (const auto slot = SlotHolding(font, c)) {
        slots[slot->page].emplace_back(slot->code, slot->code);
      } else {
        // The search goes on after a miss, so that the message can name all the missing
        // characters.
        missing.push_back(c);
      }
    }
    if (!missing.empty()) {
      return Error{MissingCharactersText(missing) + "."};
    }
  }
  FontModel draft = font;
  TransformOutcome total;
  for (int page = 0; page < draft.PageCount(); ++page) {
    // The two branches differ in kind, so the result is a temporary vector that the reference
    // keeps alive for this pass. A page without listed characters gets an empty list and is
    // skipped.
    const auto& ranges = scope.kind == TransformScope::Kind::kAllPages
                             ? std::vector<std::pair<int, int>>{{0, kCharCount - 1}}
                             : slots[page];
    if (ranges.empty()) {
      continue;
    }
    const Result<TransformOutcome> part = TransformPage(draft, page, settings, ranges);
    if (!part) {
      return part;
    }
    Add(total, part.value());
  }
  // Reached only when no page has failed.
  font = std::move(draft);
  return total;
}

}  // namespace bitquill
