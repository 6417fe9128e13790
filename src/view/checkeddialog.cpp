#include "view/checkeddialog.h"

#include <QLineEdit>

#include "view/messagebox.h"

namespace bitquill {

void CheckedDialog::accept() {
  const QString message = Validate();
  if (!message.isEmpty()) {
    ShowMessage(message);
    // The refused field has the focus with its text selected: typing replaces it.
    if (auto* field = qobject_cast<QLineEdit*>(focusWidget())) {
      field->setFocus();
      field->selectAll();
    }
    return;
  }
  QDialog::accept();
}

}  // namespace bitquill
