#include "view/savefile.h"

#include "font/fileio.h"

#include "view/messagebox.h"

namespace bitquill {

bool SaveFileAtomically(const QString& path, const std::vector<std::uint8_t>& bytes,
                        const QString& failureMessage) {
  std::string reason;
  if (WriteFileAtomically(path.toStdString(), bytes, &reason)) {
    return true;
  }
  // One pass over the placeholder, so a path holding "%1" stays as it is.
  const QString message =
      failureMessage.contains(QStringLiteral("%1")) ? failureMessage.arg(path) : failureMessage;
  ShowMessage(message + QLatin1Char('\n') + QString::fromStdString(reason));
  return false;
}

}  // namespace bitquill
