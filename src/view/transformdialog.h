#pragma once

#include <QString>
#include <vector>

#include "font/fontmodel.h"
#include "font/glyphtransform.h"
#include "font/transformscope.h"
#include "view/checkeddialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSettings;
class QSpinBox;

namespace bitquill {

// "Transform Glyphs": one operation on the selected glyph, a code range or
// all glyphs of the page shown, every page, or listed characters, with its
// own numbers, and a preview of the first glyphs it changes on the page
// shown (before above, after below).
class CTransformDialog : public CheckedDialog {
  Q_OBJECT

 public:
  explicit CTransformDialog(QWidget* parent = nullptr);

  // Fills the fields for `font` (the page shown, as a font): the range is
  // its range, the selected glyph (or none: -1) a scope of its own; a font
  // of more than one page (`pages`) offers them all. The font is kept for
  // the preview.
  void Load(const FontModel& font, int selectedChar, int pages = 1);
  // After Load: the sheet's selected slots when there are several; the
  // selected scope is then theirs, and chosen.
  void SelectSlots(const std::vector<int>& codes);

  // The operation and its numbers of the last transform that ran, kept in
  // the user's settings ("Transform"); the range and cell size are the font's.
  void LoadChoices(QSettings& settings);
  void StoreChoices(QSettings& settings) const;

  QString Validate() override;
  // The checked settings, after Validate.
  TransformSettings Settings() const { return checked_; }
  // The checked scope over the pages (the page shown: page 0 of the scope,
  // for the command to set).
  const TransformScope& Scope() const { return scope_; }

  QComboBox* OperationList() const { return operation_; }
  QRadioButton* SelectedScope() const { return selectedScope_; }
  QRadioButton* RangeScope() const { return rangeScope_; }
  QRadioButton* AllScope() const { return allScope_; }
  QRadioButton* AllPagesScope() const { return allPagesScope_; }
  QRadioButton* CharactersScope() const { return charactersScope_; }
  QLineEdit* CharactersEdit() const { return characters_; }
  QLineEdit* FromEdit() const { return from_; }
  QLineEdit* ToEdit() const { return to_; }
  QSpinBox* ShiftX() const { return dx_; }
  QSpinBox* ShiftY() const { return dy_; }
  QCheckBox* WrapBox() const { return wrap_; }
  QSpinBox* SlantBox() const { return slant_; }
  QSpinBox* SpacingBox() const { return spacing_; }
  QSpinBox* WidthBox() const { return width_; }
  QSpinBox* HeightBox() const { return height_; }
  QComboBox* AnchorList() const { return anchor_; }
  // The preview's picture, for tests.
  QLabel* Preview() const { return preview_; }

 private:
  // The settings the fields give now, without the range's checks.
  TransformSettings FieldSettings(int first, int last) const;
  void FollowOperation();
  void UpdatePreview();

  QComboBox* operation_;
  QRadioButton* selectedScope_;
  QRadioButton* rangeScope_;
  QRadioButton* allScope_;
  QRadioButton* allPagesScope_;
  QRadioButton* charactersScope_;
  QLineEdit* characters_;
  QLineEdit* from_;
  QLineEdit* to_;
  QSpinBox* dx_;
  QSpinBox* dy_;
  QCheckBox* wrap_;
  QSpinBox* slant_;
  QSpinBox* spacing_;
  QSpinBox* width_;
  QSpinBox* height_;
  QComboBox* anchor_;
  QLabel* preview_;
  const FontModel* font_ = nullptr;
  int selectedChar_ = -1;
  std::vector<int> selected_;  // the selected scope's slots, in order
  int pages_ = 1;
  TransformSettings checked_;
  TransformScope scope_;
};

}  // namespace bitquill
