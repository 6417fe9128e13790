#pragma once

#include <QString>

class QWidget;

namespace bitquill {

// Where file names come from: the system's dialogs in the program, a fake in tests.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // Empty when the user cancels.
  virtual QString OpenFileName(QWidget* parent, const QString& filter) = 0;
  virtual QString SaveFileName(QWidget* parent, const QString& filter, const QString& defaultSuffix,
                               bool confirmOverwrite = true) = 0;
};

FileDialogs& Dialogs();
// Replaces the real dialogs (tests); nullptr restores them.
void SetFileDialogs(FileDialogs* dialogs);

}  // namespace bitquill
