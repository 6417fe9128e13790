#pragma once

#include <QApplication>
#include <memory>

class QSettings;

namespace bitquill {

class CMainFrame;
class RecoveryKeeper;

// The one application object: the settings, the main window and the command line.
class CBitquillApp : public QApplication {
  Q_OBJECT

 public:
  CBitquillApp(int& argc, char** argv);
  ~CBitquillApp() override;

  // Builds the main window, offers the recovery copies that ended processes
  // left, and carries out the command line: a new document, or the file
  // named. False when the file cannot be opened.
  bool InitInstance();

  // Where the recovery copies live: the user's application data, "recovery".
  static QString RecoveryFolder();

 private:
  // Offers the copies in the recovery folder; true when a document was recovered.
  bool OfferRecovery();

  std::unique_ptr<QSettings> settings_;
  // Outlives the main window: documents closing at exit remove their copies.
  std::unique_ptr<RecoveryKeeper> recovery_;
  std::unique_ptr<CMainFrame> mainFrame_;
};

}  // namespace bitquill
