#pragma once

#include <QDialog>

#include "view/checkeddialog.h"

#include "capture/capturesettings.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;

namespace bitquill {

// "Font Name Select": the installed fonts, "Arial" selected when it opens.
class CFontSelect : public QDialog {
  Q_OBJECT

 public:
  explicit CFontSelect(QWidget* parent = nullptr);
  QString selectedName;

 private:
  void accept() override;
  QComboBox* list_;
};

// "System Font Capture Settings": the settings of one capture, checked in a
// fixed order when OK is pressed.
class CSystemFontCapture : public CheckedDialog {
  Q_OBJECT

 public:
  explicit CSystemFontCapture(QWidget* parent = nullptr);

  // The values the dialog holds; the caller fills them before it opens.
  CaptureSettings settings;
  std::string qualityPreselect;
  std::string weightPreselect;

  // Puts the held values into the controls and selects the preselected items.
  void Open();
  // Reads the controls in order into the held values; the first failure's
  // message (the control read last gets the focus), or an empty text.
  QString ReadFields();
  QString Validate() override { return ReadFields(); }
  // Shows the held values in the controls again.
  void ShowFields();
  // "Select Font from List": how the font list runs is replaceable for tests.
  std::function<int(CFontSelect&)> runFontSelect;
  void SelectFontFromList();

  QLineEdit* Edit(int control) const;
  QComboBox* QualityList() const { return quality_; }
  QComboBox* WeightList() const { return weight_; }
  QButtonGroup* CodePageButtons() const { return codePageMode_; }
  QButtonGroup* SizeButtons() const { return sizeMode_; }
  QCheckBox* Check(int control) const;

 private:
  std::map<int, QLineEdit*> edits_;
  std::map<int, QCheckBox*> checks_;
  QComboBox* quality_;
  QComboBox* weight_;
  QButtonGroup* codePageMode_;
  QButtonGroup* sizeMode_;
};

}  // namespace bitquill
