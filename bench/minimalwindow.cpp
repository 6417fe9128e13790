// Baseline for the editor's start: a minimal Qt main window, shown and ended
// after its first paint.

#include <QApplication>
#include <QMainWindow>

#include "firstpaint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bitquill::bench::QuitAfterFirstPaint quit(app);
  QMainWindow window;
  window.resize(1024, 700);
  window.show();
  return QApplication::exec();
}
