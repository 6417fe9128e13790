/*
 * Turns a choice of operation, numbers and slots into transform settings, and shows their effect
 * on the page given to Load. A change in the controls leads to UpdatePreview, directly or through
 * FollowOperation, which transforms a copy of the font and draws it under the original. Validate
 * reads the same controls into checked_ and scope_, which Settings and Scope then hand out. Load
 * comes before SelectSlots, because it resets the selection that SelectSlots widens. Until Load
 * has run there is no font and no preview is drawn.
 */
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
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "editor/qcolor.h"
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

// The range is set before the value because QSpinBox clamps a value to its current range, 0 to 99
// by default. The box has no parent yet; the layout it is added to gives it one.
QSpinBox* SpinBox(int low, int high, int value) {
  auto* box = new QSpinBox;
  box->setRange(low, high);
  box->setValue(value);
  return box;
}

// One glyph of a preview row and the width the font gives it.
struct PreviewGlyph {
  // Borrowed, and dereferenced without a check in DrawRow, so the font it points into must live
  // until the row is drawn.
  const GlyphImage* image = nullptr;
  int width = 0;
};

// The glyphs side by side in a row, `scale` screen pixels a pixel (below 1
// for large cells, smoothed), two screen pixels apart; with `showWidths`, a
// line at each glyph's width.
void DrawRow(QPainter& painter, const std::vector<PreviewGlyph>& glyphs, double top, double scale,
             bool showWidths, const QColor& widthColor) {
  double left = 0;
  // At whole scales of 1 and above smoothing is off, so font pixels stay sharp squares.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, scale < 1);
  for (const PreviewGlyph& glyph : glyphs) {
    const GlyphImage& pixels = *glyph.image;
    // A QImage with a zero side is a null image, so each side is at least 1.
    QImage image(std::max(1, pixels.Width()), std::max(1, pixels.Height()), QImage::Format_RGB32);
    for (int y = 0; y < pixels.Height(); ++y) {
      // Format_RGB32 stores one 32-bit QRgb a pixel, which is what makes this cast and the
      // indexing by x valid.
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < pixels.Width(); ++x) {
        line[x] = ToQRgb(pixels.GetPixel(x, y));
      }
    }
    const QRectF box(left, top, pixels.Width() * scale, pixels.Height() * scale);
    painter.drawImage(box, image);
    if (showWidths) {
      // The line is two pixels wide and centred on the width's edge: a width of 6 at scale 5 puts
      // x at left + 30 and fills left + 29 to left + 31.
      const double x = left + glyph.width * scale;
      painter.fillRect(QRectF(x - 1, top, 2, box.height()), widthColor);
    }
    // The step of 4 matches the 4 * n that UpdatePreview takes off the row's width when it works
    // out the scale; change both together.
    left += box.width() + 4;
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

  // The five radio buttons all get this box as their parent, and that makes them one exclusive
  // group for Qt. A button moved to another parent could stay checked beside the others.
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
  // The seven fields take rows 0 to 6, so row is 7 after the loop and wrap_ goes below them across
  // both columns.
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

  // Unlike the other controls, the operation goes through FollowOperation, which sets what is
  // enabled before it redraws.
  connect(operation_, &QComboBox::currentIndexChanged, this, [this] { FollowOperation(); });
  // Switching scope toggles two buttons, the one left and the one chosen, so the preview is drawn
  // twice.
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
  // Sets the enabled state for the first operation; font_ is still null here, so the UpdatePreview
  // it calls returns at once.
  FollowOperation();
}

// Keeps only the address of `font`, so the font must outlive every later change of the controls.
// The font, selectedChar_ and selected_ are set before the fields because setText and setValue can
// emit signals that run UpdatePreview straight away. A selectedChar_ of 0 or more means selected_
// is not empty; the calls to front() and back() elsewhere rely on that.
void CTransformDialog::Load(const FontModel& font, int selectedChar, int pages) {
  font_ = &font;
  selectedChar_ = selectedChar;
  selected_.clear();
  if (selectedChar >= 0) {
    selected_.push_back(selectedChar);
  }
  selectedScope_->setText(QStringLiteral("Selected glyph"));
  pages_ = pages;
  from_->setText(QString::number(font.firstChar));
  to_->setText(QString::number(font.lastChar));
  selectedScope_->setEnabled(selectedChar >= 0);
  // Drops a scope left from an earlier Load; SelectSlots may choose the selected scope again
  // afterwards.
  rangeScope_->setChecked(true);
  width_->setValue(font.cellWidth);
  height_->setValue(font.cellHeight);
  // Settles the enabled states for the current operation, which the line for selectedScope_ above
  // does not consider, and redraws even when no field changed its value.
  FollowOperation();
}

namespace {
const QString kTransformGroup = QStringLiteral("Transform");
}  // namespace

// A missing or unknown operation name leaves the list as it is, and a missing number keeps the
// box's present value. A stored number outside a box's range is clamped by setValue.
void CTransformDialog::LoadChoices(QSettings& settings) {
  settings.beginGroup(kTransformGroup);
  const std::string op = settings.value(QStringLiteral("Operation")).toString().toStdString();
  if (const std::optional<TransformOp> known = ValueOfCliName(kTransformChoices, op)) {
    ChooseValue(operation_, kTransformChoices, *known);
  }
  const std::pair<const char*, QSpinBox*> numbers[] = {
      {"ShiftRight", dx_}, {"ShiftDown", dy_}, {"Slant", slant_}, {"Spacing", spacing_}};
  for (const auto& [key, box] : numbers) {
    box->setValue(settings.value(QString::fromUtf8(key), box->value()).toInt());
  }
  wrap_->setChecked(settings.value(QStringLiteral("Wrap"), wrap_->isChecked()).toBool());
  // Pairs with beginGroup; without it the caller's next keys would land inside this group.
  settings.endGroup();
}

void CTransformDialog::StoreChoices(QSettings& settings) const {
  settings.beginGroup(kTransformGroup);
  const TransformOp op = ChosenValue(operation_, kTransformChoices).value_or(TransformOp{});
  // The operation is stored by name, not by its place in the list, so reordering kTransformChoices
  // does not change what a stored setting means.
  const std::string_view name = CliNameOf(kTransformChoices, op);
  settings.setValue(QStringLiteral("Operation"),
                    QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  settings.setValue(QStringLiteral("ShiftRight"), dx_->value());
  settings.setValue(QStringLiteral("ShiftDown"), dy_->value());
  settings.setValue(QStringLiteral("Slant"), slant_->value());
  settings.setValue(QStringLiteral("Spacing"), spacing_->value());
  settings.setValue(QStringLiteral("Wrap"), wrap_->isChecked());
  settings.endGroup();
}

// With fewer than two codes the state from Load stands, which already covers one glyph or none.
void CTransformDialog::SelectSlots(const std::vector<int>& codes) {
  if (codes.size() < 2) {
    return;
  }
  selected_ = codes;
  // Sorted because front() and back() serve as the ends of the range and UpdatePreview looks slots
  // up with binary_search.
  std::sort(selected_.begin(), selected_.end());
  selectedChar_ = selected_.front();
  selectedScope_->setText(QStringLiteral("Selected glyphs (%1)").arg(selected_.size()));
  selectedScope_->setChecked(true);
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
  // Needs both conditions: Resize Cell has no choice of scope, and a font of one page has no other
  // pages to offer.
  allPagesScope_->setEnabled(op != TransformOp::kResizeCell && pages_ > 1);
  selectedScope_->setEnabled(op != TransformOp::kResizeCell && selectedChar_ >= 0);
  UpdatePreview();
}

// Copies the numbers of disabled controls too; op tells which of them count. `first` and `last`
// are taken unchecked, and Resize Cell replaces them with 0 and kCharCount - 1.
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

// Returns an empty text on success, and only then are checked_ and scope_ a matching pair.
// checked_ holds a range of slots and scope_ says whether pages, listed slots or characters apply
// as well.
QString CTransformDialog::Validate() {
  int first = 0;
  int last = kCharCount - 1;
  const bool resize =
      ChosenValue(operation_, kTransformChoices) == std::optional(TransformOp::kResizeCell);
  if (resize) {
    // every glyph, whatever the scope says
  } else if (selectedScope_->isChecked() && selectedChar_ >= 0) {
    // For several slots this is just their span: slots 65, 70 and 90 give 65 to 90, and
    // listedSlots below names the three that are meant. A single slot needs no list, since first
    // equals last.
    first = selected_.front();
    last = selected_.back();
  }
  // Starts from the default so that a list from an earlier check cannot remain when another scope
  // is now chosen.
  scope_ = TransformScope{};
  if (resize) {
    // the page shown
  } else if (selectedScope_->isChecked() && selectedChar_ >= 0) {
    if (selected_.size() > 1) {
      scope_.kind = TransformScope::Kind::kSlots;
      scope_.listedSlots = selected_;
    }
  } else if (allPagesScope_->isChecked()) {
    scope_.kind = TransformScope::Kind::kAllPages;
  } else if (charactersScope_->isChecked()) {
    const Result<std::vector<char32_t>> listed =
        ParseCharacterList(characters_->text().trimmed().toStdString());
    // A list that fails to parse shows the parser's message; one that parses but names nothing
    // gets its own.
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
    // To is read with `first` as its lower limit, so From must be read before it. The && stops at
    // the first failure, which leaves `error` describing the field that gets the focus.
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
    first = selected_.front();
    last = selected_.back();
    if (selected_.size() > 1) {
      listed = selected_;
    }
  } else if (allScope_->isChecked() || allPagesScope_->isChecked()) {
    first = 0;
    last = kCharCount - 1;
  } else if (charactersScope_->isChecked()) {
    const Result<std::vector<char32_t>> characters =
        ParseCharacterList(characters_->text().trimmed().toStdString());
    // Walks the slots in ascending order, so `listed` comes out sorted for front(), back() and
    // binary_search. A list that does not parse ends the loop at once and leaves the preview
    // blank.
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
  // The transform runs on a copy, so the font being edited stays as it is while the user tries
  // settings.
  FontModel after = *font_;
  if (!ApplyTransform(after, settings).ok()) {
    preview_->setPixmap(QPixmap());
    return;
  }
  // The first glyphs the operation changes, else the first of the scope.
  std::vector<int> codes;
  for (int code = settings.first; code <= settings.last && codes.size() < kPreviewGlyphs; ++code) {
    // The copy was transformed over the whole span from first to last; slots between the listed
    // ones are left out here.
    if (!listed.empty() && !std::binary_search(listed.begin(), listed.end(), code)) {
      continue;
    }
    // Widths are compared as well as pixels, because a change of width alone also counts as a
    // change to show. Unchanged slots take none of the eight places.
    if (!(after.glyphs[code] == font_->glyphs[code]) || after.cellWidth != font_->cellWidth ||
        after.charWidth[code] != font_->charWidth[code]) {
      codes.push_back(code);
    }
  }
  // Runs at most once: the first push ends the loop, so an operation that changes nothing still
  // shows one glyph.
  for (int code = settings.first; code <= settings.last && codes.empty(); ++code) {
    codes.push_back(code);
  }
  std::vector<PreviewGlyph> before;
  std::vector<PreviewGlyph> changed;
  // Both rows are built from the same codes, so the glyph at each place below is the slot at that
  // place above. The pointers reach into font_ and `after`, which both last until the drawing is
  // done.
  for (const int code : codes) {
    before.push_back({&font_->glyphs[code], font_->charWidth[code]});
    changed.push_back({&after.glyphs[code], after.charWidth[code]});
  }
  // Whole pixels while the glyphs fit at one screen pixel a pixel or more,
  // scaled down to fit when they do not (8 glyphs of 128 x 128).
  const int n = static_cast<int>(codes.size());
  const int widest = std::max(font_->cellWidth, after.cellWidth);
  const int tallest = font_->cellHeight + after.cellHeight;
  // Eight glyphs of 8 x 16 allow 448 / 64 = 7 across and 174 / 32 = 5.4 down, so the scale is 5.
  // At 128 x 128 they allow 448 / 1024 = 0.44 and 174 / 256 = 0.68, so 0.44 is used unrounded. The
  // 6 is the gap between the rows.
  double scale = std::min(static_cast<double>(kPreviewWidth - 4 * n) / std::max(1, n * widest),
                          static_cast<double>(kPreviewHeight - 6) / std::max(1, tallest));
  if (scale >= 1) {
    scale = std::floor(scale);
  }
  QImage image(kPreviewWidth, kPreviewHeight, QImage::Format_RGB32);
  image.fill(palette().color(QPalette::Window));
  QPainter painter(&image);
  const QColor widthColor = palette().color(QPalette::Highlight);
  DrawRow(painter, before, 0, scale, font_->variablePitch, widthColor);
  DrawRow(painter, changed, font_->cellHeight * scale + 6, scale, after.variablePitch, widthColor);
  // Painting has to end before the image is read into a pixmap.
  painter.end();
  preview_->setPixmap(QPixmap::fromImage(image));
}

}  // namespace bitquill
