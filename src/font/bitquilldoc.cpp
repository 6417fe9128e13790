/*
 * Edits enter the font through Apply, which trims an edit, swaps it into the font and files it in
 * the open group or, without one, in the history. Adopt replaces the whole font and starts the
 * history afresh. BeginGroup must come before EndGroup, and groups do not nest.
 */
#include "font/bitquilldoc.h"

#include <cassert>
#include <utility>

#include "font/documentfile.h"

namespace bitquill {

CBitquillDoc::CBitquillDoc() {
  font_.ReleaseGlyphs();
}

void CBitquillDoc::OnNewDocument() {
  OnOpenFont(NewFont());
}

void CBitquillDoc::SetModified(bool isModified) {
  modified = isModified;
  // Setting the flag leaves savedState alone, so AtSavedState can still recognise the file's state
  // after an Undo.
  if (!isModified) {
    savedState = history_.CurrentStateId();
  }
}

Status CBitquillDoc::OnOpenDocument(std::span<const std::uint8_t> bytes) {
  return Adopt(ReadDocument(bytes));
}

Status CBitquillDoc::OnOpenDocumentFile(const std::string& path) {
  return Adopt(ReadDocumentFile(path));
}

void CBitquillDoc::OnOpenFont(FontModel font) {
  [[maybe_unused]] const Status adopted = Adopt(std::move(font));
}

Status CBitquillDoc::Adopt(Result<FontModel> font) {
  if (!font) {
    return Error{font.message()};
  }
  font_ = std::move(font.value());
  // An open group is dropped along with the font its edits were made for.
  group_.reset();
  // Clear comes before SetModified, which takes savedState from the emptied history.
  history_.Clear();
  SetModified(false);
  return Status::Ok();
}

FontChanges CBitquillDoc::Apply(FontEdit edit) {
  // Trimming comes first, so an edit without effect returns before it could drop otherChunks.
  edit.DropUnchanged(font_);
  if (edit.Empty()) {
    return {};
  }
  // Parts of the file a newer program wrote describe the font as it was
  // read; once it changes they go (and come back with an Undo).
  if (!font_.otherChunks.empty()) {
    // The edit's own header is kept if it has one; otherwise the font's present header is the
    // base.
    FontHeader header = edit.Header().value_or(static_cast<const FontHeader&>(font_));
    header.otherChunks.clear();
    edit.SetHeader(std::move(header));
  }
  // Read before the swap, and before the edit is moved away.
  FontChanges changes = edit.Changes();
  edit.SwapWith(font_);
  if (group_) {
    group_->Absorb(std::move(edit));
  } else {
    history_.Record(std::move(edit));
  }
  return changes;
}

FontChanges CBitquillDoc::Change(std::string label, const std::function<void(FontModel&)>& change) {
  FontModel draft = font_;
  change(draft);
  return Apply(FontEdit::Between(font_, draft, std::move(label)));
}

void CBitquillDoc::BeginGroup() {
  assert(!group_);
  group_.emplace();
}

bool CBitquillDoc::EndGroup(std::string label) {
  assert(group_);
  FontEdit step = std::move(*group_);
  group_.reset();
  // What the group changed and then changed back is no change.
  step.DropUnchanged(font_);
  if (step.Empty()) {
    return false;
  }
  step.SetLabel(std::move(label));
  history_.Record(std::move(step));
  return true;
}

void CBitquillDoc::Serialize(std::vector<std::uint8_t>& out) const {
  WriteDocument(font_, out);
}

std::vector<std::uint8_t> CBitquillDoc::Serialize() const {
  std::vector<std::uint8_t> out;
  Serialize(out);
  return out;
}

}  // namespace bitquill
