#include "view/systemfontcapture.h"
#include "view/qtext.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "font/fontmodel.h"
#include "view/integerfield.h"
#include "view/messagebox.h"

namespace bitquill {
namespace {

// Selects the item whose text begins with `prefix` (ignoring case), searching
// from the second item and wrapping round to the first.
void Preselect(QComboBox* list, const std::string& prefix) {
  const QString wanted = QString::fromStdString(prefix);
  const int count = list->count();
  for (int step = 1; step <= count; ++step) {
    const int index = step % count;
    if (list->itemText(index).startsWith(wanted, Qt::CaseInsensitive)) {
      list->setCurrentIndex(index);
      return;
    }
  }
}

}  // namespace

CFontSelect::CFontSelect(QWidget* parent) : QDialog(parent), list_(new QComboBox) {
  setWindowTitle(QStringLiteral("Font Name Select"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Select Font from List:")));
  // The family names in the dialog's own font, so symbol fonts stay readable.
  list_->setEditable(true);
  list_->setInsertPolicy(QComboBox::NoInsert);
  for (const QString& family : QFontDatabase::families()) {
    if (!QFontDatabase::isPrivateFamily(family)) {
      list_->addItem(family);
    }
  }
  // "Arial", or the family that stands in for it on this system.
  const QString arial = QStringLiteral("Arial");
  const int index = list_->findText(arial, Qt::MatchFixedString);
  list_->setCurrentIndex(index >= 0 ? index : list_->findText(QFontInfo(QFont(arial)).family()));
  if (list_->currentIndex() < 0) {
    list_->setEditText(arial);
  }
  layout->addWidget(list_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &CFontSelect::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

void CFontSelect::accept() {
  selectedName = list_->currentText();
  QDialog::accept();
}

CSystemFontCapture::CSystemFontCapture(QWidget* parent)
    : CheckedDialog(parent),
      quality_(new QComboBox),
      weight_(new QComboBox),
      codePageMode_(new QButtonGroup(this)),
      sizeMode_(new QButtonGroup(this)) {
  setWindowTitle(QStringLiteral("System Font Capture Settings"));
  runFontSelect = [](CFontSelect& select) { return select.exec(); };
  settings.outputHeight = 16;
  settings.outputWidth = 8;
  settings.pixelHeight = 16;
  settings.codePage = 850;
  settings.faceName.clear();
  settings.pointSize = 12;
  settings.changeSize = false;
  settings.rangeEnd = 0;
  for (const int control : {1000, 1001, 1003, 1008, 1009, 1011, 1032, 1033}) {
    edits_[control] = new QLineEdit;
  }
  const std::pair<int, const char*> checks[] = {{1021, "Italics"},
                                                {1022, "Underline"},
                                                {1023, "Strike Out"},
                                                {1034, "Make Variable Width"},
                                                {1037, "Change Font Size"}};
  for (const auto& [control, text] : checks) {
    checks_[control] = new QCheckBox(QString::fromUtf8(text));
  }

  auto* layout = new QVBoxLayout(this);
  auto* input = new QGroupBox(QStringLiteral("Input Font Settings"));
  auto* inputLayout = new QGridLayout(input);
  inputLayout->addWidget(new QLabel(QStringLiteral("Font Name:")), 0, 0);
  inputLayout->addWidget(Edit(1009), 0, 1, 1, 2);
  auto* selectButton = new QPushButton(QStringLiteral("Select Font from List"));
  selectButton->setAutoDefault(false);
  connect(selectButton, &QPushButton::clicked, this, [this] { SelectFontFromList(); });
  inputLayout->addWidget(selectButton, 0, 3);

  auto* size = new QGroupBox(QStringLiteral("Input Size"));
  auto* sizeLayout = new QGridLayout(size);
  auto* heightRadio = new QRadioButton(QStringLiteral("Height:"));
  auto* pointsRadio = new QRadioButton(QStringLiteral("Size:"));
  sizeMode_->addButton(heightRadio, 0);
  sizeMode_->addButton(pointsRadio, 1);
  sizeLayout->addWidget(heightRadio, 0, 0);
  sizeLayout->addWidget(Edit(1003), 0, 1);
  sizeLayout->addWidget(new QLabel(QStringLiteral("pixels")), 0, 2);
  sizeLayout->addWidget(pointsRadio, 1, 0);
  sizeLayout->addWidget(Edit(1011), 1, 1);
  sizeLayout->addWidget(new QLabel(QStringLiteral("points")), 1, 2);
  sizeLayout->addWidget(Check(1034), 2, 0, 1, 3);
  inputLayout->addWidget(size, 1, 0, 1, 2);

  auto* range = new QGroupBox(QStringLiteral("Character Range"));
  auto* rangeLayout = new QGridLayout(range);
  rangeLayout->addWidget(new QLabel(QStringLiteral("Start:")), 0, 0);
  rangeLayout->addWidget(Edit(1032), 0, 1);
  rangeLayout->addWidget(new QLabel(QStringLiteral("End:")), 1, 0);
  rangeLayout->addWidget(Edit(1033), 1, 1);
  inputLayout->addWidget(range, 1, 2, 1, 2);

  for (const std::string_view item : kQualityItems) {
    quality_->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
  }
  for (const std::string_view item : kWeightItems) {
    weight_->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
  }
  inputLayout->addWidget(new QLabel(QStringLiteral("Quality:")), 2, 0);
  inputLayout->addWidget(quality_, 2, 1);
  inputLayout->addWidget(new QLabel(QStringLiteral("Weight:")), 3, 0);
  inputLayout->addWidget(weight_, 3, 1);

  auto* effects = new QGroupBox(QStringLiteral("Effects"));
  auto* effectsLayout = new QVBoxLayout(effects);
  for (const int control : {1021, 1022, 1023}) {
    effectsLayout->addWidget(Check(control));
  }
  inputLayout->addWidget(effects, 2, 2, 2, 1);

  auto* codePage = new QGroupBox(QStringLiteral("Code Page Settings"));
  auto* codePageLayout = new QGridLayout(codePage);
  const char* modes[] = {"Default", "Parallax", "Specific"};
  for (int mode = 0; mode < 3; ++mode) {
    auto* radio = new QRadioButton(QString::fromUtf8(modes[mode]));
    codePageMode_->addButton(radio, mode);
    codePageLayout->addWidget(radio, mode, 0);
  }
  codePageLayout->addWidget(Edit(1008), 2, 1);
  inputLayout->addWidget(codePage, 2, 3, 2, 1);
  layout->addWidget(input);

  auto* output = new QGroupBox(QStringLiteral("Output Character Size"));
  auto* outputLayout = new QGridLayout(output);
  outputLayout->addWidget(Check(1037), 0, 0, 1, 3);
  outputLayout->addWidget(new QLabel(QStringLiteral("Height:")), 1, 0);
  outputLayout->addWidget(Edit(1000), 1, 1);
  outputLayout->addWidget(new QLabel(QStringLiteral("pixels")), 1, 2);
  outputLayout->addWidget(new QLabel(QStringLiteral("Width:")), 2, 0);
  outputLayout->addWidget(Edit(1001), 2, 1);
  outputLayout->addWidget(new QLabel(QStringLiteral("pixels")), 2, 2);
  layout->addWidget(output);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &CSystemFontCapture::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

QLineEdit* CSystemFontCapture::Edit(int control) const {
  return edits_.at(control);
}
QCheckBox* CSystemFontCapture::Check(int control) const {
  return checks_.at(control);
}

void CSystemFontCapture::ShowFields() {
  Edit(1000)->setText(QString::number(settings.outputHeight));
  Edit(1001)->setText(QString::number(settings.outputWidth));
  Edit(1003)->setText(QString::number(settings.pixelHeight));
  Edit(1008)->setText(QString::number(settings.codePage));
  codePageMode_->button(static_cast<int>(settings.codePageMode))->setChecked(true);
  Edit(1009)->setText(ToQString(settings.faceName));
  Edit(1011)->setText(QString::number(settings.pointSize));
  sizeMode_->button(settings.sizeMode)->setChecked(true);
  // An empty held text leaves a list's selection as it is.
  if (!settings.quality.empty()) {
    quality_->setCurrentText(QString::fromStdString(settings.quality));
  }
  if (!settings.weight.empty()) {
    weight_->setCurrentText(QString::fromStdString(settings.weight));
  }
  Check(1021)->setChecked(settings.italic);
  Check(1022)->setChecked(settings.underline);
  Check(1023)->setChecked(settings.strikeOut);
  Check(1034)->setChecked(settings.variableWidth);
  Check(1037)->setChecked(settings.changeSize);
  Edit(1032)->setText(QString::number(settings.rangeStart));
  Edit(1033)->setText(QString::number(settings.rangeEnd));
}

void CSystemFontCapture::Open() {
  settings.quality.clear();
  settings.weight.clear();
  ShowFields();
  Preselect(quality_, qualityPreselect);
  Preselect(weight_, weightPreselect);
  ShowFields();
}

QString CSystemFontCapture::ReadFields() {
  QString message;
  const auto fail = [&message](QLineEdit* focus) {
    focus->setFocus();
    return message;
  };
  if (!ReadInteger(Edit(1000), settings.outputHeight, message)) {
    return fail(Edit(1000));
  }
  if (!ReadInteger(Edit(1001), settings.outputWidth, message)) {
    return fail(Edit(1001));
  }
  // Both output boxes are read before either is checked.
  if (!CheckRange(settings.outputHeight, kMinCellSize, kMaxCellSize, message) ||
      !CheckRange(settings.outputWidth, kMinCellSize, kMaxCellSize, message)) {
    return fail(Edit(1001));
  }
  if (!ReadInteger(Edit(1003), settings.pixelHeight, message) ||
      !CheckRange(settings.pixelHeight, kMinCellSize, kMaxCellSize, message)) {
    return fail(Edit(1003));
  }
  if (!ReadInteger(Edit(1008), settings.codePage, message) ||
      !CheckRange(settings.codePage, kMinCodePage, kMaxCodePage, message)) {
    return fail(Edit(1008));
  }
  settings.codePageMode = static_cast<CodePageMode>(std::max(0, codePageMode_->checkedId()));
  settings.faceName = Edit(1009)->text().toStdU16String();
  if (!ReadInteger(Edit(1011), settings.pointSize, message) ||
      !CheckRange(settings.pointSize, kMinCellSize, kMaxCellSize, message)) {
    return fail(Edit(1011));
  }
  settings.sizeMode = std::max(0, sizeMode_->checkedId());
  settings.quality = quality_->currentText().toStdString();
  settings.weight = weight_->currentText().toStdString();
  settings.italic = Check(1021)->isChecked();
  settings.underline = Check(1022)->isChecked();
  settings.strikeOut = Check(1023)->isChecked();
  settings.variableWidth = Check(1034)->isChecked();
  settings.changeSize = Check(1037)->isChecked();
  if (!ReadInteger(Edit(1032), settings.rangeStart, message) ||
      !CheckRange(settings.rangeStart, kMinCharCode, kMaxCharCode, message)) {
    return fail(Edit(1032));
  }
  if (!ReadInteger(Edit(1033), settings.rangeEnd, message) ||
      !CheckRange(settings.rangeEnd, kMinCharCode, kMaxCharCode, message)) {
    return fail(Edit(1033));
  }
  return QString();
}

void CSystemFontCapture::SelectFontFromList() {
  ShowMessage(QStringLiteral("It can take a minute to compile font list to show."));
  CFontSelect select(this);
  if (runFontSelect(select) != QDialog::Accepted) {
    return;
  }
  settings.faceName = select.selectedName.toStdU16String();
  ShowFields();
}

}  // namespace bitquill
