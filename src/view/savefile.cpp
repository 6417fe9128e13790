#include "view/savefile.h"

#include <QSaveFile>

#include "view/messagebox.h"

namespace bitquill {

bool SaveFileAtomically(const QString& path, const std::vector<std::uint8_t>& bytes,
                        const QString& failureMessage) {
  QSaveFile file(path);
  const auto size = static_cast<qint64>(bytes.size());
  if (file.open(QIODevice::WriteOnly) &&
      file.write(reinterpret_cast<const char*>(bytes.data()), size) == size && file.commit()) {
    return true;
  }
  if (!failureMessage.isEmpty()) {
    // One pass over the placeholders, so a path holding "%2" stays as it is.
    const bool hasReason = failureMessage.contains(QStringLiteral("%2"));
    const bool hasPath = failureMessage.contains(QStringLiteral("%1"));
    ShowMessage(hasReason ? failureMessage.arg(path, file.errorString())
                : hasPath ? failureMessage.arg(path)
                          : failureMessage);
  }
  return false;
}

}  // namespace bitquill
