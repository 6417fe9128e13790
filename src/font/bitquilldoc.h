#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "font/fontedit.h"
#include "font/fontmodel.h"
#include "font/result.h"
#include "font/undo.h"

namespace bitquill {

// One open document: a font that changes only by the edits applied to it,
// with their history and the modified flag. The document starts empty (no
// glyph images); OnNewDocument or a successful OnOpenDocument gives it a font.
class CBitquillDoc {
 public:
  CBitquillDoc();

  const FontModel& Font() const { return font_; }

  // A new blank 8 x 16 font named "New", white background, black ink, no history.
  void OnNewDocument();
  // Reads a document file's bytes. On success the font is replaced, the
  // modified flag cleared and the history started afresh; a refused file
  // changes nothing.
  Status OnOpenDocument(std::span<const std::uint8_t> bytes);
  // The same for a document file, read in pieces; a file that cannot be
  // read gives the system's reason.
  Status OnOpenDocumentFile(const std::string& path);
  // A font an import made becomes the document's, as a file read would.
  void OnOpenFont(FontModel font);

  // Applies an edit as one step of the history; an edit that changes
  // nothing takes no step. Returns what changed.
  FontChanges Apply(FontEdit edit);
  // Applies what `change` does to a draft of the font (a copy that shares
  // the glyphs it leaves alone) as one edit named `label`.
  FontChanges Change(std::string label, const std::function<void(FontModel&)>& change);
  FontChanges Undo() { return history_.Undo(font_); }
  FontChanges Redo() { return history_.Redo(font_); }

  // Edits applied between BeginGroup and EndGroup change the font at once
  // and become one step, named at its end (the character editor's strokes,
  // Prev and Next, and widths); a group that in the end changed nothing
  // takes no step (false).
  void BeginGroup();
  bool EndGroup(std::string label);
  bool InGroup() const { return group_.has_value(); }

  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  std::string UndoLabel() const { return history_.UndoLabel(); }
  std::string RedoLabel() const { return history_.RedoLabel(); }
  std::size_t UndoCount() const { return history_.UndoCount(); }
  std::size_t RedoCount() const { return history_.RedoCount(); }
  std::size_t HistoryBytes() const { return history_.HistoryBytes(); }

  // The document file's bytes (always version 3), into `out`.
  void Serialize(std::vector<std::uint8_t>& out) const;
  std::vector<std::uint8_t> Serialize() const;

  // Clearing the flag marks the current history state as the file's.
  void SetModified(bool isModified);
  bool IsModified() const { return modified; }
  // Whether the document is in the state its file holds (after Undo and
  // Redo too).
  bool AtSavedState() const { return history_.CurrentStateId() == savedState; }

 private:
  // Takes a font just read as the document's, or refuses it changing nothing.
  Status Adopt(Result<FontModel> font);

  FontModel font_;
  CUndo history_;
  std::optional<FontEdit> group_;  // the open group's step
  bool modified = false;
  std::uint64_t savedState = 0;  // the history state the file holds
};

}  // namespace bitquill
