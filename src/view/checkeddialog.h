#pragma once

#include <QDialog>
#include <QString>

namespace bitquill {

// A dialog whose OK checks its fields in a fixed order: the first failure's
// message is shown and the dialog stays open.
class CheckedDialog : public QDialog {
  Q_OBJECT

 public:
  using QDialog::QDialog;

  // Runs the checks; the first failure's message (with the focus on its
  // field), or an empty text.
  virtual QString Validate() = 0;

  void accept() override;
};

}  // namespace bitquill
