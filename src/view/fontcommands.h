#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "capture/capturesettings.h"

class QSettings;
class QWidget;

namespace bitquill {

class CFontTextImport;
class FontEdit;
struct FontModel;
class CTableImportPanel;
class DocumentObject;

// The font workflows of the ribbon's "Font" panel, run on one document with
// their dialogs: capture, export, import, the sheet image and the font
// settings. Each command is one call; the dialogs run through RunDialog.
class FontCommands {
 public:
  // `parent` owns the dialogs; `lastCapture` is the capture settings its
  // window remembers, read when the capture dialog opens and updated on OK.
  FontCommands(DocumentObject* document, QWidget* parent, CaptureSettings& lastCapture);
  // The user's settings, where the last export's choices are kept; may be null.
  void SetSettings(QSettings* settings) { settings_ = settings; }
  // Where a command posts what the user should know after it (a capture's
  // clipped glyphs): the status bar. Unset: nowhere.
  void SetStatusMessage(std::function<void(const QString&)> show) { showStatus_ = std::move(show); }

  void CaptureSystemFont();
  void ExportFont();
  void ImportFont();
  // "Open Font File..." of the import window: a font file's font takes the
  // document's place, as one step.
  void ImportFontFile();
  void SaveBitmap();
  void LoadBitmap();
  void FontSettings();
  // The Characters dialog: the slots' characters, as one step.
  void EditCharacters();
  // The glyph selected in the sheet, or -1: a scope of the transform dialog.
  void SetSelectedChar(int code) { selectedChar_ = code; }
  // The sheet's selected slots, when several: Transform and Export take them.
  void SetSelectedSlots(std::vector<int> codes) { selectedSlots_ = std::move(codes); }
  // "Transform Glyphs" on the selected glyph, a range or all.
  void TransformGlyphs();
  // The other open documents, which Merge Font offers.
  void SetOtherDocuments(std::vector<const DocumentObject*> others) { others_ = std::move(others); }
  // "Merge Font": the characters of another open document or of a document
  // file join this font, as one step.
  void MergeOtherFont();
  // Shows a generated text in the Export text window.
  void ShowExportText(const QString& text);

 private:
  // One run of the import window's choice: nothing when it is done, else the
  // refusal's message (the window opens again).
  // The import window's OK: nothing when done, else what to say before the
  // window opens again with its text (empty: say nothing).
  std::optional<QString> RunImportWindow(const CFontTextImport& dialog);
  void RepaintSheet();
  // The page the window shows (0: the first), which the page's commands act on.
  int ShownPage() const;
  // An edit built against the page shown, as a font of its own.
  void ApplyOnShownPage(FontEdit edit);
  // A change of the page shown as a font of its own, as one step: its slots
  // and range are the page's, the rest the font's (a new cell size every
  // page's); `then`, when given, goes on to change the whole font in the
  // same step.
  void ChangeShownPage(const std::string& label, const std::function<void(FontModel&)>& change,
                       const std::function<void(FontModel&)>& then = nullptr);
  std::optional<QString> ImportTable(const CTableImportPanel& panel);

  DocumentObject* document_;
  QWidget* parent_;
  CaptureSettings& lastCapture_;
  QSettings* settings_ = nullptr;
  std::function<void(const QString&)> showStatus_;
  int selectedChar_ = -1;
  std::vector<int> selectedSlots_;
  std::vector<const DocumentObject*> others_;
};

}  // namespace bitquill
