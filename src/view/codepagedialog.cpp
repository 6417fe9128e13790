/*
 * Asks for a code page through an editable list: the text in the box, picked or typed, is parsed
 * anew whenever the choice is read. OK runs the same parse first, so a dialog that was accepted
 * holds a text that names a code page.
 */
#include "view/codepagedialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "view/messagebox.h"

namespace bitquill {

CodePageDialog::CodePageDialog(QWidget* parent) : QDialog(parent), list_(new QComboBox) {
  setWindowTitle(QStringLiteral("Code Page"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(
      QStringLiteral("This font holds Unicode characters. Choose the code page whose 256\n"
                     "characters it fills, or type a code page number:")));
  list_->setEditable(true);
  // Pressing Enter in the box must not add the typed text to the list as a new item.
  list_->setInsertPolicy(QComboBox::NoInsert);
  list_->addItems(
      {QString::fromStdString(FontCodePageCaption({FontCodePage::Kind::kLatin1, 0})),
       QString::fromStdString(FontCodePageCaption({FontCodePage::Kind::kDefault, 0})),
       QString::fromStdString(FontCodePageCaption({FontCodePage::Kind::kParallax, 0}))});
  layout->addWidget(list_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &CodePageDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

std::optional<FontCodePage> CodePageDialog::Chosen() const {
  // Spaces around the text are dropped, so a pasted " 1252 " is parsed as "1252".
  return ParseFontCodePage(list_->currentText().trimmed().toStdString());
}

void CodePageDialog::accept() {
  if (!Chosen()) {
    ShowMessage(QStringLiteral("Choose a code page from the list or enter its number."));
    // The dialog stays open with the refused text still in the box, ready to be corrected.
    list_->setFocus();
    return;
  }
  QDialog::accept();
}

}  // namespace bitquill
