#pragma once

#include <QApplication>
#include <memory>

class QSettings;

namespace bitquill {

class CMainFrame;

// The one application object: the settings, the main window and the command line.
class CBitquillApp : public QApplication {
  Q_OBJECT

 public:
  CBitquillApp(int& argc, char** argv);
  ~CBitquillApp() override;

  // Builds the main window and carries out the command line: a new document,
  // or the file named. False when the file cannot be opened.
  bool InitInstance();

 private:
  std::unique_ptr<QSettings> settings_;
  std::unique_ptr<CMainFrame> mainFrame_;
};

}  // namespace bitquill
