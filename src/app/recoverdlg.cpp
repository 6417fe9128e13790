/*
 * Shows one row per orphaned copy, in the order given, so a row's number is also the copy's index
 * in the caller's vector. The dialog touches no files: its buttons only record the choice and
 * close it. The caller then reads Chosen and Checked to learn what to do with which copies.
 */
#include "app/recoverdlg.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace bitquill {

CRecoverDlg::CRecoverDlg(const std::vector<OrphanCopy>& copies, QWidget* parent)
    : QDialog(parent), list_(new QTreeWidget) {
  setWindowTitle(QStringLiteral("Recover Unsaved Work"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(
      QStringLiteral("Bitquill ended without saving these documents. Recover the checked ones?")));
  list_->setHeaderLabels(
      {QStringLiteral("Name"), QStringLiteral("Original Path"), QStringLiteral("Time")});
  list_->setRootIsDecorated(false);
  constexpr int kLongestShown = 60;  // longer titles and paths are elided in the middle
  const auto shown = [](const std::string& text) {
    const QString whole = QString::fromStdString(text);
    // The result never exceeds the limit: a path of 100 characters becomes the first 29, the
    // ellipsis and the last 30, 60 in all. The tooltips keep the whole text.
    return whole.size() <= kLongestShown
               ? whole
               : whole.left(kLongestShown / 2 - 1) + QChar(0x2026) + whole.right(kLongestShown / 2);
  };
  for (const OrphanCopy& copy : copies) {
    auto* item = new QTreeWidgetItem(list_);
    item->setText(0, shown(copy.entry.title));
    item->setToolTip(0, QString::fromStdString(copy.entry.title));
    item->setText(1, shown(copy.entry.originalPath));
    item->setToolTip(1, QString::fromStdString(copy.entry.originalPath));
    item->setText(2, copy.damaged ? QStringLiteral("damaged")
                                  : QDateTime::fromSecsSinceEpoch(copy.entry.time)
                                        .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    // A damaged copy cannot be recovered: unchecked, and choosing it says why.
    item->setCheckState(0, copy.damaged ? Qt::Unchecked : Qt::Checked);
    // Kept on the row for the selection handler below, which shows it under the list.
    item->setData(0, Qt::UserRole, copy.damage);
  }
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  layout->addWidget(list_, 1);
  reason_ = new QLabel;
  reason_->setWordWrap(true);
  layout->addWidget(reason_);
  // The item is null when no row is current, and the label is then cleared.
  connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    reason_->setText(item == nullptr ? QString() : item->data(0, Qt::UserRole).toString());
  });
  auto* buttons = new QDialogButtonBox;
  auto* recover = buttons->addButton(QStringLiteral("Recover"), QDialogButtonBox::AcceptRole);
  auto* discard = buttons->addButton(QStringLiteral("Discard"), QDialogButtonBox::DestructiveRole);
  connect(recover, &QPushButton::clicked, this, &CRecoverDlg::Recover);
  connect(discard, &QPushButton::clicked, this, &CRecoverDlg::Discard);
  layout->addWidget(buttons);
  resize(640, 320);
}

// Relies on the rows staying in insertion order, so sorting must not be enabled on the list. A
// damaged row that the user checks by hand is returned too.
std::vector<std::size_t> CRecoverDlg::Checked() const {
  std::vector<std::size_t> checked;
  for (int row = 0; row < list_->topLevelItemCount(); ++row) {
    if (list_->topLevelItem(row)->checkState(0) == Qt::Checked) {
      checked.push_back(static_cast<std::size_t>(row));
    }
  }
  return checked;
}

void CRecoverDlg::Recover() {
  choice_ = Choice::kRecover;
  accept();
}

// Accepts just as Recover does, so the dialog's result cannot tell the two apart; only Chosen can.
void CRecoverDlg::Discard() {
  choice_ = Choice::kDiscard;
  accept();
}

}  // namespace bitquill
