/*
 * Sends messages and questions through one replaceable sink, which starts out as the object that
 * opens Qt's boxes. The free functions forward to whatever `currentSink` points at, so a
 * replacement takes effect with the next call. That pointer is never null, and a sink set from
 * outside is not owned here: it must live until it is replaced.
 */
#include "view/messagebox.h"

#include <QApplication>
#include <QMessageBox>

namespace bitquill {
namespace {

class RealMessageBoxes : public MessageSink {
 public:
  void Show(const QString& text) override {
    QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Bitquill"), text,
                         QMessageBox::Ok);
  }
  SaveAnswer AskSave(const QString& text) override {
    const auto answer = QMessageBox::question(
        QApplication::activeWindow(), QStringLiteral("Bitquill"), text,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    // Escape or closing the box also ends as kCancel, so only a plain No discards changes.
    return answer == QMessageBox::Yes  ? SaveAnswer::kYes
           : answer == QMessageBox::No ? SaveAnswer::kNo
                                       : SaveAnswer::kCancel;
  }
  // No is the default button, so a bare Enter declines.
  bool AskYesNo(const QString& text) override {
    return QMessageBox::question(QApplication::activeWindow(), QStringLiteral("Bitquill"), text,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
  }
};

RealMessageBoxes realBoxes;
MessageSink* currentSink = &realBoxes;

}  // namespace

void ShowMessage(const QString& text) {
  currentSink->Show(text);
}

SaveAnswer AskSaveChanges(const QString& documentTitle) {
  return currentSink->AskSave(QStringLiteral("Save changes to %1?").arg(documentTitle));
}

bool AskYesNo(const QString& text) {
  return currentSink->AskYesNo(text);
}

void SetMessageSink(MessageSink* sink) {
  currentSink = sink != nullptr ? sink : &realBoxes;
}

}  // namespace bitquill
