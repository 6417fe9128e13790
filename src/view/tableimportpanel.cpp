/*
 * Lets the user describe the layout of a font table and shows the glyphs that layout gives. A
 * change in a control goes to ScheduleUpdate, which starts a short timer; the timer runs
 * UpdatePreview, which calls Read, and Read takes its settings from Layout. Read draws on one of
 * two sources: the bytes kept by SetData when the binary format is chosen, or the text function
 * otherwise. Both stay in the panel across a Reset, which touches the controls alone.
 */
#include "view/tableimportpanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QImage>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSpinBox>
#include <QTimer>

#include "view/choicelist.h"

namespace bitquill {
namespace {

constexpr int kPreviewGlyphs = 16;
constexpr int kPreviewWidth = 560;
constexpr int kPreviewHeight = 96;

QSpinBox* MakeSpinBox(int low, int high) {
  auto* box = new QSpinBox;
  box->setRange(low, high);
  return box;
}

// The first glyphs side by side, one pixel gap, scaled up to fill the preview.
QImage PreviewImage(const TableGlyphs& glyphs) {
  const int shown = std::min(glyphs.count, kPreviewGlyphs);
  const int cellWidth = glyphs.layout.cellWidth;
  const int cellHeight = glyphs.layout.cellHeight;
  // The extra pixels are a one pixel border and the gaps: 16 glyphs of 8 by 16 give an image of 16
  // * 9 + 1 = 145 by 18.
  QImage image(shown * (cellWidth + 1) + 1, cellHeight + 2, QImage::Format_RGB32);
  image.fill(QColor(0xC0, 0xC0, 0xC0));
  const int top = (1 << glyphs.layout.options.bitsPerPixel) - 1;
  for (int index = 0; index < shown; ++index) {
    const std::vector<std::uint8_t> levels = TableInk(glyphs, index);
    for (int y = 0; y < cellHeight; ++y) {
      for (int x = 0; x < cellWidth; ++x) {
        // Black ink on white, the levels between as greys.
        const int level = levels[static_cast<std::size_t>(y * cellWidth + x)];
        // Adding top / 2 rounds to the nearest grey. At 2 bits per pixel top is 3, so level 1
        // gives 255 - (255 + 1) / 3 = 170 and level 3 gives 0, full black.
        const int grey = 255 - (255 * level + top / 2) / top;
        image.setPixel(1 + index * (cellWidth + 1) + x, 1 + y, qRgb(grey, grey, grey));
      }
    }
  }
  // A whole-number scale keeps the pixels square and equal in size. The 145 by 18 image gets
  // min(560 / 145, 96 / 18) = min(3, 5) = 3. The division gives 0 for an image larger than the
  // preview, so 1 is the lower limit.
  const int scale =
      std::max(1, std::min(kPreviewWidth / image.width(), kPreviewHeight / image.height()));
  return image.scaled(image.width() * scale, image.height() * scale);
}

}  // namespace

// The controls are made without a parent; adding them to the grid layout makes the panel their
// owner.
CTableImportPanel::CTableImportPanel(QWidget* parent)
    : QWidget(parent),
      format_(new QComboBox),
      scan_(MakeChoiceList(kScanChoices)),
      unit_(MakeChoiceList(kUnitChoices)),
      bpp_(MakeChoiceList(kBitsPerPixelChoices)),
      width_(MakeSpinBox(kMinCellSize, kMaxCellSize)),
      height_(MakeSpinBox(kMinCellSize, kMaxCellSize)),
      first_(MakeSpinBox(kMinCharCode, kMaxCharCode)),
      count_(new QLineEdit),
      skip_(MakeSpinBox(0, 1 << 30)),
      preview_(new QLabel),
      status_(new QLabel),
      update_(new QTimer(this)) {
  // Formats that are not tables are left out, so a row in this list need not have the same
  // position as in kFormatChoices.
  for (const Choice<ExportFormat>& choice : kFormatChoices) {
    if (IsTableFormat(choice.value)) {
      format_->addItem(ItemText(choice.text));
    }
  }
  // The validator lets the field be empty while editing, and Layout takes an empty field as no
  // count given.
  count_->setValidator(new QIntValidator(1, kCharCount, count_));
  count_->setPlaceholderText(QStringLiteral("all"));
  const std::pair<Option, const char*> options[] = {
      {Option::kHeader, "Header"},
      {Option::kWidthTable, "Width table"},
      {Option::kOffsetTable, "Offset table"},
      {Option::kWidthPrefix, "Width prefix"},
      {Option::kVariable, "Variable size"},
      {Option::kLineUnits, "Each scan line in a new unit"},
      {Option::kPadFirst, "Padding bits first"}};
  for (const auto& [option, text] : options) {
    options_[option] = new QCheckBox(QString::fromUtf8(text));
  }

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  int row = 0;
  const auto addRow = [&](const char* label, QWidget* field, int column, int span = 1) {
    layout->addWidget(new QLabel(QString::fromUtf8(label)), row, column);
    layout->addWidget(field, row, column + 1, 1, span);
  };
  addRow("Format:", format_, 0, 3);
  addRow("Scan Direction:", scan_, 4, 3);
  ++row;
  addRow("Width:", width_, 0);
  addRow("Height:", height_, 2);
  addRow("Byte Alignment:", unit_, 4, 3);
  ++row;
  addRow("First:", first_, 0);
  addRow("Count:", count_, 2);
  addRow("Bits Per Pixel:", bpp_, 4, 3);
  ++row;
  addRow("Skip:", skip_, 0);
  ++row;
  int column = 0;
  // Each box spans two of the eight columns, so the seven options fill one row of four and one of
  // three.
  for (const auto& [option, text] : options) {
    layout->addWidget(options_[option], row, column, 1, 2);
    column += 2;
    if (column == 8) {
      column = 0;
      ++row;
    }
  }
  ++row;
  // The fields' columns share the width evenly.
  for (const int fieldColumn : {1, 3, 5}) {
    layout->setColumnStretch(fieldColumn, 1);
  }
  preview_->setMinimumSize(kPreviewWidth, kPreviewHeight);
  preview_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  layout->addWidget(preview_, ++row, 0, 1, 8);
  status_->setWordWrap(true);
  layout->addWidget(status_, ++row, 0, 1, 8);

  update_->setSingleShot(true);
  update_->setInterval(150);
  connect(update_, &QTimer::timeout, this, &CTableImportPanel::UpdatePreview);
  for (QComboBox* list : {format_, scan_, unit_, bpp_}) {
    connect(list, &QComboBox::currentIndexChanged, this, &CTableImportPanel::ScheduleUpdate);
  }
  for (QSpinBox* box : {width_, height_, first_, skip_}) {
    connect(box, &QSpinBox::valueChanged, this, &CTableImportPanel::ScheduleUpdate);
  }
  connect(count_, &QLineEdit::textChanged, this, &CTableImportPanel::ScheduleUpdate);
  for (const auto& [option, box] : options_) {
    connect(box, &QCheckBox::toggled, this, &CTableImportPanel::ScheduleUpdate);
  }
  // This runs after the connections, but the panel is not visible yet, so the change signals start
  // no timer.
  Reset(8, 16);
}

// Setters signal only real changes, so a Reset that alters nothing schedules no new preview. On a
// visible panel the signals of several changes merge into one update.
void CTableImportPanel::Reset(int cellWidth, int cellHeight) {
  format_->setCurrentIndex(0);
  scan_->setCurrentIndex(0);
  unit_->setCurrentIndex(0);
  bpp_->setCurrentIndex(0);
  width_->setValue(cellWidth);
  height_->setValue(cellHeight);
  first_->setValue(0);
  count_->clear();
  skip_->setValue(0);
  for (const auto& [option, box] : options_) {
    box->setChecked(false);
  }
}

TableLayout CTableImportPanel::Layout() const {
  TableLayout layout;
  layout.options.exportFormat =
      ChosenValue(format_, kFormatChoices).value_or(ExportFormat::kPropellerHex);
  layout.options.scanDirection =
      ChosenValue(scan_, kScanChoices).value_or(ScanDirection::kTopLeftHorizontal);
  layout.options.byteAlignment = ChosenValue(unit_, kUnitChoices).value_or(ByteAlignment::kByte);
  layout.options.bitsPerPixel = ChosenValue(bpp_, kBitsPerPixelChoices).value_or(1);
  layout.cellWidth = width_->value();
  layout.cellHeight = height_->value();
  layout.first = first_->value();
  // Text that is no number, such as an empty field, leaves the count as TableLayout initialises
  // it; "12" sets it to 12.
  bool counted = false;
  const int count = count_->text().toInt(&counted);
  if (counted) {
    layout.count = count;
  }
  layout.skip = static_cast<std::size_t>(skip_->value());
  // OptionBox uses at(), which throws for a missing key. The constructor's table holds all the
  // Option values, and a new one must be added there too.
  layout.options.includeHeader = OptionBox(Option::kHeader)->isChecked();
  layout.options.includeWidthTable = OptionBox(Option::kWidthTable)->isChecked();
  layout.options.includeOffsetTable = OptionBox(Option::kOffsetTable)->isChecked();
  layout.options.includeWidthPrefix = OptionBox(Option::kWidthPrefix)->isChecked();
  layout.options.variableSize = OptionBox(Option::kVariable)->isChecked();
  layout.options.lineUnits = OptionBox(Option::kLineUnits)->isChecked();
  layout.options.padFirst = OptionBox(Option::kPadFirst)->isChecked();
  return layout;
}

Result<TableGlyphs> CTableImportPanel::Read() const {
  const TableLayout layout = Layout();
  if (layout.options.exportFormat == ExportFormat::kBinaryFile) {
    // The flag is tested rather than the size of data_, so a loaded file with no bytes goes on to
    // ReadTable instead of being reported as not loaded.
    if (!hasData_) {
      return Error{"Load the binary table with \"Load Data File\" first."};
    }
    return ReadTable(layout, std::span<const std::uint8_t>(data_));
  }
  // Calling an empty std::function would throw, so without a text source the table is read from an
  // empty string.
  return ReadTable(layout, text_ ? text_() : std::u16string());
}

// The function is called again at each read of a text format, so whatever it refers to must live
// as long as the panel may read. Setting it schedules no update.
void CTableImportPanel::SetTextSource(std::function<std::u16string()> text) {
  text_ = std::move(text);
}

// The bytes are stored before the format changes, so a read that follows finds them. The explicit
// ScheduleUpdate is needed when the binary format was already chosen, because the list then
// signals no change.
void CTableImportPanel::SetData(std::vector<std::uint8_t> bytes) {
  data_ = std::move(bytes);
  hasData_ = true;
  ChooseValue(format_, kFormatChoices, ExportFormat::kBinaryFile);
  ScheduleUpdate();
}

// Starting a running timer begins its 150 ms again, so a burst of changes gives one update after
// the last. A hidden panel starts nothing, and its preview stays as it was until a later update.
void CTableImportPanel::ScheduleUpdate() {
  if (isVisible()) {
    update_->start();
  }
}

void CTableImportPanel::UpdatePreview() {
  // A direct call makes a pending update needless, so the timer is stopped to avoid reading the
  // same table twice.
  update_->stop();
  const Result<TableGlyphs> glyphs = Read();
  if (!glyphs) {
    preview_->clear();
    status_->setText(QString::fromStdString(glyphs.message()));
    return;
  }
  preview_->setPixmap(QPixmap::fromImage(PreviewImage(glyphs.value())));
  const int first = glyphs->layout.first;
  QString status = glyphs->count == 1 ? QStringLiteral("1 glyph, %1.").arg(first)
                                      : QStringLiteral("%1 glyphs, %2 to %3.")
                                            .arg(glyphs->count)
                                            .arg(first)
                                            .arg(first + glyphs->count - 1);
  // Leftover data is not an error here: the glyphs are still shown and the message is added after
  // the range, as in "96 glyphs, 32 to 127." for a first code of 32.
  if (glyphs->leftover > 0) {
    status += QLatin1Char(' ') + QString::fromStdString(LeftoverMessage(glyphs.value()));
  }
  status_->setText(status);
}

}  // namespace bitquill
