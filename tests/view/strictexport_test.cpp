#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include "font/fileio.h"
#include "formats/exportformats.h"
#include "support/documentsetup.h"
#include "support/viewfakes.h"
#include "view/bitquillview.h"
#include "view/fontcommands.h"
#include "view/fontexportdialog.h"

namespace bitquill {
namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The formats whose dialog takes only their own options: the data layout's
// controls are disabled while one is chosen (and enabled again for the
// others), and the save dialog proposes the document's name; every file
// export says on the status bar what it wrote.
TEST(StrictExport, TheDialogTakesOnlyTheFormatsOptionsAndProposesTheName) {
  QTemporaryDir dir;
  DocumentObject document;
  document.Doc().OnNewDocument();
  document.SetUntitledName(QStringLiteral("Bitquill1"));
  CBitquillView view(&document, StatusSink{});
  FontCommands commands(&document, &view, view.LastCapture());
  ScriptedDialogs scripted;
  RecordingMessages messages;
  FakeDialogs dialogs;
  SetUpFont(document, [](FontModel& font) { font.glyphs['A'].SetPixel(1, 1, font.foreColor); });
  QString status;
  commands.SetStatusMessage([&status](const QString& text) { status = text; });

  for (const ExportFormatRow& row : kExportFormats) {
    scripted.On<CFontExportDialog>([&row](CFontExportDialog& dialog) {
      dialog.CustomRadio()->setChecked(true);
      dialog.List(ExportList::kFormat)->setCurrentText(Text(row.text));
      const bool layout = !row.strictDialog;
      EXPECT_EQ(dialog.List(ExportList::kScan)->isEnabled(), layout) << row.cliName;
      EXPECT_EQ(dialog.List(ExportList::kUnit)->isEnabled(), layout) << row.cliName;
      EXPECT_EQ(dialog.List(ExportList::kBitsPerPixel)->isEnabled(), layout || row.lvgl)
          << row.cliName;
      EXPECT_EQ(dialog.Option(ExportOption::kHeader)->isEnabled(), layout) << row.cliName;
      EXPECT_EQ(dialog.Option(ExportOption::kVariableSize)->isEnabled(), layout) << row.cliName;
      EXPECT_EQ(dialog.StartEdit()->isEnabled(), true) << row.cliName;
      EXPECT_EQ(dialog.Validate(), QString());
      return int{QDialog::Accepted};
    });
    dialogs.proposed.clear();
    status.clear();
    dialogs.nextName = dir.filePath(QStringLiteral("out"));
    commands.ExportFont();
    if (row.extension.empty()) {
      continue;  // source text: shown in the window
    }
    ASSERT_EQ(dialogs.proposed.size(), 1) << row.cliName;
    // Every file export says what it wrote.
    EXPECT_TRUE(status.startsWith(QStringLiteral("Exported 256 characters to out.")))
        << row.cliName << ": " << status.toStdString();
    EXPECT_EQ(dialogs.proposed[0],
              row.strictDialog ? QStringLiteral("Bitquill1.") + Text(row.extension) : QString())
        << row.cliName;
  }
}

// The page scans take single bytes: the dialog refuses another unit with a
// message and keeps every control enabled, as its other checks do.
TEST(StrictExport, PageScansRefuseAnotherUnitWithAMessage) {
  CFontExportDialog dialog(nullptr);
  FontModel font;
  font.InitBlankFont(8, 16);
  dialog.Load(font);
  dialog.CustomRadio()->setChecked(true);
  dialog.List(ExportList::kFormat)->setCurrentText(QStringLiteral("C Text"));
  dialog.List(ExportList::kScan)
      ->setCurrentText(QStringLiteral("Column Bytes, 8-Row Pages (Top = Bit 0)"));
  dialog.List(ExportList::kUnit)->setCurrentText(QStringLiteral("2-Byte (word)"));
  EXPECT_TRUE(dialog.List(ExportList::kUnit)->isEnabled());
  EXPECT_EQ(dialog.Validate(),
            QStringLiteral("The 8-row page scans write single bytes: choose the 1-byte unit."));
  dialog.List(ExportList::kUnit)->setCurrentText(QStringLiteral("Byte"));
  EXPECT_EQ(dialog.Validate(), QString());
  EXPECT_EQ(dialog.Settings().scanDirection, ScanDirection::kColumnPagesTopBit0);
}

}  // namespace
}  // namespace bitquill
