#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace bitquill {

// "Export Text Font": shows a generated text, copies it to the clipboard or
// saves it as an ISO-8859-1 file with CR LF line ends.
class CExportTextFontDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CExportTextFontDialog(const QString& text, QWidget* parent = nullptr);

  QPlainTextEdit* Editor() const { return edit_; }
  // The box's text exactly as it stands, user edits included: unlike
  // toPlainText(), no-break spaces stay what they are.
  QString Text() const;
  void CopyTextToClipboard();
  void SaveTextToFile();

 private:
  QPlainTextEdit* edit_;
};

}  // namespace bitquill
