/*
 * Runs the font workflows of one document: each command opens its dialog, works out the new font
 * and hands the document a single labelled change. Most of the work is done on a draft copy, so a
 * refusal or a cancelled dialog returns before the document is touched. Commands that act on a
 * page ask ShownPage which one, and ChangeShownPage carries a change of that page back into the
 * whole font. Export, import and transform loop, so that a refused attempt returns to the dialog
 * with its choices intact.
 */
#include "view/fontcommands.h"

#include <QAbstractScrollArea>
#include <QDialog>
#include <QFileInfo>
#include <QWidget>

#include "capture/rasteriser.h"
#include "font/charmap.h"
#include "font/documentfile.h"
#include "font/fileio.h"
#include "font/fontmerge.h"
#include "font/glyphcount.h"
#include "font/glyphtransform.h"
#include "font/textcodec.h"
#include "formats/exportdoor.h"
#include "formats/importdoor.h"
#include "formats/presets/importtext.h"
#include "image/sheetimage.h"
#include "view/bitquillview.h"
#include "view/charactersdialog.h"
#include "view/dialogrunner.h"
#include "view/documentobject.h"
#include "view/exporttextfontdialog.h"
#include "view/filedialogs.h"
#include "view/fontcolorsdialog.h"
#include "view/fontexportdialog.h"
#include "view/fontfilereading.h"
#include "view/fonttextimport.h"
#include "view/lastexport.h"
#include "view/mergefontdialog.h"
#include "view/messagebox.h"
#include "view/qtext.h"
#include "view/savefile.h"
#include "view/systemfontcapture.h"
#include "view/tableimportpanel.h"
#include "view/transformdialog.h"

namespace bitquill {
namespace {

const QString kBitmapFilter = QStringLiteral("Windows Bitmap (*.bmp);;PNG (*.png)");
// The combined entry comes first so both image types are listed at once; the save filter has no
// such entry, as saving needs one format.
const QString kBitmapOpenFilter =
    QStringLiteral("Bitmap Images (*.bmp *.png);;Windows Bitmap (*.bmp);;PNG (*.png)");

}  // namespace

// `lastCapture` is held by reference and the two pointers are not owned, so all three must outlive
// this object.
FontCommands::FontCommands(DocumentObject* document, QWidget* parent, CaptureSettings& lastCapture)
    : document_(document), parent_(parent), lastCapture_(lastCapture) {}

// Seeds the dialog from the remembered settings, draws the chosen face into a draft and applies
// the draft as one edit. Any failure along the way returns with the document unchanged.
void FontCommands::CaptureSystemFont() {
  const FontModel& font = document_->Font();
  CSystemFontCapture dialog(parent_);
  dialog.settings.faceName = lastCapture_.faceName;
  dialog.settings.pixelHeight = lastCapture_.pixelHeight;
  dialog.settings.pointSize = lastCapture_.pointSize;
  dialog.settings.codePageMode = lastCapture_.codePageMode;
  dialog.settings.sizeMode = lastCapture_.sizeMode;
  dialog.settings.variableWidth = lastCapture_.variableWidth;
  dialog.settings.changeSize = lastCapture_.changeSize;
  dialog.settings.rangeStart = lastCapture_.rangeStart;
  dialog.settings.rangeEnd = lastCapture_.rangeEnd;
  // The output cell is taken from the current font, not from the last capture, so the dialog
  // starts from the size this document has.
  dialog.settings.outputHeight = font.cellHeight;
  dialog.settings.outputWidth = font.cellWidth;
  dialog.fontCharacters = font.characters;
  // Quality and weight go in through separate preselect fields, yet are read back from `settings`
  // after OK.
  dialog.qualityPreselect = lastCapture_.quality;
  dialog.weightPreselect = lastCapture_.weight;
  dialog.Open();
  if (RunDialog(dialog) != QDialog::Accepted) {
    return;
  }
  const CaptureSettings& chosen = dialog.settings;
  // Remembered for the next capture in this window; effects, code page and size are not.
  lastCapture_.faceName = chosen.faceName;
  // Stored before anything is drawn, so a capture that fails still leaves these choices for the
  // next attempt.
  lastCapture_.quality = chosen.quality;
  lastCapture_.weight = chosen.weight;
  lastCapture_.pixelHeight = chosen.pixelHeight;
  lastCapture_.pointSize = chosen.pointSize;
  lastCapture_.codePageMode = chosen.codePageMode;
  lastCapture_.sizeMode = chosen.sizeMode;
  lastCapture_.variableWidth = chosen.variableWidth;
  lastCapture_.changeSize = chosen.changeSize;
  lastCapture_.rangeStart = chosen.rangeStart;
  lastCapture_.rangeEnd = chosen.rangeEnd;

  // The capture draws into a draft; the document takes what it changed as one edit.
  FontModel draft = font;
  // A copy, because the slots assigned below are added to it while `chosen` stays as the user left
  // it.
  CaptureSettings drawn = chosen;
  std::string moved;
  // With a character list, slots are assigned on the draft first and the capture is then limited
  // to them; without one, `drawn` equals the dialog's settings.
  if (dialog.characters) {
    const Result<SlotAssignment> assigned = AssignSlots(*dialog.characters, &draft);
    if (!assigned) {
      ShowMessage(QString::fromStdString(assigned.message()));
      return;
    }
    drawn.listedSlots = assigned->characters;
    moved = MovedCharactersText(assigned.value());
    // No slot was assigned, so there is nothing to draw and the command ends without an edit.
    if (drawn.listedSlots.empty()) {
      return;
    }
  }
  // The qualifier is needed: inside this class the plain name finds the member function, which
  // takes no arguments. The parent's vertical resolution is read here, so `parent_` must not be
  // null.
  const Result<CaptureOutcome> captured =
      bitquill::CaptureSystemFont(drawn, draft, parent_->logicalDpiY());
  if (!captured) {
    ShowMessage(QString::fromStdString(captured.message()));
    return;
  }
  document_->ApplyDraft(
      "Capture " + (chosen.fontFile.empty() ? Utf16ToUtf8(chosen.faceName) : chosen.fontFile),
      draft);
  // Where a list's characters went, then the glyphs that lost ink.
  std::string said = moved;
  if (!captured->clippedCodes.empty()) {
    // The separator goes in just when a text about moved characters stands before it.
    said += (said.empty() ? "" : "; ") + ClippedInkMessage(captured->clippedCodes);
  }
  if (!said.empty() && showStatus_) {
    showStatus_(QString::fromStdString(said));
  }
}

void FontCommands::ShowExportText(const QString& text) {
  CExportTextFontDialog dialog(text, parent_);
  RunDialog(dialog);
}

// Repeats the dialog until an export runs or the user cancels, then shows a text result in its
// window or saves a byte result to a file. The document itself is not changed.
void FontCommands::ExportFont() {
  const FontModel& font = document_->Font();
  // The byte formats write the page shown; the font files every page.
  const int page = ShownPage();
  const FontModel shown = PageAsFont(font, page);
  CFontExportDialog dialog(parent_);
  dialog.Load(shown);
  // The bit order picture shows the selected character, when there is one.
  if (const auto* view = qobject_cast<const CBitquillView*>(parent_);
      view != nullptr && view->SelectedChar() >= 0) {
    // The test for a code of 0 or more protects this index; a negative code cast to size_t would
    // become a huge one.
    dialog.ShowCharacter(shown.glyphs[static_cast<std::size_t>(view->SelectedChar())],
                         font.foreColor, font.backColor);
  }
  // Several selected slots make the range's first guess.
  if (selectedSlots_.size() > 1) {
    // The range is a span, not a list: selected slots 70, 65 and 90 give 65 to 90, with the slots
    // between them included.
    dialog.SetRange(*std::min_element(selectedSlots_.begin(), selectedSlots_.end()),
                    *std::max_element(selectedSlots_.begin(), selectedSlots_.end()));
  }
  if (settings_ != nullptr) {
    dialog.SetLastUsed(LoadLastExport(*settings_));
  }
  // A refused export (a preset's cell, the GFX size limit) shows its message
  // and keeps the dialog open with every choice as it was.
  std::optional<Result<ExportOutput>> run;
  // `run` is empty on the first pass, so the dialog opens without a message; after a refusal it
  // holds the error to show before reopening.
  while (!run || !run->ok()) {
    if (run) {
      ShowMessage(QString::fromStdString(run->message()));
    }
    if (RunDialog(dialog) != QDialog::Accepted) {
      return;
    }
    ExportSettings settings = dialog.Settings();
    // Pages count from 0 here and from 1 in the settings, so the first page is passed as 1.
    settings.page = page + 1;
    // The dialog was loaded with the range of the page shown. An export that writes every page
    // needs the font's own range instead; on page 0 the dialog's choice stands.
    if (page > 0 && WritesEveryPage(settings)) {
      settings.startChar = font.firstChar;
      settings.endChar = font.lastChar;
    }
    run = RunExport(font, document_->Title().toStdU16String(), settings);
  }
  const Result<ExportOutput>& output = *run;
  if (settings_ != nullptr) {
    // Saved as soon as the export has run, so the choices are kept even if the user cancels the
    // file dialog that follows.
    StoreLastExport(*settings_, dialog.Settings());  // the last export that ran
  }
  if (output->kind == ExportOutput::Kind::kText) {
    ShowExportText(ToQString(output->text));
    return;
  }
  const ExportSettings used = dialog.Settings();
  // A name is proposed for formats whose row is marked `strictDialog`, and not for presets. The
  // title loses its last suffix: "my.font.old" with extension "bin" gives "my.font.bin".
  const bool proposeName = !used.usePreset && RowOf(used.exportFormat).strictDialog;
  const QString path = Dialogs().SaveFileName(
      parent_, QString::fromStdString(output->fileFilter),
      QString::fromStdString(output->fileExtension), true,
      proposeName ? QFileInfo(document_->Title()).completeBaseName() + QLatin1Char('.') +
                        QString::fromStdString(output->fileExtension)
                  : QString());
  if (path.isEmpty()) {
    return;
  }
  // Keeps an export from overwriting the file this document came from. A document with no path yet
  // has nothing to compare.
  if (!document_->Path().isEmpty() &&
      IsSameFile(document_->Path().toStdString(), path.toStdString())) {
    ShowMessage(QString::fromUtf8(kOutputReplacesInput));
    return;
  }
  if (SaveFileAtomically(path, output->bytes, QStringLiteral("Cannot write \"%1\".")) &&
      showStatus_) {
    // The file name is filled in last: a "%1" inside it would otherwise be taken as a placeholder
    // by a later arg call.
    QString said = QStringLiteral("Exported %1 %2 to %3.")
                       .arg(output->characters)
                       .arg(output->characters == 1 ? QStringLiteral("character")
                                                    : QStringLiteral("characters"))
                       .arg(QFileInfo(path).fileName());
    if (!output->note.empty()) {
      // Line breaks become spaces so the note follows the sentence on one status line.
      said += QLatin1Char(' ') +
              QString::fromStdString(output->note).replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    showStatus_(said);
  }
}

// The sheet shows the imported glyphs before a message says the import is done.
void FontCommands::RepaintSheet() {
  if (auto* area = qobject_cast<QAbstractScrollArea*>(parent_)) {
    // A scroll area draws its content on the viewport, so that is what must be repainted.
    // repaint() paints at once, whereas update() would wait for the event loop.
    area->viewport()->repaint();
  } else if (parent_ != nullptr) {
    parent_->repaint();
  }
}

// Keeps one dialog object alive across attempts, which is what preserves its text and options.
// RunImportWindow decides whether the loop ends.
void FontCommands::ImportFont() {
  CFontTextImport dialog(parent_);
  dialog.TablePanel()->Reset(document_->Font().cellWidth, document_->Font().cellHeight);
  // A refused import shows its message and opens the window again with the
  // text, the mode and every option as they were.
  for (;;) {
    const int result = RunDialog(dialog);
    // The font file button closes the window with its own result code. The command then moves on
    // to the file import and does not come back here, even if no file is picked.
    if (result == CFontTextImport::kFontFileResult) {
      ImportFontFile();
      return;
    }
    if (result != QDialog::Accepted) {
      return;
    }
    const std::optional<QString> refusal = RunImportWindow(dialog);
    if (!refusal) {
      return;
    }
    // An empty refusal reopens the window without a message; no refusal at all has already ended
    // the loop above.
    if (!refusal->isEmpty()) {
      ShowMessage(*refusal);
    }
  }
}

// Reads the file, settles its kind from path and content, and replaces the document's font with
// the one read. Each failed step returns before ApplyDraft.
void FontCommands::ImportFontFile() {
  const QString path = Dialogs().OpenFileName(
      parent_, QString::fromStdString(FontFileFilters()) + QStringLiteral(";;All Files (*)"));
  if (path.isEmpty()) {
    return;
  }
  const Result<std::vector<std::uint8_t>> bytes = ReadFileBytes(path.toStdString());
  if (!bytes) {
    ShowMessage(QString::fromStdString(bytes.message()));
    return;
  }
  const std::optional<FontFileKind> kind = FontFileKindOfPath(path.toStdString(), bytes.value());
  if (!kind) {
    ShowMessage(QString::fromUtf8(kNotAFontFile));
    return;
  }
  bool cancelled = false;
  std::optional<FontFileImport> imported =
      ImportFontFileAsking(parent_, path, *kind, bytes.value(), cancelled);
  // An empty result ends the command without an edit, whatever `cancelled` holds.
  if (!imported) {
    return;
  }
  // The font read takes the document's place, as one step.
  document_->ApplyDraft("Import " + QFileInfo(path).fileName().toStdString(), imported->font);
  const QString notes = FontFileNotesText(*imported);
  // Unplaced content calls for a message the user must dismiss; lesser notes go to the status bar.
  if (imported->outcome.unplaced > 0) {
    ShowMessage(notes);
  } else if (!notes.isEmpty() && showStatus_) {
    showStatus_(notes);
  }
}

// Sorts the window's choice into table or text import. Text is read into a draft, which reaches
// the document once the reader has succeeded.
std::optional<QString> FontCommands::RunImportWindow(const CFontTextImport& dialog) {
  const std::u16string mode = dialog.ModeText().toStdU16String();
  if (mode.empty()) {
    return QString::fromUtf8(kImportStringEmpty);
  }
  if (dialog.IsTableMode()) {
    return ImportTable(*dialog.TablePanel());
  }
  // Maps the mode's text to a reader by looking it up in the choices table, so the window's
  // wording and that table have to agree.
  const std::optional<ImportMode> readerMode =
      ValueOfText(kImportModeChoices, std::u16string_view(mode));
  if (!readerMode) {
    return QString();  // text that names no mode imports nothing; the window stays open
  }
  FontModel draft = document_->Font();
  const Result<ImportOutcome> outcome =
      RunImport(*readerMode, dialog.ImportText().toStdU16String(), draft);
  if (!outcome) {
    return QString::fromStdString(outcome.message());
  }
  // Every reader changes glyphs; each import is a step of its own, so
  // closing the window right after asks before the work is thrown away.
  document_->ApplyDraft("Import " + Utf16ToUtf8(mode), draft);
  if (!outcome->note.empty() && showStatus_) {
    showStatus_(QString::fromStdString(outcome->note));
  }
  // Not every reader asks for this message; the others end with at most a status note.
  if (outcome->reportsComplete) {
    RepaintSheet();
    ShowMessage(QString::fromUtf8(kImportComplete));
  }
  return std::nullopt;
}

// Reads the glyphs from the panel and applies them to a draft. Either step can refuse, and its
// message goes back to ImportFont, which shows it and reopens the window.
std::optional<QString> FontCommands::ImportTable(const CTableImportPanel& panel) {
  const Result<TableGlyphs> glyphs = panel.Read();
  if (!glyphs) {
    return QString::fromStdString(glyphs.message());
  }
  // The glyphs go into this document: its cell must be the table's.
  FontModel draft = document_->Font();
  const Status applied = ApplyTable(glyphs.value(), true, draft);
  if (!applied) {
    return QString::fromStdString(applied.message());
  }
  document_->ApplyDraft("Import Data Table", draft);
  RepaintSheet();
  QString done = QString::fromUtf8(kImportComplete);
  // Data beyond the last whole glyph does not fail the import; it adds a second line to the
  // closing message.
  if (glyphs->leftover > 0) {
    done += QLatin1Char('\n') + QString::fromStdString(LeftoverMessage(glyphs.value()));
  }
  ShowMessage(done);
  return std::nullopt;
}

void FontCommands::SaveBitmap() {
  const QString path = Dialogs().SaveFileName(parent_, kBitmapFilter, QStringLiteral("bmp"));
  if (path.isEmpty()) {
    return;
  }
  // A failed write is reported (the font does not change either way).
  const std::string format = SheetFormatForPath(path.toStdString()).value_or("bmp");
  const Result<std::vector<std::uint8_t>> bytes =
      EncodeSheetImage(PageAsFont(document_->Font(), ShownPage()), format);
  if (!bytes) {
    ShowMessage(QStringLiteral("Failed to save the image.\n") +
                QString::fromStdString(bytes.message()));
    return;
  }
  SaveFileAtomically(path, bytes.value(), QStringLiteral("Failed to save the image."));
}

void FontCommands::LoadBitmap() {
  const QString path = Dialogs().OpenFileName(parent_, kBitmapOpenFilter);
  if (path.isEmpty()) {
    return;
  }
  // The image is read and checked whole before anything in the font changes.
  const Result<std::vector<std::uint8_t>> bytes = ReadFileBytes(path.toStdString());
  // A failed read is turned into the same result type as a failed decode, so the one check below
  // covers both.
  Result<SheetImport> sheet =
      bytes ? ReadSheetImage(bytes.value()) : Result<SheetImport>(Error{kImageCannotBeOpened});
  if (!sheet) {
    ShowMessage(QString::fromStdString(sheet.message()));
    return;
  }
  // The image is moved out of `sheet`, so the function may run just once; ChangeShownPage calls it
  // in one of its two branches, not both.
  ChangeShownPage("Load from Bitmap",
                  [&sheet](FontModel& page) { ApplySheetImage(std::move(sheet.value()), page); });
}

void FontCommands::FontSettings() {
  CFontColorsDialog dialog(parent_);
  dialog.Load(PageAsFont(document_->Font(), ShownPage()));
  if (RunDialog(dialog) != QDialog::Accepted) {
    return;
  }
  // Read before the change, because Apply overwrites the background colour and the repaint needs
  // the old one to find its pixels.
  const Color oldBackground = document_->Font().backColor;
  const bool repaint = dialog.RepaintsOldBackground();
  // The settings go to the page shown, while the repaint is passed as the second function so that
  // it covers the whole font within the same step.
  ChangeShownPage(
      "Font Settings", [&dialog](FontModel& shown) { dialog.Apply(shown); },
      [repaint, oldBackground](FontModel& font) {
        if (repaint) {
          font.RepaintColor(oldBackground, font.backColor);
        }
      });
}

void FontCommands::EditCharacters() {
  const int page = ShownPage();
  CCharactersDialog dialog(parent_);
  dialog.LoadPage(document_->Font(), page);
  if (RunDialog(dialog) != QDialog::Accepted) {
    return;
  }
  const FontModel shown = PageAsFont(document_->Font(), page);
  FontEdit edit("Characters");
  // Compares each slot with the page as it stands and records just those that differ, so untouched
  // slots stay out of the edit.
  for (int slot = 0; slot < kCharCount; ++slot) {
    if (dialog.Characters()[slot] != shown.characters[slot]) {
      edit.SetCharacter(shown, slot, dialog.Characters()[slot]);
    }
  }
  // The slot numbers are those of the page shown, so the edit must go through the page and not
  // straight to the document.
  ApplyOnShownPage(std::move(edit));
}

void FontCommands::TransformGlyphs() {
  const int page = ShownPage();
  // Taken once before the loop: a refused operation leaves the document as it was, so this copy
  // stays valid for each retry.
  const FontModel shown = PageAsFont(document_->Font(), page);
  CTransformDialog dialog(parent_);
  dialog.Load(shown, selectedChar_, document_->Font().PageCount());
  if (settings_ != nullptr) {
    dialog.LoadChoices(*settings_);
  }
  dialog.SelectSlots(selectedSlots_);
  // A refused operation shows its message and keeps the dialog as it was.
  while (RunDialog(dialog) == QDialog::Accepted) {
    // A refused operation changes nothing.
    FontModel draft = document_->Font();
    TransformScope scope = dialog.Scope();
    // The page is set here from the window, as the operation runs on a draft of the whole font and
    // must know which page is meant.
    scope.page = page;
    const TransformSettings& done = dialog.Settings();
    const Result<TransformOutcome> outcome = TransformInScope(draft, done, scope);
    if (!outcome) {
      ShowMessage(QString::fromStdString(outcome.message()));
      continue;
    }
    std::string label = std::string(TextOf(kTransformChoices, done.op)) + " ";
    if (scope.kind == TransformScope::Kind::kAllPages) {
      label += "All Pages";
    } else if (scope.kind == TransformScope::Kind::kCharacters) {
      label += "Listed Characters";
    } else if (scope.kind == TransformScope::Kind::kSlots) {
      label += std::to_string(scope.listedSlots.size()) + " Glyphs";
    } else {
      // Page index 2 adds " on Page 3"; the first page adds nothing. Resizing the cell names no
      // page because the cell size is shared by them all.
      label += RangeName(done.first, done.last) + (page > 0 && done.op != TransformOp::kResizeCell
                                                       ? " on Page " + std::to_string(page + 1)
                                                       : std::string());
    }
    document_->ApplyDraft(label, draft);
    if (settings_ != nullptr) {
      // Stored after success, so the choices of a refused or cancelled attempt are not remembered.
      dialog.StoreChoices(*settings_);
    }
    if (showStatus_) {
      showStatus_(QString::fromStdString(TransformMessage(outcome.value())));
    }
    return;
  }
}

void FontCommands::MergeOtherFont() {
  QStringList titles;
  // Titles keep the order of `others_`, so the index the dialog returns fits both lists. The
  // documents are not owned and must still be open at this point.
  for (const DocumentObject* other : others_) {
    titles.append(other->Title());
  }
  CMergeFontDialog dialog(titles, parent_);
  if (RunDialog(dialog) != QDialog::Accepted) {
    return;
  }
  // Holds either source in one form: an open document's font, which cannot fail, or a file's,
  // which can. The check and merge below then serve both.
  std::optional<Result<FontModel>> read;
  QString name;
  if (const int chosen = dialog.OpenDocument(); chosen >= 0) {
    read = others_[static_cast<std::size_t>(chosen)]->Font();
    name = titles[chosen];
  } else {
    // A negative index means no open document was picked, and a file is asked for instead.
    const QString path = Dialogs().OpenFileName(parent_, QString::fromLatin1(kDocumentFilter));
    if (path.isEmpty()) {
      return;
    }
    read = ReadDocumentFile(path.toStdString());
    name = QFileInfo(path).fileName();
  }
  if (!*read) {
    ShowMessage(QString::fromStdString(read->message()));
    return;
  }
  FontModel draft = document_->Font();
  // Merges into a draft, so a refusal leaves the document without half of the other font's
  // characters.
  const Result<MergeOutcome> merged = MergeFonts(draft, read->value(), dialog.Replace());
  if (!merged) {
    ShowMessage(QString::fromStdString(merged.message()));
    return;
  }
  document_->ApplyDraft("Merge " + name.toStdString(), draft);
  if (showStatus_) {
    showStatus_(QString::fromStdString(MergeMessage(merged.value()))
                    .replace(QLatin1Char('\n'), QLatin1Char(' ')));
  }
}

void FontCommands::ChangeShownPage(const std::string& label,
                                   const std::function<void(FontModel&)>& change,
                                   const std::function<void(FontModel&)>& then) {
  const int page = ShownPage();
  // The functions are captured by reference, so this lambda must not be kept beyond the call.
  // Running `change` and `then` inside one Change makes them a single step.
  document_->Change(label, [&change, &then, page](FontModel& font) {
    if (page == 0) {
      // Page 0 is the font itself and is changed in place; any other page is taken out as a font,
      // changed and stored back.
      change(font);
    } else {
      FontModel shown = PageAsFont(font, page);
      change(shown);
      // The whole font takes the new cell size before the page is stored, so the page's glyphs fit
      // the font they return to.
      font.ResizeCells(shown.cellWidth, shown.cellHeight);
      StorePage(font, page, shown);
    }
    if (then) {
      then(font);
    }
  });
}

void FontCommands::ApplyOnShownPage(FontEdit edit) {
  if (auto* view = qobject_cast<CBitquillView*>(parent_)) {
    view->ApplyOnPage(std::move(edit));
  } else {
    // Without a sheet view there is no page to map to; ShownPage reports 0 in that case, so the
    // edit fits the document directly.
    document_->Apply(std::move(edit));
  }
}

int FontCommands::ShownPage() const {
  // The cast gives null for a parent of another kind, or none, and the first page is then assumed.
  const auto* view = qobject_cast<const CBitquillView*>(parent_);
  return view != nullptr ? view->Page() : 0;
}

}  // namespace bitquill
