#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "font/fontmodel.h"
#include "font/result.h"
#include "font/undo.h"

namespace bitquill {

// One open document: a font model with its undo history and modified flag.
// The document starts empty (no glyph images); OnNewDocument or a successful
// OnOpenDocument gives it a font and its first undo state.
class CBitquillDoc : public FontModel, public CUndo {
 public:
  CBitquillDoc();

  // A new blank 8 x 16 font named "New", white background, black ink, one undo state.
  void OnNewDocument();
  // Reads a document file's bytes. On success the font is replaced, the
  // modified flag cleared and the first undo state taken; a refused file
  // changes nothing.
  Status OnOpenDocument(std::span<const std::uint8_t> bytes);
  // The same for a document file, read in pieces; a file that cannot be
  // read gives the system's reason.
  Status OnOpenDocumentFile(const std::string& path);
  // A font an import made becomes the document's, as a file read would: the
  // modified flag cleared and the first undo state taken.
  void OnOpenFont(FontModel font);

  // The document file's bytes (always version 3), into `out`.
  void Serialize(std::vector<std::uint8_t>& out) const;
  std::vector<std::uint8_t> Serialize() const;

  // Clearing the flag marks the current history state as the file's.
  void SetModified(bool isModified);
  bool IsModified() const { return modified; }
  // Whether the document is in the state its file holds (after Undo and
  // Redo too).
  bool AtSavedState() const { return CurrentStateId() == savedState; }

 protected:
  std::size_t StateSize() const override;
  void StoreState(const ByteSink& sink) const override;
  void LoadState(ChunkedByteReader& state) override;

 private:
  // Takes a font just read as the document's, or refuses it changing nothing.
  Status Adopt(Result<FontModel> font);

  bool modified = false;
  std::uint64_t savedState = 0;  // the history state the file holds
};

}  // namespace bitquill
