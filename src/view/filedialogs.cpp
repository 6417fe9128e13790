#include "view/filedialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

namespace bitquill {
namespace {

// The folder last used for a kind of file (named by its dialog's first
// filter), kept in the user's settings so the next dialog starts there.
QString FolderKey(const QString& filter) {
  return QStringLiteral("FileDialogs/%1")
      .arg(qHash(filter.section(QStringLiteral(";;"), 0, 0)), 0, 16);
}

QString LastFolder(const QString& filter) {
  return QSettings().value(FolderKey(filter)).toString();
}

void RememberFolder(const QString& filter, const QString& path) {
  if (!path.isEmpty()) {
    QSettings().setValue(FolderKey(filter), QFileInfo(path).absolutePath());
  }
}

class RealFileDialogs : public FileDialogs {
 public:
  QString OpenFileName(QWidget* parent, const QString& filter) override {
    // The filter chosen last time is chosen again (a user who opens bitmap
    // fonts keeps seeing them).
    const QString filterKey =
        QStringLiteral("FileDialogFilters/") + FolderKey(filter).section(QLatin1Char('/'), 1);
    QString chosen = QSettings().value(filterKey).toString();
    if (!filter.split(QStringLiteral(";;")).contains(chosen)) {
      chosen.clear();
    }
    const QString path =
        QFileDialog::getOpenFileName(parent, QString(), LastFolder(filter), filter, &chosen);
    RememberFolder(filter, path);
    if (!path.isEmpty() && !chosen.isEmpty()) {
      QSettings().setValue(filterKey, chosen);
    }
    return path;
  }
  QString SaveFileName(QWidget* parent, const QString& filter, const QString& defaultSuffix,
                       bool confirmOverwrite, const QString& proposedName) override {
    QFileDialog dialog(parent, QString(), LastFolder(filter), filter);
    if (!proposedName.isEmpty()) {
      dialog.selectFile(proposedName);
    }
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
    // A bare name takes the extension of the filter the user has chosen.
    const auto follow = [&dialog, defaultSuffix](const QString& chosen) {
      dialog.setDefaultSuffix(SuffixOfFilter(chosen, defaultSuffix));
    };
    follow(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
    const QString path =
        dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    RememberFolder(filter, path);
    return path;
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
