/*
 * Turns the typed text into a place in the font. Validate tries the text as a code point, then as
 * one typed character, and looks the result up in the font, which is held by reference and must
 * outlive the dialog. A hit returns an empty string; a failure returns the message and puts the
 * focus back in the box.
 */
#include "view/gotocharacterdialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include "font/charmap.h"

namespace bitquill {

CGoToCharacterDialog::CGoToCharacterDialog(const FontModel& font, QWidget* parent)
    : CheckedDialog(parent), font_(font), edit_(new QLineEdit) {
  setWindowTitle(QStringLiteral("Go to Character"));
  edit_->setPlaceholderText(QStringLiteral("A, 0x41, U+0416"));
  auto* layout = new QFormLayout(this);
  layout->addRow(QStringLiteral("Character:"), edit_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &CGoToCharacterDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addRow(buttons);
}

QString CGoToCharacterDialog::Validate() {
  const std::string text = edit_->text().trimmed().toStdString();
  // A character typed as it is, unless it is a code point's text.
  std::optional<char32_t> character = ParseCodePoint(text);
  if (!character) {
    const Result<std::vector<char32_t>> typed = CharactersOfText(text);
    if (typed && typed->size() == 1 && Utf8Length(text) == 1) {
      character = typed->front();
    }
  }
  if (!character) {
    edit_->setFocus();
    return QStringLiteral("Enter a character, or its code point (65, 0x41, U+0041).");
  }
  // Page and slot are written on a hit alone; a refused entry leaves them as they were, so they
  // count only once the dialog is accepted.
  if (const std::optional<CharacterSlot> found = SlotHolding(font_, *character)) {
    page_ = found->page;
    slot_ = found->code;
    return QString();
  }
  edit_->setFocus();
  return QString::fromStdString("The font has no character " + CodePointName(*character) + ".");
}

}  // namespace bitquill
