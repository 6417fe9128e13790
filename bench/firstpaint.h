#pragma once

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>

namespace bitquill::bench {

// Ends the application once the first paint of a window is done: the quit is
// queued behind the paint cycle that the first Paint event belongs to.
class QuitAfterFirstPaint : public QObject {
 public:
  explicit QuitAfterFirstPaint(QApplication& app) { app.installEventFilter(this); }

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
