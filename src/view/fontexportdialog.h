#pragma once

#include <QDialog>
#include <map>
#include <optional>

#include "view/checkeddialog.h"

#include "font/fontmodel.h"
#include "formats/exportsettings.h"

class QCheckBox;
class QLabel;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace bitquill {

class BitOrderPicture;

// The export dialog's lists and option boxes.
enum class ExportList { kPreset, kFormat, kScan, kUnit, kBitsPerPixel };
enum class ExportOption {
  kHeader,
  kOffsetTable,
  kVariableSize,
  kWidthPrefix,
  kWidthTable,
  kBinaryText,
  kLineUnits,
  kPadFirst,
  kCompress,
  kVerticalMap,
  kReverseBits,
};

// "Font Export": a preset, or a custom format with its scan, unit, range and tables.
class CFontExportDialog : public CheckedDialog {
  Q_OBJECT

 public:
  explicit CFontExportDialog(QWidget* parent = nullptr);

  // Start and End take the font's range; everything else its first item or clear.
  void Load(const FontModel& font);
  // What the "Last Used" button fills in (the button is off without it): the
  // choices of the last export, and its range only when it lies within the
  // font's range.
  void SetLastUsed(const std::optional<ExportSettings>& last);
  void FillLastUsed();
  QPushButton* LastUsedButton() const { return lastUsed_; }
  // Checks Start, then End; the first failure's message, or an empty text.
  QString Validate() override;
  ExportSettings Settings() const;

  QRadioButton* PresetRadio() const { return presetRadio_; }
  QRadioButton* CustomRadio() const { return customRadio_; }
  QComboBox* List(ExportList list) const;
  QLineEdit* StartEdit() const { return start_; }
  QLineEdit* EndEdit() const { return end_; }
  // The code page of the BDF and PSF formats: "None" (slot numbers),
  // "latin1", "default", "parallax", or a code page number typed in.
  QComboBox* CodePageList() const { return codePage_; }
  // C Source and GFX: the data's C name, starting at the font's default symbol.
  QLineEdit* SymbolEdit() const { return symbol_; }
  // Propeller and assembly texts: a label naming the first byte, empty by default.
  QLineEdit* LabelEdit() const { return label_; }
  QCheckBox* Option(ExportOption option) const;
  // Which bit is which: the cell of one character under the chosen scan
  // order, unit size and options. Load shows the range's first character.
  BitOrderPicture* Picture() const { return picture_; }
  // Under the picture: what the chosen export ignores, and the chosen pixel's place.
  QLabel* LayoutNote() const { return layoutNote_; }
  QLabel* PixelLine() const { return pixelLine_; }
  void ShowCharacter(const GlyphImage& glyph, Color ink, Color paper = kWhite);
  // The range's fields, after Load (the font's range until then).
  void SetRange(int first, int last);

 private:
  void FollowLayout();

  QRadioButton* presetRadio_;
  QRadioButton* customRadio_;
  std::map<ExportList, QComboBox*> lists_;
  std::map<ExportOption, QCheckBox*> options_;
  QLineEdit* start_;
  QLineEdit* end_;
  QComboBox* codePage_;
  QLineEdit* symbol_;
  QLineEdit* label_;
  QPushButton* lastUsed_;
  BitOrderPicture* picture_;
  QLabel* layoutNote_;
  QLabel* pixelLine_;
  std::optional<ExportSettings> last_;
  int fontFirst_ = 0;
  int fontLast_ = 255;
  ExportSettings checked_;
  SlotCharacters characters_ = Latin1Characters();  // the loaded font's
};

}  // namespace bitquill
