#pragma once

#include <QDialog>

#include "view/checkeddialog.h"

#include "formats/exportsettings.h"
#include "font/fontmodel.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace bitquill {

// "Font Export": a preset, or a custom format with its scan, unit, range and tables.
class CFontExportDialog : public CheckedDialog {
  Q_OBJECT

 public:
  explicit CFontExportDialog(QWidget* parent = nullptr);

  // Start and End take the font's range; everything else its first item or clear.
  void Load(const FontModel& font);
  // Checks Start, then End; the first failure's message, or an empty text.
  QString Validate() override;
  ExportSettings Settings() const;

  QRadioButton* PresetRadio() const { return presetRadio_; }
  QRadioButton* CustomRadio() const { return customRadio_; }
  QComboBox* List(int control) const;
  QLineEdit* StartEdit() const { return start_; }
  QLineEdit* EndEdit() const { return end_; }
  QCheckBox* Check(int control) const;

 private:
  QRadioButton* presetRadio_;
  QRadioButton* customRadio_;
  std::map<int, QComboBox*> lists_;
  std::map<int, QCheckBox*> checks_;
  QLineEdit* start_;
  QLineEdit* end_;
  int startValue_ = 0;
  int endValue_ = 0;
};

}  // namespace bitquill
