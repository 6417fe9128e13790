#pragma once

#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "formats/fontfiledoor.h"
#include "view/filedialogs.h"

class QAction;
class QDockWidget;
class QActionGroup;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QSettings;
class QToolButton;

namespace bitquill {

class CBitquillView;
class CGlyphPanel;
class KeyTips;
class CPreviewPane;
class CChildFrame;
class DocumentObject;
class RecoveryKeeper;
struct OrphanCopy;

// The main window: ribbon, caption bar, tabbed document area and status bar.
// Every command is one shared action, enabled and checked by UpdateActions.
// How many recent files the File menu keeps.
inline constexpr int kRecentFileCount = 8;

class CMainFrame : public QMainWindow {
  Q_OBJECT

 public:
  // `settings` holds the look and the recent files; it must outlive the frame.
  explicit CMainFrame(QSettings* settings, QWidget* parent = nullptr);
  ~CMainFrame() override;

  QAction* Action(int command) const;

  DocumentObject* NewDocument();
  // Opens a document file in a new window; nullptr when it fails (after its message).
  DocumentObject* OpenDocument(const QString& path);
  // Whether the last OpenDocument ended in a question the user cancelled
  // (a Unicode font's code page), not in a failure.
  bool OpenWasCancelled() const { return openCancelled_; }
  bool SaveDocument(DocumentObject* document, bool askForName);
  // Opens a BDF, PCF or PSF file as a new untitled document; for a Unicode
  // font the code page is asked first.
  DocumentObject* OpenFontFile(const QString& path, FontFileKind kind,
                               const std::vector<std::uint8_t>& bytes);
  // Closes a document and all its windows, asking to save it when modified;
  // false when the user cancels.
  bool CloseDocument(DocumentObject* document);
  bool CloseAllDocuments();

  // Keeps recovery copies of the documents' unsaved changes; may be null.
  // The keeper of recovery copies; when it cannot write them, the status bar
  // says once "Unsaved work is not being protected: " and why.
  void SetRecoveryKeeper(RecoveryKeeper* keeper);
  // Opens a recovery copy as a modified document that remembers its original path.
  DocumentObject* OpenRecovered(const OrphanCopy& copy);

  CBitquillView* ActiveView() const;
  QList<DocumentObject*> Documents() const;
  int AppLook() const { return appLook_; }
  void SetLook(int look);
  QString CharacterStatusText() const;
  QString FontStatusText() const;
  // A command's message on the status bar for 10 seconds, kept in the
  // window's message log ("Messages" on the status bar shows it).
  void ShowStatusMessage(const QString& text);
  const QStringList& MessageLog() const { return messageLog_; }
  void ShowMessageLog();
  // F6: the keyboard moves between the sheet and the Glyph panel's grid.
  void FocusNextPane();
  bool CaptionBarVisible() const;
  CPreviewPane* Preview() const { return preview_; }
  KeyTips* Tips() const { return keyTips_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* AddAction(int command, const QString& text, const QString& tip = QString(),
                     const QList<QKeySequence>& keys = {});
  void CreateActions();
  void CreateLookMenus();
  void CreateCaptionBar();
  CChildFrame* AddView(DocumentObject* document);
  void WatchDocument(DocumentObject* document);
  bool MayCloseWindow(CChildFrame* frame);
  // Asks to save a modified document; false when it must stay open.
  bool ConfirmClose(DocumentObject* document);
  QList<CChildFrame*> FramesOf(const DocumentObject* document) const;
  void AddRecentFile(const QString& path);
  void RebuildRecentMenu();
  void ShowWindowManager();
  void ShowAbout();
  void Print(bool askPrinter);
  void PrintPreview();
  void UpdateActions();
  void ShowCloseButtonOnActiveTabOnly();
  // The frame whose tab is current. The document area forgets its active
  // window whenever the window manager moves the focus, so the frame is
  // tracked here from activations and tab changes, never cleared by them.
  CChildFrame* CurrentFrame() const;
  void OnSubWindowActivated(QMdiSubWindow* window);

  QSettings* settings_;
  QMap<int, QAction*> actions_;
  QMdiArea* mdiArea_ = nullptr;
  QWidget* captionBar_ = nullptr;
  CPreviewPane* preview_ = nullptr;
  QDockWidget* previewDock_ = nullptr;
  CGlyphPanel* glyphPanel_ = nullptr;
  KeyTips* keyTips_ = nullptr;
  QLabel* characterPane_ = nullptr;
  QToolButton* messagesButton_ = nullptr;
  QStringList messageLog_;
  QLabel* fontPane_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QMenu* lookMenu_ = nullptr;
  QMenu* styleMenu_ = nullptr;
  QMenu* editMenu_ = nullptr;
  QToolButton* documentsButton_ = nullptr;
  QActionGroup* looks_ = nullptr;
  QPointer<CChildFrame> currentFrame_;
  RecoveryKeeper* recovery_ = nullptr;
  QStringList recentFiles_;
  int appLook_ = 215;
  int untitledCount_ = 0;
  bool closingDocument_ = false;
  bool openCancelled_ = false;
};

}  // namespace bitquill
