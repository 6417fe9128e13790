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
#include "formats/importtext.h"
#include "view/choicelist.h"
#include "view/filedialogs.h"
#include "view/messagebox.h"

namespace bitquill {

CFontTextImport::CFontTextImport(QWidget* parent)
    : QDialog(parent), mode_(new QComboBox), text_(new QPlainTextEdit) {
  setWindowTitle(QStringLiteral("Import Text Font"));
  mode_->setEditable(true);
  mode_->setInsertPolicy(QComboBox::NoInsert);
  // The mode is the text as typed, case and all: no completion turns "xml" into "XML".
  mode_->setCompleter(nullptr);
  FillChoiceList(mode_, kImportModeChoices);
  mode_->setCurrentIndex(0);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);

  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Import Mode:")), 0, 0);
  layout->addWidget(mode_, 0, 1);
  auto* load = new QPushButton(QStringLiteral("Load Text From File"));
  load->setAutoDefault(false);
  connect(load, &QPushButton::clicked, this, &CFontTextImport::LoadTextFromFile);
  layout->addWidget(load, 0, 2);
  layout->addWidget(new QLabel(QStringLiteral(
                        "Load or Paste text to import into box below and then hit \"OK\".")),
                    1, 0, 1, 3);
  layout->addWidget(text_, 2, 0, 1, 3);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons, 3, 0, 1, 3);
  resize(760, 620);
}

QString CFontTextImport::ImportText() const {
  // The loaded text exactly as loaded (its marks and CR LF line ends
  // included), unless the user has changed the box since.
  if (!loaded_.isNull() && !text_->document()->isModified()) {
    return loaded_;
  }
  return text_->toPlainText();
}

QString CFontTextImport::ModeText() const {
  return mode_->currentText();
}

void CFontTextImport::LoadTextFromFile() {
  const bool xmlFirst = mode_->currentIndex() == 1;
  const QString filter =
      xmlFirst ? QStringLiteral("XML Font Files(*.lcd);;Text Files (*.txt);;All Files (*.*)")
               : QStringLiteral("Text Files (*.txt);;XML Font Files(*.lcd);;All Files (*.*)");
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
  loaded_ = ToQString(LoadImportText(bytes.value()));
  text_->setPlainText(loaded_);
  text_->document()->setModified(false);
  mode_->setCurrentText(mode);
}

}  // namespace bitquill
