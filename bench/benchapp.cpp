/*
 * Creates the Qt application on first use and pumps events until a widget's window is exposed.
 * BenchApp has to run before a widget is built.
 */
#include "benchapp.h"

#include <QWidget>
#include <QWindow>
#include <cstdlib>

namespace bitquill::bench {

QApplication& BenchApp() {
  static int argc = 1;
  static char name[] = "bitquill_bench";
  static char* argv[] = {name, nullptr};
  // The 0 keeps a platform already set in the environment; the variable must be in place before
  // QApplication is constructed.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QApplication app(argc, argv);
  return app;
}

void WaitExposed(QWidget& widget) {
  while (widget.windowHandle() == nullptr || !widget.windowHandle()->isExposed()) {
    QCoreApplication::processEvents();
  }
}

}  // namespace bitquill::bench
