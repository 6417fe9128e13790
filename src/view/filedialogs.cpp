#include "view/filedialogs.h"

#include <QFileDialog>
#include <QRegularExpression>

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
    // A bare name takes the extension of the filter the user has chosen.
    const auto follow = [&dialog, defaultSuffix](const QString& chosen) {
      dialog.setDefaultSuffix(SuffixOfFilter(chosen, defaultSuffix));
    };
    follow(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  }
};

RealFileDialogs realDialogs;
FileDialogs* currentDialogs = &realDialogs;

}  // namespace

QString SuffixOfFilter(const QString& filter, const QString& fallback) {
  static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9_]+)"));
  const QRegularExpressionMatch match = pattern.match(filter);
  return match.hasMatch() ? match.captured(1) : fallback;
}

FileDialogs& Dialogs() {
  return *currentDialogs;
}

void SetFileDialogs(FileDialogs* dialogs) {
  currentDialogs = dialogs != nullptr ? dialogs : &realDialogs;
}

}  // namespace bitquill
