/*
 * Presents a generated text in an editable box, from which it can be copied or saved. Both actions
 * take their content from Text(), so they include the user's edits and agree on line ends. OK and
 * Cancel only close the dialog; neither writes anything.
 */
#include "view/exporttextfontdialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include "formats/common/textfile.h"
#include "formats/presets/importtext.h"
#include "view/filedialogs.h"
#include "view/messagebox.h"
#include "view/savefile.h"

namespace bitquill {

CExportTextFontDialog::CExportTextFontDialog(const QString& text, QWidget* parent)
    : QDialog(parent), edit_(new QPlainTextEdit) {
  setWindowTitle(QStringLiteral("Export Text Font"));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* copy = new QPushButton(QStringLiteral("Copy Text to Clipboard"));
  auto* save = new QPushButton(QStringLiteral("Save Text to File"));
  // Push buttons in a dialog are auto-default, so Enter could otherwise trigger a copy or a save.
  copy->setAutoDefault(false);
  save->setAutoDefault(false);
  connect(copy, &QPushButton::clicked, this, &CExportTextFontDialog::CopyTextToClipboard);
  connect(save, &QPushButton::clicked, this, &CExportTextFontDialog::SaveTextToFile);
  top->addWidget(copy);
  top->addWidget(save);
  top->addStretch(1);
  layout->addLayout(top);

  QFont fixed(QStringLiteral("Courier New"));
  fixed.setPixelSize(16);
  fixed.setWeight(QFont::Normal);
  fixed.setFixedPitch(true);
  // Where Courier New is not installed, the hint steers the substitute towards a fixed-pitch face,
  // which keeps columns aligned.
  fixed.setStyleHint(QFont::TypeWriter);
  edit_->setFont(fixed);
  // Each line on screen is then one line of the text.
  edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
  edit_->setPlainText(text);
  layout->addWidget(edit_, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(800, 600);
}

QString CExportTextFontDialog::Text() const {
  // Raw text separates blocks with U+2029 and may hold U+2028 for breaks within a block. Both
  // become LF, so "a", U+2029, "b" yields "a\nb".
  QString text = edit_->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text;
}

void CExportTextFontDialog::CopyTextToClipboard() {
  // The selection only shows what was taken; the clipboard gets Text(), not the editor's own copy.
  edit_->selectAll();
  QGuiApplication::clipboard()->setText(Text());
}

void CExportTextFontDialog::SaveTextToFile() {
  // The box's content, the user's edits included; its line ends are LF.
  const std::u16string text = Text().toStdU16String();
  const QString path = Dialogs().SaveFileName(
      this, QStringLiteral("Text Files (*.txt);;XML Font Files(*.lcd);;All Files (*.*)"),
      QStringLiteral("txt"), /*confirmOverwrite=*/false);
  if (path.isEmpty()) {
    return;
  }
  // Encoding comes before any writing, so a text that cannot be encoded leaves an existing file
  // untouched.
  const Result<std::vector<std::uint8_t>> bytes = EncodeTextFile(text);
  if (!bytes) {
    ShowMessage(QString::fromStdString(bytes.message()));
    return;
  }
  // A failed save ends here, without the completion message.
  if (!SaveFileAtomically(path, bytes.value(), QString::fromUtf8(kFailedToOpenFilename))) {
    return;
  }
  ShowMessage(QStringLiteral("Save to file complete."));
}

}  // namespace bitquill
