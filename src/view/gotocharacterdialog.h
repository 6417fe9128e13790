#pragma once

#include <QString>

#include "font/fontmodel.h"
#include "view/checkeddialog.h"

class QLineEdit;

namespace bitquill {

// "Go to Character": a character of the font by its code point (decimal,
// 0x hex, U+2603), in quotes, or typed as it is; OK finds it in the font.
class CGoToCharacterDialog : public CheckedDialog {
  Q_OBJECT

 public:
  explicit CGoToCharacterDialog(const FontModel& font, QWidget* parent = nullptr);

  QLineEdit* CharacterEdit() const { return edit_; }
  // Where OK found the character: its page (0: the first) and slot.
  int Page() const { return page_; }
  int Slot() const { return slot_; }

  QString Validate() override;

 private:
  const FontModel& font_;
  QLineEdit* edit_;
  int page_ = 0;
  int slot_ = 0;
};

}  // namespace bitquill
