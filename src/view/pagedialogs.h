#pragma once

#include <QString>
#include <vector>

#include "font/fontmodel.h"
#include "font/unicodeblocks.h"
#include "view/checkeddialog.h"

class QComboBox;
class QLineEdit;

namespace bitquill {

// "Add Page for a Block": one of the Unicode blocks, whose characters the
// font lacks fill new pages.
class CBlockPageDialog : public CheckedDialog {
  Q_OBJECT

 public:
  explicit CBlockPageDialog(QWidget* parent = nullptr);

  QComboBox* BlockList() const { return blocks_; }
  const UnicodeBlock& Block() const;

  QString Validate() override { return QString(); }

 private:
  QComboBox* blocks_;
};

// "Move Characters": a list of characters (as the command line's --chars
// takes them) and the page they go to, one of the font's or a new one.
class CMoveCharactersDialog : public CheckedDialog {
  Q_OBJECT

 public:
  // `page`: the page offered first (0: the first).
  CMoveCharactersDialog(const FontModel& font, int page, QWidget* parent = nullptr);

  QLineEdit* CharactersEdit() const { return characters_; }
  QComboBox* PageList() const { return pages_; }
  // After OK: the listed characters and the page (PageCount(): a new page).
  const std::vector<char32_t>& Characters() const { return listed_; }
  int Page() const;

  QString Validate() override;

 private:
  QLineEdit* characters_;
  QComboBox* pages_;
  std::vector<char32_t> listed_;
};

}  // namespace bitquill
