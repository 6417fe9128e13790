#pragma once

#include <QDialog>
#include <map>
#include <optional>
#include <vector>

#include "view/checkeddialog.h"

#include "capture/capturecheck.h"
#include "capture/capturesettings.h"
#include "capture/rasteriser.h"
#include "font/fontmodel.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;

namespace bitquill {

// "Font Name Select": the installed fonts, "Arial" selected when it opens.
class CFontSelect : public QDialog {
  Q_OBJECT

 public:
  // `typed`: the face named in the capture dialog, chosen in the list when
  // it is installed (else Arial, or the family that stands in for it).
  explicit CFontSelect(QWidget* parent = nullptr, const QString& typed = QString());
  QString selectedName;
  QString ChosenFamily() const;

 private:
  void accept() override;
  QComboBox* list_;
};

// The capture dialog's option boxes.
enum class CaptureOption { kItalic, kUnderline, kStrikeOut, kVariableWidth, kChangeSize };

// "System Font Capture Settings": the settings of one capture, checked in a
// fixed order when OK is pressed.
class CSystemFontCapture : public CheckedDialog {
  Q_OBJECT

 public:
  explicit CSystemFontCapture(QWidget* parent = nullptr);

  // The values the dialog holds; the caller fills them before it opens.
  CaptureSettings settings;
  // The "Characters:" field's list, when it names one: drawn instead of the
  // code page's range (the caller finds their slots).
  std::optional<std::vector<char32_t>> characters;
  // The characters of the font captured into: a character in the range
  // fields is the slot holding it.
  SlotCharacters fontCharacters = Latin1Characters();
  std::string qualityPreselect;
  std::string weightPreselect;

  // Puts the held values into the controls and selects the preselected items.
  void Open();
  // Checks the controls in order and takes them into the held values; the
  // first failure's message (with the focus on its field), or an empty text.
  QString ReadFields();
  QString Validate() override { return ReadFields(); }
  // Shows the held values in the controls again.
  void ShowFields();
  // "Select Font from List": the font list, run through RunDialog.
  void SelectFontFromList();
  // "Fit to Font": the output size that holds every glyph of the range
  // whole, with "Change Font Size" checked; the glyphs are then drawn at the
  // fitted origin. The message of a refusal (also shown), or an empty text.
  QString FitToFont();

  QLineEdit* Edit(CaptureField field) const;
  QLineEdit* FaceEdit() const { return face_; }
  QLineEdit* CharactersEdit() const { return characters_; }
  QComboBox* QualityList() const { return quality_; }
  QComboBox* WeightList() const { return weight_; }
  QButtonGroup* CodePageButtons() const { return codePageMode_; }
  QButtonGroup* SizeButtons() const { return sizeMode_; }
  QCheckBox* Option(CaptureOption option) const;

  // The live preview: "AaBbGg09" and the range's first glyphs as the
  // settings now in the controls would capture them (a message instead while
  // a field is wrong). It follows every change, soon after it.
  void UpdatePreview();
  QLabel* Preview() const { return preview_; }
  QLabel* PreviewStatus() const { return previewStatus_; }

 private:
  FieldCheck<CaptureSettings> CheckFields() const;
  void SchedulePreview();

  QLineEdit* face_;
  QLineEdit* characters_;
  std::map<CaptureField, QLineEdit*> edits_;
  std::map<CaptureOption, QCheckBox*> options_;
  QComboBox* quality_;
  QComboBox* weight_;
  QButtonGroup* codePageMode_;
  QButtonGroup* sizeMode_;
  QLabel* preview_;
  QLabel* previewStatus_;
  QTimer* previewTimer_;
  std::optional<FittedCell> fitted_;
  int cellWidth_ = 8;  // the cell of the font captured into
  int cellHeight_ = 16;
  FontModel scratch_;
};

}  // namespace bitquill
