#pragma once

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <cstdio>
#include <fstream>
#include <string>

namespace bitquill::bench {

// Ends the application once the first paint of a window is done: the quit is
// queued behind the paint cycle that the first Paint event belongs to.
class QuitAfterFirstPaint : public QObject {
 public:
  explicit QuitAfterFirstPaint(QApplication& app) { app.installEventFilter(this); }
  // Reports the process's own peak resident memory on standard output: what
  // a parent's rusage says of a spawned child includes the parent's memory.
  ~QuitAfterFirstPaint() override {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("VmHWM:", 0) == 0) {
        std::printf("peak_kb %s\n", line.substr(6).c_str());
      }
    }
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!painted_ && event->type() == QEvent::Paint) {
      painted_ = true;
      QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool painted_ = false;
};

}  // namespace bitquill::bench
