/*
 * Keeps edits in two lists and moves a step between them as it is undone or redone. Swapping an
 * edit with the font leaves the replaced values in the edit, so the same step serves both ways.
 */
#include "font/undo.h"

#include <utility>

namespace bitquill {

void CUndo::Clear() {
  undoList.clear();
  redoList.clear();
  // A fresh number, so that a state saved before the clearing is not mistaken for this one.
  baseId = ++lastId;
}

std::size_t CUndo::HistoryBytes() const {
  std::size_t total = 0;
  for (const Step& step : undoList) {
    total += step.edit.HeldBytes();
  }
  for (const Step& step : redoList) {
    total += step.edit.HeldBytes();
  }
  return total;
}

void CUndo::Record(FontEdit step) {
  undoList.push_front(Step{std::move(step), ++lastId});
  if (undoList.size() > static_cast<std::size_t>(undoLimit)) {
    // The state the dropped step led to is now the oldest one Undo can reach, so its id becomes
    // the base.
    baseId = undoList.back().id;
    undoList.pop_back();
  }
  redoList.clear();
}

FontChanges CUndo::Undo(FontModel& font) {
  if (!CanUndo()) {
    return {};
  }
  Step step = std::move(undoList.front());
  undoList.pop_front();
  step.edit.SwapWith(font);
  FontChanges changes = step.edit.Changes();
  redoList.push_front(std::move(step));
  return changes;
}

FontChanges CUndo::Redo(FontModel& font) {
  if (!CanRedo()) {
    return {};
  }
  Step step = std::move(redoList.front());
  redoList.pop_front();
  step.edit.SwapWith(font);
  FontChanges changes = step.edit.Changes();
  undoList.push_front(std::move(step));
  return changes;
}

}  // namespace bitquill
