/*
 * Shows the 256 slots as table rows and keeps `characters_` in step with them. A user's edit
 * arrives through OnCellChanged, is parsed by ReadRow and written back by ShowSlot, so both cells
 * of the row agree; `showing_` keeps those writes from counting as edits. SetFromChoice fills many
 * slots at once, and Validate reads the table a last time when OK is pressed. Characters()
 * therefore holds the checked result only after the dialog is accepted.
 */
#include "view/charactersdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "font/charmap.h"
#include "font/codepage.h"
#include "view/messagebox.h"

namespace bitquill {
namespace {

QString Text(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

}  // namespace

CCharactersDialog::CCharactersDialog(QWidget* parent)
    : CheckedDialog(parent),
      table_(new QTableWidget(kCharCount, 3)),
      setFrom_(new QComboBox),
      value_(new QLineEdit),
      set_(new QPushButton(QStringLiteral("Set"))) {
  setWindowTitle(QStringLiteral("Characters"));
  table_->setHorizontalHeaderLabels(
      {QStringLiteral("Slot"), QStringLiteral("Character"), QStringLiteral("Code Point")});
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Each cell gets an item here because ShowSlot and ReadRow use table_->item() without a null
  // test. Slot numbers lose the editable flag, as they are the rows' identity.
  for (int slot = 0; slot < kCharCount; ++slot) {
    auto* number = new QTableWidgetItem(QString::number(slot));
    number->setFlags(number->flags() & ~Qt::ItemIsEditable);
    table_->setItem(slot, kSlotColumn, number);
    table_->setItem(slot, kCharacterColumn, new QTableWidgetItem);
    table_->setItem(slot, kCodePointColumn, new QTableWidgetItem);
  }
  // The order must match the SetFrom enum: SetFromChoice switches on the list's current index.
  setFrom_->addItems({QStringLiteral("Code Page"), QStringLiteral("Unicode Block"),
                      QStringLiteral("List"), QStringLiteral("Text")});
  value_->setPlaceholderText(QStringLiteral("1251, U+0400, 0x20-0x7E,'\u00b0', a text"));
  value_->setMinimumWidth(220);
  // Connected after the loop, so that creating the items does not reach OnCellChanged.
  connect(table_, &QTableWidget::cellChanged, this, &CCharactersDialog::OnCellChanged);
  connect(set_, &QPushButton::clicked, this, [this] {
    if (const QString problem = SetFromChoice(); !problem.isEmpty()) {
      ShowMessage(problem);
    }
  });

  // The widgets were made without a parent; adding them to this layout makes the dialog their
  // owner.
  auto* layout = new QGridLayout(this);
  layout->addWidget(table_, 0, 0, 1, 4);
  layout->addWidget(new QLabel(QStringLiteral("Set from:")), 1, 0);
  layout->addWidget(setFrom_, 1, 1);
  layout->addWidget(value_, 1, 2);
  layout->addWidget(set_, 1, 3);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &CCharactersDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons, 2, 0, 1, 4);
  resize(460, 560);
}

void CCharactersDialog::LoadPage(const FontModel& font, int page) {
  // Only the address is kept, so the font must outlive the dialog's run. Validate uses it to look
  // at the other pages.
  font_ = &font;
  page_ = page;
  Load(font.Page(page).characters);
}

void CCharactersDialog::Load(const SlotCharacters& characters) {
  characters_ = characters;
  for (int slot = 0; slot < kCharCount; ++slot) {
    ShowSlot(slot, characters[slot]);
  }
  // Puts the start for a following "Set from" at slot 0.
  table_->setCurrentCell(0, kCharacterColumn);
}

void CCharactersDialog::ShowSlot(int slot, char32_t character) {
  // Each setText below emits cellChanged. Without the flag, OnCellChanged would parse the
  // half-updated row and call back into this method.
  showing_ = true;
  const bool none = character == kNoCharacter;
  const std::string name = none ? std::string() : CharacterName(character);
  const std::string point = none ? std::string() : CodePointName(character);
  // When the character's name is just its code point, the Character cell stays blank instead of
  // repeating it. For kNoCharacter both strings are empty, which blanks both cells.
  table_->item(slot, kCharacterColumn)->setText(name == point ? QString() : Text(name));
  table_->item(slot, kCodePointColumn)->setText(Text(point));
  showing_ = false;
}

bool CCharactersDialog::ReadRow(int row, int column, char32_t& character, QString& problem) const {
  // Trimming means a cell with only a space typed in it reads as empty, that is, as no character.
  const std::string text = table_->item(row, column)->text().trimmed().toStdString();
  if (text.empty()) {
    character = kNoCharacter;
    return true;
  }
  std::optional<char32_t> read;
  if (column == kCharacterColumn) {
    // A character as typed, or in quotes.
    const Result<std::vector<char32_t>> typed = CharactersOfText(text);
    // One code point takes at most 4 bytes in UTF-8. "A" is one byte and is taken as typed, while
    // "U+0041" has six characters and goes on to ParseCodePoint.
    if (typed && typed->size() == 1 && text.size() <= 4) {
      read = typed->front();
    } else {
      read = ParseCodePoint(text);
    }
  } else {
    read = ParseCodePoint(text);
  }
  if (!read) {
    problem = QStringLiteral("Slot %1: \"%2\" is not a character or a code point.")
                  .arg(row)
                  .arg(QString::fromStdString(text));
    return false;
  }
  character = *read;
  return true;
}

void CCharactersDialog::OnCellChanged(int row, int column) {
  // ShowSlot's own writes and the slot numbers are not edits.
  if (showing_ || column == kSlotColumn) {
    return;
  }
  char32_t character = kNoCharacter;
  QString problem;
  // Text that cannot be read changes neither `characters_` nor the other cell, and no message
  // interrupts the typing.
  if (ReadRow(row, column, character, problem)) {
    characters_[row] = character;
    ShowSlot(row, character);  // the other cell follows
  }
}

QString CCharactersDialog::SetFromChoice() {
  const std::string text = value_->text().toStdString();
  // currentRow() is -1 when no cell is current; filling then starts at slot 0.
  const int start = std::max(0, table_->currentRow());
  std::vector<char32_t> characters;
  switch (setFrom_->currentIndex()) {
    case kCodePage: {
      const std::optional<FontCodePage> page = ParseFontCodePage(text);
      if (!page) {
        return QStringLiteral("Enter a code page: latin1, default, parallax or a number.");
      }
      const Result<SlotCharacters> ofPage = SlotCharactersOf(*page);
      if (!ofPage) {
        return Text(ofPage.message());
      }
      // A code page replaces the whole table, so `start` plays no part and the current cell moves
      // back to the first row.
      Load(ofPage.value());
      return QString();
    }
    case kUnicodeBlock: {
      const std::optional<char32_t> first = ParseCodePoint(text);
      if (!first) {
        return QStringLiteral("Enter the block's first code point, such as U+0400.");
      }
      // Runs to the last slot: with slot 128 current, U+0400 goes to slot 128 and U+047F to slot
      // 255.
      for (int slot = start; slot < kCharCount; ++slot) {
        characters.push_back(*first + static_cast<char32_t>(slot - start));
      }
      break;
    }
    case kList:
    case kText: {
      const Result<std::vector<char32_t>> read =
          setFrom_->currentIndex() == kList ? ParseCharacterList(text) : CharactersOfText(text);
      // Refused before a slot is touched, so the table stays as it was.
      if (!read) {
        return Text(read.message());
      }
      characters = read.value();
      break;
    }
    default:
      return QString();
  }
  // Characters past slot 255 are dropped: ten characters from slot 250 fill 250 to 255 and the
  // last four are left out. Slots after a shorter list keep what they hold. Duplicates are
  // accepted here and left to Validate.
  for (std::size_t i = 0; i < characters.size() && start + static_cast<int>(i) < kCharCount; ++i) {
    characters_[start + static_cast<int>(i)] = characters[i];
    ShowSlot(start + static_cast<int>(i), characters[i]);
  }
  return QString();
}

QString CCharactersDialog::Validate() {
  // The Code Point column is read because ShowSlot fills it for each slot that has a character,
  // even where the Character cell is blank. The lowest failing row is reported, with the current
  // cell moved there.
  for (int row = 0; row < kCharCount; ++row) {
    char32_t character = kNoCharacter;
    QString problem;
    if (!ReadRow(row, kCodePointColumn, character, problem)) {
      table_->setCurrentCell(row, kCodePointColumn);
      return problem;
    }
    characters_[row] = character;
  }
  // Checked only after all rows are read, so the comparison sees the table's final characters.
  if (const std::optional<std::string> held = CharacterHeldElsewhere(characters_, 0, 255)) {
    return Text(*held);
  }
  // Null unless LoadPage was used; a plain Load has no other pages to compare with.
  if (font_ != nullptr) {
    if (const std::optional<std::string> held = CharacterOnOtherPage(*font_, page_, characters_)) {
      return Text(*held);
    }
  }
  return QString();
}

}  // namespace bitquill
