#pragma once

#include <QString>
#include <QStringList>

#include "view/filedialogs.h"
#include "view/messagebox.h"

namespace bitquill {

// Records every message box instead of showing it; answers save questions as told.
class RecordingMessages : public MessageSink {
 public:
  RecordingMessages() { SetMessageSink(this); }
  ~RecordingMessages() override { SetMessageSink(nullptr); }
  void Show(const QString& text) override { shown.append(text); }
  SaveAnswer AskSave(const QString& text) override {
    asked.append(text);
    return answer;
  }
  QStringList shown;
  QStringList asked;
  SaveAnswer answer = SaveAnswer::kCancel;
};

// Answers every file dialog with `nextName` and records the filters asked for
// (a save dialog's filter followed by " ." and its default extension).
class FakeDialogs : public FileDialogs {
 public:
  FakeDialogs() { SetFileDialogs(this); }
  ~FakeDialogs() override { SetFileDialogs(nullptr); }
  QString OpenFileName(QWidget*, const QString& filter) override {
    filters.append(filter);
    return nextName;
  }
  QString SaveFileName(QWidget*, const QString& filter, const QString& suffix,
                       bool confirmOverwrite) override {
    overwriteConfirmed.append(confirmOverwrite);
    filters.append(filter + QStringLiteral(" .") + suffix);
    return nextName;
  }
  QStringList filters;
  QList<bool> overwriteConfirmed;
  QString nextName;
};

}  // namespace bitquill
