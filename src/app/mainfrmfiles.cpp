// The main frame's documents on disk: opening a document, a bitmap font
// file or a recovery copy, saving, and the recent files.

#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>

#include "app/childfrm.h"
#include "app/mainfrm.h"
#include "app/recovery.h"
#include "font/fileio.h"
#include "formats/fontfiledoor.h"
#include "view/codepagedialog.h"
#include "view/dialogrunner.h"
#include "view/documentobject.h"
#include "view/filedialogs.h"
#include "view/fontfilereading.h"
#include "view/messagebox.h"
#include "view/savefile.h"

namespace bitquill {

DocumentObject* CMainFrame::OpenDocument(const QString& given) {
  // One window a file, whatever names it (relative, a symbolic or a hard
  // link): an open one is shown. Documents and recent files keep absolute paths.
  const QString path = QFileInfo(given).absoluteFilePath();
  openCancelled_ = false;
  for (DocumentObject* open : Documents()) {
    if (!open->Path().isEmpty() &&
        (open->Path() == path || IsSameFile(open->Path().toStdString(), path.toStdString()))) {
      mdiArea_->setActiveSubWindow(FramesOf(open).value(0));
      return open;
    }
  }
  // A font file by its name, and by what it holds.
  const std::string name = path.toStdString();
  if (MayBeFontFile(name)) {
    const Result<std::vector<std::uint8_t>> bytes = ReadFileBytes(name);
    if (!bytes) {
      ShowMessage(QString::fromStdString(bytes.message()));
      return nullptr;
    }
    const std::optional<FontFileKind> kind = FontFileKindOfPath(name, bytes.value());
    if (!kind) {
      ShowMessage(QString::fromUtf8(kNotAFontFile));
      return nullptr;
    }
    return OpenFontFile(path, *kind, bytes.value());
  }
  auto* document = new DocumentObject(this);
  const Status opened = document->Doc().OnOpenDocumentFile(path.toStdString());
  if (!opened) {
    delete document;
    ShowMessage(QString::fromStdString(opened.message()));
    return nullptr;
  }
  document->SetPath(path);
  WatchDocument(document);
  AddView(document);
  AddRecentFile(path);
  return document;
}

DocumentObject* CMainFrame::OpenFontFile(const QString& path, FontFileKind kind,
                                         const std::vector<std::uint8_t>& bytes) {
  std::optional<FontFileImport> imported =
      ImportFontFileAsking(this, path, kind, bytes, openCancelled_);
  if (!imported) {
    return nullptr;
  }
  // A new untitled document named after the file: Save asks for a document name.
  auto* opened = new DocumentObject(this);
  opened->Doc().OnOpenFont(std::move(imported->font));
  opened->SetUntitledName(QString::fromStdString(FontFileBaseName(path.toStdString())));
  WatchDocument(opened);
  AddView(opened);
  AddRecentFile(path);
  // Glyphs left out are told in a message; the rest on the status bar.
  const QString notes = FontFileNotesText(*imported);
  if (imported->outcome.unplaced > 0) {
    ShowMessage(notes);
  } else if (!notes.isEmpty()) {
    statusBar()->showMessage(notes, 10000);
  }
  return opened;
}

DocumentObject* CMainFrame::OpenRecovered(const OrphanCopy& copy) {
  auto* document = new DocumentObject(this);
  if (copy.damaged || !document->Doc().OnOpenDocument(copy.document)) {
    delete document;
    return nullptr;
  }
  if (copy.entry.originalPath.empty()) {
    const QString title = QString::fromStdString(copy.entry.title);
    document->SetUntitledName(title);
    // A recovered "BitquillN" takes its number: new documents count on from it.
    static const QRegularExpression kUntitled(QStringLiteral("^Bitquill(\\d+)$"));
    if (const QRegularExpressionMatch match = kUntitled.match(title); match.hasMatch()) {
      untitledCount_ = std::max(untitledCount_, match.captured(1).toInt());
    }
  } else {
    document->SetPath(QString::fromStdString(copy.entry.originalPath));
  }
  document->SetRecoveredAt(copy.entry.time);
  document->SetRecoveredFileRecord({copy.entry.fileSize, copy.entry.fileTime});
  document->SetModified(true);
  WatchDocument(document);
  AddView(document);
  return document;
}

bool CMainFrame::SaveDocument(DocumentObject* document, bool askForName) {
  QString path = document->Path();
  if (askForName || path.isEmpty()) {
    // Proposed: the file's own name, or an untitled document's title.
    const QString proposed =
        document->Path().isEmpty() ? document->Title() + QStringLiteral(".bqd") : document->Path();
    path = Dialogs().SaveFileName(this, QString::fromLatin1(kDocumentFilter), QStringLiteral("bqd"),
                                  true, proposed);
    if (path.isEmpty()) {
      return false;
    }
  }
  // A recovered document's first save asks before it replaces a file that
  // changed on disk after the copy was made, or is not the file the copy
  // recorded (its size or time differ).
  if (document->RecoveredAt() != 0) {
    const QFileInfo target(path);
    const RecoveredFile& recorded = document->RecoveredFileRecord();
    const bool differs =
        target.lastModified().toSecsSinceEpoch() > document->RecoveredAt() ||
        (recorded.size >= 0 && (target.size() != recorded.size ||
                                target.lastModified().toSecsSinceEpoch() != recorded.time));
    if (target.exists() && differs &&
        !AskYesNo(QStringLiteral("%1 changed on disk after this copy was made. Replace it?")
                      .arg(target.fileName()))) {
      return false;
    }
  }
  if (!SaveFileAtomically(path, document->Doc().Serialize(),
                          QStringLiteral("Cannot write \"%1\"."))) {
    return false;
  }
  document->SetRecoveredAt(0);
  document->SetPath(QFileInfo(path).absoluteFilePath());
  document->SetModified(false);
  AddRecentFile(path);
  return true;
}

void CMainFrame::AddRecentFile(const QString& given) {
  const QString path = QFileInfo(given).absoluteFilePath();
  recentFiles_.removeIf([&path](const QString& listed) {
    return listed == path || IsSameFile(listed.toStdString(), path.toStdString());
  });
  recentFiles_.prepend(path);
  while (recentFiles_.size() > kRecentFileCount) {
    recentFiles_.removeLast();
  }
  for (int number = 1; number <= kRecentFileCount; ++number) {
    const QString key = QStringLiteral("Recent File List/File%1").arg(number);
    if (number <= recentFiles_.size()) {
      settings_->setValue(key, recentFiles_[number - 1]);
    } else {
      settings_->remove(key);
    }
  }
  RebuildRecentMenu();
}

void CMainFrame::RebuildRecentMenu() {
  recentMenu_->clear();
  int number = 0;
  for (const QString& path : recentFiles_) {
    QAction* action = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(++number).arg(path));
    connect(action, &QAction::triggered, this, [this, path] { OpenDocument(path); });
  }
  recentMenu_->setEnabled(!recentFiles_.isEmpty());
}

}  // namespace bitquill
