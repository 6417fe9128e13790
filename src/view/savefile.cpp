/*
 * Writes bytes through WriteFileAtomically and turns its outcome into messages for the user, so a
 * caller has only the returned bool to act on.
 */
#include "view/savefile.h"

#include "font/fileio.h"
#include "formats/presets/importtext.h"

#include "view/messagebox.h"

namespace bitquill {

bool SaveFileAtomically(const QString& path, const std::vector<std::uint8_t>& bytes,
                        const QString& failureMessage) {
  WriteFailure failure;
  std::string note;
  const Status status = WriteFileAtomically(path.toStdString(), bytes, &failure, &note);
  // The note is shown whether or not the write succeeded, and before any failure message.
  if (!note.empty()) {
    ShowMessage(QString::fromStdString(note));
  }
  if (status) {
    return true;
  }
  // A caller that passes kFailedToOpenFilename keeps that text even for a read-only file.
  if (failure.readOnly && failureMessage != QString::fromUtf8(kFailedToOpenFilename)) {
    ShowMessage(QStringLiteral("\"%1\" is read-only.").arg(path));
    return false;
  }
  // One pass over the placeholder, so a path holding "%1" stays as it is.
  const QString message =
      failureMessage.contains(QStringLiteral("%1")) ? failureMessage.arg(path) : failureMessage;
  ShowMessage(message + QLatin1Char('\n') + QString::fromStdString(failure.reason));
  return false;
}

}  // namespace bitquill
