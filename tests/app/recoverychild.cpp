// A child for the recovery tests: the editor's main window with a recovery
// keeper, one document changed and copied, then it waits to be killed.
// Usage: recoverychild FOLDER EXPECTED_BYTES_FILE READY_FILE

#include <unistd.h>

#include <QApplication>
#include <QSettings>
#include <cstdlib>

#include "app/mainfrm.h"
#include "app/recovery.h"
#include "font/fileio.h"
#include "view/documentobject.h"

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  if (argc != 4) {
    return 2;
  }
  QApplication app(argc, argv);
  using namespace bitquill;
  QSettings settings(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/settings.ini"),
                     QSettings::IniFormat);
  RecoveryKeeper keeper(QString::fromLocal8Bit(argv[1]), 1);
  CMainFrame frame(&settings);
  frame.SetRecoveryKeeper(&keeper);
  DocumentObject* document = frame.NewDocument();
  document->Change({}, [](FontModel& font) { font.glyphs['A'].Fill(font.foreColor); });
  keeper.CopyNow(document);
  keeper.Flush();
  // Changed again after the copy: the copy holds the model as it was then.
  const std::vector<std::uint8_t> copied = document->Doc().Serialize();
  document->Change({}, [](FontModel& font) { font.glyphs['B'].Fill(font.foreColor); });
  if (!WriteFileAtomically(argv[2], copied) ||
      !WriteFileAtomically(argv[3], std::vector<std::uint8_t>{1})) {
    return 1;
  }
  for (;;) {
    ::pause();  // until the test kills it
  }
}
