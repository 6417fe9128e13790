#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "font/fontedit.h"

namespace bitquill {

// The history of a document's edits for Undo and Redo: each step is an
// applied edit, holding only the values it replaced, so a step of one glyph
// holds one glyph whatever the size of the font.
class CUndo {
 public:
  static constexpr int kDefaultUndoLimit = 20;

  explicit CUndo(int limit = kDefaultUndoLimit) : undoLimit(limit) {}

  // Forgets every step: the font as it is becomes the first state.
  void Clear();
  // Keeps an applied edit (holding what it replaced) as the newest step and
  // forgets every redo step; beyond the limit the oldest step goes.
  void Record(FontEdit step);
  // Steps the font back one step, if there is one: returns what changed.
  FontChanges Undo(FontModel& font);
  // Steps the font forward one undone step, if there is one.
  FontChanges Redo(FontModel& font);
  bool CanUndo() const { return !undoList.empty(); }
  bool CanRedo() const { return !redoList.empty(); }

  // The states Undo can go back through, the current one included.
  std::size_t UndoCount() const { return undoList.size() + 1; }
  std::size_t RedoCount() const { return redoList.size(); }
  // Names the current state, so that a document can tell its saved state
  // again after Undo and Redo.
  std::uint64_t CurrentStateId() const { return undoList.empty() ? baseId : undoList.front().id; }
  // The steps Undo and Redo would take, as their edits named them.
  std::string UndoLabel() const {
    return CanUndo() ? undoList.front().edit.Label() : std::string();
  }
  std::string RedoLabel() const {
    return CanRedo() ? redoList.front().edit.Label() : std::string();
  }
  // Pixel bytes held by all steps of both lists.
  std::size_t HistoryBytes() const;

 private:
  struct Step {
    FontEdit edit;
    std::uint64_t id = 0;  // the state the step leads to
  };

  std::deque<Step> undoList;  // newest first
  std::deque<Step> redoList;  // most recently undone first
  int undoLimit;
  std::uint64_t lastId = 1;
  std::uint64_t baseId = 1;  // the oldest state Undo can reach
};

}  // namespace bitquill
