/*
 * Ties the page list and buttons to one view and its document. Commands go through the document's
 * Change and then ask the view for a page; the bar itself is brought up to date by the signals
 * that come back, pageChanged from the view and changed from the document. No page number is kept
 * here: Refresh reads it from the view each time. The commands that can fail carry their result
 * out of the Change callback in a local variable and show its message.
 */
#include "view/pagebar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>

#include "font/charmap.h"
#include "font/fontedit.h"
#include "font/fontpages.h"
#include "view/bitquillview.h"
#include "view/dialogrunner.h"
#include "view/messagebox.h"
#include "view/pagedialogs.h"

namespace bitquill {
namespace {

// The button is made without a parent; adding it to the bar's layout gives it one, and with it an
// owner.
QToolButton* BarButton(const QString& text, const QString& tip) {
  auto* button = new QToolButton;
  button->setText(text);
  button->setToolTip(tip);
  button->setAutoRaise(true);
  return button;
}

QString PageItemText(const FontModel& font, int index) {
  return QString::fromStdString(PageText(font.Page(index).characters, index, font.PageCount()));
}

}  // namespace

CPageBar::CPageBar(CBitquillView* view, QWidget* parent)
    : QWidget(parent),
      view_(view),
      pages_(new QComboBox),
      previous_(
          BarButton(QStringLiteral("\u25c0"), QStringLiteral("Previous Page (Ctrl+Page Up)"))),
      next_(BarButton(QStringLiteral("\u25b6"), QStringLiteral("Next Page (Ctrl+Page Down)"))),
      remove_(BarButton(QStringLiteral("Remove Page"),
                        QStringLiteral("Remove the page shown, with its characters"))) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 1, 2, 1);
  layout->setSpacing(2);
  pages_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  pages_->setFocusPolicy(Qt::ClickFocus);  // Tab stays with the sheet
  pages_->setToolTip(QStringLiteral("The pages of 256 slots and their characters"));
  layout->addWidget(previous_);
  layout->addWidget(pages_);
  layout->addWidget(next_);
  layout->addStretch(1);

  auto* add =
      BarButton(QStringLiteral("Add Page"), QStringLiteral("Add a blank page after the last"));
  auto* addMenu = new QMenu(add);
  connect(addMenu->addAction(QStringLiteral("Blank Page")), &QAction::triggered, this,
          &CPageBar::AddBlankPage);
  connect(addMenu->addAction(QStringLiteral("Page for a Block...")), &QAction::triggered, this,
          &CPageBar::AddBlockPage);
  add->setMenu(addMenu);
  add->setPopupMode(QToolButton::MenuButtonPopup);
  connect(add, &QToolButton::clicked, this, &CPageBar::AddBlankPage);
  auto* move = BarButton(QStringLiteral("Move Characters..."),
                         QStringLiteral("Move characters with their glyphs to another page"));
  connect(move, &QToolButton::clicked, this, &CPageBar::MoveCharacters);
  connect(remove_, &QToolButton::clicked, this, &CPageBar::RemoveShownPage);
  // A click on these buttons leaves the keyboard focus where it was, so typing still reaches the
  // sheet.
  for (QToolButton* button : {previous_, next_, add, remove_, move}) {
    button->setFocusPolicy(Qt::NoFocus);
  }
  layout->addWidget(add);
  layout->addWidget(remove_);
  layout->addWidget(move);

  // Neither step checks the range; Refresh disables the buttons at the first and last page.
  connect(previous_, &QToolButton::clicked, this, [this] { view_->SetPage(view_->Page() - 1); });
  connect(next_, &QToolButton::clicked, this, [this] { view_->SetPage(view_->Page() + 1); });
  // QComboBox emits activated for the user's choice only, so the setCurrentIndex in Refresh does
  // not come back here as a page change.
  connect(pages_, &QComboBox::activated, this, [this](int index) {
    view_->SetPage(index);
    view_->setFocus();
  });
  connect(view_, &CBitquillView::pageChanged, this, &CPageBar::Refresh);
  connect(view_->Document(), &DocumentObject::changed, this, &CPageBar::OnDocumentChanged);
  Refresh();
}

void CPageBar::Refresh() {
  const FontModel& font = view_->Document()->Font();
  // Clearing and refilling the list moves its current index; the blocker keeps those passing
  // values from anyone connected to the list.
  const QSignalBlocker blocker(pages_);
  // With the same number of pages the items are kept and only their texts replaced.
  if (pages_->count() != font.PageCount()) {
    pages_->clear();
    for (int index = 0; index < font.PageCount(); ++index) {
      pages_->addItem(PageItemText(font, index));
    }
  } else {
    for (int index = 0; index < font.PageCount(); ++index) {
      pages_->setItemText(index, PageItemText(font, index));
    }
  }
  pages_->setCurrentIndex(view_->Page());
  previous_->setEnabled(view_->Page() > 0);
  next_->setEnabled(view_->Page() + 1 < font.PageCount());
  remove_->setEnabled(font.PageCount() > 1);
}

void CPageBar::OnDocumentChanged(const FontChanges& changes) {
  if (changes.whole) {
    Refresh();
  } else {
    // An edit of slots: the texts of their pages alone.
    int last = -1;
    // Codes run on through the pages: with 256 slots a page, 300 and 301 fall on page 1 and 520 on
    // page 2. `last` skips the repeats of neighbouring codes; codes in mixed order would only set
    // a text again. No items are added here, so a change in the number of pages has to arrive with
    // `whole` set.
    for (const int index : changes.codes) {
      if (index / kCharCount != last) {
        last = index / kCharCount;
        pages_->setItemText(last, PageItemText(view_->Document()->Font(), last));
      }
    }
  }
}

void CPageBar::AddBlankPage() {
  // The count before the edit is the index the appended page will have.
  const int added = view_->Document()->Font().PageCount();
  Status status;
  // The namespace is spelled out because the member of the same name hides the free function.
  // `status` is read right after, so Change must run the callback before it returns.
  view_->Document()->Change("Add Page",
                            [&status](FontModel& font) { status = bitquill::AddBlankPage(font); });
  if (!status) {
    ShowMessage(QString::fromStdString(status.message()));
    return;
  }
  view_->SetPage(added);
}

void CPageBar::AddBlockPage() {
  CBlockPageDialog dialog(this);
  if (RunDialog(dialog) != QDialog::Accepted) {
    return;
  }
  const UnicodeBlock& block = dialog.Block();
  // A block can take several pages; the view goes to the first of them.
  const int first = view_->Document()->Font().PageCount();
  Result<int> added = 0;
  view_->Document()->Change("Add Page for " + std::string(block.name),
                            [&](FontModel& font) { added = AddBlockPages(font, block); });
  if (!added) {
    ShowMessage(QString::fromStdString(added.message()));
    return;
  }
  view_->SetPage(first);
}

void CPageBar::RemoveShownPage() {
  const FontModel& font = view_->Document()->Font();
  const int page = view_->Page();
  // The method is public, so it checks for the single page itself instead of relying on the
  // disabled button.
  if (font.PageCount() == 1) {
    return;
  }
  // A page without ink goes without a question. The number shown counts from one, the index from
  // zero.
  if (PageHasInk(font, page) &&
      !AskYesNo(
          QStringLiteral("Page %1 has glyphs. Remove it with its characters?").arg(page + 1))) {
    return;
  }
  view_->Document()->Change("Remove Page " + std::to_string(page + 1),
                            [page](FontModel& draft) { RemovePage(draft, page); });
  // The following page moves into the freed index. Removing the last of three pages, index 2,
  // leaves two, so the view goes to index 1.
  view_->SetPage(std::min(page, view_->Document()->Font().PageCount() - 1));
}

void CPageBar::MoveCharacters() {
  CMoveCharactersDialog dialog(view_->Document()->Font(), view_->Page(), this);
  // A refused move shows its message and keeps the dialog as it was.
  while (RunDialog(dialog) == QDialog::Accepted) {
    Result<MoveOutcome> moved = MoveOutcome{};
    // For "New page" this is the page count before the move, which is also the index of the page
    // once it is appended.
    const int to = dialog.Page();
    view_->Document()->Change("Move Characters", [&](FontModel& font) {
      moved = bitquill::MoveCharacters(font, dialog.Characters(), to);
    });
    if (!moved) {
      ShowMessage(QString::fromStdString(moved.message()));
      continue;
    }
    // Characters the font lacks do not undo the move: they are named and the target page is shown
    // all the same.
    if (!moved->missing.empty()) {
      ShowMessage(QString::fromStdString(MissingCharactersText(moved->missing) + "."));
    }
    view_->SetPage(to);
    return;
  }
}

}  // namespace bitquill
