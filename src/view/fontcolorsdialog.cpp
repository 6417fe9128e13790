/*
 * Edits a font's name, range, cell size, colours and metrics through a working cycle of Load,
 * Validate and Apply. Load fills the controls and remembers the ascent and origin it showed.
 * Validate parses the four text fields and stores their numbers in members, and Apply writes to
 * the font from those members and the other controls. Validate must therefore have succeeded
 * before Apply runs, or the cell size and range written are stale or zero.
 */
#include "view/fontcolorsdialog.h"
#include "view/qtext.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>

#include "font/fontsettingscheck.h"
#include "font/metrics.h"
#include "font/textcodec.h"
#include "view/colorbutton.h"

namespace bitquill {
CFontColorsDialog::CFontColorsDialog(QWidget* parent)
    : CheckedDialog(parent),
      name_(new QLineEdit),
      start_(new QLineEdit),
      end_(new QLineEdit),
      pitch_(new QCheckBox(QStringLiteral("Allow Variable Pitch"))),
      height_(new QLineEdit),
      width_(new QLineEdit),
      background_(new ColorButton),
      foreground_(new ColorButton),
      repaintBackground_(new QCheckBox(QStringLiteral("Repaint pixels of the old background"))),
      ascent_(new QSpinBox),
      origin_(new QSpinBox),
      capHeight_(new QSpinBox),
      xHeight_(new QSpinBox),
      descender_(new QSpinBox),
      family_(new QLabel),
      style_(new QLabel),
      copyright_(new QLabel) {
  setWindowTitle(QStringLiteral("Font Settings"));
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Font Name:")), 0, 0);
  layout->addWidget(name_, 0, 1, 1, 4);
  layout->addWidget(new QLabel(QStringLiteral("Character Range:")), 1, 0);
  layout->addWidget(new QLabel(QStringLiteral("Start:")), 1, 1);
  layout->addWidget(start_, 1, 2);
  layout->addWidget(new QLabel(QStringLiteral("End:")), 1, 3);
  layout->addWidget(end_, 1, 4);
  layout->addWidget(pitch_, 2, 0, 1, 2);
  layout->addWidget(new QLabel(QStringLiteral("Height:")), 3, 0);
  layout->addWidget(height_, 3, 1);
  layout->addWidget(new QLabel(QStringLiteral("pixels")), 3, 2);
  layout->addWidget(new QLabel(QStringLiteral("Width:")), 4, 0);
  layout->addWidget(width_, 4, 1);
  layout->addWidget(new QLabel(QStringLiteral("pixels")), 4, 2);
  // The ascent counts rows, so it may equal the largest cell height, while the origin is a column
  // index and stops one short of the largest width. Both ranges fit the largest cell, not the
  // loaded one; Apply cuts the values down to the actual cell.
  ascent_->setRange(0, kMaxCellSize);
  origin_->setRange(0, kMaxCellSize - 1);
  ascent_->setToolTip(QStringLiteral("Rows above the baseline; no pixel moves"));
  origin_->setToolTip(QStringLiteral("The column a glyph's advance counts from; no pixel moves"));
  layout->addWidget(new QLabel(QStringLiteral("Ascent:")), 3, 3);
  layout->addWidget(ascent_, 3, 4);
  layout->addWidget(new QLabel(QStringLiteral("Origin Column:")), 4, 3);
  layout->addWidget(origin_, 4, 4);
  // The guides the sheet and the editors draw (View: Guides), 0 for none.
  auto* guides = new QGroupBox(QStringLiteral("Guides (rows from the baseline, 0: none)"));
  auto* guideLayout = new QGridLayout(guides);
  // Runs on by two for each guide: captions land in columns 0, 2 and 4, their boxes in 1, 3 and 5.
  int column = 0;
  for (const auto& [caption, box] : {std::pair<const char*, QSpinBox*>{"Cap Height:", capHeight_},
                                     {"x-Height:", xHeight_},
                                     {"Descender:", descender_}}) {
    box->setRange(0, kMaxCellSize);
    guideLayout->addWidget(new QLabel(QString::fromUtf8(caption)), 0, column++);
    guideLayout->addWidget(box, 0, column++);
  }
  layout->addWidget(guides, 5, 0, 1, 5);
  auto* colors = new QGroupBox(QStringLiteral("Default Colors"));
  auto* colorLayout = new QGridLayout(colors);
  colorLayout->addWidget(new QLabel(QStringLiteral("Background Color:")), 0, 0);
  colorLayout->addWidget(background_, 1, 0);
  colorLayout->addWidget(new QLabel(QStringLiteral("Foreground Color:")), 0, 1);
  colorLayout->addWidget(foreground_, 1, 1);
  colorLayout->addWidget(repaintBackground_, 2, 0, 1, 2);
  layout->addWidget(colors, 6, 0, 1, 5);
  // What the font file or face it came from says of it; shown, not edited.
  const std::pair<const char*, QLabel*> described[] = {
      {"Family:", family_}, {"Style:", style_}, {"Copyright:", copyright_}};
  // Rows 0 to 6 are taken above. The three labels fill 7 to 9, which leaves `row` at 10 for the
  // buttons; a new row above must move this start too.
  int row = 7;
  for (const auto& [caption, label] : described) {
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(new QLabel(QString::fromUtf8(caption)), row, 0);
    layout->addWidget(label, row++, 1, 1, 4);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &CFontColorsDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons, row, 0, 1, 5);
}

void CFontColorsDialog::Load(const FontModel& font) {
  foreground_->SetColor(font.foreColor);
  background_->SetColor(font.backColor);
  // Cleared on each load, so a repaint has to be asked for anew.
  repaintBackground_->setChecked(false);
  name_->setText(ToQString(font.fontName));
  start_->setText(QString::number(font.firstChar));
  end_->setText(QString::number(font.lastChar));
  pitch_->setChecked(font.variablePitch);
  height_->setText(QString::number(font.cellHeight));
  width_->setText(QString::number(font.cellWidth));
  // Kept so that Apply can tell a changed ascent or origin from one that was merely shown.
  loadedAscent_ = BaselineOf(font);
  loadedOrigin_ = OriginColumnOf(font);
  ascent_->setValue(loadedAscent_);
  origin_->setValue(loadedOrigin_);
  capHeight_->setValue(font.capHeight);
  xHeight_->setValue(font.xHeight);
  descender_->setValue(font.descender);
  // A property the font lacks comes back as null; its label is then emptied, so no text from an
  // earlier load stays behind.
  const std::string* family = FindProperty(font.properties, "FAMILY_NAME");
  const std::string* copyright = FindProperty(font.properties, "COPYRIGHT");
  family_->setText(family != nullptr ? QString::fromStdString(*family) : QString());
  style_->setText(QString::fromStdString(StyleText(font.properties)));
  copyright_->setText(copyright != nullptr ? QString::fromStdString(*copyright) : QString());
}

// Passes the four texts to one check and stores its numbers when all pass. On failure the members
// keep their former values, and the field at fault gets the focus.
QString CFontColorsDialog::Validate() {
  const FieldCheck<FontSettingsNumbers> checked =
      CheckFontSettingsFields({start_->text().toStdU16String(), end_->text().toStdU16String(),
                               height_->text().toStdU16String(), width_->text().toStdU16String()});
  if (!checked.ok()) {
    // Must list the fields in the order they were passed to the check, because the error names its
    // field by index: 2 focuses the height.
    QLineEdit* const fields[] = {start_, end_, height_, width_};
    fields[checked.error.field]->setFocus();
    return QString::fromStdString(checked.error.message);
  }
  startValue_ = checked.value->start;
  endValue_ = checked.value->end;
  heightValue_ = checked.value->height;
  widthValue_ = checked.value->width;
  return QString();
}

void CFontColorsDialog::Apply(FontModel& font) const {
  // Comes first because the limits on ascent and origin below are taken from the new cell.
  font.ResizeCells(widthValue_, heightValue_);
  font.foreColor = foreground_->GetColor();
  font.backColor = background_->GetColor();
  font.fontName = name_->text().toStdU16String();
  font.firstChar = startValue_;
  font.lastChar = endValue_;
  font.variablePitch = pitch_->isChecked();
  font.capHeight = capHeight_->value();
  font.xHeight = xHeight_->value();
  font.descender = descender_->value();
  // With both values untouched, this method leaves the packed number as it is, rather than writing
  // back one derived from the shown values.
  if (ascent_->value() != loadedAscent_ || origin_->value() != loadedOrigin_) {
    // In a new cell 8 wide and 16 high, an ascent of 20 is stored as 16 and an origin of 12 as 7,
    // the last column.
    font.reservedInt = PackedMetrics(std::min(ascent_->value(), font.cellHeight),
                                     std::min(origin_->value(), font.cellWidth - 1));
  }
}

// Apply paints nothing itself; the caller asks here and recolours the pixels after the new
// settings are in.
bool CFontColorsDialog::RepaintsOldBackground() const {
  return repaintBackground_->isChecked();
}

}  // namespace bitquill
