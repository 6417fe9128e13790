/*
 * Collects a text to import, the mode to read it in and, in the table mode, binary data. The mode
 * list drives the table panel: FollowMode shows or hides it, and each change of the text schedules
 * a new preview. The panel fetches the text through a callback to ImportText, so preview and
 * caller see the same characters. The import itself is not done here.
 */
#include "view/fonttextimport.h"
#include "view/qtext.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include "font/fileio.h"
#include "formats/importdoor.h"
#include "formats/presets/importtext.h"
#include "view/choicelist.h"
#include "view/filedialogs.h"
#include "view/messagebox.h"
#include "view/tableimportpanel.h"

namespace bitquill {

CFontTextImport::CFontTextImport(QWidget* parent)
    : QDialog(parent),
      mode_(new QComboBox),
      text_(new QPlainTextEdit),
      table_(new CTableImportPanel),
      loadData_(new QPushButton(QStringLiteral("Load Data File"))),
      fontFile_(new QPushButton(QStringLiteral("Open Font File..."))) {
  setWindowTitle(QStringLiteral("Import Text Font"));
  mode_->setEditable(true);
  mode_->setInsertPolicy(QComboBox::NoInsert);
  // The mode is the text as typed, case and all: no completion turns "xml" into "XML".
  mode_->setCompleter(nullptr);
  FillChoiceList(mode_, kImportModeChoices);
  // The table mode is appended after the fixed choices so that their positions stay the same;
  // LoadTextFromFile depends on index 1.
  mode_->addItem(QString::fromUtf8(kDataTableMode));
  mode_->setCurrentIndex(0);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);

  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Import Mode:")), 0, 0);
  layout->addWidget(mode_, 0, 1);
  auto* load = new QPushButton(QStringLiteral("Load Text From File"));
  // Push buttons in a dialog are auto-default unless told otherwise, and Enter in the mode field
  // could then press this one instead of OK.
  load->setAutoDefault(false);
  connect(load, &QPushButton::clicked, this, &CFontTextImport::LoadTextFromFile);
  layout->addWidget(load, 0, 2);
  loadData_->setAutoDefault(false);
  connect(loadData_, &QPushButton::clicked, this, &CFontTextImport::LoadDataFile);
  layout->addWidget(loadData_, 0, 3);
  layout->addWidget(new QLabel(QStringLiteral(
                        "Load or Paste text to import into box below and then hit \"OK\".")),
                    1, 0, 1, 4);
  layout->addWidget(text_, 2, 0, 1, 4);
  layout->addWidget(table_, 3, 0, 1, 4);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  fontFile_->setAutoDefault(false);
  fontFile_->setToolTip(QStringLiteral(
      "A font file instead: Adafruit GFX, LVGL, u8g2, TFT_eSPI smooth, BDF, PCF or PSF"));
  // The result is 2, distinct from QDialog's 0 for rejected and 1 for accepted.
  connect(fontFile_, &QPushButton::clicked, this, [this] { done(kFontFileResult); });
  layout->addWidget(fontFile_, 4, 0);
  layout->addWidget(buttons, 4, 1, 1, 3);
  layout->setRowStretch(2, 1);
  resize(760, 620);

  table_->SetTextSource([this] { return ImportText().toStdU16String(); });
  connect(text_, &QPlainTextEdit::textChanged, table_, &CTableImportPanel::ScheduleUpdate);
  connect(mode_, &QComboBox::currentTextChanged, this, &CFontTextImport::FollowMode);
  // The first mode was set before the connection was made, so the panel's visibility has to be
  // settled by hand.
  FollowMode();
}

// A loaded "A" CR LF "B" comes back unchanged, while the box itself would give the two lines
// joined by a plain LF. After the first edit the box's version counts.
QString CFontTextImport::ImportText() const {
  // The loaded text exactly as loaded (its marks and CR LF line ends
  // included), unless the user has changed the box since.
  if (!loaded_.isNull() && !text_->document()->isModified()) {
    return loaded_;
  }
  return text_->toPlainText();
}

// The comparison is exact, so the mode typed in another case does not count as the table mode.
bool CFontTextImport::IsTableMode() const {
  return mode_->currentText() == QString::fromUtf8(kDataTableMode);
}

void CFontTextImport::FollowMode() {
  const bool table = IsTableMode();
  table_->setVisible(table);
  loadData_->setVisible(table);
  if (table) {
    table_->UpdatePreview();
  }
}

void CFontTextImport::LoadDataFile() {
  const QString path =
      Dialogs().OpenFileName(this, QStringLiteral("Data Files (*.dat *.bin);;All Files (*.*)"));
  if (path.isEmpty()) {
    return;
  }
  Result<std::vector<std::uint8_t>> bytes = ReadFileBytes(path.toStdString());
  if (!bytes) {
    ShowMessage(QString::fromStdString(bytes.message()));
    return;
  }
  // An earlier table is replaced only here, after a successful read; a cancel or a failed read
  // leaves it in place.
  table_->SetData(std::move(bytes.value()));
  table_->UpdatePreview();
}

QString CFontTextImport::ModeText() const {
  return mode_->currentText();
}

void CFontTextImport::LoadTextFromFile() {
  const bool xmlFirst = mode_->currentIndex() == 1;
  const QString filter =
      xmlFirst ? QStringLiteral("XML Font Files(*.lcd);;Text Files (*.txt);;All Files (*.*)")
               : QStringLiteral("Text Files (*.txt);;XML Font Files(*.lcd);;All Files (*.*)");
  // The mode is noted before the file dialog opens and put back after loading, so a mode typed by
  // hand survives.
  const QString mode = mode_->currentText();
  const QString path = Dialogs().OpenFileName(this, filter);
  if (path.isEmpty()) {
    return;
  }
  const Result<std::vector<std::uint8_t>> bytes = ReadFileBytes(path.toStdString());
  if (!bytes) {
    ShowMessage(QString::fromUtf8(kFailedToOpenFilename));
    return;
  }
  // The text is stored before it goes into the box, because filling the box emits textChanged and
  // so schedules a preview that reads ImportText.
  loaded_ = ToQString(LoadImportText(bytes.value()));
  text_->setPlainText(loaded_);
  // Marks the box as unedited, which is what makes ImportText return the stored text.
  text_->document()->setModified(false);
  mode_->setCurrentText(mode);
}

}  // namespace bitquill
