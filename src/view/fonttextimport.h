#pragma once

#include <QDialog>

class QComboBox;
class QPlainTextEdit;

namespace bitquill {

// "Import Text Font": a text pasted or loaded from a file, and the import mode.
class CFontTextImport : public QDialog {
  Q_OBJECT

 public:
  explicit CFontTextImport(QWidget* parent = nullptr);

  QString ImportText() const;
  QString ModeText() const;
  QComboBox* ModeList() const { return mode_; }
  QPlainTextEdit* TextBox() const { return text_; }
  void LoadTextFromFile();

 private:
  QComboBox* mode_;
  QPlainTextEdit* text_;
  QString loaded_;  // the loaded text exactly, line ends included
};

}  // namespace bitquill
