#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "font/chunkedreader.h"

namespace bitquill {

// A history of whole-document states for Undo and Redo. A state is the
// document file's bytes, held zstd-compressed: a state of a 128 x 128 font is
// 16.8 MB plain and well under 1 MB held.
class CUndo {
 public:
  static constexpr int kDefaultUndoLimit = 20;

  explicit CUndo(int undoLimit = kDefaultUndoLimit);
  virtual ~CUndo();
  CUndo(const CUndo&) = delete;
  CUndo& operator=(const CUndo&) = delete;

  // Stores the current document as the newest state and forgets every redo
  // state; a document that is the current state already takes no state
  // (false): a change that changed nothing is no step.
  // `label` names the step for Undo's and Redo's tips ("Paste", "Bold 'A'..'Z'").
  bool TakeSnapshot(std::string label = {});
  // Steps back one state, if there is one to go back to.
  void Undo();
  // Steps forward one state, if one was undone.
  void Redo();
  bool CanUndo() const { return undoList.size() > 1; }
  bool CanRedo() const { return !redoList.empty(); }

  std::size_t UndoCount() const { return undoList.size(); }
  // Names the current state, so that a document can tell its saved state
  // again after Undo and Redo; 0 before the first.
  std::uint64_t CurrentStateId() const { return undoList.empty() ? 0 : undoList.front().id; }
  // The steps Undo and Redo would take, as TakeSnapshot named them.
  std::string UndoLabel() const { return CanUndo() ? undoList.front().label : std::string(); }
  std::string RedoLabel() const { return CanRedo() ? redoList.front().label : std::string(); }
  std::size_t RedoCount() const { return redoList.size(); }
  // Bytes held by all states of both lists.
  std::size_t HistoryBytes() const;

 protected:
  // The size of the state StoreState would hand over now.
  virtual std::size_t StateSize() const = 0;
  // Hands the document file's bytes to `sink`, piece by piece, in order.
  virtual void StoreState(const ByteSink& sink) const = 0;
  // Replaces the whole document with a state that StoreState made, read as
  // it unpacks.
  virtual void LoadState(ChunkedByteReader& state) = 0;

 private:
  struct State {
    std::vector<std::uint8_t> packed;
    std::uint64_t id = 0;
    std::string label;  // the step that made this state
  };
  struct Codec;

  void PushUndo(State state);
  void Restore(const State& state);

  std::deque<State> undoList;  // newest first; the first is the current state
  std::deque<State> redoList;  // most recently undone first
  int undoLimit;
  std::uint64_t lastId = 0;
  std::unique_ptr<Codec> codec;
};

}  // namespace bitquill
