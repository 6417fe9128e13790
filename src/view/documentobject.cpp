#include "view/documentobject.h"

#include <QFileInfo>

namespace bitquill {

void DocumentObject::SetPath(const QString& path) {
  // Absolute: a recovery copy names the file whatever folder the next start runs in.
  path_ = path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
  title_ = QFileInfo(path).fileName();
  emit titleChanged(title_);
}

void DocumentObject::ShowEditedGlyph(int code, const GlyphImage& image) {
  editedCode_ = code;
  editedGlyph_ = code >= 0 ? image : GlyphImage();
  emit editedGlyphChanged();
}

void DocumentObject::SetModified(bool modified) {
  if (doc_.IsModified() != modified) {
    doc_.SetModified(modified);
    emit modifiedChanged(modified);
  }
}

void DocumentObject::CommitChange(const std::string& label) {
  // A change that changed nothing takes no step and leaves the mark as it was.
  if (doc_.TakeSnapshot(label)) {
    SetModified(true);
  }
  emit changed();
}

// Undo and Redo onto the saved state clear the mark; onto any other set it.
void DocumentObject::Undo() {
  if (doc_.CanUndo()) {
    doc_.Undo();
    SetModified(!doc_.AtSavedState());
    emit changed();
  }
}

void DocumentObject::Redo() {
  if (doc_.CanRedo()) {
    doc_.Redo();
    SetModified(!doc_.AtSavedState());
    emit changed();
  }
}

}  // namespace bitquill
