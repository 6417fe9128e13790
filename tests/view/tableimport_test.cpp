/*
 * Imports data tables through the text import window and checks the result against the document
 * and the command line. The fixture owns a document with its view and commands, plus fakes that
 * answer windows in place of a user. A test registers a handler for the import window and then
 * calls ImportFont, which runs it; what the handler enters and returns decides the outcome. The
 * first test follows an accepted C table to a font equal to the command line's, the second a
 * binary table that is refused and leaves the document as it was.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "cli/clirun.h"
#include "font/documentfile.h"
#include "font/fileio.h"
#include "support/viewfakes.h"
#include "view/bitquillview.h"
#include "view/fontcommands.h"
#include "view/fonttextimport.h"
#include "view/tableimportpanel.h"

namespace bitquill {
namespace {

// Two 8 x 16 glyphs of rows, and seven numbers that make no third.
const char kTable[] =
    "/* rows */\n"
    "const unsigned char font[] = {\n"
    "  0x00, 0x18, 0x24, 0x42, 0x7E, 0x42, 0x42, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, // A\n"
    "  0x00, 0x7C, 0x42, 0x7C, 0x42, 0x42, 0x7C, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, // B\n"
    "  1, 2, 3, 4, 5, 6, 7\n"
    "};\n";

class DataTableImport : public testing::Test {
 protected:
  // The view and the commands are built before this body runs, so they are already attached when
  // the document is set up.
  DataTableImport() : view(&document, StatusSink{}) {
    document.Doc().OnNewDocument();
    document.SetUntitledName(QStringLiteral("Bitquill1"));
  }
  const FontModel& Font() const { return document.Font(); }
  CBitquillDoc& Doc() { return document.Doc(); }
  std::string Path(const char* name) const {
    return dir.filePath(QString::fromUtf8(name)).toStdString();
  }
  // The length is passed on its own, so zero bytes inside the data are written too, and the file
  // closes when the method returns. A failed open leaves only this helper: the test goes on with
  // the failure recorded.
  void Write(const char* name, const std::string& bytes) {
    QFile file(QString::fromStdString(Path(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  std::vector<std::uint8_t> DocumentBytes() {
    std::vector<std::uint8_t> bytes;
    WriteDocument(Font(), bytes);
    return bytes;
  }

  QTemporaryDir dir;
  // The order of declaration matters: the view and the commands take the document's address, and
  // the commands the view's too, so each is constructed after what it points to and destroyed
  // before it.
  DocumentObject document;
  CBitquillView view;
  FontCommands commands{&document, &view, view.LastCapture()};
  ScriptedDialogs scripted;
  RecordingMessages messages;
  FakeDialogs dialogs;
};

TEST_F(DataTableImport, TheModeShowsItsPanelAndImportsAsTheCommandLineDoes) {
  Write("font.c", kTable);
  // Taken before the import, because the command line below has to start from the same document.
  const std::vector<std::uint8_t> before = DocumentBytes();
  Write("before.bqd", std::string(before.begin(), before.end()));
  scripted.On<CFontTextImport>([](CFontTextImport& dialog) {
    CTableImportPanel* panel = dialog.TablePanel();
    EXPECT_FALSE(panel->isVisibleTo(&dialog));
    dialog.ModeList()->setEditText(QStringLiteral("data table"));  // matched with its case
    EXPECT_FALSE(panel->isVisibleTo(&dialog));
    dialog.ModeList()->setCurrentText(QStringLiteral("Data Table"));
    EXPECT_TRUE(panel->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.LoadDataButton()->isVisibleTo(&dialog));
    // The export dialog's defaults, the cell of the document.
    EXPECT_EQ(panel->FormatList()->currentText(), QStringLiteral("Propeller Hex Text"));
    EXPECT_EQ(panel->ScanList()->currentText(), QStringLiteral("Start Top-Left, Scan Horizontal"));
    EXPECT_EQ(panel->WidthBox()->value(), 8);
    EXPECT_EQ(panel->HeightBox()->value(), 16);

    dialog.TextBox()->setPlainText(QString::fromUtf8(kTable));
    panel->FormatList()->setCurrentText(QStringLiteral("C Text"));
    // With the first glyph at 65 the second lands on 66. Sixteen rows of one byte take 16 numbers
    // a glyph, so the table's 39 numbers are 2 * 16 and 7 left over.
    panel->FirstBox()->setValue(65);
    panel->UpdatePreview();
    EXPECT_EQ(panel->Status()->text(),
              QStringLiteral("2 glyphs, 65 to 66. 7 numbers after the last whole glyph were "
                             "ignored."));
    EXPECT_FALSE(panel->Preview()->pixmap().isNull());
    return int{QDialog::Accepted};
  });
  commands.ImportFont();
  EXPECT_EQ(messages.shown, QStringList{QStringLiteral(
                                "Import Complete.\n7 numbers after the last whole glyph were "
                                "ignored.")});
  EXPECT_TRUE(document.IsModified());
  EXPECT_TRUE(Doc().CanUndo());
  // Row 1 of the first glyph is 0x18, binary 00011000, so column 3 holds ink.
  EXPECT_TRUE(Font().IsSet(65, 3, 1));

  const test::CliRun run =
      test::RunCli({"import", "table", Path("font.c"), "--format", "c", "--size", "8x16", "--first",
                    "65", "--into", Path("before.bqd"), "-o", Path("cli.bqd")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ReadFileBytes(Path("cli.bqd")).value(), DocumentBytes());
}

TEST_F(DataTableImport, BinaryTablesComeThroughLoadDataFile) {
  // The length is given because the data holds zeros: without it the string would end after six
  // bytes. Eight bytes are exactly one 8 x 8 glyph.
  Write("font.dat", std::string("\x18\x24\x42\x7E\x42\x42\x00\x00", 8));
  int runs = 0;
  scripted.On<CFontTextImport>([this, &runs](CFontTextImport& dialog) {
    // Refused, the window opens again with the mode and every option kept.
    if (++runs == 2) {
      EXPECT_EQ(dialog.ModeText(), QStringLiteral("Data Table"));
      EXPECT_EQ(dialog.TablePanel()->FormatList()->currentText(), QStringLiteral("Binary File"));
      EXPECT_EQ(dialog.TablePanel()->HeightBox()->value(), 8);
      EXPECT_EQ(dialog.TablePanel()->Status()->text(), QStringLiteral("1 glyph, 0."));
      // Cancelling ends the retries; accepting the same table would only have it refused again.
      return int{QDialog::Rejected};
    }
    dialog.ModeList()->setCurrentText(QStringLiteral("Data Table"));
    CTableImportPanel* panel = dialog.TablePanel();
    panel->FormatList()->setCurrentText(QStringLiteral("Binary File"));
    panel->HeightBox()->setValue(8);
    panel->UpdatePreview();
    EXPECT_EQ(panel->Status()->text(),
              QStringLiteral("Load the binary table with \"Load Data File\" first."));
    // The faked file dialog answers with this name, so it is set before LoadDataFile asks.
    dialogs.nextName = QString::fromStdString(Path("font.dat"));
    dialog.LoadDataFile();
    EXPECT_EQ(panel->Status()->text(), QStringLiteral("1 glyph, 0."));
    return int{QDialog::Accepted};
  });
  // The document's cell is 8 x 16: an 8 x 8 table is refused and changes nothing.
  const std::vector<std::uint8_t> before = DocumentBytes();
  commands.ImportFont();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(messages.shown,
            QStringList{QStringLiteral("The table's cell 8x8 differs from the font's 8x16.")});
  EXPECT_EQ(DocumentBytes(), before);
  EXPECT_FALSE(document.IsModified());
}

}  // namespace
}  // namespace bitquill
