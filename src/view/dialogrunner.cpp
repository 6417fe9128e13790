/*
 * Sends each dialog run through one replaceable runner, which at first is the modal one.
 */
#include "view/dialogrunner.h"

#include <QDialog>

namespace bitquill {
namespace {

class ModalRunner : public DialogRunner {
 public:
  int Run(QDialog& dialog) override { return dialog.exec(); }
};

ModalRunner modalRunner;
// Not owned: a replacement must stay alive until another runner is set.
DialogRunner* currentRunner = &modalRunner;

}  // namespace

int RunDialog(QDialog& dialog) {
  return currentRunner->Run(dialog);
}

void SetDialogRunner(DialogRunner* runner) {
  currentRunner = runner != nullptr ? runner : &modalRunner;
}

}  // namespace bitquill
