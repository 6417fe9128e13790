#include "view/transformdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "font/charmap.h"
#include "font/codetext.h"
#include "font/fieldcheck.h"
#include "view/choicelist.h"

namespace bitquill {
namespace {

enum TransformField { kFromField, kToField };

constexpr int kPreviewGlyphs = 8;
constexpr int kPreviewWidth = 480;
constexpr int kPreviewHeight = 180;

QSpinBox* SpinBox(int low, int high, int value) {
  auto* box = new QSpinBox;
  box->setRange(low, high);
  box->setValue(value);
  return box;
}

// The glyphs side by side in a row, each `scale` pixels a pixel, one pixel apart.
void DrawRow(QPainter& painter, const std::vector<const GlyphImage*>& glyphs, int top, int scale) {
  int left = 0;
  for (const GlyphImage* glyph : glyphs) {
    for (int y = 0; y < glyph->Height(); ++y) {
      for (int x = 0; x < glyph->Width(); ++x) {
        painter.fillRect(left + x * scale, top + y * scale, scale, scale,
                         QColor::fromRgb(glyph->GetPixel(x, y) & kColorMask));
      }
    }
    left += glyph->Width() * scale + 2;
  }
}

}  // namespace

CTransformDialog::CTransformDialog(QWidget* parent)
    : CheckedDialog(parent),
      operation_(MakeChoiceList(kTransformChoices)),
      selectedScope_(new QRadioButton(QStringLiteral("Selected glyph"))),
      rangeScope_(new QRadioButton(QStringLiteral("Range"))),
      allScope_(new QRadioButton(QStringLiteral("All glyphs"))),
      allPagesScope_(new QRadioButton(QStringLiteral("All pages"))),
      charactersScope_(new QRadioButton(QStringLiteral("Characters"))),
      characters_(new QLineEdit),
      from_(new QLineEdit),
      to_(new QLineEdit),
      dx_(SpinBox(-kMaxCellSize, kMaxCellSize, 1)),
      dy_(SpinBox(-kMaxCellSize, kMaxCellSize, 0)),
      wrap_(new QCheckBox(QStringLiteral("Wrap around"))),
      slant_(SpinBox(kMinSlant, kMaxSlant, 4)),
      spacing_(SpinBox(0, kMaxCellSize, 1)),
      width_(SpinBox(kMinCellSize, kMaxCellSize, 8)),
      height_(SpinBox(kMinCellSize, kMaxCellSize, 16)),
      anchor_(MakeChoiceList(kAnchorChoices)),
      preview_(new QLabel) {
  setWindowTitle(QStringLiteral("Transform Glyphs"));
  auto* layout = new QVBoxLayout(this);
  auto* operationRow = new QFormLayout;
  operationRow->addRow(QStringLiteral("Operation:"), operation_);
  layout->addLayout(operationRow);

  auto* scope = new QGroupBox(QStringLiteral("Glyphs"));
  auto* scopeLayout = new QGridLayout(scope);
  scopeLayout->addWidget(selectedScope_, 0, 0, 1, 5);
  scopeLayout->addWidget(rangeScope_, 1, 0);
  scopeLayout->addWidget(new QLabel(QStringLiteral("From")), 1, 1);
  scopeLayout->addWidget(from_, 1, 2);
  scopeLayout->addWidget(new QLabel(QStringLiteral("To")), 1, 3);
  scopeLayout->addWidget(to_, 1, 4);
  scopeLayout->addWidget(allScope_, 2, 0, 1, 5);
  scopeLayout->addWidget(allPagesScope_, 3, 0, 1, 5);
  scopeLayout->addWidget(charactersScope_, 4, 0);
  characters_->setPlaceholderText(QStringLiteral("U+0400-U+04FF,'A',0x2603"));
  scopeLayout->addWidget(characters_, 4, 1, 1, 4);
  layout->addWidget(scope);

  auto* numbers = new QGroupBox(QStringLiteral("Settings"));
  auto* numbersLayout = new QGridLayout(numbers);
  const std::pair<const char*, QWidget*> fields[] = {
      {"Shift right:", dx_},  {"Shift down:", dy_}, {"Slant (rows per column):", slant_},
      {"Spacing:", spacing_}, {"Width:", width_},   {"Height:", height_},
      {"Anchor:", anchor_}};
  int row = 0;
  for (const auto& [text, widget] : fields) {
    numbersLayout->addWidget(new QLabel(QString::fromUtf8(text)), row, 0);
    numbersLayout->addWidget(widget, row++, 1);
  }
  numbersLayout->addWidget(wrap_, row, 0, 1, 2);
  layout->addWidget(numbers);

  preview_->setMinimumSize(kPreviewWidth, kPreviewHeight);
  preview_->setAlignment(Qt::AlignCenter);
  auto* previewBox = new QGroupBox(QStringLiteral("Preview"));
  auto* previewLayout = new QVBoxLayout(previewBox);
  previewLayout->addWidget(preview_);
  layout->addWidget(previewBox);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &CTransformDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  connect(operation_, &QComboBox::currentIndexChanged, this, [this] { FollowOperation(); });
  for (QRadioButton* radio :
       {selectedScope_, rangeScope_, allScope_, allPagesScope_, charactersScope_}) {
    connect(radio, &QRadioButton::toggled, this, [this] { UpdatePreview(); });
  }
  for (QLineEdit* edit : {from_, to_, characters_}) {
    connect(edit, &QLineEdit::textChanged, this, [this] { UpdatePreview(); });
  }
  for (QSpinBox* box : {dx_, dy_, slant_, spacing_, width_, height_}) {
    connect(box, &QSpinBox::valueChanged, this, [this] { UpdatePreview(); });
  }
  connect(wrap_, &QCheckBox::toggled, this, [this] { UpdatePreview(); });
  connect(anchor_, &QComboBox::currentIndexChanged, this, [this] { UpdatePreview(); });
  FollowOperation();
}

void CTransformDialog::Load(const FontModel& font, int selectedChar, int pages) {
  font_ = &font;
  selectedChar_ = selectedChar;
  pages_ = pages;
  from_->setText(QString::number(font.firstChar));
  to_->setText(QString::number(font.lastChar));
  selectedScope_->setEnabled(selectedChar >= 0);
  rangeScope_->setChecked(true);
  width_->setValue(font.cellWidth);
  height_->setValue(font.cellHeight);
  FollowOperation();
}

// Only the operation's own settings are enabled; Resize Cell changes every glyph.
void CTransformDialog::FollowOperation() {
  const TransformOp op = ChosenValue(operation_, kTransformChoices).value_or(TransformOp{});
  const auto enable = [](std::initializer_list<QWidget*> widgets, bool on) {
    for (QWidget* widget : widgets) {
      widget->setEnabled(on);
    }
  };
  enable({dx_, dy_, wrap_}, op == TransformOp::kShift);
  enable({slant_}, op == TransformOp::kItalic);
  enable({spacing_}, op == TransformOp::kFitWidths);
  enable({width_, height_, anchor_}, op == TransformOp::kResizeCell);
  enable({rangeScope_, allScope_, from_, to_, charactersScope_, characters_},
         op != TransformOp::kResizeCell);
  allPagesScope_->setEnabled(op != TransformOp::kResizeCell && pages_ > 1);
  selectedScope_->setEnabled(op != TransformOp::kResizeCell && selectedChar_ >= 0);
  UpdatePreview();
}

TransformSettings CTransformDialog::FieldSettings(int first, int last) const {
  TransformSettings settings;
  settings.op = ChosenValue(operation_, kTransformChoices).value_or(TransformOp{});
  settings.first = first;
  settings.last = last;
  settings.dx = dx_->value();
  settings.dy = dy_->value();
  settings.wrap = wrap_->isChecked();
  settings.slant = slant_->value();
  settings.spacing = spacing_->value();
  settings.width = width_->value();
  settings.height = height_->value();
  settings.anchor = ChosenValue(anchor_, kAnchorChoices).value_or(CellAnchor::kTopLeft);
  if (settings.op == TransformOp::kResizeCell) {
    settings.first = 0;
    settings.last = kCharCount - 1;
  }
  return settings;
}

QString CTransformDialog::Validate() {
  int first = 0;
  int last = kCharCount - 1;
  const bool resize =
      ChosenValue(operation_, kTransformChoices) == std::optional(TransformOp::kResizeCell);
  if (resize) {
    // every glyph, whatever the scope says
  } else if (selectedScope_->isChecked() && selectedChar_ >= 0) {
    first = last = selectedChar_;
  }
  scope_ = TransformScope{};
  if (resize || (selectedScope_->isChecked() && selectedChar_ >= 0)) {
    // the page shown
  } else if (allPagesScope_->isChecked()) {
    scope_.kind = TransformScope::Kind::kAllPages;
  } else if (charactersScope_->isChecked()) {
    const Result<std::vector<char32_t>> listed =
        ParseCharacterList(characters_->text().trimmed().toStdString());
    if (!listed || listed->empty()) {
      characters_->setFocus();
      return listed ? QStringLiteral("List the characters to transform.")
                    : QString::fromStdString(listed.message());
    }
    scope_.kind = TransformScope::Kind::kCharacters;
    scope_.characters = listed.value();
  } else if (rangeScope_->isChecked()) {
    FieldError error;
    const SlotCharacters characters = font_ != nullptr ? font_->characters : Latin1Characters();
    const bool read = ReadCodeField(from_->text().toStdU16String(), 0, kCharCount - 1, kFromField,
                                    first, error, characters) &&
                      ReadCodeField(to_->text().toStdU16String(), first, kCharCount - 1, kToField,
                                    last, error, characters);
    if (!read) {
      (error.field == kFromField ? from_ : to_)->setFocus();
      return QString::fromStdString(error.message);
    }
  }
  checked_ = FieldSettings(first, last);
  return QString();
}

void CTransformDialog::UpdatePreview() {
  if (font_ == nullptr) {
    return;
  }
  // The scope as the fields give it now; a range not yet valid shows the font's.
  int first = font_->firstChar;
  int last = font_->lastChar;
  std::vector<int> listed;  // the page's slots of listed characters
  if (selectedScope_->isChecked() && selectedChar_ >= 0) {
    first = last = selectedChar_;
  } else if (allScope_->isChecked() || allPagesScope_->isChecked()) {
    first = 0;
    last = kCharCount - 1;
  } else if (charactersScope_->isChecked()) {
    const Result<std::vector<char32_t>> characters =
        ParseCharacterList(characters_->text().trimmed().toStdString());
    for (int code = 0; characters && code < kCharCount; ++code) {
      if (std::find(characters->begin(), characters->end(), font_->characters[code]) !=
          characters->end()) {
        listed.push_back(code);
      }
    }
    if (listed.empty()) {
      preview_->setPixmap(QPixmap());
      return;
    }
    first = listed.front();
    last = listed.back();
  } else {
    const auto from = ParseIntegerField(from_->text().toStdU16String());
    const auto to = ParseIntegerField(to_->text().toStdU16String());
    if (from && to && *from >= 0 && *to <= kCharCount - 1 && *from <= *to) {
      first = *from;
      last = *to;
    }
  }
  const TransformSettings settings = FieldSettings(first, last);
  FontModel after = *font_;
  if (!ApplyTransform(after, settings).ok()) {
    preview_->setPixmap(QPixmap());
    return;
  }
  // The first glyphs the operation changes, else the first of the scope.
  std::vector<int> codes;
  for (int code = settings.first; code <= settings.last && codes.size() < kPreviewGlyphs; ++code) {
    if (!listed.empty() && !std::binary_search(listed.begin(), listed.end(), code)) {
      continue;
    }
    if (!(after.glyphs[code] == font_->glyphs[code]) || after.cellWidth != font_->cellWidth ||
        after.charWidth[code] != font_->charWidth[code]) {
      codes.push_back(code);
    }
  }
  for (int code = settings.first; code <= settings.last && codes.empty(); ++code) {
    codes.push_back(code);
  }
  std::vector<const GlyphImage*> before;
  std::vector<const GlyphImage*> changed;
  for (const int code : codes) {
    before.push_back(&font_->glyphs[code]);
    changed.push_back(&after.glyphs[code]);
  }
  const int n = static_cast<int>(codes.size());
  const int widest = std::max(font_->cellWidth, after.cellWidth);
  const int tallest = font_->cellHeight + after.cellHeight;
  const int scale = std::max(1, std::min((kPreviewWidth - 2 * n) / std::max(1, n * widest),
                                         (kPreviewHeight - 4) / std::max(1, tallest)));
  QImage image(std::max(1, n * (widest * scale + 2)), tallest * scale + 4, QImage::Format_RGB32);
  image.fill(palette().color(QPalette::Window));
  QPainter painter(&image);
  DrawRow(painter, before, 0, scale);
  DrawRow(painter, changed, font_->cellHeight * scale + 4, scale);
  painter.end();
  preview_->setPixmap(QPixmap::fromImage(image));
}

}  // namespace bitquill
