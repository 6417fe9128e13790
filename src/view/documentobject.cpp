#include "view/documentobject.h"

#include <QFileInfo>

namespace bitquill {

void DocumentObject::SetPath(const QString& path) {
  // Absolute: a recovery copy names the file whatever folder the next start runs in.
  path_ = path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
  // An empty path also empties the title, so an untitled name has to be set afterwards.
  title_ = QFileInfo(path).fileName();
  emit titleChanged(title_);
}

void DocumentObject::ShowEditedGlyph(int code, const GlyphImage& image) {
  editedCode_ = code;
  // Ending the painting drops the image, so no stale glyph is kept.
  editedGlyph_ = code >= 0 ? image : GlyphImage();
  emit editedGlyphChanged();
}

void DocumentObject::SetModified(bool modified) {
  // The signal marks a real switch: a second commit in a row emits changed() alone.
  if (doc_.IsModified() != modified) {
    doc_.SetModified(modified);
    emit modifiedChanged(modified);
  }
}

void DocumentObject::Apply(FontEdit edit) {
  Announce(doc_.Apply(std::move(edit)));
}

void DocumentObject::Change(const std::string& label,
                            const std::function<void(FontModel&)>& change) {
  Announce(doc_.Change(label, change));
}

void DocumentObject::ApplyDraft(const std::string& label, const FontModel& draft) {
  Apply(FontEdit::Between(doc_.Font(), draft, label));
}

// A step marks the document modified; a group's edits wait for its end.
void DocumentObject::Announce(const FontChanges& changes) {
  if (!changes.Empty() && !doc_.InGroup()) {
    SetModified(true);
  }
  emit changed(changes);
}

void DocumentObject::BeginGroup() {
  doc_.BeginGroup();
}

void DocumentObject::EndGroup(const std::string& label) {
  if (doc_.EndGroup(label)) {
    SetModified(true);
  }
  emit changed(FontChanges{});
}

// Undo and Redo onto the saved state clear the mark; onto any other set it.
void DocumentObject::Undo() {
  if (doc_.CanUndo()) {
    const FontChanges changes = doc_.Undo();
    SetModified(!doc_.AtSavedState());
    emit changed(changes);
  }
}

void DocumentObject::Redo() {
  if (doc_.CanRedo()) {
    const FontChanges changes = doc_.Redo();
    SetModified(!doc_.AtSavedState());
    emit changed(changes);
  }
}

}  // namespace bitquill
