#include "view/fontexportdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "view/integerfield.h"

namespace bitquill {
namespace {

template <std::size_t N>
QComboBox* MakeList(const std::array<std::string_view, N>& items) {
  auto* list = new QComboBox;
  for (const std::string_view item : items) {
    list->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
  }
  return list;
}

}  // namespace

CFontExportDialog::CFontExportDialog(QWidget* parent)
    : CheckedDialog(parent),
      presetRadio_(new QRadioButton(QStringLiteral("Preset Type"))),
      customRadio_(new QRadioButton(QStringLiteral("Custom:"))),
      start_(new QLineEdit),
      end_(new QLineEdit) {
  setWindowTitle(QStringLiteral("Font Export"));
  lists_[1017] = MakeList(kPresetTypeItems);
  lists_[1028] = MakeList(kExportFormatItems);
  lists_[1029] = MakeList(kScanDirectionItems);
  lists_[1030] = MakeList(kByteAlignmentItems);
  lists_[1031] = MakeList(kBitsPerPixelItems);
  const std::pair<int, const char*> checks[] = {
      {1034, "Include 12-byte description header"},
      {1037, "Include character width and offset table before character data"},
      {1036, "Export with Variable Size character data"},
      {1038, "Include character width at start of character data"},
      {1041, "Include 256 byte table of character widths"},
      {1039, "Binary Text"}};
  for (const auto& [control, text] : checks) {
    checks_[control] = new QCheckBox(QString::fromUtf8(text));
  }
  Check(1039)->hide();

  auto* layout = new QVBoxLayout(this);
  auto* type = new QGroupBox(QStringLiteral("Select Export Type"));
  auto* typeLayout = new QVBoxLayout(type);
  auto* presets = new QGroupBox(QStringLiteral("Preset Types"));
  auto* presetLayout = new QHBoxLayout(presets);
  presetLayout->addWidget(presetRadio_);
  presetLayout->addWidget(List(1017), 1);
  typeLayout->addWidget(presets);
  typeLayout->addWidget(customRadio_);

  auto* custom = new QGroupBox(QStringLiteral("Custom Settings"));
  auto* customLayout = new QGridLayout(custom);
  const std::pair<int, const char*> labels[] = {{1028, "Format:"},
                                                {1029, "Scan Direction:"},
                                                {1030, "Byte Alignment:"},
                                                {1031, "Bits Per Pixel:"}};
  int row = 0;
  for (const auto& [control, text] : labels) {
    customLayout->addWidget(new QLabel(QString::fromUtf8(text)), row, 0);
    customLayout->addWidget(List(control), row, 1, 1, 4);
    ++row;
  }
  customLayout->addWidget(new QLabel(QStringLiteral("Character Range:")), row, 0);
  customLayout->addWidget(new QLabel(QStringLiteral("Start:")), row, 1);
  customLayout->addWidget(start_, row, 2);
  customLayout->addWidget(new QLabel(QStringLiteral("End:")), row, 3);
  customLayout->addWidget(end_, row, 4);
  ++row;
  customLayout->addWidget(Check(1034), row++, 0, 1, 5);
  customLayout->addWidget(Check(1037), row++, 0, 1, 5);
  auto* variable = new QGroupBox(QStringLiteral("Variable Width Options"));
  auto* variableLayout = new QVBoxLayout(variable);
  for (const int control : {1036, 1038, 1041}) {
    variableLayout->addWidget(Check(control));
  }
  customLayout->addWidget(variable, row++, 0, 1, 5);
  customLayout->addWidget(Check(1039), row, 0);
  typeLayout->addWidget(custom);
  layout->addWidget(type);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &CFontExportDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

QComboBox* CFontExportDialog::List(int control) const {
  return lists_.at(control);
}
QCheckBox* CFontExportDialog::Check(int control) const {
  return checks_.at(control);
}

void CFontExportDialog::Load(const FontModel& font) {
  presetRadio_->setChecked(true);
  for (auto& [control, list] : lists_) {
    list->setCurrentIndex(0);
  }
  for (auto& [control, check] : checks_) {
    check->setChecked(false);
  }
  start_->setText(QString::number(font.firstChar));
  end_->setText(QString::number(font.lastChar));
}

QString CFontExportDialog::Validate() {
  QString message;
  if (!ReadIntegerInRange(start_, kMinCharCode, kMaxCharCode, startValue_, message)) {
    start_->setFocus();
    return message;
  }
  if (!ReadIntegerInRange(end_, kMinCharCode, kMaxCharCode, endValue_, message)) {
    end_->setFocus();
    return message;
  }
  return QString();
}

ExportSettings CFontExportDialog::Settings() const {
  ExportSettings settings;
  settings.usePreset = presetRadio_->isChecked();
  settings.presetType = static_cast<PresetType>(List(1017)->currentIndex());
  settings.exportFormat = static_cast<ExportFormat>(List(1028)->currentIndex());
  settings.scanDirection = static_cast<ScanDirection>(List(1029)->currentIndex());
  settings.byteAlignment = static_cast<ByteAlignment>(List(1030)->currentIndex());
  settings.startChar = startValue_;
  settings.endChar = endValue_;
  settings.includeHeader = Check(1034)->isChecked();
  settings.includeOffsetTable = Check(1037)->isChecked();
  settings.variableSize = Check(1036)->isChecked();
  settings.includeWidthPrefix = Check(1038)->isChecked();
  settings.binaryText = Check(1039)->isChecked();
  settings.includeWidthTable = Check(1041)->isChecked();
  return settings;
}

}  // namespace bitquill
