/*
 * Two dialogs that gather the input of page commands and change no font themselves. Each relies on
 * its list having the same order as its source, so the current index serves directly as the
 * answer. The list of pages is read once, in the constructor, and does not follow later changes of
 * the font.
 */
#include "view/pagedialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include "font/charmap.h"
#include "view/sheetgeometry.h"

namespace bitquill {
namespace {

// QDialog::accept is virtual, so an override in the dialog's own class runs although the
// connection names the base.
QDialogButtonBox* OkCancel(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

}  // namespace

CBlockPageDialog::CBlockPageDialog(QWidget* parent)
    : CheckedDialog(parent), blocks_(new QComboBox) {
  setWindowTitle(QStringLiteral("Add Page for a Block"));
  for (const UnicodeBlock& block : UnicodeBlocks()) {
    blocks_->addItem(QString::fromUtf8(block.name) + QStringLiteral(" (") +
                     QString::fromStdString(SpanText({block.first, block.last, 1})) +
                     QStringLiteral(")"));
  }
  auto* layout = new QFormLayout(this);
  layout->addRow(QStringLiteral("Block:"), blocks_);
  layout->addRow(OkCancel(this));
}

const UnicodeBlock& CBlockPageDialog::Block() const {
  // A list without a current item reports -1, which is raised to 0, the first block.
  return UnicodeBlocks()[static_cast<std::size_t>(std::max(0, blocks_->currentIndex()))];
}

CMoveCharactersDialog::CMoveCharactersDialog(const FontModel& font, int page, QWidget* parent)
    : CheckedDialog(parent), characters_(new QLineEdit), pages_(new QComboBox) {
  setWindowTitle(QStringLiteral("Move Characters"));
  characters_->setPlaceholderText(QStringLiteral("U+0400-U+04FF,'°',0x2603"));
  for (int index = 0; index < font.PageCount(); ++index) {
    pages_->addItem(
        QString::fromStdString(PageText(font.Page(index).characters, index, font.PageCount())));
  }
  // Being added after the pages, this entry has the page count as its index: 3 in a font of three
  // pages.
  pages_->addItem(QStringLiteral("New page"));
  pages_->setCurrentIndex(page);
  auto* layout = new QFormLayout(this);
  layout->addRow(QStringLiteral("Characters:"), characters_);
  layout->addRow(QStringLiteral("To:"), pages_);
  layout->addRow(OkCancel(this));
}

int CMoveCharactersDialog::Page() const {
  return pages_->currentIndex();
}

QString CMoveCharactersDialog::Validate() {
  const Result<std::vector<char32_t>> listed =
      ParseCharacterList(characters_->text().trimmed().toStdString());
  if (!listed || listed->empty()) {
    characters_->setFocus();
    return listed ? QStringLiteral("List the characters to move.")
                  : QString::fromStdString(listed.message());
  }
  // Stored only when the list is valid, so a refused entry leaves the previous characters in
  // place.
  listed_ = listed.value();
  return QString();
}

}  // namespace bitquill
