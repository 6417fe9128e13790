#include "app/ribbon.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <algorithm>

#include "app/commands.h"

namespace bitquill {
namespace {

constexpr int kLargeIcon = 32;
// The Home panels (Clipboard, Edit, View, Window, Font) in the order they
// collapse for want of room.
constexpr std::size_t kCollapseOrder[] = {3, 2, 1, 0, 4};
constexpr int kSmallIcon = 16;

// A small button: its icon with the text beside it.
QToolButton* Button(QAction* action, Qt::ToolButtonStyle style = Qt::ToolButtonTextBesideIcon) {
  auto* button = new QToolButton;
  button->setDefaultAction(action);
  button->setProperty("command", action->data());
  button->setToolButtonStyle(style);
  button->setIconSize(QSize(kSmallIcon, kSmallIcon));
  button->setAutoRaise(true);
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  return button;
}

// A large button: a big icon with the text under it.
QToolButton* LargeButton(QAction* action) {
  QToolButton* button = Button(action, Qt::ToolButtonTextUnderIcon);
  button->setIconSize(QSize(kLargeIcon, kLargeIcon));
  button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  return button;
}

// A check box that follows and drives a checkable action.
QCheckBox* CheckBox(QAction* action) {
  auto* box = new QCheckBox(action->text());
  box->setProperty("command", action->data());
  box->setChecked(action->isChecked());
  QObject::connect(box, &QCheckBox::toggled, action, [action](bool on) {
    if (action->isChecked() != on) {
      action->trigger();
    }
  });
  QObject::connect(action, &QAction::toggled, box, &QCheckBox::setChecked);
  return box;
}

QGroupBox* Panel(const QString& title, QLayout* content) {
  auto* panel = new QGroupBox(title);
  panel->setLayout(content);
  panel->setAlignment(Qt::AlignHCenter);
  return panel;
}

}  // namespace

Ribbon::Ribbon(const std::function<QAction*(int)>& action, QMenu* recentMenu, QMenu* lookMenu,
               QMenu* styleMenu, QWidget* parent)
    : QWidget(parent) {
  using namespace command;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);

  // Application button, quick access bar, category tabs, Style and About.
  auto* top = new QHBoxLayout;
  applicationMenu_ = new QMenu(this);
  for (const int id : {kFileNew, kFileOpen, kFileSave, kFileSaveAs}) {
    applicationMenu_->addAction(action(id));
  }
  QMenu* print = applicationMenu_->addMenu(QStringLiteral("Print"));
  print->setToolTipsVisible(true);
  // The label as a widget of its own, so the menu is as wide as its text.
  // Plain text in a bold font: no rich-text document is laid out at start.
  auto* label = new QLabel(QStringLiteral("Preview and print the document"));
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  label->setContentsMargins(8, 4, 8, 4);
  auto* labelItem = new QWidgetAction(print);
  labelItem->setDefaultWidget(label);
  print->addAction(labelItem);
  print->addSeparator();
  for (const int id : {kFilePrint, kFilePrintDirect, kFilePrintPreview, kFilePrintSetup}) {
    print->addAction(action(id));
  }
  applicationMenu_->addSeparator();
  applicationMenu_->addAction(action(kFileClose));
  applicationMenu_->addMenu(recentMenu);
  applicationMenu_->addMenu(lookMenu);
  applicationMenu_->addSeparator();
  applicationMenu_->addAction(action(kAppExit));
  auto* applicationButton = new QToolButton;
  applicationButton->setText(QStringLiteral("&File"));
  applicationButton->setToolTip(QStringLiteral("File (F)"));
  applicationButton->setMenu(applicationMenu_);
  applicationButton->setPopupMode(QToolButton::InstantPopup);
  top->addWidget(applicationButton);
  topTips_.push_back({applicationButton, QLatin1Char('F')});

  auto* quickAccess = new QToolBar;
  quickAccess->setIconSize(QSize(16, 16));
  for (const int id : {kFileNew, kFileOpen, kFileSave, kFilePrintDirect}) {
    quickAccess->addAction(action(id));
  }
  top->addWidget(quickAccess);

  auto* tabs = new QTabBar;
  // No mnemonic: Alt+H starts the key tips of the Home commands (Alt+H, then V).
  tabs->addTab(QStringLiteral("Home"));
  top->addWidget(tabs);
  homeTab_ = tabs;
  topTips_.push_back({tabs, QLatin1Char('H')});
  top->addStretch(1);
  auto* style = new QToolButton;
  style->setText(QStringLiteral("&Style"));
  style->setMenu(styleMenu);
  style->setPopupMode(QToolButton::InstantPopup);
  top->addWidget(style);
  topTips_.push_back({style, QLatin1Char('S')});
  QToolButton* about = Button(action(kAppAbout), Qt::ToolButtonIconOnly);
  top->addWidget(about);
  topTips_.push_back({about, QLatin1Char('A')});
  layout->addLayout(top);

  // The "Home" category.
  auto* panels = new QHBoxLayout;
  auto* clipboard = new QGridLayout;
  // Paste, and under its arrow Paste Scaled.
  QToolButton* paste = LargeButton(action(kEditPaste));
  auto* pasteMenu = new QMenu(paste);
  pasteMenu->addAction(action(kEditPaste));
  pasteMenu->addAction(action(kEditPasteScaled));
  paste->setMenu(pasteMenu);
  paste->setPopupMode(QToolButton::MenuButtonPopup);
  clipboard->addWidget(paste, 0, 0, 3, 1);
  clipboard->addWidget(Button(action(kEditCut)), 0, 1);
  clipboard->addWidget(Button(action(kEditCopy)), 1, 1);
  clipboard->addWidget(Button(action(kEditSelectAll)), 2, 1);
  AddPanel(panels, QStringLiteral("Clipboard"), clipboard,
           {action(kEditPaste), action(kEditPasteScaled), action(kEditCut), action(kEditCopy),
            action(kEditSelectAll)});

  auto* edit = new QVBoxLayout;
  edit->addWidget(Button(action(kEditUndo)));
  edit->addWidget(Button(action(kEditRedo)));
  // Under them, so the ribbon still fits a 1280-pixel screen.
  edit->addWidget(Button(action(kTransformGlyphs)));
  AddPanel(panels, QStringLiteral("Edit"), edit,
           {action(kEditUndo), action(kEditRedo), action(kTransformGlyphs)});

  auto* view = new QGridLayout;
  view->addWidget(CheckBox(action(kViewStatusBar)), 0, 0);
  view->addWidget(CheckBox(action(kViewCaptionBar)), 1, 0);
  view->addWidget(CheckBox(action(kViewPreview)), 2, 0);
  view->addWidget(CheckBox(action(kViewBaseline)), 2, 1);
  view->addWidget(CheckBox(action(kViewGlyphPanel)), 2, 2);
  view->addWidget(CheckBox(action(kViewGuides)), 2, 3);
  view->addWidget(Button(action(kZoomIn)), 0, 1);
  view->addWidget(Button(action(kZoomOut)), 1, 1);
  view->addWidget(Button(action(kZoomFit)), 0, 2);
  view->addWidget(Button(action(kZoom100)), 1, 2);
  AddPanel(panels, QStringLiteral("View"), view,
           {action(kViewStatusBar), action(kViewCaptionBar), action(kViewPreview),
            action(kViewBaseline), action(kViewGuides), action(kViewGlyphPanel), action(kZoomIn),
            action(kZoomOut), action(kZoomFit), action(kZoom100)});

  auto* window = new QVBoxLayout;
  auto* windows = LargeButton(action(kWindowManager));
  auto* windowMenu = new QMenu(windows);
  windowMenu->addAction(action(kWindowNew));
  windows->setMenu(windowMenu);
  windows->setPopupMode(QToolButton::MenuButtonPopup);
  window->addWidget(windows);
  AddPanel(panels, QStringLiteral("Window"), window, {action(kWindowManager), action(kWindowNew)});

  // Capture, export and import large; the sheet image and settings small beside them.
  auto* font = new QGridLayout;
  font->addWidget(LargeButton(action(kCaptureFont)), 0, 0, 3, 1);
  font->addWidget(LargeButton(action(kExportFont)), 0, 1, 3, 1);
  font->addWidget(LargeButton(action(kImportFont)), 0, 2, 3, 1);
  font->addWidget(Button(action(kSaveBitmap)), 0, 3);
  font->addWidget(Button(action(kLoadBitmap)), 1, 3);
  font->addWidget(Button(action(kFontSettings)), 2, 3);
  font->addWidget(Button(action(kCharacters)), 0, 4);
  font->addWidget(Button(action(kMergeFont)), 1, 4);
  AddPanel(panels, QStringLiteral("Font"), font,
           {action(kCaptureFont), action(kExportFont), action(kImportFont), action(kSaveBitmap),
            action(kLoadBitmap), action(kFontSettings), action(kCharacters), action(kMergeFont)});
  panels->addStretch(1);
  // The panels take what room the window gives; those that do not fit
  // collapse into buttons, from the right.
  panelsHost_ = new QWidget;
  panelsHost_->setLayout(panels);
  panelsHost_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  layout->addWidget(panelsHost_);

  // The Home commands' key tips, in the panels' order; the letters the
  // window has always had, the first free letter of the caption elsewhere.
  const std::pair<int, char> fixed[] = {
      {kEditPaste, 'V'},     {kEditCut, 'X'},        {kEditCopy, 'C'},     {kEditSelectAll, 'A'},
      {kViewStatusBar, 'S'}, {kViewCaptionBar, 'P'}, {kWindowManager, 'W'}};
  for (const RibbonPanel& panel : panels_) {
    for (QAbstractButton* control :
         panel.full->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
      const int id = control->property("command").toInt();
      QChar letter;
      for (const auto& [command, key] : fixed) {
        if (command == id) {
          letter = QLatin1Char(key);
        }
      }
      homeTips_.push_back({control, letter});
    }
  }
  for (const RibbonPanel& panel : panels_) {
    homeTips_.push_back({panel.collapsed, QChar()});
  }
  // Collapsed, every panel: the narrowest the ribbon gets.
  int collapsedWidth = 0;
  for (const RibbonPanel& panel : panels_) {
    collapsedWidth += panel.collapsed->sizeHint().width() + panels->spacing();
  }
  panelsHost_->setMinimumWidth(collapsedWidth);
}

void Ribbon::AddPanel(QHBoxLayout* panels, const QString& title, QLayout* content,
                      const std::vector<QAction*>& actions) {
  RibbonPanel panel;
  panel.full = Panel(title, content);
  // The collapsed form: a button with the panel's commands in its menu.
  panel.collapsed = new QToolButton;
  panel.collapsed->setText(title);
  panel.collapsed->setToolButtonStyle(Qt::ToolButtonTextOnly);
  panel.collapsed->setPopupMode(QToolButton::InstantPopup);
  panel.collapsed->setAutoRaise(true);
  panel.collapsed->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  auto* menu = new QMenu(panel.collapsed);
  for (QAction* command : actions) {
    menu->addAction(command);
  }
  panel.collapsed->setMenu(menu);
  panel.collapsed->hide();
  panels->addWidget(panel.full);
  panels->addWidget(panel.collapsed);
  panels_.push_back(panel);
}

void Ribbon::FitPanels() {
  // Every panel whole while they fit; else they collapse in the order of
  // least use first (Window, View, Edit, Clipboard), the Font panel last.
  const QMargins margins = panelsHost_->layout()->contentsMargins();
  const int room = panelsHost_->width() - margins.left() - margins.right();
  const int spacing = panelsHost_->layout()->spacing();
  std::vector<bool> whole(panels_.size(), true);
  const auto width = [&] {
    int sum = 0;
    for (std::size_t i = 0; i < panels_.size(); ++i) {
      const QWidget* shown = whole[i] ? panels_[i].full : panels_[i].collapsed;
      sum += shown->sizeHint().width() + spacing;
    }
    return sum;
  };
  for (const std::size_t next : kCollapseOrder) {
    if (width() <= room) {
      break;
    }
    whole[next] = false;
  }
  // A panel collapsed before a wider one may fit whole again.
  for (const std::size_t next : kCollapseOrder) {
    if (!whole[next]) {
      whole[next] = true;
      whole[next] = width() <= room;
    }
  }
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    panels_[i].full->setVisible(whole[i]);
    panels_[i].collapsed->setVisible(!whole[i]);
  }
}

int Ribbon::WholeWidth() const {
  const int spacing = panelsHost_->layout()->spacing();
  const QMargins inner = panelsHost_->layout()->contentsMargins();
  const QMargins outer = layout()->contentsMargins();
  int width = inner.left() + inner.right() + outer.left() + outer.right();
  for (const RibbonPanel& panel : panels_) {
    width += panel.full->sizeHint().width() + spacing;
  }
  return width;
}

int Ribbon::CollapsedPanels() const {
  return static_cast<int>(std::count_if(panels_.begin(), panels_.end(), [](const RibbonPanel& p) {
    return !p.collapsed->isHidden();
  }));
}

void Ribbon::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitPanels();
}

}  // namespace bitquill
