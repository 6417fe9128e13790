/*
 * Exports one document twice at each depth in kBitsPerPixelChoices, once through the dialog and
 * once through the command line, and compares the two files. The dialog side works on the document
 * in memory, while the command line reads the copy saved just before the loop, so the font must
 * not change in between. Both sides have to ask for the same format, scan order, depth, range and
 * header, or a difference would say nothing about the writers.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include "cli/clirun.h"
#include "font/documentfile.h"
#include "font/fileio.h"
#include "font/pixellevels.h"
#include "support/documentsetup.h"
#include "support/viewfakes.h"
#include "view/bitquillview.h"
#include "view/fontcommands.h"
#include "view/fontexportdialog.h"

namespace bitquill {
namespace {

// The export dialog and the command line write the same bytes at every depth.
TEST(GreyExport, TheDialogAndTheCommandLineWriteTheSameBytes) {
  QTemporaryDir dir;
  DocumentObject document;
  document.Doc().OnNewDocument();
  document.SetUntitledName(QStringLiteral("Bitquill1"));
  CBitquillView view(&document, StatusSink{});
  FontCommands commands(&document, &view, view.LastCapture());
  ScriptedDialogs scripted;
  RecordingMessages messages;
  FakeDialogs dialogs;

  SetUpFont(document, [](FontModel& font) {
    const PixelLevels levels(font.backColor, font.foreColor, 8);
    // The modulo never wraps here: the largest value is 7 * 16 + 15 * 7 = 217. The glyph spreads
    // over levels 0 to 217, which the shallower depths have to reduce.
    for (int x = 0; x < 8; ++x) {
      for (int y = 0; y < 16; ++y) {
        font.glyphs['A'].SetPixel(x, y, levels.ColorOf((x * 16 + y * 7) % 256));
      }
    }
  });
  const FontModel& font = document.Font();
  const std::string saved = dir.filePath(QStringLiteral("font.bqd")).toStdString();
  std::vector<std::uint8_t> bytes;
  WriteDocument(font, bytes);
  ASSERT_TRUE(WriteFileAtomically(saved, bytes).ok());

  for (const Choice<int>& depth : kBitsPerPixelChoices) {
    scripted.On<CFontExportDialog>([&depth](CFontExportDialog& dialog) {
      dialog.CustomRadio()->setChecked(true);
      dialog.List(ExportList::kFormat)->setCurrentText(QStringLiteral("Binary File"));
      dialog.List(ExportList::kScan)
          ->setCurrentText(QStringLiteral("Start Bottom-Left, Scan Vertical"));
      dialog.List(ExportList::kBitsPerPixel)
          ->setCurrentText(
              QString::fromUtf8(depth.text.data(), static_cast<qsizetype>(depth.text.size())));
      dialog.Option(ExportOption::kHeader)->setChecked(true);
      // Slot 65 is the grey 'A' and slot 66 was left unpainted, so the range covers one glyph of
      // each kind.
      dialog.StartEdit()->setText(QStringLiteral("65"));
      dialog.EndEdit()->setText(QStringLiteral("66"));
      EXPECT_EQ(dialog.Validate(), QString());
      return int{QDialog::Accepted};
    });
    const QString gui = dir.filePath(QStringLiteral("gui.dat"));
    dialogs.nextName = gui;
    commands.ExportFont();
    const std::string cli = dir.filePath(QStringLiteral("cli.dat")).toStdString();
    const test::CliRun run =
        test::RunCli({"export", saved, "--format", "binary", "--scan", "bl-v", "--bpp",
                      std::string(depth.cliName), "--range", "65-66", "--header", "-o", cli});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadFileBytes(gui.toStdString()).value(), ReadFileBytes(cli).value())
        << depth.cliName << " bits";
  }
}

}  // namespace
}  // namespace bitquill
