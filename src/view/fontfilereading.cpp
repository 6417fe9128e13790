/*
 * Imports a font file with the user's help: it parses the bytes, asks for what the file leaves
 * open, and only then builds the import. Each step can end the process, and the flag lets a caller
 * tell a cancel, which shows no message, from a refusal, which does.
 */
#include "view/fontfilereading.h"

#include <QStringList>

#include "view/codepagedialog.h"
#include "view/dialogrunner.h"
#include "view/fontchoicedialog.h"
#include "view/messagebox.h"

namespace bitquill {

std::optional<FontFileImport> ImportFontFileAsking(QWidget* parent, const QString& path,
                                                   FontFileKind kind,
                                                   std::span<const std::uint8_t> bytes,
                                                   bool& cancelled) {
  cancelled = false;
  const std::string baseName = FontFileBaseName(path.toStdString());
  Result<BitmapFont> bitmap = ParseFontFile(kind, bytes, baseName);
  if (!bitmap) {
    ShowMessage(QString::fromStdString(bitmap.message()));
    return std::nullopt;
  }
  // A file of several fonts asks which.
  if (!bitmap->otherFonts.empty()) {
    QStringList names{QString::fromStdString(bitmap->symbol)};
    for (const std::string& other : bitmap->otherFonts) {
      names.append(QString::fromStdString(other));
    }
    CFontChoiceDialog choice(names, parent);
    if (RunDialog(choice) != QDialog::Accepted) {
      cancelled = true;
      return std::nullopt;
    }
    // The file is parsed again with the chosen name, because the first pass gave the names of the
    // other fonts but not their glyphs.
    bitmap = ParseFontFile(kind, bytes, baseName, choice.Chosen().toStdString());
    if (!bitmap) {
      ShowMessage(QString::fromStdString(bitmap.message()));
      return std::nullopt;
    }
    bitmap->otherFonts.clear();  // chosen: nothing to say of the others
  }
  // A font that is not Unicode skips the question and is imported with this default value.
  FontCodePage codePage;
  if (bitmap->unicode) {
    CodePageDialog dialog(parent);
    if (RunDialog(dialog) != QDialog::Accepted) {
      cancelled = true;
      return std::nullopt;
    }
    // The dereference relies on an accepted dialog holding a code page.
    codePage = *dialog.Chosen();
  }
  Result<FontFileImport> imported =
      RunFontFileImport(bitmap.value(), {codePage, FontCodePageName(codePage), false, {}});
  if (!imported) {
    ShowMessage(QString::fromStdString(imported.message()));
    return std::nullopt;
  }
  return std::move(imported.value());
}

// Joins the notes with single spaces; without notes the text is empty.
QString FontFileNotesText(const FontFileImport& imported) {
  QString text;
  for (const std::string& note : imported.notes) {
    text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + QString::fromStdString(note);
  }
  return text;
}

}  // namespace bitquill
