#pragma once

#include <QString>

class QWidget;

namespace bitquill {

// The document files' filter.
inline constexpr char kDocumentFilter[] = "Bitquill Files (*.bqd)";

// Where file names come from: the system's dialogs in the program, a fake in tests.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // Empty when the user cancels.
  virtual QString OpenFileName(QWidget* parent, const QString& filter) = 0;
  // `proposedName`: the name the dialog starts with (an untitled document's title).
  virtual QString SaveFileName(QWidget* parent, const QString& filter, const QString& defaultSuffix,
                               bool confirmOverwrite = true,
                               const QString& proposedName = QString()) = 0;
};

// The extension a save dialog adds to a bare name under `filter` (one entry
// such as "PNG (*.png)"): its first pattern's, or `fallback` for "*.*".
QString SuffixOfFilter(const QString& filter, const QString& fallback);

FileDialogs& Dialogs();
// Replaces the real dialogs (tests); nullptr restores them.
void SetFileDialogs(FileDialogs* dialogs);

}  // namespace bitquill
