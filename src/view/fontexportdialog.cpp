/*
 * Builds the form that describes a font export and turns its widgets into a checked
 * ExportSettings. The constructor fills two maps, of lists and of check boxes, which the other
 * methods reach by enum value. Load resets the form for one font; SetLastUsed offers an earlier
 * set of choices, which FillLastUsed copies into the widgets. A change to a choice that affects
 * the bit order runs FollowLayout, which updates the picture and the lines under it. Validate
 * gathers the fields, has CheckExportFields judge them and stores the result that Settings
 * returns.
 */
#include "view/fontexportdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "formats/common/cname.h"
#include "formats/exportcheck.h"
#include "formats/tables/packglyph.h"
#include "formats/tables/writtenlayout.h"
#include "view/bitorderpicture.h"
#include "view/choicelist.h"

namespace bitquill {

// The widgets start without a parent. Each gets one when it is added to a layout or to the button
// box, and is then deleted with the dialog.
CFontExportDialog::CFontExportDialog(QWidget* parent)
    : CheckedDialog(parent),
      presetRadio_(new QRadioButton(QStringLiteral("Preset Type"))),
      customRadio_(new QRadioButton(QStringLiteral("Custom:"))),
      start_(new QLineEdit),
      end_(new QLineEdit),
      codePage_(new QComboBox),
      symbol_(new QLineEdit),
      label_(new QLineEdit),
      lastUsed_(new QPushButton(QStringLiteral("Last Used"))),
      picture_(new BitOrderPicture),
      layoutNote_(new QLabel),
      pixelLine_(new QLabel) {
  setWindowTitle(QStringLiteral("Font Export"));
  // The lists have to be made before the layout code below, which fetches them through List.
  lists_[ExportList::kPreset] = MakeChoiceList(kPresetChoices);
  lists_[ExportList::kFormat] = MakeChoiceList(kFormatChoices);
  lists_[ExportList::kScan] = MakeChoiceList(kScanChoices);
  lists_[ExportList::kUnit] = MakeChoiceList(kUnitChoices);
  lists_[ExportList::kBitsPerPixel] = MakeChoiceList(kBitsPerPixelChoices);
  // Each of the eleven ExportOption values needs an entry here, or Option throws for the one left
  // out.
  const std::pair<ExportOption, const char*> options[] = {
      {ExportOption::kHeader, "Include 12-byte description header"},
      {ExportOption::kOffsetTable,
       "Include character width and offset table before character data"},
      {ExportOption::kVariableSize, "Export with Variable Size character data"},
      {ExportOption::kWidthPrefix, "Include character width at start of character data"},
      {ExportOption::kWidthTable, "Include 256 byte table of character widths"},
      {ExportOption::kBinaryText, "Binary Text"},
      {ExportOption::kLineUnits, "Start each scan line in a new unit"},
      {ExportOption::kPadFirst, "Put a scan line's padding bits first"},
      {ExportOption::kCompress, "Compress (LVGL)"},
      {ExportOption::kVerticalMap, "Vertical bytes, top row in bit 0 (MicroPython)"},
      {ExportOption::kReverseBits, "Reverse the bit order (MicroPython)"}};
  for (const auto& [option, text] : options) {
    options_[option] = new QCheckBox(QString::fromUtf8(text));
  }
  // An explicit hide outlasts the showing of the dialog, so this box stays out of sight although
  // it is laid out and read like the others.
  Option(ExportOption::kBinaryText)->hide();

  auto* layout = new QVBoxLayout(this);
  auto* type = new QGroupBox(QStringLiteral("Select Export Type"));
  auto* typeLayout = new QVBoxLayout(type);
  auto* presets = new QGroupBox(QStringLiteral("Preset Types"));
  auto* presetLayout = new QHBoxLayout(presets);
  presetLayout->addWidget(presetRadio_);
  presetLayout->addWidget(List(ExportList::kPreset), 1);
  typeLayout->addWidget(presets);
  typeLayout->addWidget(customRadio_);
  // The two sit in different boxes: a group keeps exactly one of them checked.
  auto* kinds = new QButtonGroup(this);
  kinds->addButton(presetRadio_);
  kinds->addButton(customRadio_);

  auto* custom = new QGroupBox(QStringLiteral("Custom Settings"));
  auto* customLayout = new QGridLayout(custom);
  const std::pair<ExportList, const char*> labels[] = {
      {ExportList::kFormat, "Format:"},
      {ExportList::kScan, "Scan Direction:"},
      {ExportList::kUnit, "Byte Alignment:"},
      {ExportList::kBitsPerPixel, "Bits Per Pixel:"}};
  // The row counter runs through the whole grid. The four lists take rows 0 to 3, so the character
  // range lands on row 4 and each later item moves down by itself when one is put in above it.
  int row = 0;
  for (const auto& [list, text] : labels) {
    customLayout->addWidget(new QLabel(QString::fromUtf8(text)), row, 0);
    // The list spans columns 1 to 4, which the range row divides into two captions and two fields.
    customLayout->addWidget(List(list), row, 1, 1, 4);
    ++row;
  }
  customLayout->addWidget(new QLabel(QStringLiteral("Character Range:")), row, 0);
  customLayout->addWidget(new QLabel(QStringLiteral("Start:")), row, 1);
  customLayout->addWidget(start_, row, 2);
  customLayout->addWidget(new QLabel(QStringLiteral("End:")), row, 3);
  customLayout->addWidget(end_, row, 4);
  ++row;
  customLayout->addWidget(Option(ExportOption::kHeader), row++, 0, 1, 5);
  customLayout->addWidget(Option(ExportOption::kOffsetTable), row++, 0, 1, 5);
  auto* variable = new QGroupBox(QStringLiteral("Variable Width Options"));
  auto* variableLayout = new QVBoxLayout(variable);
  for (const ExportOption option :
       {ExportOption::kVariableSize, ExportOption::kWidthPrefix, ExportOption::kWidthTable}) {
    variableLayout->addWidget(Option(option));
  }
  customLayout->addWidget(variable, row++, 0, 1, 5);
  customLayout->addWidget(Option(ExportOption::kBinaryText), row++, 0);
  // Tables that pad each row or column to whole units.
  customLayout->addWidget(Option(ExportOption::kLineUnits), row++, 0, 1, 5);
  customLayout->addWidget(Option(ExportOption::kPadFirst), row++, 0, 1, 5);
  customLayout->addWidget(Option(ExportOption::kCompress), row++, 0, 1, 5);
  customLayout->addWidget(Option(ExportOption::kVerticalMap), row++, 0, 1, 5);
  customLayout->addWidget(Option(ExportOption::kReverseBits), row++, 0, 1, 5);
  // The bitmap font formats' code page, after the options above.
  codePage_->setEditable(true);
  // A typed code page number stays in the edit field only. Otherwise Enter would add it to the
  // list as a further item.
  codePage_->setInsertPolicy(QComboBox::NoInsert);
  // This item has to stay first and keep its wording: Load selects index 0 for no code page,
  // FillLastUsed takes its text from item 0, and Validate compares the field with this very word.
  codePage_->addItem(QStringLiteral("None"));
  // The captions come from the same function FillLastUsed uses, so a remembered code page is
  // written just as the list shows it.
  codePage_->addItems(
      {QString::fromStdString(FontCodePageCaption({FontCodePage::Kind::kLatin1, 0})),
       QString::fromStdString(FontCodePageCaption({FontCodePage::Kind::kDefault, 0})),
       QString::fromStdString(FontCodePageCaption({FontCodePage::Kind::kParallax, 0}))});
  auto* codePageLabel = new QLabel(QStringLiteral("Code Page (Unicode font files):"));
  customLayout->addWidget(codePageLabel, row, 0);
  customLayout->addWidget(codePage_, row++, 1, 1, 4);
  auto* symbolLabel = new QLabel(QStringLiteral("Symbol:"));
  customLayout->addWidget(symbolLabel, row, 0);
  customLayout->addWidget(symbol_, row++, 1, 1, 4);
  auto* labelLabel = new QLabel(QStringLiteral("Label:"));
  customLayout->addWidget(labelLabel, row, 0);
  customLayout->addWidget(label_, row++, 1, 1, 4);
  // Turns fields on or off to suit the chosen format. Only the enabled state changes: a disabled
  // field keeps its value, and Validate still reads it. The three captions are captured as
  // pointers because they are locals of the constructor, while the widgets live on in the dialog.
  const auto followFormat = [this, codePageLabel, symbolLabel, labelLabel] {
    // The value is empty when the list has no matching choice. The fields that belong to
    // particular formats are then off, and the general layout options stay on.
    const std::optional<ExportFormat> format =
        ChosenValue(List(ExportList::kFormat), kFormatChoices);
    const bool codePage = format && UsesCodePage(*format);
    codePage_->setEnabled(codePage);
    codePageLabel->setEnabled(codePage);
    Option(ExportOption::kCompress)->setEnabled(format && IsLvglFormat(*format));
    const bool mapping = format && RowOf(*format).mapping;
    Option(ExportOption::kVerticalMap)->setEnabled(mapping);
    Option(ExportOption::kReverseBits)->setEnabled(mapping);
    const bool symbol = format && UsesSymbol(*format);
    symbol_->setEnabled(symbol);
    symbolLabel->setEnabled(symbol);
    const bool label = format && UsesLabel(*format);
    label_->setEnabled(label);
    labelLabel->setEnabled(label);
    // A strict format's dialog takes only its own options.
    const bool dataLayout = !format || !RowOf(*format).strictDialog;
    for (const ExportList list : {ExportList::kScan, ExportList::kUnit}) {
      List(list)->setEnabled(dataLayout);
    }
    // The format is dereferenced only when dataLayout is false, which requires a format to be
    // chosen, so an empty value is never read. An LVGL format keeps its pixel depth even when the
    // other layout choices are off.
    List(ExportList::kBitsPerPixel)->setEnabled(dataLayout || IsLvglFormat(*format));
    for (const ExportOption option :
         {ExportOption::kHeader, ExportOption::kOffsetTable, ExportOption::kVariableSize,
          ExportOption::kWidthPrefix, ExportOption::kWidthTable, ExportOption::kBinaryText,
          ExportOption::kLineUnits, ExportOption::kPadFirst}) {
      Option(option)->setEnabled(dataLayout);
    }
  };
  connect(List(ExportList::kFormat), &QComboBox::currentTextChanged, this, followFormat);
  // The list got its first item before the connection was made, so the starting state has to be
  // set by hand.
  followFormat();
  typeLayout->addWidget(custom);
  auto* columns = new QHBoxLayout;
  columns->addWidget(type, 1);
  auto* order = new QGroupBox(QStringLiteral("Bit Order (unit.bit)"));
  auto* orderLayout = new QVBoxLayout(order);
  // The picture grows with the dialog; under it, what the export ignores
  // and the chosen pixel's place.
  orderLayout->addWidget(picture_, 1);
  pixelLine_->setAlignment(Qt::AlignHCenter);
  orderLayout->addWidget(pixelLine_);
  layoutNote_->setWordWrap(true);
  layoutNote_->setMaximumWidth(360);
  orderLayout->addWidget(layoutNote_);
  // Picking another pixel changes only this line, so the picture's signal updates it directly
  // without working out the layout again.
  connect(picture_, &BitOrderPicture::chosenChanged, this,
          [this] { pixelLine_->setText(picture_->ChosenText()); });
  columns->addWidget(order);
  layout->addLayout(columns);
  for (const ExportList list : {ExportList::kScan, ExportList::kUnit, ExportList::kBitsPerPixel}) {
    connect(List(list), &QComboBox::currentIndexChanged, this, &CFontExportDialog::FollowLayout);
  }
  // Only these two boxes are watched because FollowLayout copies no other option into the settings
  // it hands to LayoutWritten. An option that comes to affect the bit order has to be added in
  // both places.
  for (const ExportOption option : {ExportOption::kLineUnits, ExportOption::kPadFirst}) {
    connect(Option(option), &QCheckBox::toggled, this, &CFontExportDialog::FollowLayout);
  }
  // The picture shows what the chosen preset or format writes.
  for (const ExportList list : {ExportList::kPreset, ExportList::kFormat}) {
    connect(List(list), &QComboBox::currentIndexChanged, this, &CFontExportDialog::FollowLayout);
  }
  // Switching toggles both buttons, so FollowLayout runs twice. It rebuilds its result from the
  // widgets each time, so the repeat does no harm.
  for (QRadioButton* radio : {presetRadio_, customRadio_}) {
    connect(radio, &QRadioButton::toggled, this, &CFontExportDialog::FollowLayout);
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  // With the reset role a click emits neither accepted nor rejected, so the dialog stays open and
  // the user can change what was filled in.
  buttons->addButton(lastUsed_, QDialogButtonBox::ResetRole);
  lastUsed_->setEnabled(false);
  connect(lastUsed_, &QPushButton::clicked, this, &CFontExportDialog::FillLastUsed);
  connect(buttons, &QDialogButtonBox::accepted, this, &CFontExportDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

// Both lookups use at(), which works on a const map and throws for a missing key, where operator[]
// would add a null pointer.
QComboBox* CFontExportDialog::List(ExportList list) const {
  return lists_.at(list);
}
QCheckBox* CFontExportDialog::Option(ExportOption option) const {
  return options_.at(option);
}

// Puts the form into its starting state for a font. The signals stay connected meanwhile, so
// FollowLayout can run on half-reset choices; the ShowCharacter call at the end runs it once more
// when everything is set. The last used choices and their button are not touched.
void CFontExportDialog::Load(const FontModel& font) {
  characters_ = font.characters;
  presetRadio_->setChecked(true);
  for (auto& [id, list] : lists_) {
    list->setCurrentIndex(0);
  }
  for (auto& [id, box] : options_) {
    box->setChecked(false);
  }
  start_->setText(QString::number(font.firstChar));
  end_->setText(QString::number(font.lastChar));
  codePage_->setCurrentIndex(0);
  symbol_->setText(QString::fromStdString(DefaultSymbol(font.fontName, font.cellHeight)));
  label_->clear();
  // The font's own range is kept apart from the two text fields, which the user or SetRange can
  // change. FillLastUsed compares against these numbers.
  fontFirst_ = font.firstChar;
  fontLast_ = font.lastChar;
  // The clamp keeps the index within 0 to 255: a first character of 32 shows glyph 32, one of -1
  // shows glyph 0 and one of 300 shows glyph 255.
  ShowCharacter(font.glyphs[static_cast<std::size_t>(std::clamp(font.firstChar, 0, 255))],
                font.foreColor, font.backColor);
}

// Writes the two texts and nothing else. The numbers are not checked until Validate, and the
// font's own range stays as Load recorded it.
void CFontExportDialog::SetRange(int first, int last) {
  start_->setText(QString::number(first));
  end_->setText(QString::number(last));
}

// The glyph goes in before FollowLayout runs, because that method ends by reading the chosen
// pixel's text from the picture.
void CFontExportDialog::ShowCharacter(const GlyphImage& glyph, Color ink, Color paper) {
  picture_->SetGlyph(glyph, ink, paper);
  FollowLayout();
}

// Works out the bit order from the current widgets and passes it to the picture. It can run while
// the lists are being changed, so a list without a valid choice falls back to a fixed value here,
// whereas Validate insists on one. The settings built here are partial: they serve LayoutWritten
// only and are never stored.
void CFontExportDialog::FollowLayout() {
  ExportSettings chosen;
  chosen.usePreset = presetRadio_->isChecked();
  chosen.presetType =
      ChosenValue(List(ExportList::kPreset), kPresetChoices).value_or(PresetType::kHiResText);
  chosen.exportFormat =
      ChosenValue(List(ExportList::kFormat), kFormatChoices).value_or(ExportFormat::kPropellerHex);
  chosen.scanDirection = ChosenValue(List(ExportList::kScan), kScanChoices)
                             .value_or(ScanDirection::kTopLeftHorizontal);
  chosen.byteAlignment =
      ChosenValue(List(ExportList::kUnit), kUnitChoices).value_or(ByteAlignment::kByte);
  chosen.bitsPerPixel =
      ChosenValue(List(ExportList::kBitsPerPixel), kBitsPerPixelChoices).value_or(1);
  chosen.lineUnits = Option(ExportOption::kLineUnits)->isChecked();
  chosen.padFirst = Option(ExportOption::kPadFirst)->isChecked();
  const WrittenLayout written = LayoutWritten(chosen);
  // There are three outcomes: a layout, a ready placement, or neither. In the last case the
  // picture is disabled and given nothing new, the pixel line is hidden, and only the note can
  // speak.
  picture_->setEnabled(written.layout.has_value() || written.placed != nullptr);
  // A layout takes precedence if a placement is present as well.
  if (written.layout) {
    picture_->SetLayout(*written.layout);
  } else if (written.placed != nullptr) {
    picture_->SetPlacement(written.placed);
  }
  layoutNote_->setText(QString::fromStdString(written.note));
  // A hidden label takes no room in the layout, so an empty note leaves no gap under the picture.
  layoutNote_->setVisible(!written.note.empty());
  pixelLine_->setVisible(written.layout.has_value() || written.placed != nullptr);
  // This has to follow the calls above, since the text is to describe the pixel under the new
  // layout and not under the previous one.
  pixelLine_->setText(picture_->ChosenText());
}

// The choices are copied, so the caller's object need not outlive the call. An empty value
// withdraws an earlier offer and turns the button off again.
void CFontExportDialog::SetLastUsed(const std::optional<ExportSettings>& last) {
  last_ = last;
  lastUsed_->setEnabled(last.has_value());
}

// Overwrites the form with the remembered choices. The test is needed because the method is public
// and can be called without the button. The symbol is left as Load or the user set it.
void CFontExportDialog::FillLastUsed() {
  if (!last_) {
    return;
  }
  const ExportSettings& last = *last_;
  (last.usePreset ? presetRadio_ : customRadio_)->setChecked(true);
  // The preset and the custom choices are both restored, whichever radio button is on, so
  // switching over shows the other half of the last export too.
  ChooseValue(List(ExportList::kPreset), kPresetChoices, last.presetType);
  ChooseValue(List(ExportList::kFormat), kFormatChoices, last.exportFormat);
  ChooseValue(List(ExportList::kScan), kScanChoices, last.scanDirection);
  ChooseValue(List(ExportList::kUnit), kUnitChoices, last.byteAlignment);
  ChooseValue(List(ExportList::kBitsPerPixel), kBitsPerPixelChoices, last.bitsPerPixel);
  Option(ExportOption::kHeader)->setChecked(last.includeHeader);
  Option(ExportOption::kOffsetTable)->setChecked(last.includeOffsetTable);
  Option(ExportOption::kVariableSize)->setChecked(last.variableSize);
  Option(ExportOption::kWidthPrefix)->setChecked(last.includeWidthPrefix);
  Option(ExportOption::kWidthTable)->setChecked(last.includeWidthTable);
  Option(ExportOption::kLineUnits)->setChecked(last.lineUnits);
  Option(ExportOption::kPadFirst)->setChecked(last.padFirst);
  Option(ExportOption::kCompress)->setChecked(last.compress);
  Option(ExportOption::kVerticalMap)->setChecked(last.verticalMap);
  Option(ExportOption::kReverseBits)->setChecked(last.reverseBits);
  label_->setText(QString::fromStdString(last.label));
  // The list is editable, so this sets the text even when no item matches it, as for a code page
  // that was typed as a number.
  codePage_->setCurrentText(last.codePage
                                ? QString::fromStdString(FontCodePageCaption(*last.codePage))
                                : codePage_->itemText(0));
  // For a font of 32 to 126, a last range of 48 to 57 is filled in. One of 32 to 255 is not, since
  // 255 lies beyond 126, and both fields then keep what they had.
  if (last.startChar >= fontFirst_ && last.endChar <= fontLast_ && last.startChar <= last.endChar) {
    start_->setText(QString::number(last.startChar));
    end_->setText(QString::number(last.endChar));
  }
}

// Collects the whole form, then checks it. The code page is parsed here, ahead of the other
// fields. A failure puts the focus on a widget to correct and returns the message; an empty text
// means success, and only then is the result stored.
QString CFontExportDialog::Validate() {
  ExportFields fields;
  ExportSettings& choices = fields.choices;
  choices.usePreset = presetRadio_->isChecked();
  // Calling value() throws if a list has no valid choice. Load meets this need by selecting the
  // first item of each list.
  choices.presetType = ChosenValue(List(ExportList::kPreset), kPresetChoices).value();
  choices.exportFormat = ChosenValue(List(ExportList::kFormat), kFormatChoices).value();
  choices.scanDirection = ChosenValue(List(ExportList::kScan), kScanChoices).value();
  choices.byteAlignment = ChosenValue(List(ExportList::kUnit), kUnitChoices).value();
  choices.bitsPerPixel = ChosenValue(List(ExportList::kBitsPerPixel), kBitsPerPixelChoices).value();
  // The check mark counts whether or not the box is enabled, so a box ticked under one format is
  // still passed on after a switch to another.
  choices.includeHeader = Option(ExportOption::kHeader)->isChecked();
  choices.includeOffsetTable = Option(ExportOption::kOffsetTable)->isChecked();
  choices.variableSize = Option(ExportOption::kVariableSize)->isChecked();
  choices.includeWidthPrefix = Option(ExportOption::kWidthPrefix)->isChecked();
  choices.binaryText = Option(ExportOption::kBinaryText)->isChecked();
  choices.includeWidthTable = Option(ExportOption::kWidthTable)->isChecked();
  choices.lineUnits = Option(ExportOption::kLineUnits)->isChecked();
  choices.padFirst = Option(ExportOption::kPadFirst)->isChecked();
  choices.compress = Option(ExportOption::kCompress)->isChecked();
  choices.verticalMap = Option(ExportOption::kVerticalMap)->isChecked();
  choices.reverseBits = Option(ExportOption::kReverseBits)->isChecked();
  const QString codePage = codePage_->currentText().trimmed();
  // Spaces around the word are ignored but its case is not: "None" leaves the code page empty,
  // while "none" goes on to the parser like any other text.
  if (codePage != QStringLiteral("None")) {
    choices.codePage = ParseFontCodePage(codePage.toStdString());
    if (!choices.codePage) {
      codePage_->setFocus();
      return QStringLiteral("Choose a code page from the list or enter its number.");
    }
  }
  choices.symbol = symbol_->text().trimmed().toStdString();
  choices.label = label_->text().trimmed().toStdString();
  // Both ends of the range are passed on as typed, spaces included; turning them into numbers is
  // left to CheckExportFields.
  fields.start = start_->text().toStdU16String();
  fields.end = end_->text().toStdU16String();
  fields.characters = characters_;
  const FieldCheck<ExportSettings> checked = CheckExportFields(fields);
  if (!checked.ok()) {
    // Leads from the field number in the error back to the widget that holds the text. A new kind
    // of text field has to be entered here to receive the focus.
    const std::map<ExportField, QLineEdit*> edits = {{ExportField::kStart, start_},
                                                     {ExportField::kEnd, end_},
                                                     {ExportField::kSymbol, symbol_},
                                                     {ExportField::kLabel, label_}};
    // A layout refused: the scan direction's list takes the focus.
    const auto edit = edits.find(static_cast<ExportField>(checked.error.field));
    if (edit != edits.end()) {
      edit->second->setFocus();
    } else {
      List(ExportList::kScan)->setFocus();
    }
    return QString::fromStdString(checked.error.message);
  }
  // This is the only place that writes the result, so a refused attempt leaves the one from an
  // earlier success in place.
  checked_ = *checked.value;
  return QString();
}

// Returns what the last successful Validate stored, not the present state of the widgets. Before
// any success it is a default ExportSettings.
ExportSettings CFontExportDialog::Settings() const {
  return checked_;
}

}  // namespace bitquill
