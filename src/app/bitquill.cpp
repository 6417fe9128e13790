#include "app/bitquill.h"

#include <QFile>

#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include "app/icons.h"
#include "app/mainfrm.h"
#include "app/recoverdlg.h"
#include "app/recovery.h"
#include "font/fileio.h"
#include "view/dialogrunner.h"
#include "view/documentobject.h"

namespace bitquill {
namespace {

constexpr int kDefaultRecoveryInterval = 30;

}  // namespace

CBitquillApp::CBitquillApp(int& argc, char** argv) : QApplication(argc, argv) {
  setOrganizationName(QStringLiteral("Local AppWizard-Generated Applications"));
  setApplicationName(QStringLiteral("Bitquill"));
  setApplicationVersion(QStringLiteral("0.5"));
  setWindowIcon(ApplicationIcon());
  settings_ = std::make_unique<QSettings>();
}

CBitquillApp::~CBitquillApp() = default;

QString CBitquillApp::RecoveryFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
         QStringLiteral("/recovery");
}

bool CBitquillApp::InitInstance() {
  const int interval =
      settings_->value(QStringLiteral("Recovery/IntervalSeconds"), kDefaultRecoveryInterval)
          .toInt();
  // What a killed write of a recovery copy may have left.
  RemoveStrayTemporaryFiles(RecoveryFolder().toStdString());
  RecoveryKeeper::RemoveEndedLocks(RecoveryFolder());
  recovery_ = std::make_unique<RecoveryKeeper>(RecoveryFolder(), interval);
  mainFrame_ = std::make_unique<CMainFrame>(settings_.get());
  mainFrame_->SetRecoveryKeeper(recovery_.get());
  const bool recovered = OfferRecovery();
  const QStringList arguments = QApplication::arguments().mid(1);
  if (arguments.isEmpty()) {
    if (!recovered) {
      mainFrame_->NewDocument();
    }
  } else if (mainFrame_->OpenDocument(arguments.first()) == nullptr &&
             !mainFrame_->OpenWasCancelled()) {
    return false;  // the file cannot be opened; a question the user cancelled keeps the window
  }
  mainFrame_->show();
  return true;
}

bool CBitquillApp::OfferRecovery() {
  const std::vector<OrphanCopy> copies = RecoveryKeeper::FindOrphans(RecoveryFolder());
  if (copies.empty()) {
    return false;
  }
  CRecoverDlg dialog(copies, mainFrame_.get());
  if (RunDialog(dialog) != QDialog::Accepted) {
    return false;  // every copy stays for the next start
  }
  bool recovered = false;
  for (const std::size_t index : dialog.Checked()) {
    const OrphanCopy& copy = copies[index];
    if (dialog.Chosen() == CRecoverDlg::Choice::kRecover) {
      DocumentObject* document = copy.damaged ? nullptr : mainFrame_->OpenRecovered(copy);
      if (document == nullptr) {
        continue;  // a damaged copy cannot be recovered; it stays until discarded
      }
      // The old copy goes only once this instance holds its own copy of the
      // work: a second crash now loses nothing.
      recovery_->CopyNow(document);
      recovery_->Flush();
      if (!recovery_->CopyPathOf(document).isEmpty() &&
          !QFile::exists(recovery_->CopyPathOf(document))) {
        continue;
      }
      recovered = true;
    }
    RecoveryKeeper::Remove(copy);
  }
  return recovered;
}

}  // namespace bitquill
