/*
 * Keeps the set of selected slots with an anchor and a current slot, both -1 when nothing is
 * selected. Select, Toggle and SelectRange move the anchor; ExtendTo measures from it and leaves
 * it in place.
 */
#include "view/slotselection.h"

#include <algorithm>

#include "font/glyphcount.h"

namespace bitquill {

void SlotSelection::Select(int code) {
  slots_.reset();
  if (code < 0 || code >= kCharCount) {
    anchor_ = current_ = -1;
    return;
  }
  slots_.set(code);
  anchor_ = current_ = code;
}

void SlotSelection::ExtendTo(int code) {
  if (code < 0 || code >= kCharCount) {
    return;
  }
  if (anchor_ < 0) {
    Select(code);
    return;
  }
  // The old run is dropped, so it can shrink or turn round: from anchor 10, extending to 14 and
  // then to 7 leaves 7..10.
  slots_.reset();
  for (int slot = std::min(anchor_, code); slot <= std::max(anchor_, code); ++slot) {
    slots_.set(slot);
  }
  current_ = code;
}

void SlotSelection::Toggle(int code) {
  if (code < 0 || code >= kCharCount) {
    return;
  }
  slots_.flip(code);
  anchor_ = current_ = slots_.none() ? -1 : code;
}

void SlotSelection::SelectRange(int first, int last) {
  first = std::max(first, 0);
  last = std::min(last, kCharCount - 1);
  // A range wholly outside the page leaves the selection as it was.
  if (first > last) {
    return;
  }
  slots_.reset();
  for (int slot = first; slot <= last; ++slot) {
    slots_.set(slot);
  }
  anchor_ = current_ = first;
}

std::vector<int> SlotSelection::Codes() const {
  std::vector<int> codes;
  for (int slot = 0; slot < kCharCount; ++slot) {
    if (slots_.test(slot)) {
      codes.push_back(slot);
    }
  }
  return codes;
}

std::vector<std::pair<int, int>> SlotSelection::Runs() const {
  std::vector<std::pair<int, int>> runs;
  // Relies on Codes() being in ascending order: 3, 4, 5, 9 become (3, 5) and (9, 9).
  for (const int code : Codes()) {
    if (!runs.empty() && runs.back().second + 1 == code) {
      runs.back().second = code;
    } else {
      runs.emplace_back(code, code);
    }
  }
  return runs;
}

std::string SelectionName(const SlotSelection& selection) {
  const std::vector<std::pair<int, int>> runs = selection.Runs();
  if (runs.size() == 1) {
    return RangeName(runs.front().first, runs.front().second);
  }
  // Several runs, or none, are named by their count.
  return std::to_string(selection.Count()) + " Glyphs";
}

}  // namespace bitquill
