/*
 * Drives the capture, export, import and sheet image commands against a real document and view,
 * with fakes answering the dialogs, file names and message boxes. A test registers a handler that
 * fills a dialog as a user would and returns its result code, then runs a command and checks the
 * document, the files in a temporary folder and the recorded messages. The handler registered last
 * for a dialog type answers it, so a later script replaces an earlier one. Returning Accepted does
 * not call the dialog's accept(), so handlers call ReadFields or Validate themselves where edited
 * fields must be taken over.
 */
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "font/fileio.h"
#include "font/metrics.h"
#include "formats/presets/hirestext.h"
#include "formats/presets/importtext.h"
#include "formats/tables/exporttext.h"
#include "support/casename.h"
#include "support/documentsetup.h"
#include "support/glyphart.h"
#include "support/viewfakes.h"
#include "view/bitquillview.h"
#include "view/exporttextfontdialog.h"
#include "view/filedialogs.h"
#include "view/fontcommands.h"
#include "view/fontexportdialog.h"
#include "view/fonttextimport.h"
#include "view/messagebox.h"
#include "view/savefile.h"
#include "view/systemfontcapture.h"

namespace bitquill {
namespace {

// Members are built in the order declared and destroyed in reverse: the document must come before
// the view and the commands, which are given its address. The fakes install themselves when built
// and reset the hook to null when destroyed, so a second fake of the same kind would unhook the
// first when it ends.
class FontWorkflows : public testing::Test {
 protected:
  FontWorkflows() : view(&document, StatusSink{}) {
    document.Doc().OnNewDocument();
    // The name reaches exported text; CustomTextExportEqualsTheCoresText passes the same one to
    // BuildExportText.
    document.SetUntitledName(QStringLiteral("Bitquill1"));
    // A text export ends in this window. Recording its text here lets a test read the output
    // without scripting the window itself.
    scripted.On<CExportTextFontDialog>([this](CExportTextFontDialog& dialog) {
      shownTexts.append(dialog.Text());
      return int{QDialog::Accepted};
    });
  }
  const FontModel& Font() const { return document.Font(); }
  CBitquillDoc& Doc() { return document.Doc(); }
  // Not GoogleTest's SetUp hook, which takes no argument: tests call this one themselves. It
  // leaves no undo step and no modified mark, so CanUndo and IsModified afterwards tell of the
  // command alone.
  void SetUp(const std::function<void(FontModel&)>& setUp) { SetUpFont(document, setUp); }
  QString Path(const QString& name) const { return dir.filePath(name); }
  // A file that cannot be opened reads as an empty array, so a comparison with non-empty content
  // also proves that the file exists.
  QByteArray ReadAll(const QString& name) const {
    QFile file(Path(name));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
  }

  QTemporaryDir dir;
  DocumentObject document;
  CBitquillView view;
  // Built on the view's own capture settings, which is why view.LastCapture() shows what a command
  // remembered.
  FontCommands commands{&document, &view, view.LastCapture()};
  ScriptedDialogs scripted;
  RecordingMessages messages;
  FakeDialogs dialogs;
  QStringList shownTexts;
};

TEST_F(FontWorkflows, CaptureDialogOpensWithTheRememberedSettings) {
  // The handler records the fields before it edits them. The first entry is therefore the initial
  // state and the second is what the first capture left behind.
  std::vector<QString> seen;
  scripted.On<CSystemFontCapture>([&seen](CSystemFontCapture& dialog) {
    seen.push_back(dialog.FaceEdit()->text() + "|" + dialog.QualityList()->currentText() + "|" +
                   dialog.WeightList()->currentText() + "|" +
                   dialog.Edit(CaptureField::kCodePage)->text() + "|" +
                   QString::number(dialog.CodePageButtons()->checkedId()) + "|" +
                   QString::number(dialog.Option(CaptureOption::kItalic)->isChecked()) + "|" +
                   dialog.Edit(CaptureField::kOutputHeight)->text() + "x" +
                   dialog.Edit(CaptureField::kOutputWidth)->text());
    dialog.Option(CaptureOption::kItalic)->setChecked(true);
    dialog.CodePageButtons()->button(2)->setChecked(true);
    dialog.Edit(CaptureField::kCodePage)->setText(QStringLiteral("1252"));
    dialog.Edit(CaptureField::kRangeStart)->setText(QStringLiteral("65"));
    dialog.Edit(CaptureField::kRangeEnd)->setText(QStringLiteral("65"));
    // An empty string means that the fields were valid. The call also takes them into the dialog's
    // settings, from which the capture runs.
    EXPECT_EQ(dialog.ReadFields(), QString());
    return int{QDialog::Accepted};
  });
  commands.CaptureSystemFont();
  commands.CaptureSystemFont();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], QStringLiteral("Courier New|Non-Antialiased|500 - Medium|850|0|0|16x8"));
  // Code page mode and range are remembered; italics and the code page number are not.
  EXPECT_EQ(seen[1], QStringLiteral("Courier New|Non-Antialiased|500 - Medium|850|2|0|16x8"));
  EXPECT_EQ(view.LastCapture().rangeStart, 65);
  EXPECT_TRUE(Doc().CanUndo());
  EXPECT_TRUE(document.IsModified());
  // Counts the ink of the captured 'A' instead of comparing pixels, since the exact shape depends
  // on the fonts installed.
  int ink = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      ink += Font().IsSet(65, x, y) ? 1 : 0;
    }
  }
  EXPECT_GT(ink, 10);
}

// A capture of the "Characters:" list draws exactly those characters: one
// below 256 in its own slot, the others in free slots from 128, named in the
// status bar; a list that is none is refused in the dialog.
TEST_F(FontWorkflows, ACaptureOfACharacterList) {
  QStringList status;
  // Collects the notes a capture leaves in the status bar; they do not pass through the message
  // boxes.
  commands.SetStatusMessage([&status](const QString& text) { status << text; });
  scripted.On<CSystemFontCapture>([](CSystemFontCapture& dialog) {
    dialog.FaceEdit()->setText(QStringLiteral("DejaVu Sans"));
    // A range with no end is refused. The same dialog is then corrected and accepted, so the
    // refusal leaves it usable.
    dialog.CharactersEdit()->setText(QStringLiteral("'A'-"));
    EXPECT_EQ(dialog.ReadFields(),
              QStringLiteral("\"'A'-\" is not a character or a range of characters."));
    dialog.CharactersEdit()->setText(QStringLiteral("'B','\u20ac'"));
    EXPECT_EQ(dialog.ReadFields(), QString());
    return int{QDialog::Accepted};
  });
  commands.CaptureSystemFont();
  ASSERT_EQ(status.size(), 1);
  EXPECT_TRUE(status[0].startsWith(QStringLiteral("\u20ac \u2192 128"))) << status[0].toStdString();
  EXPECT_EQ(Font().characters[128], U'\u20AC');
  EXPECT_EQ(Font().characters['B'], U'B');
  EXPECT_EQ(Font().characters['C'], kNoCharacter);  // a new font: the list's characters alone
  // The range runs from the lowest slot used to the highest, 66 to 128, and takes in the empty
  // slots between them.
  EXPECT_EQ(Font().firstChar, 'B');
  EXPECT_EQ(Font().lastChar, 128);
  int ink = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      ink += Font().IsSet(128, x, y) ? 1 : 0;
    }
  }
  EXPECT_GT(ink, 5);
}

// "Fit to Font" fills the output size that holds the range whole, and the
// capture draws at the fitted origin; a capture that clips names the glyphs
// in the status bar.
TEST_F(FontWorkflows, FitToFontHoldsEveryGlyphAndClippingIsNamed) {
  QStringList status;
  commands.SetStatusMessage([&status](const QString& text) { status << text; });
  // Switches the one handler between the two halves of the test: first a fitted capture, then one
  // into a cell that is too small.
  bool fit = true;
  scripted.On<CSystemFontCapture>([&fit](CSystemFontCapture& dialog) {
    dialog.FaceEdit()->setText(QStringLiteral("DejaVu Sans"));
    dialog.Edit(CaptureField::kRangeStart)->setText(QStringLiteral("106"));
    // The letter hangs below the baseline and to the left of its origin. A cell that holds it
    // whole therefore needs an origin column above 0, which is checked after the capture.
    dialog.Edit(CaptureField::kRangeEnd)->setText(QStringLiteral("106"));  // 'j'
    if (fit) {
      // An empty string means that the fit succeeded. It also ticks the option to change the size,
      // without which the capture would keep the document's cell.
      EXPECT_EQ(dialog.FitToFont(), QString());
      EXPECT_TRUE(dialog.Option(CaptureOption::kChangeSize)->isChecked());
    }
    EXPECT_EQ(dialog.ReadFields(), QString());
    return int{QDialog::Accepted};
  });
  commands.CaptureSystemFont();
  // Silence in the status bar means that no glyph lost ink.
  EXPECT_TRUE(status.isEmpty()) << status.join('|').toStdString();
  EXPECT_GT(OriginColumnOf(Font()), 0);
  EXPECT_GE(Font().cellHeight, 16);

  fit = false;
  // Starts the second half from a blank 8 x 16 font, since the first capture left its fitted cell
  // and origin in the document.
  SetUp([](FontModel& font) { font.InitBlankFont(8, 16); });
  commands.CaptureSystemFont();
  ASSERT_EQ(status.size(), 1);
  EXPECT_EQ(status[0], QStringLiteral("1 glyph lost ink at the cell's edge: j"));
}

// One wrong entry: text typed into control must give message and leave the focus on focus, which
// can be a different field.
struct CaptureCase {
  const char* name;
  CaptureField control;
  const char* text;
  const char* message;
  CaptureField focus;
};

class CaptureValidation : public testing::TestWithParam<CaptureCase> {};

TEST_P(CaptureValidation, StopsAtTheFirstBadField) {
  CSystemFontCapture dialog;
  dialog.settings = InitialLastCapture();
  dialog.qualityPreselect = "Non-Antialiased";
  dialog.weightPreselect = "500 - Medium";
  // Open fills the fields from the settings, so the text typed below is the one wrong entry.
  dialog.Open();
  dialog.show();
  dialog.Edit(GetParam().control)->setText(QString::fromUtf8(GetParam().text));
  EXPECT_EQ(dialog.ReadFields(), QString::fromUtf8(GetParam().message));
  // Asks the dialog which child holds its focus. Unlike hasFocus, this does not depend on the
  // window being active.
  EXPECT_EQ(dialog.focusWidget(), dialog.Edit(GetParam().focus));
}

// Text that is no number and a number out of range get different messages. The limits are tried
// from outside: 0 and 129 against 1 to 128, -1 and 300 against 0 to 255, 20000 against 0 to 10000.
// A height out of range moves the focus to the width field, while a height that is no number keeps
// it.
INSTANTIATE_TEST_SUITE_P(
    Fields, CaptureValidation,
    testing::Values(CaptureCase{"OutputHeightText", CaptureField::kOutputHeight, "x",
                                "Enter an integer.", CaptureField::kOutputHeight},
                    CaptureCase{"OutputHeightRangeFocusesWidth", CaptureField::kOutputHeight, "0",
                                "Enter an integer between 1 and 128.", CaptureField::kOutputWidth},
                    CaptureCase{"PixelHeight", CaptureField::kPixelHeight, "129",
                                "Enter an integer between 1 and 128.", CaptureField::kPixelHeight},
                    CaptureCase{"CodePage20000", CaptureField::kCodePage, "20000",
                                "Enter an integer between 0 and 10000.", CaptureField::kCodePage},
                    CaptureCase{"Points", CaptureField::kPointSize, "x", "Enter an integer.",
                                CaptureField::kPointSize},
                    CaptureCase{"Start300", CaptureField::kRangeStart, "300",
                                "Enter an integer between 0 and 255.", CaptureField::kRangeStart},
                    CaptureCase{"End", CaptureField::kRangeEnd, "-1",
                                "Enter an integer between 0 and 255.", CaptureField::kRangeEnd}),
    CaseName());

// The font list opens without a warning, on the face typed in Font Name.
TEST_F(FontWorkflows, FontListPreselectsTheTypedFaceAndShowsTheHeldValuesAgain) {
  CSystemFontCapture dialog;
  dialog.settings = InitialLastCapture();
  dialog.Open();
  QString preselected;
  scripted.On<CFontSelect>([&preselected](CFontSelect& select) {
    // Read before selectedName is changed, so this is the face the list opened on and not the one
    // chosen here.
    preselected = select.ChosenFamily();
    select.selectedName = QStringLiteral("DejaVu Sans");
    return int{QDialog::Accepted};
  });
  // Typed in lower case, the face is still found in the list, which reports it in its own
  // spelling.
  dialog.FaceEdit()->setText(QStringLiteral("dejavu sans mono"));
  // This 99 is never taken into the settings. Choosing a face writes the held values back to the
  // fields, and the start shows 0 again.
  dialog.Edit(CaptureField::kRangeStart)->setText(QStringLiteral("99"));
  dialog.SelectFontFromList();
  EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(QStringLiteral(" / ")).toStdString();
  EXPECT_EQ(preselected, QStringLiteral("DejaVu Sans Mono"));
  EXPECT_EQ(dialog.FaceEdit()->text(), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(dialog.Edit(CaptureField::kRangeStart)->text(), QStringLiteral("0"));
}

TEST_F(FontWorkflows, ExportDialogStartsOnTheFirstPresetAndChecksTheRange) {
  CFontExportDialog dialog;
  SetUp([](FontModel& font) {
    font.firstChar = 32;
    font.lastChar = 126;
  });
  // Load takes the start and end fields from the font's own range, 32 to 126.
  dialog.Load(Font());
  EXPECT_TRUE(dialog.PresetRadio()->isChecked());
  EXPECT_EQ(dialog.List(ExportList::kPreset)->currentText(),
            QStringLiteral("Parallax Propeller HiRes Text"));
  EXPECT_EQ(dialog.List(ExportList::kBitsPerPixel)->count(), 4);
  EXPECT_EQ(dialog.List(ExportList::kBitsPerPixel)->currentText(),
            QStringLiteral("1 (monochrome)"));
  EXPECT_EQ(dialog.StartEdit()->text(), QStringLiteral("32"));
  EXPECT_EQ(dialog.EndEdit()->text(), QStringLiteral("126"));
  // Validate tells a number outside 0 to 255 from a text that is no number, and the two get
  // different messages.
  dialog.StartEdit()->setText(QStringLiteral("256"));
  EXPECT_EQ(dialog.Validate(), QStringLiteral("Enter an integer between 0 and 255."));
  dialog.StartEdit()->setText(QStringLiteral("a"));
  EXPECT_EQ(dialog.Validate(), QStringLiteral("Enter an integer."));
}

TEST_F(FontWorkflows, ExportOkRunsTheHiResPresetOrItsMessage) {
  scripted.On<CFontExportDialog>([](CFontExportDialog&) { return int{QDialog::Accepted}; });
  // The dialog's own Validate runs in accept(); its values are those loaded.
  scripted.On<CFontExportDialog>([](CFontExportDialog& dialog) {
    EXPECT_EQ(dialog.Validate(), QString());
    return int{QDialog::Accepted};
  });
  commands.ExportFont();
  ASSERT_EQ(shownTexts.size(), 1);
  // The preset writes characters 0 to 127, and an 8 x 12 glyph has 96 pixels, which fill three
  // 32-bit longs. 128 x 3 gives 384 numbers, with one $ for each.
  EXPECT_EQ(shownTexts[0].count(QLatin1Char('$')), 384);

  // A refused export shows its message and opens the dialog again as it was.
  SetUp([](FontModel& font) { font.InitBlankFont(7, 12); });
  int runs = 0;
  scripted.On<CFontExportDialog>([&runs](CFontExportDialog& dialog) {
    ++runs;
    EXPECT_EQ(dialog.Validate(), QString());
    // Accepts the first time and cancels when the dialog comes back; accepting again would meet
    // the same refusal and reopen it without end.
    return int{runs == 1 ? QDialog::Accepted : QDialog::Rejected};
  });
  commands.ExportFont();
  EXPECT_EQ(runs, 2);
  // The 7 x 12 cell is one column short of what the preset needs. One message for two runs shows
  // that cancelling adds none.
  EXPECT_EQ(messages.shown,
            QStringList{QStringLiteral("Font must be at least 8x12 pixels to export")});
}

// Symbol starts at the font's default symbol, Label empty; each is checked
// only for the formats that write it, and a refusal focuses its field.
TEST_F(FontWorkflows, ExportDialogSymbolAndLabel) {
  CFontExportDialog dialog;
  SetUp([](FontModel& font) { font.fontName = u"My Font"; });
  dialog.Load(Font());
  // The space of the font's name becomes an underscore, and the cell height and "px" follow: "My
  // Font" at 16 rows gives My_Font16px.
  EXPECT_EQ(dialog.SymbolEdit()->text(), QStringLiteral("My_Font16px"));
  EXPECT_EQ(dialog.LabelEdit()->text(), QString());
  dialog.CustomRadio()->setChecked(true);
  // Neither text is an identifier: one starts with a digit, the other holds a hyphen. Both stay in
  // their fields while the format changes, so the outcome depends on the format alone.
  dialog.SymbolEdit()->setText(QStringLiteral("9x"));
  dialog.LabelEdit()->setText(QStringLiteral("a-b"));
  dialog.List(ExportList::kFormat)->setCurrentText(QStringLiteral("Binary File"));
  EXPECT_FALSE(dialog.SymbolEdit()->isEnabled());
  EXPECT_EQ(dialog.Validate(), QString());  // neither is written
  dialog.List(ExportList::kFormat)->setCurrentText(QStringLiteral("C Source"));
  EXPECT_TRUE(dialog.SymbolEdit()->isEnabled());
  // This format writes the symbol, so the symbol is refused while the equally wrong label goes
  // unmentioned.
  EXPECT_EQ(dialog.Validate(), QStringLiteral("The symbol \"9x\" is not a C identifier."));
  dialog.List(ExportList::kFormat)->setCurrentText(QStringLiteral("8088 Assembly Text"));
  EXPECT_TRUE(dialog.LabelEdit()->isEnabled());
  EXPECT_EQ(dialog.Validate(), QStringLiteral("The label \"a-b\" is not a C identifier."));
  dialog.LabelEdit()->setText(QStringLiteral("font"));
  // The symbol is still "9x", but this format does not write it, so a valid label is enough.
  EXPECT_EQ(dialog.Validate(), QString());
  EXPECT_EQ(dialog.Settings().label, "font");
}

TEST_F(FontWorkflows, CustomTextExportEqualsTheCoresText) {
  // One drawn glyph makes the exported bytes differ from those of a blank font.
  SetUp([](FontModel& font) { DrawGlyph(font, 65, {"#.#"}); });
  scripted.On<CFontExportDialog>([](CFontExportDialog& dialog) {
    dialog.CustomRadio()->setChecked(true);
    dialog.List(ExportList::kFormat)->setCurrentText(QStringLiteral("C Text"));
    dialog.List(ExportList::kUnit)->setCurrentText(QStringLiteral("2-Byte (word)"));
    dialog.StartEdit()->setText(QStringLiteral("65"));
    dialog.EndEdit()->setText(QStringLiteral("66"));
    dialog.Option(ExportOption::kHeader)->setChecked(true);
    dialog.Option(ExportOption::kOffsetTable)->setChecked(true);
    EXPECT_EQ(dialog.Validate(), QString());
    return int{QDialog::Accepted};
  });
  commands.ExportFont();
  // The choices made in the dialog, written out as settings by hand. An option that the dialog
  // maps to the wrong field makes the two texts differ.
  ExportSettings settings;
  settings.usePreset = false;
  settings.exportFormat = ExportFormat::kCText;
  settings.byteAlignment = ByteAlignment::kWord;
  settings.startChar = 65;
  settings.endChar = 66;
  settings.includeHeader = true;
  settings.includeOffsetTable = true;
  const QString expected =
      QString::fromStdU16String(BuildExportText(Font(), u"Bitquill1", settings));
  ASSERT_EQ(shownTexts.size(), 1);
  // The window holds bare line feeds where BuildExportText writes CR LF. The copy is needed
  // because replace changes the string it is called on.
  EXPECT_EQ(shownTexts[0], QString(expected).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// A sheet image that cannot be written is reported, and the old file stays.
TEST_F(FontWorkflows, AFailedSheetImageSaveIsReported) {
  QFile old(Path(QStringLiteral("sheet.bmp")));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  old.close();
  dialogs.nextName = Path(QStringLiteral("sheet.bmp/inside.bmp"));  // its folder is a file
  commands.SaveBitmap();
  // The second line is the system's reason: the path goes through sheet.bmp, which is a plain
  // file.
  EXPECT_EQ(messages.shown,
            QStringList{QStringLiteral("Failed to save the image.\nNot a directory")});
  EXPECT_EQ(ReadAll(QStringLiteral("sheet.bmp")), QByteArray("old"));
}

// Several selected slots make the export's range.
TEST_F(FontWorkflows, TheExportRangeStartsFromTheSelection) {
  // Given out of order, to show that the range runs from the lowest slot to the highest and not
  // from the first to the last one named.
  commands.SetSelectedSlots({66, 68, 67});
  QString range;
  scripted.On<CFontExportDialog>([&range](CFontExportDialog& dialog) {
    range = dialog.StartEdit()->text() + "-" + dialog.EndEdit()->text();
    // Cancels, since the test is about the values the dialog opens with.
    return int{QDialog::Rejected};
  });
  commands.ExportFont();
  EXPECT_EQ(range, QStringLiteral("66-68"));
}

// The dialog opens with its own defaults; "Last Used" fills in the last
// export that ran, kept in the settings across a restart.
TEST_F(FontWorkflows, LastUsedFillsInTheLastExport) {
  const QString file = Path(QStringLiteral("settings.ini"));
  {
    // Lives in a block of its own because QSettings writes its pending changes to the file when
    // destroyed. Reading that file with a new object afterwards stands in for a restart.
    QSettings settings(file, QSettings::IniFormat);
    commands.SetSettings(&settings);
    scripted.On<CFontExportDialog>([](CFontExportDialog& dialog) {
      EXPECT_FALSE(dialog.LastUsedButton()->isEnabled());  // nothing exported yet
      dialog.CustomRadio()->setChecked(true);
      dialog.List(ExportList::kFormat)->setCurrentText(QStringLiteral("C Text"));
      dialog.List(ExportList::kUnit)->setCurrentText(QStringLiteral("2-Byte (word)"));
      dialog.Option(ExportOption::kHeader)->setChecked(true);
      dialog.Option(ExportOption::kPadFirst)->setChecked(true);
      dialog.StartEdit()->setText(QStringLiteral("65"));
      dialog.EndEdit()->setText(QStringLiteral("66"));
      // Must come after the edits, since the settings that the export uses and remembers are read
      // from the fields here.
      EXPECT_EQ(dialog.Validate(), QString());
      EXPECT_TRUE(dialog.Settings().padFirst);
      return int{QDialog::Accepted};
    });
    commands.ExportFont();
  }
  QSettings reread(file, QSettings::IniFormat);
  // The commands were given the address of the object destroyed above, so they need this one
  // before the next command runs.
  commands.SetSettings(&reread);
  std::vector<QString> seen;
  scripted.On<CFontExportDialog>([&seen](CFontExportDialog& dialog) {
    seen.push_back(dialog.List(ExportList::kFormat)->currentText());  // the defaults first
    // Clicked after the first record, so the entries alternate between the format shown at opening
    // and the fields once filled in.
    dialog.LastUsedButton()->click();
    seen.push_back(QString::number(dialog.CustomRadio()->isChecked()) + "|" +
                   dialog.List(ExportList::kFormat)->currentText() + "|" +
                   dialog.List(ExportList::kUnit)->currentText() + "|" +
                   QString::number(dialog.Option(ExportOption::kHeader)->isChecked()) + "|" +
                   QString::number(dialog.Option(ExportOption::kLineUnits)->isChecked()) +
                   QString::number(dialog.Option(ExportOption::kPadFirst)->isChecked()) + "|" +
                   dialog.StartEdit()->text() + "-" + dialog.EndEdit()->text());
    // Cancelling exports nothing, so the remembered settings stay those of the first export.
    return int{QDialog::Rejected};
  });
  commands.ExportFont();
  // The remembered range no longer lies within the font's.
  SetUp([](FontModel& font) { font.lastChar = 65; });
  commands.ExportFont();
  // Two dialogs with two entries each: seen[1] and seen[3] are the states after the click.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0], QStringLiteral("Propeller Hex Text"));
  // In order: custom chosen, format, unit, header on, line units off with pad first on (01), and
  // the range.
  EXPECT_EQ(seen[1], QStringLiteral("1|C Text|2-Byte (word)|1|01|65-66"));
  // The remembered 65-66 reaches past the font's last character, now 65. The font's whole range,
  // 0-65, is used instead, and the other remembered choices still apply.
  EXPECT_EQ(seen[3], QStringLiteral("1|C Text|2-Byte (word)|1|01|0-65"));

  // The BDF and PSF code page is remembered too.
  dialogs.nextName = Path(QStringLiteral("font.bdf"));
  scripted.On<CFontExportDialog>([](CFontExportDialog& dialog) {
    dialog.List(ExportList::kFormat)->setCurrentText(QStringLiteral("BDF Font"));
    // The short name is enough to choose the code page. When the dialog is filled in again, it
    // shows the list's longer entry for it.
    dialog.CodePageList()->setCurrentText(QStringLiteral("parallax"));
    EXPECT_EQ(dialog.Validate(), QString());
    return int{QDialog::Accepted};
  });
  commands.ExportFont();
  QString remembered;
  scripted.On<CFontExportDialog>([&remembered](CFontExportDialog& dialog) {
    dialog.LastUsedButton()->click();
    remembered = dialog.CodePageList()->currentText();
    return int{QDialog::Rejected};
  });
  commands.ExportFont();
  EXPECT_EQ(remembered, QStringLiteral("parallax (the Propeller ROM's characters)"));
}

TEST_F(FontWorkflows, BitmapFontFormatsAreSavedAsFilesOfTheirOwn) {
  SetUp([](FontModel& font) { DrawGlyph(font, 'A', {"#.#"}); });
  // For each format, the filter and default extension its save dialog must ask for, and the bytes
  // its file must begin with. The C source is saved as a header file here and does not open the
  // text window.
  const struct {
    const char* format;
    const char* codePage;
    const char* filter;
    const char* start;
  } cases[] = {{"BDF Font", "latin1", "BDF Fonts (*.bdf) .bdf", "STARTFONT 2.1\n"},
               {"PSF Font", "None", "PSF Fonts (*.psf) .psf", "\x72\xb5\x4a\x86"},
               {"Adafruit GFX Header", "None", "C Headers (*.h) .h", "const uint8_t New16px"},
               {"C Source", "None", "C Headers (*.h) .h", "/* Font \"New\""}};
  for (const auto& [format, codePage, filter, start] : cases) {
    // A new handler is added on each pass and outranks those of the passes before. The
    // init-captures copy the structured bindings, which C++17 does not let a lambda capture by
    // name.
    scripted.On<CFontExportDialog>(
        [format = format, codePage = codePage](CFontExportDialog& dialog) {
          dialog.CustomRadio()->setChecked(true);
          dialog.List(ExportList::kFormat)->setCurrentText(QString::fromLatin1(format));
          dialog.CodePageList()->setEditText(QString::fromLatin1(codePage));
          EXPECT_EQ(dialog.Validate(), QString());
          return int{QDialog::Accepted};
        });
    // Cleared so that entry 0 below is the filter of this pass.
    dialogs.filters.clear();
    dialogs.nextName = Path(QStringLiteral("font.out"));
    commands.ExportFont();
    EXPECT_EQ(dialogs.filters.value(0), QString::fromLatin1(filter));
    EXPECT_TRUE(ReadAll(QStringLiteral("font.out")).startsWith(start)) << format;
  }
  // These formats go straight to a file: no text window opens, and success shows no message.
  EXPECT_TRUE(shownTexts.isEmpty());
  EXPECT_TRUE(messages.shown.isEmpty());
}

// The export's save dialog refuses the open document's own file.
TEST_F(FontWorkflows, AnExportNeverReplacesItsOwnDocument) {
  const QString own = Path(QStringLiteral("own.bqd"));
  QFile file(own);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("document");
  file.close();
  // Makes the file the document's own without loading it, so its content need not be a real
  // document.
  document.SetPath(own);
  scripted.On<CFontExportDialog>([](CFontExportDialog& dialog) {
    dialog.CustomRadio()->setChecked(true);
    dialog.List(ExportList::kFormat)->setCurrentText(QStringLiteral("Binary File"));
    EXPECT_EQ(dialog.Validate(), QString());
    return int{QDialog::Accepted};
  });
  dialogs.nextName = own;
  commands.ExportFont();
  EXPECT_EQ(messages.shown,
            QStringList{QStringLiteral("The output would replace the document being exported.")});
  // The refusal must come before anything is written, so the old bytes are still there.
  EXPECT_EQ(ReadAll(QStringLiteral("own.bqd")), QByteArray("document"));
}

TEST_F(FontWorkflows, SaveTextToFileWritesCrLfAndReports) {
  // Mixes both line ends: the CR LF must stay single and the bare LF must gain a CR.
  CExportTextFontDialog window(QStringLiteral("a\r\nb\nc"));
  dialogs.nextName = Path(QStringLiteral("out.txt"));
  window.SaveTextToFile();
  EXPECT_EQ(ReadAll(QStringLiteral("out.txt")), QByteArray("a\r\nb\r\nc"));
  EXPECT_EQ(messages.shown, QStringList{QStringLiteral("Save to file complete.")});
  EXPECT_EQ(dialogs.filters.value(0),
            QStringLiteral("Text Files (*.txt);;XML Font Files(*.lcd);;All Files (*.*) .txt"));
  EXPECT_FALSE(dialogs.overwriteConfirmed.value(0));  // no question before replacing

  messages.shown.clear();
  // The folder does not exist, so the file cannot be created. The first save's message was cleared
  // so that the whole list can be compared.
  dialogs.nextName = Path(QStringLiteral("missing/out.txt"));
  window.SaveTextToFile();
  // The message, then the system's reason on a second line.
  EXPECT_EQ(
      messages.shown,
      QStringList{QStringLiteral("Failed to open given filename.\nNo such file or directory")});

  // A no-break space stays one, as the command line writes it (byte A0).
  CExportTextFontDialog named(QStringLiteral("' Big\u00a0Font\n"));
  EXPECT_EQ(named.Text(), QStringLiteral("' Big\u00a0Font\n"));
  dialogs.nextName = Path(QStringLiteral("named.txt"));
  named.SaveTextToFile();
  // The literal is split because a hex escape takes in every hex digit that follows, and the F of
  // "Font" is one.
  EXPECT_EQ(ReadAll(QStringLiteral("named.txt")), QByteArray("' Big\xA0"
                                                             "Font\r\n"));

  messages.shown.clear();
  // The euro sign has no byte in ISO-8859-1. The save must fail without leaving a file, not even
  // an empty one.
  CExportTextFontDialog euro(QStringLiteral("\u20ac"));
  dialogs.nextName = Path(QStringLiteral("euro.txt"));
  euro.SaveTextToFile();
  EXPECT_FALSE(QFile::exists(Path(QStringLiteral("euro.txt"))));
  // One message must appear, and its wording is left open except that it must not report success.
  EXPECT_EQ(messages.shown.size(), 1);
  EXPECT_NE(messages.shown.value(0), QStringLiteral("Save to file complete."));
}

TEST_F(FontWorkflows, ImportThroughTheWindow) {
  // The text to import comes from the exporter, so it is well formed. Importing it takes the
  // document from 16 rows to the preset's 12 and ends the range at 127.
  const auto hires = ExportHiResText(Font());
  ASSERT_TRUE(hires.ok());
  scripted.On<CFontTextImport>([&hires](CFontTextImport& dialog) {
    EXPECT_EQ(dialog.ModeText(), QStringLiteral("Parallax Propeller HiRes Text"));
    dialog.TextBox()->setPlainText(QString::fromStdU16String(hires.value()));
    return int{QDialog::Accepted};
  });
  commands.ImportFont();
  EXPECT_EQ(messages.shown, QStringList{QStringLiteral("Import Complete.")});
  EXPECT_EQ(Font().cellHeight, 12);
  EXPECT_EQ(Font().lastChar, 127);
  EXPECT_TRUE(Doc().CanUndo());

  messages.shown.clear();
  int runs = 0;
  // The count tells the two openings apart: the first submits a bad entry, the second checks what
  // the window kept and cancels, which ends the reopening.
  scripted.On<CFontTextImport>([&runs](CFontTextImport& dialog) {
    // Refused, the window opens again with what it held.
    if (++runs == 2) {
      EXPECT_EQ(dialog.ModeText(), QString());
      EXPECT_EQ(dialog.ImportText(), QStringLiteral("kept"));
      return int{QDialog::Rejected};
    }
    // The mode is emptied while the text box holds a text, and the message shown is still the one
    // about an empty string.
    dialog.ModeList()->setEditText(QString());
    dialog.TextBox()->setPlainText(QStringLiteral("kept"));
    return int{QDialog::Accepted};
  });
  commands.ImportFont();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(messages.shown, QStringList{QStringLiteral("Import string empty...")});

  // A mode text that names no mode imports nothing: the window stays open
  // with the text it holds, without a message.
  messages.shown.clear();
  runs = 0;
  scripted.On<CFontTextImport>([&runs](CFontTextImport& dialog) {
    if (++runs == 2) {
      EXPECT_EQ(dialog.ModeText(), QStringLiteral("xml"));
      EXPECT_EQ(dialog.ImportText(), QStringLiteral("pasted"));
      return int{QDialog::Rejected};
    }
    // Unlike the empty mode above, a mode text that matches nothing gives no message, so the
    // second run is the sign that the import was turned down.
    dialog.ModeList()->setEditText(QStringLiteral("xml"));
    dialog.TextBox()->setPlainText(QStringLiteral("pasted"));
    return int{QDialog::Accepted};
  });
  commands.ImportFont();
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(messages.shown.isEmpty());
}

TEST(SuffixOfFilter, TakesTheChosenFiltersExtension) {
  // The extension comes from the filter's first pattern, so "*.bmp *.png" gives bmp. The pattern
  // *.* names no extension, and the fallback passed in, txt, is returned.
  const struct {
    const char* filter;
    const char* suffix;
  } cases[] = {{"PNG (*.png)", "png"},
               {"Windows Bitmap (*.bmp)", "bmp"},
               {"XML Font Files(*.lcd)", "lcd"},
               {"Bitmap Images (*.bmp *.png)", "bmp"},
               {"All Files (*.*)", "txt"}};
  for (const auto& [filter, suffix] : cases) {
    EXPECT_EQ(SuffixOfFilter(QString::fromLatin1(filter), QStringLiteral("txt")),
              QString::fromLatin1(suffix))
        << filter;
  }
}

TEST_F(FontWorkflows, RgbMatrixImportTakesAStateAndMarksModified) {
  scripted.On<CFontTextImport>([](CFontTextImport& dialog) {
    // Picks the mode by its place in the list, so reordering the modes would point this test at
    // another one.
    dialog.ModeList()->setCurrentIndex(2);
    dialog.TextBox()->setPlainText(QStringLiteral("byte $FF, $00\nbyte $00, $FF\n"));
    return int{QDialog::Accepted};
  });
  commands.ImportFont();
  // Success is silent in this mode, whereas the HiRes import reports "Import Complete."
  EXPECT_TRUE(messages.shown.isEmpty());
  EXPECT_TRUE(document.IsModified());
  EXPECT_TRUE(Doc().CanUndo());
}

// What the user types is the mode, with its case: nothing completes it.
TEST_F(FontWorkflows, ATypedModeIsMatchedExactly) {
  const auto xml = QStringLiteral(
      "<?xml version=\"1.0\"?>\n<font><name>x</name></font>");  // never read: no mode
  int runs = 0;
  scripted.On<CFontTextImport>([&xml, &runs](CFontTextImport& dialog) {
    if (++runs == 2) {
      return int{QDialog::Rejected};  // the window opened again: nothing was imported
    }
    dialog.ModeList()->lineEdit()->clear();
    // Sends real key presses, since setEditText would go past any completion. Tab then leaves the
    // field, a moment at which a completer could replace the typed text.
    QTest::keyClicks(dialog.ModeList()->lineEdit(), QStringLiteral("xml"));
    QTest::keyClick(dialog.ModeList()->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(dialog.ModeText(), QStringLiteral("xml"));
    dialog.TextBox()->setPlainText(xml);
    return int{QDialog::Accepted};
  });
  commands.ImportFont();
  EXPECT_TRUE(messages.shown.isEmpty());
  // With no message expected either, the unmodified document shows that the text was not imported.
  EXPECT_FALSE(document.IsModified());
}

TEST_F(FontWorkflows, LoadTextFromFileKeepsTheMarkAndOrdersTheFilters) {
  QFile file(Path(QStringLiteral("u.txt")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The bytes are FF FE, the little-endian UTF-16 mark, then 41 00 for A. The length is passed
  // because the final zero would otherwise end the string, and the literal is split because A is a
  // hex digit that \xFE would take in.
  file.write(
      QByteArray("\xFF\xFE"
                 "A\0",
                 4));
  file.close();
  CFontTextImport window;
  dialogs.nextName = file.fileName();
  window.LoadTextFromFile();
  // The text is decoded by its mark, and the mark itself stays in front as U+FEFF.
  EXPECT_EQ(window.ImportText(), QStringLiteral("\uFEFFA"));
  // The second mode puts the *.lcd filter first, so the filters must follow the mode chosen when
  // the file is loaded.
  window.ModeList()->setCurrentIndex(1);
  window.LoadTextFromFile();
  EXPECT_EQ(dialogs.filters.value(0),
            QStringLiteral("Text Files (*.txt);;XML Font Files(*.lcd);;All Files (*.*)"));
  EXPECT_EQ(dialogs.filters.value(1),
            QStringLiteral("XML Font Files(*.lcd);;Text Files (*.txt);;All Files (*.*)"));
  dialogs.nextName = Path(QStringLiteral("none.txt"));
  window.LoadTextFromFile();
  // A failed load gives the message alone, without the system's reason that a failed save adds on
  // a second line.
  EXPECT_EQ(messages.shown, QStringList{QStringLiteral("Failed to open given filename.")});
}

TEST_F(FontWorkflows, SheetImageSaveThenLoadAndABadImage) {
  SetUp([](FontModel& font) {
    // A background other than white makes the cells outside the range recognisable once the sheet
    // is loaded again.
    font.backColor = 0x00FFFF;
    font.firstChar = 32;
    font.lastChar = 127;
    DrawGlyph(font, 65, {"#"});
  });
  dialogs.nextName = Path(QStringLiteral("sheet.png"));
  commands.SaveBitmap();
  EXPECT_EQ(dialogs.filters.value(0), QStringLiteral("Windows Bitmap (*.bmp);;PNG (*.png) .bmp"));
  // Wipes the glyph in between, so the black pixel found after the load must come from the file.
  SetUp([](FontModel& font) { font.glyphs[65].Fill(kWhite); });
  commands.LoadBitmap();
  EXPECT_EQ(dialogs.filters.value(1),
            QStringLiteral("Bitmap Images (*.bmp *.png);;Windows Bitmap (*.bmp);;PNG (*.png)"));
  EXPECT_EQ(Font().glyphs[65].GetPixel(0, 0), kBlack);
  EXPECT_EQ(Font().glyphs[0].GetPixel(0, 0), 0x00FFFFu);  // out of range: background
  // The load does not bring back the start of 32 that the font had when it was saved.
  EXPECT_EQ(Font().firstChar, 0);
  // A load is a state of its own and marks the document modified.
  EXPECT_TRUE(Doc().CanUndo());
  EXPECT_TRUE(document.IsModified());
}

// A load that fails changes nothing at all: colours, range, cells, history.
TEST_F(FontWorkflows, AFailedBitmapLoadChangesNothing) {
  QFile bad(Path(QStringLiteral("bad.png")));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("not an image");
  bad.close();
  // A readable image of the wrong size gets past decoding and reaches the check of the dimensions,
  // which has a message of its own.
  QImage narrow(31, 800, QImage::Format_RGB32);
  narrow.fill(Qt::red);
  ASSERT_TRUE(narrow.save(Path(QStringLiteral("narrow.png"))));
  const struct {
    QString file;
    QString message;
  } cases[] = {{bad.fileName(), QStringLiteral("Image cannot be opened")},
               {Path(QStringLiteral("narrow.png")), QStringLiteral("Invalid Bitmap Dimensions.")},
               {Path(QStringLiteral("missing.png")), QStringLiteral("Image cannot be opened")}};
  // Colours and a range other than the defaults, so that a load which reset them before failing
  // would show.
  SetUp([](FontModel& font) {
    font.foreColor = 0x0000FF;
    font.backColor = 0x00FFFF;
    font.firstChar = 40;
    font.lastChar = 50;
  });
  // The serialised document serves as the snapshot, so whatever is stored in a document is
  // compared at once.
  const std::vector<std::uint8_t> before = Doc().Serialize();
  for (const auto& [file, message] : cases) {
    messages.shown.clear();
    dialogs.nextName = file;
    commands.LoadBitmap();
    EXPECT_EQ(messages.shown, QStringList{message}) << file.toStdString();
    EXPECT_EQ(Doc().Serialize(), before) << file.toStdString();
    // The three cases share one document, so a change left by one failure would also show in the
    // cases after it.
    EXPECT_FALSE(Doc().CanUndo());
    EXPECT_FALSE(document.IsModified());
  }
}

// A read-only file is refused by name and kept as it was; the Export text
// window keeps its own message.
TEST(SaveFile, AReadOnlyFileIsRefusedByName) {
  RecordingMessages messages;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("locked.bin"));
  ASSERT_TRUE(WriteFileAtomically(path.toStdString(), std::vector<std::uint8_t>{1}));
  // Replacing a file by renaming another over it needs write permission on the folder, not on the
  // file. The read-only mark would not stop that by itself, so the refusal has to be a check of
  // its own.
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
  EXPECT_FALSE(SaveFileAtomically(path, {2}, QStringLiteral("Cannot write \"%1\".")));
  // The same file with the text window's message: the result must start with that message instead
  // of naming the file as read-only.
  EXPECT_FALSE(SaveFileAtomically(path, {2}, QString::fromUtf8(kFailedToOpenFilename)));
  ASSERT_EQ(messages.shown.size(), 2);
  EXPECT_EQ(messages.shown[0], QStringLiteral("\"%1\" is read-only.").arg(path));
  EXPECT_TRUE(messages.shown[1].startsWith(QString::fromUtf8(kFailedToOpenFilename)));
  // Both attempts offered the byte 2, so finding 1 shows that neither of them wrote.
  EXPECT_EQ(ReadFileBytes(path.toStdString()).value(), std::vector<std::uint8_t>{1});
}

}  // namespace
}  // namespace bitquill
