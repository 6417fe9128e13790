#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "view/dialogrunner.h"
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
  bool AskYesNo(const QString& text) override {
    asked.append(text);
    return yes;
  }
  QStringList shown;
  QStringList asked;
  SaveAnswer answer = SaveAnswer::kCancel;
  bool yes = false;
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
                       bool confirmOverwrite, const QString& proposedName) override {
    overwriteConfirmed.append(confirmOverwrite);
    proposed.append(proposedName);
    filters.append(filter + QStringLiteral(" .") + suffix);
    return nextName;
  }
  QStringList filters;
  QList<bool> overwriteConfirmed;
  QStringList proposed;
  QString nextName;
};

// Answers the program's dialogs instead of running them: each type of dialog
// by the function given for it (the last one given), any other one Rejected.
class ScriptedDialogs : public DialogRunner {
 public:
  ScriptedDialogs() { SetDialogRunner(this); }
  ~ScriptedDialogs() override { SetDialogRunner(nullptr); }

  template <class D>
  void On(std::function<int(D&)> answer) {
    answers_.push_back([answer](QDialog& dialog) -> std::optional<int> {
      if (auto* typed = dynamic_cast<D*>(&dialog)) {
        return answer(*typed);
      }
      return std::nullopt;
    });
  }

  int Run(QDialog& dialog) override {
    for (auto it = answers_.rbegin(); it != answers_.rend(); ++it) {
      if (const std::optional<int> result = (*it)(dialog)) {
        return *result;
      }
    }
    return QDialog::Rejected;
  }

 private:
  std::vector<std::function<std::optional<int>(QDialog&)>> answers_;
};

}  // namespace bitquill
