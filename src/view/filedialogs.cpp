#include "view/filedialogs.h"

#include <QFileDialog>

namespace bitquill {
namespace {

class RealFileDialogs : public FileDialogs {
 public:
  QString OpenFileName(QWidget* parent, const QString& filter) override {
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
  }
  QString SaveFileName(QWidget* parent, const QString& filter, const QString& defaultSuffix,
                       bool confirmOverwrite) override {
    QFileDialog dialog(parent, QString(), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
    dialog.setDefaultSuffix(defaultSuffix);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  }
};

RealFileDialogs realDialogs;
FileDialogs* currentDialogs = &realDialogs;

}  // namespace

FileDialogs& Dialogs() {
  return *currentDialogs;
}

void SetFileDialogs(FileDialogs* dialogs) {
  currentDialogs = dialogs != nullptr ? dialogs : &realDialogs;
}

}  // namespace bitquill
