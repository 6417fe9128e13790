#pragma once

#include <QDialog>
#include <QString>
#include <optional>

#include "font/codepage.h"

class QComboBox;

namespace bitquill {

// "Code Page": asked before a Unicode bitmap font is opened, which code page
// maps its characters to the 256 slots ("latin1" first, or a number typed in).
class CodePageDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CodePageDialog(QWidget* parent = nullptr);

  QComboBox* List() const { return list_; }
  // The chosen code page, nothing when the text names none.
  std::optional<FontCodePage> Chosen() const;

  void accept() override;

 private:
  QComboBox* list_;
};

}  // namespace bitquill
