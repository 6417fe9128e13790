#pragma once

#include <QString>

#include "font/fontmodel.h"
#include "view/checkeddialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace bitquill {

// "Characters": the character each of the 256 slots holds, in a table
// whose Character and Code Point cells take a character, a code point in
// any of the command line's forms, or nothing (no character); and "Set
// from" a code page (all slots), or a Unicode block's first code point, a
// list or a text, from the current slot on.
class CCharactersDialog : public CheckedDialog {
  Q_OBJECT

 public:
  enum Column { kSlotColumn, kCharacterColumn, kCodePointColumn };
  enum SetFrom { kCodePage, kUnicodeBlock, kList, kText };

  explicit CCharactersDialog(QWidget* parent = nullptr);

  void Load(const SlotCharacters& characters);
  // Page `page` of `font` (kept while the dialog runs): its characters, and
  // OK refuses a character another page holds.
  void LoadPage(const FontModel& font, int page);
  // The table's characters, as OK checked them.
  const SlotCharacters& Characters() const { return characters_; }

  QTableWidget* Table() const { return table_; }
  QComboBox* SetFromList() const { return setFrom_; }
  QLineEdit* SetFromEdit() const { return value_; }
  QPushButton* SetButton() const { return set_; }

  // Sets the slots from the "Set from" choice and text; a refusal's message.
  QString SetFromChoice();
  // Each cell must be a character, a code point or empty, and each
  // character in one slot only.
  QString Validate() override;

 private:
  const FontModel* font_ = nullptr;
  int page_ = 0;
  // Shows one slot's character in both of its cells.
  void ShowSlot(int slot, char32_t character);
  // The character a row's edited cell names, or a message.
  bool ReadRow(int row, int column, char32_t& character, QString& problem) const;
  void OnCellChanged(int row, int column);

  QTableWidget* table_;
  QComboBox* setFrom_;
  QLineEdit* value_;
  QPushButton* set_;
  SlotCharacters characters_ = Latin1Characters();
  bool showing_ = false;  // the table is being filled, not edited
};

}  // namespace bitquill
