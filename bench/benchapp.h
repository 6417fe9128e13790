#pragma once

#include <QApplication>

class QWidget;

namespace bitquill::bench {

// The one offscreen application the widget benchmarks share.
QApplication& BenchApp();

// Returns once the widget's window is shown on the (offscreen) screen, so a
// repaint draws.
void WaitExposed(QWidget& widget);

}  // namespace bitquill::bench
