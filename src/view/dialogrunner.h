#pragma once

class QDialog;

namespace bitquill {

// How the workflow dialogs run: modally in the program, answered by a fake
// in tests (like the message box and file dialog seams).
class DialogRunner {
 public:
  virtual ~DialogRunner() = default;
  // The dialog's result: QDialog::Accepted or QDialog::Rejected.
  virtual int Run(QDialog& dialog) = 0;
};

// Runs a dialog modally; the only way code runs one of the program's dialogs.
int RunDialog(QDialog& dialog);

// Replaces the real runner (tests); nullptr restores it.
void SetDialogRunner(DialogRunner* runner);

}  // namespace bitquill
