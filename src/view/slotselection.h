#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "font/fontmodel.h"

namespace bitquill {

// The slots of the page shown that a sheet has selected: one slot, a run
// from an anchor (Shift), slots added one by one (Ctrl) or a whole range.
// The current slot is the one last clicked or moved to; the commands of one
// glyph (the editor, the status bar) take it.
class SlotSelection {
 public:
  // Selects one slot alone; a negative code selects nothing.
  void Select(int code);
  // Selects the run from the anchor to `code` (one slot when there is no anchor).
  void ExtendTo(int code);
  // Adds a slot, or takes it out when it is selected; it becomes the current one.
  void Toggle(int code);
  // Every slot of first..last, the current one first.
  void SelectRange(int first, int last);

  bool Contains(int code) const { return code >= 0 && code < kCharCount && slots_.test(code); }
  int Current() const { return current_; }
  int Count() const { return static_cast<int>(slots_.count()); }
  bool Empty() const { return slots_.none(); }
  // The selected slots in order.
  std::vector<int> Codes() const;
  // The runs of consecutive selected slots, in order.
  std::vector<std::pair<int, int>> Runs() const;

 private:
  std::bitset<kCharCount> slots_;
  int anchor_ = -1;
  int current_ = -1;
};

// A name of the selected slots for an edit's label: "'A'", "'A'..'D'", "5 Glyphs".
std::string SelectionName(const SlotSelection& selection);

}  // namespace bitquill
