#include "app/bitquill.h"

#include <QSettings>
#include <QStringList>

#include "app/icons.h"
#include "app/mainfrm.h"
#include "view/documentobject.h"

namespace bitquill {

CBitquillApp::CBitquillApp(int& argc, char** argv) : QApplication(argc, argv) {
  setOrganizationName(QStringLiteral("Local AppWizard-Generated Applications"));
  setApplicationName(QStringLiteral("Bitquill"));
  setApplicationVersion(QStringLiteral("0.5"));
  setWindowIcon(ApplicationIcon());
  settings_ = std::make_unique<QSettings>();
}

CBitquillApp::~CBitquillApp() = default;

bool CBitquillApp::InitInstance() {
  mainFrame_ = std::make_unique<CMainFrame>(settings_.get());
  const QStringList arguments = QApplication::arguments().mid(1);
  if (arguments.isEmpty()) {
    mainFrame_->NewDocument();
  } else if (mainFrame_->OpenDocument(arguments.first()) == nullptr) {
    return false;
  }
  mainFrame_->show();
  return true;
}

}  // namespace bitquill
