#include "view/checkeddialog.h"

#include "view/messagebox.h"

namespace bitquill {

void CheckedDialog::accept() {
  const QString message = Validate();
  if (!message.isEmpty()) {
    ShowMessage(message);
    return;
  }
  QDialog::accept();
}

}  // namespace bitquill
