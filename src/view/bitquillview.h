#pragma once

#include <QAbstractScrollArea>
#include <QPointer>
#include <functional>
#include <optional>

#include "capture/capturesettings.h"
#include "formats/presets/glyphclip.h"
#include "view/documentobject.h"
#include "view/sheetgeometry.h"
#include "view/sheetpainter.h"
#include "view/slotselection.h"

class QMenu;
class QPrinter;

namespace bitquill {

// Receives the two status texts a view writes as the mouse moves, and the
// messages of its commands.
struct StatusSink {
  std::function<void(const QString&)> setCharacterText;
  std::function<void(const QString&)> setFontText;
  std::function<void(const QString&)> showMessage;
};

// The font sheet of one window: all 256 cells, scaled by the window's own
// zoom, scrolled, with the window's own selection.
class CBitquillView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  CBitquillView(DocumentObject* document, StatusSink status, QWidget* parent = nullptr);

  DocumentObject* Document() const { return document_; }
  // The page of 256 slots the sheet shows (0: the first) and its slots as a
  // font of their own; every command of the sheet acts on it.
  int Page() const { return page_; }
  void SetPage(int page);
  const FontModel& Shown() const;
  // "Go to Character" (Ctrl+G): opens the page of the character asked for
  // and selects its slot.
  void GoToCharacter();
  // Shows a page and selects one of its slots, scrolled into view.
  void ShowSlot(int page, int code);
  // An edit built against the shown page, applied to the document.
  void ApplyOnPage(FontEdit edit);
  int Zoom() const { return zoom; }
  // The current slot of the selection (the one last clicked), -1 for none.
  int SelectedChar() const { return selection_.Current(); }
  const SlotSelection& Selection() const { return selection_; }
  SheetGeometry Geometry() const;

  // The zoom in percent: 100 to 800, or a step below 100 on a large sheet.
  int ZoomPercent() const { return zoom > 1 ? zoom * 100 : percent_; }
  bool CanZoomIn() const;
  bool CanZoomOut() const;
  bool CanZoom100() const { return ZoomPercent() != 100; }
  void ZoomIn();
  void ZoomOut();
  void ZoomFit();
  void Zoom100();

  // The character under a window point, scrolled into sheet coordinates.
  int HitTestWindowPoint(const QPoint& point) const;
  // Shows the selected (else hovered) character and the font in the status bar.
  void RefreshStatus();
  void ShowHoverStatus(const QPoint& windowPoint);

  // Selection and the commands that act on the selected slots: a click
  // selects one, Shift a run, Ctrl adds or takes out one; Select All the
  // page's range.
  void SetSelectedChar(int code);
  void SelectAll();
  // A line under the baseline's rows across each cell (View panel "Baseline").
  void SetShowBaseline(bool show);
  bool ShowsBaseline() const { return showBaseline_; }
  // Lines at the font's guides across each cell and in the editor (View panel "Guides").
  void SetShowGuides(bool show);
  bool ShowsGuides() const { return showGuides_; }
  // Scrolls the sheet so the selected character's cell is in view.
  void ScrollToSelection();
  // The clipboard holds the selected glyphs (for other windows, with their
  // metrics) and their picture (for other programs). Paste starts at the
  // first selected slot, on this font's baseline and origin column; Paste
  // Scaled fits each glyph to the cell. Delete blanks the selected glyphs.
  void Copy();
  void Cut();
  void Paste();
  void PasteScaled();
  void Delete();
  // Runs the character editor on a code; true when it closed with OK.
  bool EditCharacter(int code);
  // The "Edit" context menu, owned by the main window.
  void SetContextMenu(QMenu* menu) { contextMenu_ = menu; }

  // The capture settings this window remembers between captures.
  CaptureSettings& LastCapture() { return lastCapture; }

  // Draws the sheet, without the grey background, on a printer page.
  void Print(QPrinter* printer);
  // Draws the whole sheet into an image (the grey background included).
  QImage RenderSheet();

 signals:
  void zoomChanged();
  void selectionChanged();
  void pageChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Tab leaves the sheet for the window's next control (the document's
  // frame would keep it).
  bool focusNextPrevChild(bool next) override;

 private:
  void ShowStatus(int code);
  void SetZoom(int newZoom);
  void SetZoomPercent(int newPercent);
  // Whether the whole sheet fits the window at `percent`.
  bool SheetFits(int percent) const;
  // The zoom one step in or out from `percent`; `percent` when there is none.
  int ZoomStep(int percent, bool in) const;
  // Moves the selection by a key; false for keys that move nothing.
  bool MoveSelection(int key, bool extend);
  void PasteAs(ClipPlacement placement);
  // The selected glyphs made blank, as one edit.
  void BlankSelection(const std::string& label);
  void ShowMessageText(const QString& text);
  void SelectionChanged();
  // A typed character selects the slot that holds it (true: the key was one).
  bool SelectTypedCharacter(const QString& text);
  void UpdateScrollExtent();
  void OnDocumentChanged(const FontChanges& changes);

  int page_ = 0;
  FontModel shown_;  // the shown page after the first, as a font of its own

  QPointer<DocumentObject> document_;
  QMenu* contextMenu_ = nullptr;
  StatusSink status_;
  GlyphImageCache cache_;

  int cellGap = kDefaultCellGap;
  CaptureSettings lastCapture = InitialLastCapture();
  int zoom = 1;
  int percent_ = 100;
  int hoverChar = -2;  // no hit test returns it, so the first update always runs
  SlotSelection selection_;
  bool showBaseline_ = false;
  bool showGuides_ = false;
  std::optional<QString> shownCharacterText_;  // nothing until the view first writes it
  int cachedCellWidth_ = 0;
  int cachedCellHeight_ = 0;
};

}  // namespace bitquill
