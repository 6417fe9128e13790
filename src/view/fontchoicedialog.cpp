/*
 * Lists the fonts a file holds and hands back the current row's text; Chosen() reads the row
 * whether OK or Cancel closed the dialog, so callers check the result first.
 */
#include "view/fontchoicedialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace bitquill {

CFontChoiceDialog::CFontChoiceDialog(const QStringList& names, QWidget* parent)
    : QDialog(parent), list_(new QListWidget) {
  setWindowTitle(QStringLiteral("Open Font"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      new QLabel(QStringLiteral("The file holds %1 fonts. Which one?").arg(names.size())));
  list_->addItems(names);
  // Preselecting row 0 lets OK work without a click; an empty list gets no current row, and
  // Chosen() returns an empty string.
  list_->setCurrentRow(0);
  layout->addWidget(list_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  layout->addWidget(buttons);
}

QString CFontChoiceDialog::Chosen() const {
  return list_->currentItem() != nullptr ? list_->currentItem()->text() : QString();
}

}  // namespace bitquill
