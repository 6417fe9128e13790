/*
 * Two dialogs: one picks an installed font family, the other collects and previews the settings
 * for capturing a system font. In the capture dialog `settings` holds the accepted values and the
 * widgets hold what the user is typing. ShowFields copies the first to the second, CheckFields
 * builds checked settings from the widgets without touching `settings`, and ReadFields stores
 * them. Changes to the connected widgets go through a zero-length timer to UpdatePreview. The
 * caller fills `settings` and then calls Open, which takes the font's cell size from it.
 */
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
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "font/charmap.h"
#include "font/fontmodel.h"
#include "view/capturepreview.h"
#include "view/choicelist.h"
#include "view/dialogrunner.h"
#include "view/messagebox.h"

namespace bitquill {
namespace {

// Used both as the label's minimum size and as the size asked of RenderCapturePreview, so the
// label always has room for the picture.
constexpr int kPreviewWidth = 560;
constexpr int kPreviewHeight = 80;

// Selects the item whose text begins with `prefix` (ignoring case), searching
// from the second item and wrapping round to the first.
void Preselect(QComboBox* list, const std::string& prefix) {
  const QString wanted = QString::fromStdString(prefix);
  const int count = list->count();
  // With four items the order is 1, 2, 3, 0, so the first item is taken only when no other
  // matches. Without a match the selection stays.
  for (int step = 1; step <= count; ++step) {
    const int index = step % count;
    if (list->itemText(index).startsWith(wanted, Qt::CaseInsensitive)) {
      list->setCurrentIndex(index);
      return;
    }
  }
}

}  // namespace

// Fills the list and chooses the starting entry. The box is editable, so the result may be a name
// that is not in the list.
CFontSelect::CFontSelect(QWidget* parent, const QString& typed)
    : QDialog(parent), list_(new QComboBox) {
  setWindowTitle(QStringLiteral("Font Name Select"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Select Font from List:")));
  // The family names in the dialog's own font, so symbol fonts stay readable.
  list_->setEditable(true);
  // Without this, pressing Enter on a typed name would add it to the list.
  list_->setInsertPolicy(QComboBox::NoInsert);
  for (const QString& family : QFontDatabase::families()) {
    // Private families are the system's internal ones, not meant to be offered to users.
    if (!QFontDatabase::isPrivateFamily(family)) {
      list_->addItem(family);
    }
  }
  // The typed face when it is installed; else "Arial", or the family that
  // stands in for it on this system.
  const int typedIndex = typed.isEmpty() ? -1 : list_->findText(typed, Qt::MatchFixedString);
  const QString arial = QStringLiteral("Arial");
  const int index = typedIndex >= 0 ? typedIndex : list_->findText(arial, Qt::MatchFixedString);
  list_->setCurrentIndex(index >= 0 ? index : list_->findText(QFontInfo(QFont(arial)).family()));
  // Neither the typed face, Arial nor its substitute is listed, so the edit line still gets a name
  // to start from.
  if (list_->currentIndex() < 0) {
    list_->setEditText(arial);
  }
  layout->addWidget(list_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &CFontSelect::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

QString CFontSelect::ChosenFamily() const {
  return list_->currentText();
}

// The name is stored only on OK; after Cancel `selectedName` is untouched, so callers must look at
// the dialog's result first.
void CFontSelect::accept() {
  selectedName = list_->currentText();
  QDialog::accept();
}

// Builds the widgets, lays them out group by group, and connects the preview signals last, so that
// filling the lists does not schedule a preview.
CSystemFontCapture::CSystemFontCapture(QWidget* parent)
    : CheckedDialog(parent),
      face_(new QLineEdit),
      characters_(new QLineEdit),
      quality_(new QComboBox),
      weight_(new QComboBox),
      codePageMode_(new QButtonGroup(this)),
      sizeMode_(new QButtonGroup(this)),
      preview_(new QLabel),
      previewStatus_(new QLabel),
      previewTimer_(new QTimer(this)) {
  setWindowTitle(QStringLiteral("System Font Capture Settings"));
  // Starting values for a caller that sets none of its own before Open.
  settings.outputHeight = 16;
  settings.outputWidth = 8;
  settings.pixelHeight = 16;
  settings.codePage = 850;
  settings.faceName.clear();
  settings.pointSize = 12;
  settings.changeSize = false;
  settings.rangeEnd = 0;
  // The edits and check boxes must exist before the layout code below, which fetches them through
  // Edit() and Option(). They have no parent yet: the group box whose layout takes them becomes
  // their owner, so a new field needs a place in a layout too.
  for (const CaptureField field :
       {CaptureField::kOutputHeight, CaptureField::kOutputWidth, CaptureField::kPixelHeight,
        CaptureField::kCodePage, CaptureField::kPointSize, CaptureField::kRangeStart,
        CaptureField::kRangeEnd}) {
    edits_[field] = new QLineEdit;
  }
  const std::pair<CaptureOption, const char*> options[] = {
      {CaptureOption::kItalic, "Italics"},
      {CaptureOption::kUnderline, "Underline"},
      {CaptureOption::kStrikeOut, "Strike Out"},
      {CaptureOption::kVariableWidth, "Make Variable Width"},
      {CaptureOption::kChangeSize, "Change Font Size"}};
  for (const auto& [option, text] : options) {
    options_[option] = new QCheckBox(QString::fromUtf8(text));
  }

  auto* layout = new QVBoxLayout(this);
  auto* input = new QGroupBox(QStringLiteral("Input Font Settings"));
  auto* inputLayout = new QGridLayout(input);
  inputLayout->addWidget(new QLabel(QStringLiteral("Font Name:")), 0, 0);
  inputLayout->addWidget(FaceEdit(), 0, 1, 1, 2);
  auto* selectButton = new QPushButton(QStringLiteral("Select Font from List"));
  // Push buttons in a dialog are auto-default and can take the Enter key; this one must not open
  // the font list when Enter is meant for the dialog.
  selectButton->setAutoDefault(false);
  connect(selectButton, &QPushButton::clicked, this, [this] { SelectFontFromList(); });
  inputLayout->addWidget(selectButton, 0, 3);

  auto* size = new QGroupBox(QStringLiteral("Input Size"));
  auto* sizeLayout = new QGridLayout(size);
  auto* heightRadio = new QRadioButton(QStringLiteral("Height:"));
  auto* pointsRadio = new QRadioButton(QStringLiteral("Size:"));
  // The ids 0 and 1 are the values of settings.sizeMode: ShowFields finds the button by id and
  // CheckFields reads the id back, so renumbering them changes what the setting means.
  sizeMode_->addButton(heightRadio, 0);
  sizeMode_->addButton(pointsRadio, 1);
  sizeLayout->addWidget(heightRadio, 0, 0);
  sizeLayout->addWidget(Edit(CaptureField::kPixelHeight), 0, 1);
  sizeLayout->addWidget(new QLabel(QStringLiteral("pixels")), 0, 2);
  sizeLayout->addWidget(pointsRadio, 1, 0);
  sizeLayout->addWidget(Edit(CaptureField::kPointSize), 1, 1);
  sizeLayout->addWidget(new QLabel(QStringLiteral("points")), 1, 2);
  sizeLayout->addWidget(Option(CaptureOption::kVariableWidth), 2, 0, 1, 3);
  inputLayout->addWidget(size, 1, 0, 1, 2);

  auto* range = new QGroupBox(QStringLiteral("Character Range"));
  auto* rangeLayout = new QGridLayout(range);
  rangeLayout->addWidget(new QLabel(QStringLiteral("Start:")), 0, 0);
  rangeLayout->addWidget(Edit(CaptureField::kRangeStart), 0, 1);
  rangeLayout->addWidget(new QLabel(QStringLiteral("End:")), 1, 0);
  rangeLayout->addWidget(Edit(CaptureField::kRangeEnd), 1, 1);
  inputLayout->addWidget(range, 1, 2, 1, 2);

  FillChoiceList(quality_, kQualityChoices);
  FillChoiceList(weight_, kWeightChoices);
  inputLayout->addWidget(new QLabel(QStringLiteral("Quality:")), 2, 0);
  inputLayout->addWidget(quality_, 2, 1);
  inputLayout->addWidget(new QLabel(QStringLiteral("Weight:")), 3, 0);
  inputLayout->addWidget(weight_, 3, 1);

  auto* effects = new QGroupBox(QStringLiteral("Effects"));
  auto* effectsLayout = new QVBoxLayout(effects);
  for (const CaptureOption option :
       {CaptureOption::kItalic, CaptureOption::kUnderline, CaptureOption::kStrikeOut}) {
    effectsLayout->addWidget(Option(option));
  }
  inputLayout->addWidget(effects, 2, 2, 2, 1);

  auto* codePage = new QGroupBox(QStringLiteral("Code Page Settings"));
  auto* codePageLayout = new QGridLayout(codePage);
  for (const auto& choice : kCodePageModeChoices) {
    auto* radio = new QRadioButton(ItemText(choice.text));
    // The mode's number serves as button id and as grid row. Row 2 also holds the code page
    // number, and row 3 belongs to the character list, so a mode numbered 3 would collide with it.
    const int mode = static_cast<int>(choice.value);
    codePageMode_->addButton(radio, mode);
    codePageLayout->addWidget(radio, mode, 0);
  }
  codePageLayout->addWidget(Edit(CaptureField::kCodePage), 2, 1);
  // A list draws its characters instead of the code page's range.
  codePageLayout->addWidget(new QLabel(QStringLiteral("Characters:")), 3, 0);
  characters_->setPlaceholderText(QStringLiteral("0x20-0x7E,'\u00b0','\u20ac'"));
  codePageLayout->addWidget(characters_, 3, 1);
  inputLayout->addWidget(codePage, 2, 3, 2, 1);
  layout->addWidget(input);

  auto* output = new QGroupBox(QStringLiteral("Output Character Size"));
  auto* outputLayout = new QGridLayout(output);
  outputLayout->addWidget(Option(CaptureOption::kChangeSize), 0, 0, 1, 3);
  outputLayout->addWidget(new QLabel(QStringLiteral("Height:")), 1, 0);
  outputLayout->addWidget(Edit(CaptureField::kOutputHeight), 1, 1);
  outputLayout->addWidget(new QLabel(QStringLiteral("pixels")), 1, 2);
  outputLayout->addWidget(new QLabel(QStringLiteral("Width:")), 2, 0);
  outputLayout->addWidget(Edit(CaptureField::kOutputWidth), 2, 1);
  outputLayout->addWidget(new QLabel(QStringLiteral("pixels")), 2, 2);
  auto* fitButton = new QPushButton(QStringLiteral("Fit to Font"));
  fitButton->setToolTip(
      QStringLiteral("The smallest size that holds every glyph of the range whole"));
  outputLayout->addWidget(fitButton, 3, 0, 1, 3);
  connect(fitButton, &QPushButton::clicked, this, [this] { FitToFont(); });
  layout->addWidget(output);

  // What the capture would give, before OK replaces any glyph.
  auto* previewBox = new QGroupBox(QStringLiteral("Preview"));
  auto* previewLayout = new QVBoxLayout(previewBox);
  preview_->setMinimumSize(kPreviewWidth, kPreviewHeight);
  preview_->setAlignment(Qt::AlignCenter);
  previewLayout->addWidget(preview_);
  previewStatus_->setWordWrap(true);
  previewLayout->addWidget(previewStatus_);
  layout->addWidget(previewBox);
  // The next turn of the event loop: keystrokes that arrive together make
  // one preview, and each is answered at once (a 128-pixel preview takes
  // about 5 ms).
  previewTimer_->setSingleShot(true);
  previewTimer_->setInterval(0);
  connect(previewTimer_, &QTimer::timeout, this, &CSystemFontCapture::UpdatePreview);
  connect(face_, &QLineEdit::textChanged, this, &CSystemFontCapture::SchedulePreview);
  // textChanged also fires when code sets a text, so ShowFields and FitToFont schedule a preview
  // through these connections as well.
  for (const auto& [field, edit] : edits_) {
    connect(edit, &QLineEdit::textChanged, this, &CSystemFontCapture::SchedulePreview);
  }
  for (QComboBox* list : {quality_, weight_}) {
    connect(list, &QComboBox::currentIndexChanged, this, &CSystemFontCapture::SchedulePreview);
  }
  for (QButtonGroup* group : {codePageMode_, sizeMode_}) {
    // idClicked answers only to the user's clicks; a button checked by code does not schedule a
    // preview.
    connect(group, &QButtonGroup::idClicked, this, &CSystemFontCapture::SchedulePreview);
  }
  for (const auto& [option, box] : options_) {
    connect(box, &QCheckBox::toggled, this, &CSystemFontCapture::SchedulePreview);
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &CSystemFontCapture::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

// at() throws for a field that has no entry, so every CaptureField used with Edit() must be in the
// constructor's list.
QLineEdit* CSystemFontCapture::Edit(CaptureField field) const {
  return edits_.at(field);
}
QCheckBox* CSystemFontCapture::Option(CaptureOption option) const {
  return options_.at(option);
}

// Copies `settings` into the widgets. Both mode values must be ids of existing buttons, because
// button() returns null for an unknown id and the result is used unchecked.
void CSystemFontCapture::ShowFields() {
  Edit(CaptureField::kOutputHeight)->setText(QString::number(settings.outputHeight));
  Edit(CaptureField::kOutputWidth)->setText(QString::number(settings.outputWidth));
  Edit(CaptureField::kPixelHeight)->setText(QString::number(settings.pixelHeight));
  Edit(CaptureField::kCodePage)->setText(QString::number(settings.codePage));
  codePageMode_->button(static_cast<int>(settings.codePageMode))->setChecked(true);
  FaceEdit()->setText(ToQString(settings.faceName));
  Edit(CaptureField::kPointSize)->setText(QString::number(settings.pointSize));
  sizeMode_->button(settings.sizeMode)->setChecked(true);
  // An empty held text leaves a list's selection as it is.
  if (!settings.quality.empty()) {
    quality_->setCurrentText(QString::fromStdString(settings.quality));
  }
  if (!settings.weight.empty()) {
    weight_->setCurrentText(QString::fromStdString(settings.weight));
  }
  Option(CaptureOption::kItalic)->setChecked(settings.italic);
  Option(CaptureOption::kUnderline)->setChecked(settings.underline);
  Option(CaptureOption::kStrikeOut)->setChecked(settings.strikeOut);
  Option(CaptureOption::kVariableWidth)->setChecked(settings.variableWidth);
  Option(CaptureOption::kChangeSize)->setChecked(settings.changeSize);
  Edit(CaptureField::kRangeStart)->setText(QString::number(settings.rangeStart));
  Edit(CaptureField::kRangeEnd)->setText(QString::number(settings.rangeEnd));
}

// Prepares the dialog for showing. The order matters: the font's cell is saved before the user can
// edit the output size, and the preselection follows the clearing of the held list texts.
void CSystemFontCapture::Open() {
  cellWidth_ = settings.outputWidth;  // the caller gives the font's cell here
  cellHeight_ = settings.outputHeight;
  // With these cleared, ShowFields leaves both lists alone, so the choice made by Preselect
  // survives the second call.
  settings.quality.clear();
  settings.weight.clear();
  ShowFields();
  Preselect(quality_, qualityPreselect);
  Preselect(weight_, weightPreselect);
  ShowFields();
  // Drawn directly, so the preview is there without waiting for the event loop.
  UpdatePreview();
}

void CSystemFontCapture::SchedulePreview() {
  // Starting a running timer restarts it, so a burst of changes ends in one timeout.
  previewTimer_->start();
}

// Runs from the timer or directly from Open, and always from the widgets, so it shows choices that
// are not yet in `settings`.
void CSystemFontCapture::UpdatePreview() {
  // Drops a shot still pending from the changes this call already covers; it would draw the same
  // picture again.
  previewTimer_->stop();
  const FieldCheck<CaptureSettings> checked = CheckFields();
  if (!checked.ok()) {
    preview_->clear();
    // Half-typed values are normal here, so an error goes to the status line, with no message box
    // and no move of the focus.
    previewStatus_->setText(QString::fromStdString(checked.error.message));
    return;
  }
  const CaptureSettings& chosen = *checked.value;
  // The output fields count only with Change Font Size on. For an 8 x 16 font with 10 x 20 typed,
  // the preview is 8 x 16 with the box off and 10 x 20 with it on.
  const Result<QImage> image =
      RenderCapturePreview(chosen, chosen.changeSize ? chosen.outputWidth : cellWidth_,
                           chosen.changeSize ? chosen.outputHeight : cellHeight_, scratch_,
                           kPreviewWidth, kPreviewHeight);
  if (!image) {
    preview_->clear();
    previewStatus_->setText(QString::fromStdString(image.message()));
    return;
  }
  preview_->setPixmap(QPixmap::fromImage(image.value()));
  previewStatus_->setText(QStringLiteral("AaBbGg09 and the first characters of the range"));
}

// The one reader of the widgets for the preview, the fit and OK, so all three apply the same
// checks. Numbers are passed on as text, which lets CheckCaptureFields judge them and name the
// field at fault.
FieldCheck<CaptureSettings> CSystemFontCapture::CheckFields() const {
  CaptureFields fields;
  CaptureSettings& choices = fields.choices;
  // Starting from a copy keeps the values that have no widget of their own.
  choices = settings;
  // checkedId() is -1 while no button is checked; max turns that into mode 0.
  choices.codePageMode = static_cast<CodePageMode>(std::max(0, codePageMode_->checkedId()));
  choices.faceName = FaceEdit()->text().toStdU16String();
  choices.sizeMode = std::max(0, sizeMode_->checkedId());
  choices.quality = quality_->currentText().toStdString();
  choices.weight = weight_->currentText().toStdString();
  choices.italic = Option(CaptureOption::kItalic)->isChecked();
  choices.underline = Option(CaptureOption::kUnderline)->isChecked();
  choices.strikeOut = Option(CaptureOption::kStrikeOut)->isChecked();
  choices.variableWidth = Option(CaptureOption::kVariableWidth)->isChecked();
  choices.changeSize = Option(CaptureOption::kChangeSize)->isChecked();
  const auto text = [this](CaptureField field) { return Edit(field)->text().toStdU16String(); };
  fields.outputHeight = text(CaptureField::kOutputHeight);
  fields.outputWidth = text(CaptureField::kOutputWidth);
  fields.pixelHeight = text(CaptureField::kPixelHeight);
  fields.codePage = text(CaptureField::kCodePage);
  fields.pointSize = text(CaptureField::kPointSize);
  fields.rangeStart = text(CaptureField::kRangeStart);
  fields.rangeEnd = text(CaptureField::kRangeEnd);
  fields.characters = fontCharacters;
  FieldCheck<CaptureSettings> checked = CheckCaptureFields(fields);
  // A fitted size draws the glyphs at the fitted origin, while it stands.
  if (checked.ok() && fitted_ && checked.value->changeSize &&
      checked.value->outputWidth == fitted_->width &&
      checked.value->outputHeight == fitted_->height) {
    // The fit is remembered, not cleared, when the size is edited. After a fit of 9 x 17, typing
    // 10 as the width leaves the origin from CheckCaptureFields in place, and typing 9 again
    // brings the fitted origin back.
    checked.value->originColumn = fitted_->originColumn;
    checked.value->originRow = fitted_->originRow;
  }
  return checked;
}

// Finds the smallest cell for the chosen face and puts it in the output fields. A failure is both
// shown and returned as text, with the fields unchanged; an empty result means success.
QString CSystemFontCapture::FitToFont() {
  const FieldCheck<CaptureSettings> checked = CheckFields();
  if (!checked.ok()) {
    const QString message = QString::fromStdString(checked.error.message);
    ShowMessage(message);
    return message;
  }
  const Result<FittedCell> cell = FitCellToFace(*checked.value, logicalDpiY());
  if (!cell) {
    const QString message = QString::fromStdString(cell.message());
    ShowMessage(message);
    return message;
  }
  // CheckFields compares the output fields with this, so it must hold the same width and height
  // that are written below.
  fitted_ = cell.value();
  // Needed for the fit to count: with the box off, neither the output size nor the fitted origin
  // is used.
  Option(CaptureOption::kChangeSize)->setChecked(true);
  Edit(CaptureField::kOutputWidth)->setText(QString::number(cell->width));
  Edit(CaptureField::kOutputHeight)->setText(QString::number(cell->height));
  // When the fields already held these numbers no signal fires, yet the origin may be new, so the
  // preview is requested explicitly.
  SchedulePreview();
  return QString();
}

// Takes the widgets' values into `settings` and `characters`. On a bad entry it moves the focus
// there and returns the message; an empty string means everything was read.
QString CSystemFontCapture::ReadFields() {
  const FieldCheck<CaptureSettings> checked = CheckFields();
  if (!checked.ok()) {
    // The error's field number is used as a CaptureField, so the checker's numbering must agree
    // with that enum.
    Edit(static_cast<CaptureField>(checked.error.field))->setFocus();
    return QString::fromStdString(checked.error.message);
  }
  settings = *checked.value;
  // Reset first, so a list emptied since the last reading does not linger. A list of blanks trims
  // to nothing and counts as none.
  characters.reset();
  if (const std::string list = characters_->text().trimmed().toStdString(); !list.empty()) {
    Result<std::vector<char32_t>> read = ParseCharacterList(list);
    if (!read) {
      characters_->setFocus();
      return QString::fromStdString(read.message());
    }
    characters = std::move(read.value());
  }
  return QString();
}

void CSystemFontCapture::SelectFontFromList() {
  // The list opens at once (0.11 s with every family): no warning first.
  CFontSelect select(this, FaceEdit()->text().trimmed());
  // After Cancel the face and the other fields stay as they are.
  if (RunDialog(select) != QDialog::Accepted) {
    return;
  }
  settings.faceName = select.selectedName.toStdU16String();
  ShowFields();
}

}  // namespace bitquill
