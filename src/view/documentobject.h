#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>

#include "font/bitquilldoc.h"

namespace bitquill {

// What a recovery copy recorded of its document's file: size and
// modification time (seconds since 1970).
struct RecoveredFile {
  std::int64_t size = -1;
  std::int64_t time = -1;
};

// One open document in the GUI: the core document with its file path and
// title, announcing changes to the views that show it.
class DocumentObject : public QObject {
  Q_OBJECT

 public:
  explicit DocumentObject(QObject* parent = nullptr) : QObject(parent) {}

  // The document, for opening, saving and its history; its font changes
  // only through Apply, Change and the groups below.
  CBitquillDoc& Doc() { return doc_; }
  const CBitquillDoc& Doc() const { return doc_; }
  const FontModel& Font() const { return doc_.Font(); }

  const QString& Path() const { return path_; }
  // The file name, or the untitled name ("Bitquill1", ...).
  const QString& Title() const { return title_; }
  void SetPath(const QString& path);
  void SetUntitledName(const QString& name) { title_ = name; }

  bool IsModified() const { return doc_.IsModified(); }

  // When the document came back from a recovery copy: the copy's time, so
  // the first save can ask before it replaces a file changed since.
  std::int64_t RecoveredAt() const { return recoveredAt_; }
  void SetRecoveredAt(std::int64_t secondsSinceEpoch) { recoveredAt_ = secondsSinceEpoch; }
  // The original file as the copy recorded it (size -1: no record).
  const RecoveredFile& RecoveredFileRecord() const { return recoveredFile_; }
  void SetRecoveredFileRecord(const RecoveredFile& file) { recoveredFile_ = file; }
  void SetModified(bool modified);

  // A command's edit: applied as one step named by the edit (the tips of
  // Undo and Redo: "Undo Paste"), the document marked modified and the
  // changed slots repainted, in that order. An edit that changes nothing
  // takes no step and leaves the mark as it was.
  void Apply(FontEdit edit);
  // The same for what `change` does to a draft of the font, or for a draft
  // a core operation changed (its edit: what differs from the font).
  void Change(const std::string& label, const std::function<void(FontModel&)>& change);
  void ApplyDraft(const std::string& label, const FontModel& draft);
  // The character editor's edits between these two are one step (see
  // CBitquillDoc::BeginGroup); each shows at once.
  void BeginGroup();
  void EndGroup(const std::string& label);
  // The views show the font again (a new or opened document).
  void AnnounceChange() { emit changed(FontChanges{true, {}}); }

  // A glyph being painted in the character editor, before it is stored:
  // views that follow the painting (the preview) show it instead of the
  // stored one. A negative code ends it.
  void ShowEditedGlyph(int code, const GlyphImage& image);
  int EditedCode() const { return editedCode_; }
  const GlyphImage& EditedGlyph() const { return editedGlyph_; }

  void Undo();
  void Redo();

 signals:
  // What changed in the font; empty when nothing did.
  void changed(const bitquill::FontChanges& changes);
  void editedGlyphChanged();
  void modifiedChanged(bool modified);
  void titleChanged(const QString& title);

 private:
  void Announce(const FontChanges& changes);

  int editedCode_ = -1;
  GlyphImage editedGlyph_;
  CBitquillDoc doc_;
  QString path_;
  QString title_;
  std::int64_t recoveredAt_ = 0;
  RecoveredFile recoveredFile_;
};

}  // namespace bitquill
