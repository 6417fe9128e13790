/*
 * Builds the editor's main window and routes its commands to the current document. One table turns
 * command numbers into QActions, which the ribbon, menus and shortcuts share; most handlers find
 * the active view when they run, act on it or its document, then call UpdateActions. That method
 * works out enabled states, tips, caption bar and title afresh from the active view, and document
 * and view signals lead to it too. Documents belong to the window and may have several tabbed
 * frames, so closing goes through a few methods that ask about unsaved work once per document. The
 * constructor's order matters, as later parts look up earlier ones.
 */
#include "app/mainfrm.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/aboutdlg.h"
#include "app/childfrm.h"
#include "app/commands.h"
#include "app/icons.h"
#include "app/looks.h"
#include "app/recovery.h"
#include "app/ribbon.h"
#include "editor/propcharedit.h"
#include "formats/fontfiledoor.h"
#include "view/bitquillview.h"
#include "view/dialogrunner.h"
#include "view/filedialogs.h"
#include "view/fontcommands.h"
#include "view/glyphpanel.h"
#include "view/messagebox.h"
#include "view/previewpane.h"

namespace bitquill {
namespace {

// Qt separates name filters with ";;". The document's own filter comes first, then those of the
// font files, then everything.
const QString kOpenFilter = QString::fromLatin1(kDocumentFilter) + QStringLiteral(";;") +
                            QString::fromStdString(FontFileFilters()) +
                            QStringLiteral(";;All Files (*)");
// What the two status panes say until a view writes to them through the StatusSink made in
// AddView.
const QString kCharacterPaneText =
    QStringLiteral("Character #: 255, FF Hexidecimal, need to update");
const QString kFontPaneText = QStringLiteral("128x128 pixel font, Variable Pitch");
// Shown for a new blank font only: what to do first.
const QString kCaptionText = QStringLiteral(
    "Click a character to select it, double-click to edit it. Use the File button to open a font "
    "file, and the ribbon to zoom, capture, import and export.");

}  // namespace

// Builds from the bottom up: actions, look menus, document area, ribbon, docks, status bar, and
// last the size and the first UpdateActions. Signals are mostly connected after a control has its
// starting state, so that setting it up runs no handler on parts that do not exist yet.
CMainFrame::CMainFrame(QSettings* settings, QWidget* parent)
    : QMainWindow(parent), settings_(settings) {
  setWindowTitle(QStringLiteral("Bitquill"));
  setWindowIcon(ApplicationIcon());
  setAcceptDrops(true);
  appLook_ = ReadStoredLook(*settings_);
  // Entries are numbered from 1. An empty one is skipped and the rest close up, so with only File1
  // and File3 stored the list holds two paths in that order.
  for (int number = 1; number <= kRecentFileCount; ++number) {
    const QString path =
        settings_->value(QStringLiteral("Recent File List/File%1").arg(number)).toString();
    if (!path.isEmpty()) {
      recentFiles_.append(path);
    }
  }

  // The order is fixed: CreateLookMenus adds its actions to the map that CreateActions fills, and
  // SetLook walks the action group that CreateLookMenus makes.
  CreateActions();
  CreateLookMenus();
  SetLook(appLook_);

  // QMdiArea has a tab bar only in its tabbed view, so the mode must be set before findChild looks
  // for the bar below.
  mdiArea_ = new QMdiArea;
  mdiArea_->setViewMode(QMdiArea::TabbedView);
  mdiArea_->setTabsClosable(true);
  mdiArea_->setTabsMovable(true);
  mdiArea_->setDocumentMode(true);
  if (auto* tabs = mdiArea_->findChild<QTabBar*>()) {
    tabs->setExpanding(false);
    // A menu of all open documents at the right end of the tab row.
    documentsButton_ = new QToolButton(mdiArea_);
    documentsButton_->setArrowType(Qt::DownArrow);
    documentsButton_->setAutoRaise(true);
    documentsButton_->setPopupMode(QToolButton::InstantPopup);
    documentsButton_->setToolTip(QStringLiteral("Open documents"));
    auto* documentsMenu = new QMenu(documentsButton_);
    documentsButton_->setMenu(documentsMenu);
    // Filled anew at each opening, so the window pointers held by the items come from the list as
    // it is at that moment. Qt's "[*]" marks where a title shows the modified sign; it is removed
    // from the returned copy, not from the window.
    connect(documentsMenu, &QMenu::aboutToShow, this, [this, documentsMenu] {
      documentsMenu->clear();
      for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
        QAction* item =
            documentsMenu->addAction(window->windowTitle().remove(QStringLiteral("[*]")));
        connect(item, &QAction::triggered, this,
                [this, window] { mdiArea_->setActiveSubWindow(window); });
      }
    });
    // The button lies in no layout; eventFilter moves it whenever the area is resized or laid out
    // again.
    mdiArea_->installEventFilter(this);
  }

  // The ribbon takes the three menus and looks up its actions by number, so all of them have to
  // exist before it is made.
  recentMenu_ = new QMenu(QStringLiteral("Recent Documents"), this);
  RebuildRecentMenu();
  auto* ribbon =
      new Ribbon([this](int id) { return Action(id); }, recentMenu_, lookMenu_, styleMenu_);
  CreateCaptionBar();

  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(ribbon);
  keyTips_ = new KeyTips(this, ribbon->TopTips(), ribbon->HomeTab(), ribbon->HomeTips());
  layout->addWidget(captionBar_);
  // The stretch of 1 gives the document area all the height that the ribbon and the caption bar
  // leave.
  layout->addWidget(mdiArea_, 1);
  setCentralWidget(central);

  // Text set in the current document's font, in a dock shown from the View panel.
  preview_ = new CPreviewPane;
  previewDock_ = new QDockWidget(QStringLiteral("Preview"), this);
  previewDock_->setObjectName(QStringLiteral("PreviewDock"));
  previewDock_->setWidget(preview_);
  addDockWidget(Qt::BottomDockWidgetArea, previewDock_);
  previewDock_->hide();
  // This connection and the next one drive each other. They settle because toggled is emitted only
  // when the check mark really changes. The dock was hidden above to agree with the action, which
  // starts unchecked.
  connect(Action(command::kViewPreview), &QAction::toggled, previewDock_, &QDockWidget::setVisible);
  // Closing the dock with its own button clears the check mark.
  connect(previewDock_, &QDockWidget::visibilityChanged, this,
          [this] { Action(command::kViewPreview)->setChecked(!previewDock_->isHidden()); });

  // The selected glyph, edited beside the sheet; on at first where the
  // screen leaves it room.
  glyphPanel_ = new CGlyphPanel(this);
  addDockWidget(Qt::RightDockWidgetArea, glyphPanel_);
  QAction* glyphAction = Action(command::kViewGlyphPanel);
  const QScreen* screen = QGuiApplication::primaryScreen();
  const bool roomy = screen != nullptr && screen->availableGeometry().width() > 1600;
  // A stored choice wins; otherwise the width decides: 1,920 available pixels start with the panel
  // on, 1,366 with it off. The mark is set before toggled is connected, so a default taken from
  // the screen is not written to the settings as if the user had chosen it.
  glyphAction->setChecked(settings_ != nullptr
                              ? settings_->value(QStringLiteral("View/GlyphPanel"), roomy).toBool()
                              : roomy);
  glyphPanel_->setVisible(glyphAction->isChecked());
  connect(glyphAction, &QAction::toggled, this, [this](bool on) {
    glyphPanel_->setVisible(on);
    if (settings_ != nullptr) {
      settings_->setValue(QStringLiteral("View/GlyphPanel"), on);
    }
  });
  // While the main window itself is hidden, the dock's visibility signals are ignored. Otherwise
  // they could change the check mark and, through toggled, the stored setting.
  connect(glyphPanel_, &QDockWidget::visibilityChanged, this, [this] {
    if (!isHidden()) {
      Action(command::kViewGlyphPanel)->setChecked(!glyphPanel_->isHidden());
    }
  });

  characterPane_ = new QLabel(kCharacterPaneText);
  fontPane_ = new QLabel(kFontPaneText);
  // The character pane takes the room left and is cut where there is none:
  // a long text never makes the window wider than a small screen.
  characterPane_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // Widgets added with addWidget are covered while a temporary message shows; the permanent ones
  // added below stay in sight.
  statusBar()->addWidget(characterPane_, 1);
  // The messages that passed on the status bar, to read again.
  messagesButton_ = new QToolButton;
  messagesButton_->setObjectName(QStringLiteral("messages"));
  messagesButton_->setText(QStringLiteral("Messages"));
  messagesButton_->setAutoRaise(true);
  // ShowStatusMessage enables it with the first message logged.
  messagesButton_->setEnabled(false);
  messagesButton_->setToolTip(QStringLiteral("The messages of this session"));
  connect(messagesButton_, &QToolButton::clicked, this, &CMainFrame::ShowMessageLog);
  statusBar()->addPermanentWidget(messagesButton_);
  statusBar()->addPermanentWidget(fontPane_);

  // Activation and tab changes both end in OnSubWindowActivated, which may therefore run twice for
  // one switch; it only sets state again, so the repeat does no harm.
  connect(mdiArea_, &QMdiArea::subWindowActivated, this, &CMainFrame::OnSubWindowActivated);
  if (auto* tabs = mdiArea_->findChild<QTabBar*>()) {
    connect(tabs, &QTabBar::currentChanged, this, [this](int index) {
      const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList();
      // The index is -1 when the last tab goes, hence the lower bound; the upper one covers a
      // moment when the tab bar and the window list differ in length.
      if (index >= 0 && index < windows.size()) {
        OnSubWindowActivated(windows[index]);
      }
    });
  }
  // The sheet's room, and the Glyph panel's beside it when it shows: as
  // wide as the editor's rows.
  const int panelWidth = std::max(360, glyphPanel_->widget()->sizeHint().width());
  // As wide as the ribbon with every panel whole, where the screen has the room.
  const int sheetWidth = std::max(1100, findChild<Ribbon*>()->WholeWidth());
  // Never larger than the screen (a 1,920 x 1,080 screen at scale 2 has 960 x 540).
  const QSize room =
      screen != nullptr ? screen->availableGeometry().size() - QSize(16, 48) : QSize(1280, 800);
  // isHidden tells whether the panel was switched off; isVisible would be false for every child
  // until the window is shown. With a sheet of 1,100 and a panel of 360, an available area of
  // 1,920 x 1,040 gives 1,460 x 700, while 960 x 540 gives 944 x 492.
  resize(std::min(room.width(), glyphPanel_->isHidden() ? sheetWidth : sheetWidth + panelWidth),
         std::min(room.height(), 700));
  // A zero timer fires once the event loop runs, after the constructor has returned, which is why
  // its locals are captured by value.
  QTimer::singleShot(0, this, [this, panelWidth, room] {
    // Shown, the ribbon knows its panels' real widths: room for them whole
    // beside the panel, where the screen has it.
    if (!isMaximized()) {
      // The panel, its separator and the window's frame beside the ribbon.
      const int whole =
          findChild<Ribbon*>()->WholeWidth() + 16 +
          (glyphPanel_->isHidden()
               ? 0
               : panelWidth + style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent));
      // The window only grows here, and never past the room. A ribbon of 1,200 with a panel of 360
      // and a separator of 4 asks for 1,200 + 16 + 360 + 4 = 1,580.
      resize(std::min(room.width(), std::max(width(), whole)), height());
    }
    // Done after the resize, so that the dock gets its width out of the window's final size.
    resizeDocks({glyphPanel_}, {panelWidth}, Qt::Horizontal);
  });
  // The first call has to wait until here: it touches the actions, the caption bar and, through
  // ActiveView, the document area.
  UpdateActions();
}

// Documents made by NewDocument are children of this window and are deleted by the base class
// later, so the views go before the documents they show.
CMainFrame::~CMainFrame() {
  // The document area announces window changes while it is torn down; take
  // it down first, while the actions those announcements update still exist.
  disconnect(mdiArea_, nullptr, this, nullptr);
  mdiArea_->removeEventFilter(this);
  // The button is a child of the area and is deleted with it. eventFilter tests this pointer, so
  // it is cleared first.
  documentsButton_ = nullptr;
  // takeCentralWidget hands ownership to the caller, hence the delete.
  delete takeCentralWidget();
}

// Returns null for a number that is not in the map. The callers in this class use the result
// without a test, so a number they pass needs a row in CreateActions or an entry in kLooks.
QAction* CMainFrame::Action(int command) const {
  return actions_.value(command);
}

// Makes an action owned by the window and files it under its number. Without a tip, Qt derives the
// tool tip from the action's text.
QAction* CMainFrame::AddAction(int command, const QString& text, const QString& tip,
                               const QList<QKeySequence>& keys) {
  auto* action = new QAction(text, this);
  action->setData(command);
  if (!tip.isEmpty()) {
    // The command's string: description, then the tip's title after the newline.
    const QStringList parts = tip.split(QLatin1Char('\n'));
    // "Create a new document\nNew" becomes a bold "New" above the description, and the status bar
    // gets the description alone. A tip without a newline, such as "Zoom In", serves as both.
    action->setToolTip(parts.size() > 1 ? QStringLiteral("<b>%1</b><br>%2").arg(parts[1], parts[0])
                                        : parts[0]);
    action->setStatusTip(parts[0]);
  }
  // The first sequence is the primary one, which Qt shows beside the command in menus.
  action->setShortcuts(keys);
  actions_.insert(command, action);
  return action;
}

// Three wrappers turn member functions into handlers, a table lists the commands, and a loop makes
// the actions from it. The toggles are wired by hand after the loop. A new command needs a row
// here and, if it depends on a document or a selection, a place in UpdateActions.
void CMainFrame::CreateActions() {
  using namespace command;
  // A command of the current view, or of the font workflows on its document.
  const auto onView = [this](void (CBitquillView::*handler)()) {
    // The view is looked up when the command runs, not when the handler is made, so one handler
    // serves whichever tab is current. With no document open it does nothing.
    return [this, handler] {
      if (CBitquillView* view = ActiveView()) {
        (view->*handler)();
        UpdateActions();
      }
    };
  };
  const auto onFont = [this](void (FontCommands::*handler)()) {
    return [this, handler] {
      if (CBitquillView* view = ActiveView()) {
        // A new FontCommands is made for each run and told everything it needs before the handler
        // is called, so nothing carries over from an earlier document or selection.
        FontCommands commands(view->Document(), view, view->LastCapture());
        commands.SetSettings(settings_);
        commands.SetSelectedChar(view->SelectedChar());
        commands.SetSelectedSlots(view->Selection().Codes());
        // Documents lists a document once however many windows it has, so leaving out the active
        // one is enough to get the others.
        std::vector<const DocumentObject*> others;
        for (const DocumentObject* document : Documents()) {
          if (document != view->Document()) {
            others.push_back(document);
          }
        }
        commands.SetOtherDocuments(std::move(others));
        // A command's message stays 10 seconds before hover texts may replace it.
        commands.SetStatusMessage([this](const QString& text) { ShowStatusMessage(text); });
        (commands.*handler)();
        UpdateActions();
      }
    };
  };
  const auto onDocument = [this](void (DocumentObject::*handler)()) {
    // Undo and redo act on the document rather than the view, so with two windows on one document
    // it does not matter which is current.
    return [this, handler] {
      if (CBitquillView* view = ActiveView()) {
        (view->Document()->*handler)();
        UpdateActions();
      }
    };
  };
  // The strings are never null: an empty one means no tip, key or icon. An empty handler marks a
  // toggle, which is connected further down.
  struct CommandRow {
    int command;
    const char* text;
    const char* tip;   // the command's string: "description\ntitle"
    const char* keys;  // key sequences separated by "; "
    const char* icon;
    std::function<void()> handler;
  };
  const CommandRow rows[] = {
      {kFileNew, "&New", "Create a new document\nNew", "Ctrl+N", "new", [this] { NewDocument(); }},
      {kFileOpen, "&Open...", "Open an existing document\nOpen", "Ctrl+O", "open",
       [this] {
         // An empty path means that no file was chosen, and nothing is opened.
         const QString path = Dialogs().OpenFileName(this, kOpenFilter);
         if (!path.isEmpty()) {
           OpenDocument(path);
         }
       }},
      {kFileSave, "&Save", "Save the active document\nSave", "Ctrl+S", "save",
       [this] {
         if (CBitquillView* view = ActiveView()) {
           SaveDocument(view->Document(), false);
         }
       }},
      {kFileSaveAs, "Save &As...", "Save the active document with a new name\nSave As", "", "",
       [this] {
         if (CBitquillView* view = ActiveView()) {
           SaveDocument(view->Document(), true);
         }
       }},
      {kFilePrint, "Print", "Print the active document\nPrint", "Ctrl+P", "print",
       [this] { Print(true); }},
      {kFilePrintDirect, "&Quick Print",
       "Print the active document using current options\nQuick Print", "", "print",
       [this] { Print(false); }},
      {kFilePrintPreview, "Print Pre&view", "Display full pages\nPrint Preview", "", "preview",
       [this] { PrintPreview(); }},
      {kFilePrintSetup, "Print Set&up", "Change the printer and printing options\nPrint Setup", "",
       "",
       [this] {
         QPrinter printer;
         QPrintDialog dialog(&printer, this);
         RunDialog(dialog);
       }},
      {kFileClose, "&Close", "Close the active document\nClose", "", "",
       [this] {
         if (CBitquillView* view = ActiveView()) {
           CloseDocument(view->Document());
         }
       }},
      {kAppExit, "E&xit", "Quit the application; prompts to save documents\nExit", "Ctrl+Q", "",
       [this] { close(); }},
      {kAppAbout, "About", "Display program information, version number and copyright\nAbout", "",
       "about", [this] { ShowAbout(); }},
      {kEditPaste, "Paste", "Insert Clipboard contents\nPaste", "Ctrl+V; Shift+Ins; Alt+H, V",
       "paste", onView(&CBitquillView::Paste)},
      {kEditCut, "Cut", "Cut the selection and put it on the Clipboard\nCut",
       "Ctrl+X; Shift+Del; Alt+H, X", "cut", onView(&CBitquillView::Cut)},
      {kEditCopy, "Copy", "Copy the selection and put it on the Clipboard\nCopy",
       "Ctrl+C; Ctrl+Ins; Alt+H, C", "copy", onView(&CBitquillView::Copy)},
      {kEditPasteScaled, "Paste Scaled",
       "Insert the Clipboard's glyphs scaled to the cell\nPaste Scaled", "Ctrl+Shift+V", "paste",
       onView(&CBitquillView::PasteScaled)},
      {kEditDelete, "Delete", "Blank the selected glyphs\nDelete", "", "",
       onView(&CBitquillView::Delete)},
      {kEditSelectAll, "Select All", "Select the entire document\nSelect All", "Ctrl+A; Alt+H, A",
       "selectall", onView(&CBitquillView::SelectAll)},
      {kEditUndo, "Undo", "Undo the last action\nUndo", "Ctrl+Z; Alt+Backspace", "undo",
       onDocument(&DocumentObject::Undo)},
      {kEditRedo, "Redo", "Redo the previously undone action\nRedo", "Ctrl+Y; Ctrl+Shift+Z", "redo",
       onDocument(&DocumentObject::Redo)},
      {kViewStatusBar, "Status Bar", "Show or hide the status bar\nToggle Status Bar", "Alt+H, S",
       "", nullptr},
      {kViewCaptionBar, "Caption Bar", "Show or hide the caption bar\nToggle Caption Bar",
       "Alt+H, P", "", nullptr},
      {kViewPreview, "Preview", "Show or hide text set in the font\nToggle Preview", "Alt+H, T", "",
       nullptr},
      {kViewBaseline, "Baseline",
       "Show the baseline the exports use in every cell\nToggle Baseline", "Ctrl+B", "", nullptr},
      {kViewGuides, "Guides",
       "Show the cap height, x-height and descender in every cell and the editors\nToggle Guides",
       "", "", nullptr},
      {kViewGlyphPanel, "Glyph Panel",
       "Show or hide the selected glyph beside the sheet, to edit it there\nToggle Glyph Panel",
       "Ctrl+Shift+G", "", nullptr},
      {kNextPane, "Next Pane", "Move the keyboard between the sheet and the Glyph panel\nNext Pane",
       "F6", "", [this] { FocusNextPane(); }},
      {kGoToCharacter, "Go to Character", "Show the page and slot of a character\nGo to Character",
       "Ctrl+G", "", onView(&CBitquillView::GoToCharacter)},
      {kZoomIn, "Zoom In", "Zoom In", "Ctrl+=; Ctrl++", "zoomin", onView(&CBitquillView::ZoomIn)},
      {kZoomOut, "Zoom Out", "Zoom Out", "Ctrl+-", "zoomout", onView(&CBitquillView::ZoomOut)},
      {kZoomFit, "Zoom to Fit", "Zoom to Fit", "Ctrl+9", "zoomfit",
       onView(&CBitquillView::ZoomFit)},
      {kZoom100, "Zoom 100%", "Zoom 100%", "Ctrl+0", "zoom100", onView(&CBitquillView::Zoom100)},
      {kWindowManager, "Windows", "Manage the open windows\nWindows", "Alt+H, W", "windows",
       [this] { ShowWindowManager(); }},
      {kWindowNew, "&New Window", "Open another window for the active document\nNew Window", "", "",
       [this] {
         // The new window shows the same document, not a copy. MayCloseWindow counts such windows
         // to decide whether closing one needs a question.
         if (CBitquillView* view = ActiveView()) {
           AddView(view->Document());
         }
       }},
      {kCaptureFont, "Capture System Font", "Capture a System Font", "Ctrl+Shift+C", "capture",
       onFont(&FontCommands::CaptureSystemFont)},
      {kExportFont, "Export Font", "", "Ctrl+E", "export", onFont(&FontCommands::ExportFont)},
      {kImportFont, "Import Font", "", "Ctrl+I", "import", onFont(&FontCommands::ImportFont)},
      {kSaveBitmap, "Save as Bitmap", "", "", "savebitmap", onFont(&FontCommands::SaveBitmap)},
      {kLoadBitmap, "Load from Bitmap", "", "", "loadbitmap", onFont(&FontCommands::LoadBitmap)},
      {kFontSettings, "Font Settings", "", "Ctrl+Shift+F", "fontsettings",
       onFont(&FontCommands::FontSettings)},
      {kCharacters, "Characters", "The Character of Each Slot", "", "characters",
       onFont(&FontCommands::EditCharacters)},
      {kTransformGlyphs, "Transform", "Transform Glyphs", "Ctrl+T", "transform",
       onFont(&FontCommands::TransformGlyphs)},
      {kMergeFont, "Merge Font...", "Add the characters of another font\nMerge Font", "", "merge",
       onFont(&FontCommands::MergeOtherFont)},
  };
  for (const CommandRow& row : rows) {
    QList<QKeySequence> keys;
    // The separator is a semicolon because a comma belongs to a key sequence: "Ctrl+V; Shift+Ins;
    // Alt+H, V" gives three shortcuts, the last being Alt+H followed by V.
    for (const QString& key :
         QString::fromLatin1(row.keys).split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
      keys.append(QKeySequence(key));
    }
    QAction* action =
        AddAction(row.command, QString::fromUtf8(row.text), QString::fromUtf8(row.tip), keys);
    if (*row.icon != '\0') {
      action->setIcon(ProgramIcon(QString::fromLatin1(row.icon)));
    }
    // An empty std::function must not be connected, since calling it would throw.
    if (row.handler) {
      connect(action, &QAction::triggered, this, row.handler);
    }
  }

  QAction* baselineAction = Action(kViewBaseline);
  baselineAction->setCheckable(true);
  // Reaches the views that are open now; AddView reads the check mark for those opened later, so
  // both must be kept in step when a display option is added.
  connect(baselineAction, &QAction::toggled, this, [this](bool show) {
    for (CBitquillView* view : findChildren<CBitquillView*>()) {
      view->SetShowBaseline(show);
    }
  });

  QAction* guidesAction = Action(kViewGuides);
  guidesAction->setCheckable(true);
  connect(guidesAction, &QAction::toggled, this, [this](bool show) {
    for (CBitquillView* view : findChildren<CBitquillView*>()) {
      view->SetShowGuides(show);
    }
    // glyphPanel_ is made after this method runs. That is fine because the handler runs only on a
    // toggle, and the guides are not toggled during construction.
    glyphPanel_->Refresh();
  });

  QAction* statusBarAction = Action(kViewStatusBar);
  statusBarAction->setCheckable(true);
  // Checked before the connection is made, so the starting state runs no handler.
  statusBarAction->setChecked(true);
  connect(statusBarAction, &QAction::toggled, this,
          [this](bool on) { statusBar()->setVisible(on); });
  QAction* captionAction = Action(kViewCaptionBar);
  captionAction->setCheckable(true);
  captionAction->setChecked(true);
  // The check mark is only one of the conditions for the bar, so UpdateActions decides instead of
  // a direct setVisible. Connecting before setChecked(true) would call it while captionBar_ does
  // not exist.
  connect(captionAction, &QAction::toggled, this, [this] { UpdateActions(); });
  QAction* previewAction = Action(kViewPreview);
  previewAction->setCheckable(true);
  previewAction->setChecked(false);
  // Its starting state is set in the constructor, where the screen and the settings are consulted.
  Action(kViewGlyphPanel)->setCheckable(true);

  // The "Edit" context menu of the views.
  editMenu_ = new QMenu(QStringLiteral("Edit"), this);
  // The text after the tab is only drawn in the shortcut column. These are separate items that
  // trigger the real actions, so no key is registered twice and the wording can differ from the
  // ribbon's.
  const std::pair<int, QString> editItems[] = {
      {kEditCut, QStringLiteral("Cu&t\tCtrl+X")},
      {kEditCopy, QStringLiteral("&Copy\tCtrl+C")},
      {kEditPaste, QStringLiteral("&Paste\tCtrl+V")},
      {kEditPasteScaled, QStringLiteral("Paste &Scaled\tCtrl+Shift+V")},
      {kEditDelete, QStringLiteral("&Delete\tDel")},
      {kEditSelectAll, QStringLiteral("Select &All\tCtrl+A")}};
  for (const auto& [id, text] : editItems) {
    QAction* item = editMenu_->addAction(text);
    connect(item, &QAction::triggered, Action(id), &QAction::trigger);
  }
  for (QAction* action : actions_) {
    addAction(action);  // shortcuts work wherever the focus is in the window
  }
}

// Each look has one action, shared by the menus that list it, so its check mark agrees in both.
// The actions also go into the common map, where the ribbon can find them by number.
void CMainFrame::CreateLookMenus() {
  looks_ = new QActionGroup(this);
  looks_->setExclusive(true);
  lookMenu_ = new QMenu(QStringLiteral("Application &Look"), this);
  styleMenu_ = new QMenu(QStringLiteral("Style"), this);
  for (const Look& look : kLooks) {
    auto* action = new QAction(QString::fromUtf8(look.text), this);
    action->setCheckable(true);
    action->setData(look.id);
    looks_->addAction(action);
    actions_.insert(look.id, action);
    lookMenu_->addAction(action);
    // Looks 215 to 219, five of the eleven, also go into the shorter Style menu.
    if (look.id >= 215) {
      styleMenu_->addAction(action);
    }
    // Connected to triggered, not toggled: SetLook itself calls setChecked, which emits toggled
    // and would start it again. The id is copied because the handler outlives the loop.
    connect(action, &QAction::triggered, this, [this, id = look.id] { SetLook(id); });
  }
}

// Applies a look, checks its entry and stores the number. The constructor also comes through here
// with the stored number. One without an entry, such as 211, is drawn by ApplyLook as look 215,
// but at startup no entry is checked and 211 is stored again.
void CMainFrame::SetLook(int look) {
  // Override cursors form a stack, so this must be matched by the restore at the end; an early
  // return in between would leave the wait cursor on.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  appLook_ = look;
  ApplyLook(look);
  for (QAction* action : looks_->actions()) {
    action->setChecked(action->data().toInt() == look);
  }
  update();
  StoreLook(*settings_, look);
  QApplication::restoreOverrideCursor();
}

void CMainFrame::CreateCaptionBar() {
  captionBar_ = new QWidget;
  // A child widget does not paint its own background role unless this is set; without it the tool
  // tip colour would not show.
  captionBar_->setAutoFillBackground(true);
  captionBar_->setBackgroundRole(QPalette::ToolTipBase);
  auto* layout = new QHBoxLayout(captionBar_);
  layout->setContentsMargins(6, 3, 6, 3);
  auto* icon = new QLabel;
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
  icon->setToolTip(
      QStringLiteral("<b>Important</b><br>Here is an informational message for the user."));
  auto* text = new QLabel(kCaptionText);
  text->setForegroundRole(QPalette::ToolTipText);
  layout->addWidget(icon);
  layout->addWidget(text, 1);
}

// Switches the keyboard between two places. When the focus is in neither, for instance on the
// ribbon, it goes to the sheet.
void CMainFrame::FocusNextPane() {
  CBitquillView* view = ActiveView();
  if (view == nullptr) {
    return;
  }
  // From the sheet to the Glyph panel's grid, when it shows a glyph; back otherwise.
  QWidget* grid = glyphPanel_->Editor()->Canvas();
  // Both visibility tests count: the panel can be open while its grid is hidden, and focus given
  // to a hidden widget would be lost to the user.
  if (view->hasFocus() && glyphPanel_->isVisible() && grid->isVisible()) {
    grid->setFocus(Qt::ShortcutFocusReason);
  } else {
    view->setFocus(Qt::ShortcutFocusReason);
  }
}

// Shows a message for 10,000 ms and keeps it in the log with its time, as in "14:05:09  text", so
// it can still be read after the bar has dropped it.
void CMainFrame::ShowStatusMessage(const QString& text) {
  statusBar()->showMessage(text, 10000);
  messageLog_.append(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) +
                     QStringLiteral("  ") + text);
  messagesButton_->setEnabled(true);
}

void CMainFrame::ShowMessageLog() {
  QDialog dialog(this);
  dialog.setWindowTitle(QStringLiteral("Messages"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* text = new QPlainTextEdit(messageLog_.join(QLatin1Char('\n')));
  text->setReadOnly(true);
  text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  layout->addWidget(text);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  // The Close button has the reject role, so the button box reports it as rejected; there is no
  // accepted signal to handle.
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  dialog.resize(560, 280);
  RunDialog(dialog);
}

// isHidden reports the bar's own state, so the answer also holds before the window is shown.
bool CMainFrame::CaptionBarVisible() const {
  return !captionBar_->isHidden();
}

QString CMainFrame::CharacterStatusText() const {
  return characterPane_->text();
}
QString CMainFrame::FontStatusText() const {
  return fontPane_->text();
}

void CMainFrame::OnSubWindowActivated(QMdiSubWindow* window) {
  // A null window means only that the area lost the focus: the current tab stays.
  if (auto* frame = qobject_cast<CChildFrame*>(window)) {
    // Stored before UpdateActions is called, because ActiveView finds the view through it.
    currentFrame_ = frame;
    frame->View()->RefreshStatus();  // the status bar shows the tab's own font
  }
  ShowCloseButtonOnActiveTabOnly();
  UpdateActions();
}

// The tracked frame is preferred over the area's active window, which is null while the area is
// without focus. The commands must still reach the tab the user sees.
CChildFrame* CMainFrame::CurrentFrame() const {
  const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList();
  // Being in the list matters as well as not being null: a frame taken out of the area may live on
  // for a while and must not receive commands.
  if (currentFrame_ != nullptr && windows.contains(currentFrame_.data())) {
    return currentFrame_;
  }
  // The tracked frame has gone: the tab the area shows now, else the last window.
  if (auto* frame = qobject_cast<CChildFrame*>(mdiArea_->activeSubWindow())) {
    return frame;
  }
  if (const auto* tabs = mdiArea_->findChild<QTabBar*>()) {
    const int index = tabs->currentIndex();
    if (index >= 0 && index < windows.size()) {
      return qobject_cast<CChildFrame*>(windows[index]);
    }
  }
  // Null only when there is no window, or when the last one is not a CChildFrame.
  return windows.isEmpty() ? nullptr : qobject_cast<CChildFrame*>(windows.last());
}

// Null when no document is open, so callers have to test the result.
CBitquillView* CMainFrame::ActiveView() const {
  CChildFrame* frame = CurrentFrame();
  return frame != nullptr ? frame->View() : nullptr;
}

// Lists the open documents in the order of their windows, each one once: two windows on A and one
// on B give A and B. The list is a copy, so documents may be closed while a caller walks it.
QList<DocumentObject*> CMainFrame::Documents() const {
  QList<DocumentObject*> documents;
  for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
    if (auto* frame = qobject_cast<CChildFrame*>(window)) {
      if (!documents.contains(frame->View()->Document())) {
        documents.append(frame->View()->Document());
      }
    }
  }
  return documents;
}

QList<CChildFrame*> CMainFrame::FramesOf(const DocumentObject* document) const {
  QList<CChildFrame*> frames;
  for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
    auto* frame = qobject_cast<CChildFrame*>(window);
    if (frame != nullptr && frame->View()->Document() == document) {
      frames.append(frame);
    }
  }
  return frames;
}

// Opens another tab on a document, which may already have some. It does not connect the document's
// own signals; WatchDocument does that once per document.
CChildFrame* CMainFrame::AddView(DocumentObject* document) {
  // The three callbacks are, in order, the character pane, the font pane and the timed message
  // that is also logged.
  StatusSink status{[this](const QString& text) { characterPane_->setText(text); },
                    [this](const QString& text) { fontPane_->setText(text); },
                    [this](const QString& text) { ShowStatusMessage(text); }};
  auto* view = new CBitquillView(document, status);
  // A new view starts with the display options in force, as the toggle handlers reach only the
  // views that exist when they run.
  view->SetShowBaseline(Action(command::kViewBaseline)->isChecked());
  view->SetShowGuides(Action(command::kViewGuides)->isChecked());
  connect(view, &CBitquillView::zoomChanged, this, [this] { UpdateActions(); });
  connect(view, &CBitquillView::selectionChanged, this, [this] { UpdateActions(); });
  view->SetContextMenu(editMenu_);
  // The frame asks this callback before it closes, which is how a click on a tab's close button
  // reaches MayCloseWindow.
  auto* frame = new CChildFrame(view, [this](CChildFrame* f) { return MayCloseWindow(f); });
  mdiArea_->addSubWindow(frame);
  frame->showMaximized();
  // Set before the area is told, so the new frame already counts as current when the activation
  // signal is handled.
  currentFrame_ = frame;
  mdiArea_->setActiveSubWindow(frame);
  UpdateActions();
  return frame;
}

// Call this once for each document, not for each window: a second call would connect the signals
// twice and run UpdateActions twice per change.
void CMainFrame::WatchDocument(DocumentObject* document) {
  // The keeper is optional. SetRecoveryKeeper does not go back over documents that are already
  // open, so it should be called before the first one is made.
  if (recovery_ != nullptr) {
    recovery_->Watch(document);
  }
  // The undo steps, the title and the modified mark follow every change.
  connect(document, &DocumentObject::changed, this, &CMainFrame::UpdateActions);
  connect(document, &DocumentObject::titleChanged, this, &CMainFrame::UpdateActions);
  connect(document, &DocumentObject::modifiedChanged, this, &CMainFrame::UpdateActions);
}

DocumentObject* CMainFrame::NewDocument() {
  // Owned by the main window rather than by a view, so that it survives the closing of one of
  // several windows. CloseDocument and MayCloseWindow delete it.
  auto* document = new DocumentObject(this);
  document->Doc().OnNewDocument();
  // The counter goes up before it is used: from 0, the first name is Bitquill1. Closing a document
  // does not lower it here, so open untitled documents keep different names.
  document->SetUntitledName(QStringLiteral("Bitquill%1").arg(++untitledCount_));
  WatchDocument(document);
  AddView(document);
  return document;
}

void CMainFrame::SetRecoveryKeeper(RecoveryKeeper* keeper) {
  recovery_ = keeper;
  if (keeper == nullptr) {
    return;
  }
  // An empty reason means there is nothing to report, so calling this when no write has failed
  // shows no message.
  const auto warn = [this, keeper] {
    const QString reason = keeper->TakeWriteFailure();
    if (!reason.isEmpty()) {
      ShowStatusMessage(QStringLiteral("Unsaved work is not being protected: %1").arg(reason));
    }
  };
  connect(keeper, &RecoveryKeeper::copyFailed, this, warn);
  warn();  // the folder may be unusable from the start
}

// Returns whether the document may go. An unmodified one goes without a question.
bool CMainFrame::ConfirmClose(DocumentObject* document) {
  if (!document->IsModified()) {
    return true;
  }
  const SaveAnswer answer = AskSaveChanges(document->Title());
  // "No" drops the changes, and "Yes" allows closing only if SaveDocument returns true, so a save
  // that did not happen keeps the document open. Any other answer keeps it open as well.
  return answer == SaveAnswer::kNo || (answer == SaveAnswer::kYes && SaveDocument(document, false));
}

// Asks once, then closes all windows of the document. Returns false, with nothing closed, when the
// user or the save refuses.
bool CMainFrame::CloseDocument(DocumentObject* document) {
  if (!ConfirmClose(document)) {
    return false;
  }
  // Each close() below comes back to MayCloseWindow. The flag makes it agree at once; without it
  // the last window would ask about the same changes again.
  closingDocument_ = true;
  for (CChildFrame* frame : FramesOf(document)) {
    frame->close();
  }
  closingDocument_ = false;
  // Deleted only when control is back in the event loop, as this may have been called from code
  // that still uses the document or one of its views.
  document->deleteLater();
  UpdateActions();
  return true;
}

bool CMainFrame::MayCloseWindow(CChildFrame* frame) {
  if (closingDocument_) {
    return true;
  }
  DocumentObject* document = frame->View()->Document();
  // With two windows on a document the first closes without a question, and the second, now the
  // only one, gets the prompt.
  if (FramesOf(document).size() > 1) {
    return true;  // other windows still show the document
  }
  if (!ConfirmClose(document)) {
    return false;
  }
  // The last window is going, so the document goes too. The delete is deferred because the frame
  // and its view still refer to it while they close.
  document->deleteLater();
  return true;
}

// Stops at the first refusal. With three modified documents and a cancel at the second, the first
// is already closed and the other two stay open.
bool CMainFrame::CloseAllDocuments() {
  for (DocumentObject* document : Documents()) {
    if (!CloseDocument(document)) {
      return false;
    }
  }
  return true;
}

// The Exit command and the window's own close button both arrive here. Ignoring the event keeps
// the window open.
void CMainFrame::closeEvent(QCloseEvent* event) {
  if (CloseAllDocuments()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void CMainFrame::ShowCloseButtonOnActiveTabOnly() {
  auto* tabs = mdiArea_->findChild<QTabBar*>();
  if (tabs == nullptr) {
    return;
  }
  for (int i = 0; i < tabs->count(); ++i) {
    // tabButton returns null for a tab without a button on that side, as with styles that put
    // close buttons on the left.
    if (QWidget* close = tabs->tabButton(i, QTabBar::RightSide)) {
      close->setVisible(i == tabs->currentIndex());
    }
  }
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  // The filter is installed only where the area had a tab bar, so the lookup below counts on
  // finding it.
  if (watched == mdiArea_ && documentsButton_ != nullptr &&
      (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)) {
    const int side = std::max(16, mdiArea_->findChild<QTabBar*>()->sizeHint().height());
    // A square as high as the tab row, but at least 16, against the right edge: an area 1,000 wide
    // with tabs 28 high puts it at x = 972. It is raised because the tab bar would otherwise cover
    // it.
    documentsButton_->setGeometry(mdiArea_->width() - side, 0, side, side);
    documentsButton_->raise();
  }
  // The event is passed on, so the area still handles its own resize and layout.
  return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  // Accepts a drag with URLs of any kind; dropEvent then opens the local files and skips the rest.
  if (event->mimeData()->hasUrls()) {
    event->acceptProposedAction();
  }
}

void CMainFrame::dropEvent(QDropEvent* event) {
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) {
      OpenDocument(url.toLocalFile());
    }
  }
}

void CMainFrame::ShowWindowManager() {
  QDialog dialog(this);
  dialog.setWindowTitle(QStringLiteral("Windows"));
  auto* layout = new QHBoxLayout(&dialog);
  auto* list = new QListWidget;
  // One copy of the list serves the whole dialog, so a row number is also an index into it.
  const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList();
  for (QMdiSubWindow* window : windows) {
    list->addItem(window->windowTitle().remove(QStringLiteral("[*]")));
  }
  // With no current frame indexOf gives -1, which leaves no row selected; the buttons then do
  // nothing, since selected() returns null.
  list->setCurrentRow(static_cast<int>(windows.indexOf(CurrentFrame())));
  layout->addWidget(list, 1);
  auto* buttons = new QVBoxLayout;
  auto* activate = new QPushButton(QStringLiteral("&Activate"));
  auto* save = new QPushButton(QStringLiteral("&Save"));
  auto* close = new QPushButton(QStringLiteral("&Close Window(s)"));
  auto* done = new QPushButton(QStringLiteral("OK"));
  for (QPushButton* button : {activate, save, close, done}) {
    buttons->addWidget(button);
  }
  buttons->addStretch(1);
  layout->addLayout(buttons);
  const auto selected = [list, windows]() -> CChildFrame* {
    const int row = list->currentRow();
    return row >= 0 && row < windows.size() ? qobject_cast<CChildFrame*>(windows[row]) : nullptr;
  };
  // Capturing by reference works because the dialog is a local too, and the buttons can be clicked
  // only while RunDialog is running below.
  connect(activate, &QPushButton::clicked, &dialog, [&] {
    if (CChildFrame* frame = selected()) {
      mdiArea_->setActiveSubWindow(frame);
      dialog.accept();
    }
  });
  // Saving leaves the list of windows as it is, so unlike the other two actions it keeps the
  // dialog open.
  connect(save, &QPushButton::clicked, &dialog, [&] {
    if (CChildFrame* frame = selected()) {
      SaveDocument(frame->View()->Document(), false);
    }
  });
  connect(close, &QPushButton::clicked, &dialog, [&] {
    if (CChildFrame* frame = selected()) {
      // The frame asks about unsaved work itself. The dialog ends afterwards whatever the answer,
      // because the copied list may now hold a window that has gone.
      frame->close();
      dialog.accept();
    }
  });
  connect(done, &QPushButton::clicked, &dialog, &QDialog::accept);
  RunDialog(dialog);
}

void CMainFrame::ShowAbout() {
  CAboutDlg about(this);
  RunDialog(about);
}

void CMainFrame::Print(bool askPrinter) {
  CBitquillView* view = ActiveView();
  if (view == nullptr) {
    return;
  }
  // Quick printing shows no dialog, so a missing printer has to be reported here.
  if (!askPrinter && QPrinterInfo::availablePrinterNames().isEmpty()) {
    ShowMessage(QStringLiteral("No printer is available."));
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  if (askPrinter) {
    QPrintDialog dialog(&printer, this);
    // Cancelling the dialog prints nothing.
    if (RunDialog(dialog) != QDialog::Accepted) {
      return;
    }
  }
  view->Print(&printer);
}

void CMainFrame::PrintPreview() {
  CBitquillView* view = ActiveView();
  if (view == nullptr) {
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog preview(&printer, this);
  // Qt emits paintRequested whenever the preview needs its pages, so Print may run several times
  // for one dialog. Printing uses the same method, which keeps the preview and the paper alike.
  connect(&preview, &QPrintPreviewDialog::paintRequested, view, &CBitquillView::Print);
  RunDialog(preview);
}

// Nothing is remembered between calls, so a repeated call is harmless and a caller need not know
// what changed. The caption bar set near the end shows only for a document with no path and no
// changes, so the first edit hides it and undoing back to unmodified can bring it back.
void CMainFrame::UpdateActions() {
  using namespace command;
  CBitquillView* view = ActiveView();
  const bool hasView = view != nullptr;
  // Without a view both panels are handed null, in place of a document that may be about to be
  // deleted.
  if (preview_ != nullptr) {
    preview_->SetDocument(hasView ? view->Document() : nullptr);
  }
  if (glyphPanel_ != nullptr) {
    glyphPanel_->SetView(view);
  }
  for (const int id : {kFileSave, kFileSaveAs, kFilePrint, kFilePrintDirect, kFilePrintPreview,
                       kFileClose, kZoomFit, kWindowNew}) {
    Action(id)->setEnabled(hasView);
  }
  // hasView comes first in these conditions because the view is null without a document and must
  // not be reached.
  Action(kZoomIn)->setEnabled(hasView && view->CanZoomIn());
  Action(kZoomOut)->setEnabled(hasView && view->CanZoomOut());
  Action(kZoom100)->setEnabled(hasView && view->CanZoom100());
  Action(kEditUndo)->setEnabled(hasView && view->Document()->Doc().CanUndo());
  Action(kEditRedo)->setEnabled(hasView && view->Document()->Doc().CanRedo());
  // The captions stay; the tips name the step ("Undo Paste").
  const auto nameStep = [](QAction* action, const QString& verb, const std::string& label,
                           const QString& description) {
    // With the label "Paste" the tip is titled "Undo Paste" and the status tip says the same. With
    // an empty label the title is plain "Undo" and the status tip falls back to the description.
    const QString step =
        label.empty() ? verb : verb + QLatin1Char(' ') + QString::fromStdString(label);
    action->setToolTip(QStringLiteral("<b>%1</b><br>%2").arg(step, description));
    action->setStatusTip(label.empty() ? description : step);
  };
  nameStep(Action(kEditUndo), QStringLiteral("Undo"),
           hasView ? view->Document()->Doc().UndoLabel() : std::string(),
           QStringLiteral("Undo the last action"));
  nameStep(Action(kEditRedo), QStringLiteral("Redo"),
           hasView ? view->Document()->Doc().RedoLabel() : std::string(),
           QStringLiteral("Redo the previously undone action"));
  const bool hasSelection = hasView && !view->Selection().Empty();
  // Pasting is in this group too: it needs selected slots in the sheet, just as cutting and
  // copying do.
  for (const int id : {kEditPaste, kEditPasteScaled, kEditCut, kEditCopy, kEditDelete}) {
    Action(id)->setEnabled(hasSelection);
  }
  // These work on the document as a whole, so an open view is enough and no selection is needed.
  for (const int id : {kFontSettings, kCharacters, kCaptureFont, kExportFont, kImportFont,
                       kSaveBitmap, kLoadBitmap, kTransformGlyphs, kMergeFont}) {
    Action(id)->setEnabled(hasView);
  }
  Action(kEditSelectAll)->setEnabled(hasView);
  // The caption bar tells a new blank font what to do first, when it is on.
  captionBar_->setVisible(Action(kViewCaptionBar)->isChecked() && hasView &&
                          view->Document()->Path().isEmpty() && !view->Document()->IsModified());
  // The modified mark as the tab shows it.
  setWindowTitle(hasView ? view->Document()->Title() +
                               (view->Document()->IsModified() ? QStringLiteral("*") : QString()) +
                               QStringLiteral(" - Bitquill")
                         : QStringLiteral("Bitquill"));
}

}  // namespace bitquill
