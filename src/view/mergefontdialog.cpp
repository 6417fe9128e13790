/*
 * Offers the open documents by title, followed by one entry for a file, and reports the choice as
 * a position in the caller's title list.
 */
#include "view/mergefontdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>

namespace bitquill {

CMergeFontDialog::CMergeFontDialog(const QStringList& openTitles, QWidget* parent)
    : CheckedDialog(parent),
      sources_(new QComboBox),
      replace_(new QCheckBox(QStringLiteral("Its glyphs replace those of characters both have"))),
      openCount_(static_cast<int>(openTitles.size())) {
  setWindowTitle(QStringLiteral("Merge Font"));
  sources_->addItems(openTitles);
  // The file entry has to stay last: OpenDocument takes each index below openCount_ for a title.
  sources_->addItem(QStringLiteral("A document file..."));
  auto* layout = new QFormLayout(this);
  layout->addRow(QStringLiteral("Add the characters of:"), sources_);
  layout->addRow(replace_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &CMergeFontDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addRow(buttons);
}

// With two titles, indexes 0 and 1 are returned as they are and index 2, the file entry, gives -1.
int CMergeFontDialog::OpenDocument() const {
  return sources_->currentIndex() < openCount_ ? sources_->currentIndex() : -1;
}

bool CMergeFontDialog::Replace() const {
  return replace_->isChecked();
}

}  // namespace bitquill
