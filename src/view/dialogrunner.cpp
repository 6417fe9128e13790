#include "view/dialogrunner.h"

#include <QDialog>
#include <QVariant>

namespace bitquill {
namespace {

// A dialog run again (a refused export or transform shows it once more)
// opens where the user left it: shown anew, a window manager places it
// again, one title bar lower each time under some.
constexpr char kPlace[] = "bitquillPlace";

class ModalRunner : public DialogRunner {
 public:
  int Run(QDialog& dialog) override {
    if (const QVariant place = dialog.property(kPlace); place.isValid()) {
      dialog.restoreGeometry(place.toByteArray());
    }
    const int result = dialog.exec();
    dialog.setProperty(kPlace, dialog.saveGeometry());
    return result;
  }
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
