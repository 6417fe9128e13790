#pragma once

#include <QDialog>

#include <QString>
#include "view/checkeddialog.h"

#include "font/fontmodel.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;

class QLabel;

namespace bitquill {

class ColorButton;

// "Font Settings": the font's name, range, pitch, cell size and colours.
class CFontColorsDialog : public CheckedDialog {
  Q_OBJECT

 public:
  explicit CFontColorsDialog(QWidget* parent = nullptr);

  // Fills the controls from the font.
  void Load(const FontModel& font);
  // Checks the fields in order; the first failure's message, or an empty text.
  QString Validate() override;
  // The order of the change: resize first (new cells take the old
  // background), then colours, name, range, pitch, and the ascent and origin
  // column where they were changed (within the new cell).
  void Apply(FontModel& font) const;
  // "Repaint pixels of the old background": every page's pixels of the old
  // background take the new one, in the same edit (off by default).
  bool RepaintsOldBackground() const;

  QLineEdit* NameEdit() const { return name_; }
  // The font file's family, style and copyright, as loaded.
  QLabel* FamilyLabel() const { return family_; }
  QLabel* StyleLabel() const { return style_; }
  QLabel* CopyrightLabel() const { return copyright_; }
  QLineEdit* StartEdit() const { return start_; }
  QLineEdit* EndEdit() const { return end_; }
  QLineEdit* HeightEdit() const { return height_; }
  QLineEdit* WidthEdit() const { return width_; }
  QCheckBox* PitchBox() const { return pitch_; }
  ColorButton* ForegroundButton() const { return foreground_; }
  ColorButton* BackgroundButton() const { return background_; }
  QCheckBox* RepaintBackgroundBox() const { return repaintBackground_; }
  // The rows above the baseline and the origin column the exports place
  // glyphs by; a change moves no pixel.
  QSpinBox* AscentBox() const { return ascent_; }
  QSpinBox* OriginBox() const { return origin_; }
  // The guides in rows from the baseline (0: none).
  QSpinBox* CapHeightBox() const { return capHeight_; }
  QSpinBox* XHeightBox() const { return xHeight_; }
  QSpinBox* DescenderBox() const { return descender_; }

 private:
  QLineEdit* name_;
  QLineEdit* start_;
  QLineEdit* end_;
  QCheckBox* pitch_;
  QLineEdit* height_;
  QLineEdit* width_;
  ColorButton* background_;
  ColorButton* foreground_;
  QCheckBox* repaintBackground_;
  QSpinBox* ascent_;
  QSpinBox* origin_;
  QSpinBox* capHeight_;
  QSpinBox* xHeight_;
  QSpinBox* descender_;
  int loadedAscent_ = 0;
  int loadedOrigin_ = 0;
  QLabel* family_;
  QLabel* style_;
  QLabel* copyright_;
  int startValue_ = 0;
  int endValue_ = 0;
  int heightValue_ = 0;
  int widthValue_ = 0;
};

}  // namespace bitquill
