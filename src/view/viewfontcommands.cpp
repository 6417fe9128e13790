// The font commands of the sheet view: capture, export, import and the sheet image.

#include <QSaveFile>

#include "capture/rasteriser.h"
#include "formats/binaryexport.h"
#include "formats/exporttext.h"
#include "formats/hirestext.h"
#include "formats/romfont.h"
#include "formats/xmlfont.h"
#include "font/fileio.h"
#include "image/sheetimage.h"
#include "formats/importdoor.h"
#include "view/bitquillview.h"
#include "view/exporttextfontdialog.h"
#include "view/filedialogs.h"
#include "view/fontexportdialog.h"
#include "view/fonttextimport.h"
#include "view/messagebox.h"
#include "view/qtext.h"
#include "view/systemfontcapture.h"

namespace bitquill {
namespace {

// Qt filter syntax: the patterns stand in parentheses and entries are separated by ";;", so this
// list has one entry and the bitmap filter below has two.
const QString kDataFilter = QStringLiteral("Binary Data Files (*.dat)");
const QString kBitmapFilter = QStringLiteral("Windows Bitmap (*.bmp);;PNG (*.png)");
// The first entry matches both extensions at once, unlike kBitmapFilter, where an entry stands for
// one format to write.
const QString kBitmapOpenFilter =
    QStringLiteral("Bitmap Images (*.bmp *.png);;Windows Bitmap (*.bmp);;PNG (*.png)");

// Writes through QSaveFile, which collects the bytes in a temporary file and puts it in place of
// `path` only on commit. The && chain stops at a failed open or a short write, so commit is not
// reached and a file already at `path` keeps its contents. An empty vector counts as success and
// leaves an empty file.
bool WriteWhole(const QString& path, const std::vector<std::uint8_t>& bytes) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) &&
         file.write(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
         file.commit();
}

}  // namespace

// Seeds the dialog from lastCapture, runs it, stores the choices back and rasterises into the open
// document. Cancel returns before lastCapture or the font is written here.
void CBitquillView::CaptureSystemFont() {
  CBitquillDoc& font = document_->Doc();
  CSystemFontCapture dialog(this);
  dialog.settings.faceName = lastCapture.faceName;
  dialog.settings.pixelHeight = lastCapture.pixelHeight;
  dialog.settings.pointSize = lastCapture.pointSize;
  dialog.settings.codePageMode = lastCapture.codePageMode;
  dialog.settings.sizeMode = lastCapture.sizeMode;
  dialog.settings.variableWidth = lastCapture.variableWidth;
  dialog.settings.changeSize = lastCapture.changeSize;
  dialog.settings.rangeStart = lastCapture.rangeStart;
  dialog.settings.rangeEnd = lastCapture.rangeEnd;
  // The output size comes from the font as it is now, not from the last capture: a font of 8x16
  // cells opens the dialog with width 8 and height 16.
  dialog.settings.outputHeight = font.cellHeight;
  dialog.settings.outputWidth = font.cellWidth;
  // Quality and weight go in through fields of their own but are read back from settings below.
  // Like the settings above, they are filled in before Open.
  dialog.qualityPreselect = lastCapture.quality;
  dialog.weightPreselect = lastCapture.weight;
  dialog.Open();
  if (runCapture(dialog) != QDialog::Accepted) {
    return;
  }
  // A reference into the dialog, valid because the dialog lives until this function returns.
  const CaptureSettings& chosen = dialog.settings;
  // Remembered for the next capture in this window; effects, code page and size are not.
  lastCapture.faceName = chosen.faceName;
  lastCapture.quality = chosen.quality;
  lastCapture.weight = chosen.weight;
  lastCapture.pixelHeight = chosen.pixelHeight;
  lastCapture.pointSize = chosen.pointSize;
  lastCapture.codePageMode = chosen.codePageMode;
  lastCapture.sizeMode = chosen.sizeMode;
  lastCapture.variableWidth = chosen.variableWidth;
  lastCapture.changeSize = chosen.changeSize;
  lastCapture.rangeStart = chosen.rangeStart;
  lastCapture.rangeEnd = chosen.rangeEnd;

  // The qualifier is needed: inside this member the bare name finds the member itself, which takes
  // no arguments. lastCapture is already updated here, so a failed capture still remembers what
  // was chosen.
  const Status captured = bitquill::CaptureSystemFont(chosen, font, logicalDpiY());
  if (!captured) {
    ShowMessage(QString::fromStdString(captured.message()));
    return;
  }
  document_->CommitChange();
}

void CBitquillView::ShowExportText(const QString& text) {
  CExportTextFontDialog dialog(text, this);
  runExportText(dialog);
}

// An empty path means the file dialog was cancelled, which ends the export without a message; a
// failed write names the path.
void CBitquillView::WriteDataFile(const std::vector<std::uint8_t>& bytes) {
  const QString path = Dialogs().SaveFileName(this, kDataFilter, QStringLiteral("dat"));
  if (path.isEmpty()) {
    return;
  }
  if (!WriteWhole(path, bytes)) {
    ShowMessage(QStringLiteral("Cannot write \"%1\".").arg(path));
  }
}

// Sends the font to one of two ends: text goes to ShowExportText, bytes go to WriteDataFile. The
// font is only read, so there is no CommitChange.
void CBitquillView::ExportFont() {
  const CBitquillDoc& font = document_->Doc();
  CFontExportDialog dialog(this);
  dialog.Load(font);
  if (runExport(dialog) != QDialog::Accepted) {
    return;
  }
  const ExportSettings settings = dialog.Settings();
  // A preset takes precedence: exportFormat is not looked at when usePreset is set.
  if (settings.usePreset) {
    switch (settings.presetType) {
      case PresetType::kHiResText: {
        const Result<std::u16string> text = ExportHiResText(font);
        if (!text) {
          ShowMessage(QString::fromStdString(text.message()));
          return;
        }
        ShowExportText(ToQString(text.value()));
        return;
      }
      case PresetType::kXmlFile:
        ShowExportText(ToQString(WriteXmlFont(font)));
        return;
      case PresetType::kRomFont: {
        const Result<std::vector<std::uint8_t>> bytes = ExportRomFont(font);
        if (!bytes) {
          ShowMessage(QString::fromStdString(bytes.message()));
          return;
        }
        WriteDataFile(bytes.value());
        return;
      }
    }
    // A presetType that matches no case stops here instead of falling through to the custom
    // formats below.
    return;
  }
  if (settings.exportFormat == ExportFormat::kBinaryFile) {
    WriteDataFile(BuildBinaryExport(font, settings));
    return;
  }
  ShowExportText(ToQString(BuildExportText(font, document_->Title().toStdU16String(), settings)));
}

void CBitquillView::ImportFont() {
  CFontTextImport dialog(this);
  if (runImport(dialog) != QDialog::Accepted) {
    return;
  }
  const std::u16string mode = dialog.ModeText().toStdU16String();
  if (mode.empty()) {
    ShowMessage(QStringLiteral("Import string empty..."));
    return;
  }
  const std::optional<ImportMode> readerMode = ImportModeOfText(mode);
  if (!readerMode) {
    return;  // text that names no mode imports nothing
  }
  // The reader works on the document's font itself. A failure shows its message and returns
  // without CommitChange.
  const Result<ImportOutcome> outcome =
      RunImport(*readerMode, dialog.ImportText().toStdU16String(), document_->Doc());
  if (!outcome) {
    ShowMessage(QString::fromStdString(outcome.message()));
    return;
  }
  // Every reader changes glyphs; each import is a state of its own, so
  // closing the window right after asks before the work is thrown away.
  document_->CommitChange();
  if (outcome->reportsComplete) {
    ShowMessage(QString::fromUtf8(kImportComplete));
  }
}

void CBitquillView::SaveBitmap() {
  const QString path = Dialogs().SaveFileName(this, kBitmapFilter, QStringLiteral("bmp"));
  if (path.isEmpty()) {
    return;
  }
  // A failure to write is not reported; the font does not change either way.
  const std::string format = SheetFormatForPath(path.toStdString()).value_or("bmp");
  // When the path gives no known format, the sheet is encoded as bmp under the name the user
  // chose.
  const Result<std::vector<std::uint8_t>> bytes = EncodeSheetImage(document_->Doc(), format);
  if (bytes) {
    WriteWhole(path, bytes.value());
  }
}

void CBitquillView::LoadBitmap() {
  const QString path = Dialogs().OpenFileName(this, kBitmapOpenFilter);
  if (path.isEmpty()) {
    return;
  }
  // The image is read and checked whole before anything in the font changes.
  const Result<std::vector<std::uint8_t>> bytes = ReadFileBytes(path.toStdString());
  // Folds both failures into one Result, so a single check follows. A file that cannot be read
  // gets the message kImageCannotBeOpened in place of its own error text.
  Result<SheetImport> sheet =
      bytes ? ReadSheetImage(bytes.value()) : Result<SheetImport>(Error{kImageCannotBeOpened});
  if (!sheet) {
    ShowMessage(QString::fromStdString(sheet.message()));
    return;
  }
  // The sheet is moved out, which is why it is not const; it must not be read after this call.
  ApplySheetImage(std::move(sheet.value()), document_->Doc());
  document_->CommitChange();
}

}  // namespace bitquill
