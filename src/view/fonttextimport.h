#pragma once

#include <QDialog>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace bitquill {

class CTableImportPanel;

// "Import Text Font": a text pasted or loaded from a file, and the import mode.
class CFontTextImport : public QDialog {
  Q_OBJECT

 public:
  explicit CFontTextImport(QWidget* parent = nullptr);

  // The window's result when "Open Font File..." closes it: a font file
  // (GFX, LVGL, u8g2, smooth, BDF, PCF, PSF) is to be read instead.
  static constexpr int kFontFileResult = 2;
  QPushButton* FontFileButton() const { return fontFile_; }

  QString ImportText() const;
  QString ModeText() const;
  QComboBox* ModeList() const { return mode_; }
  QPlainTextEdit* TextBox() const { return text_; }
  void LoadTextFromFile();

  // The "Data Table" mode: its layout panel, shown only in that mode, and
  // the button that loads a binary table as bytes.
  bool IsTableMode() const;
  CTableImportPanel* TablePanel() const { return table_; }
  QPushButton* LoadDataButton() const { return loadData_; }
  void LoadDataFile();

 private:
  void FollowMode();

  QComboBox* mode_;
  QPlainTextEdit* text_;
  CTableImportPanel* table_;
  QPushButton* loadData_;
  QPushButton* fontFile_;
  QString loaded_;  // the loaded text exactly, line ends included
};

}  // namespace bitquill
