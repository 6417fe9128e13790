#pragma once

#include <QString>

class QWidget;

namespace bitquill {

enum class SaveAnswer { kYes, kNo, kCancel };

// Where the program's message boxes go: real boxes in the program, a
// recording fake in tests.
class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // The standard box: title "Bitquill", a warning icon, one OK button.
  virtual void Show(const QString& text) = 0;
  // "Save changes to %1?" with Yes, No and Cancel.
  virtual SaveAnswer AskSave(const QString& text) = 0;
  // A question with Yes and No; true for Yes.
  virtual bool AskYesNo(const QString& text) = 0;
};

// Shows the program's standard message box; the only way code shows one.
void ShowMessage(const QString& text);
SaveAnswer AskSaveChanges(const QString& documentTitle);
bool AskYesNo(const QString& text);

// Replaces the real boxes (tests); nullptr restores them.
void SetMessageSink(MessageSink* sink);

}  // namespace bitquill
