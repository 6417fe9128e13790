#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

#include "formats/fontfiledoor.h"

class QWidget;

namespace bitquill {

// A font file imported as the window imports one: asking which font of a
// file that holds several, and a Unicode font's code page. Nothing when the
// user cancels (`cancelled` set) or the file is refused (its message shown).
std::optional<FontFileImport> ImportFontFileAsking(QWidget* parent, const QString& path,
                                                   FontFileKind kind,
                                                   std::span<const std::uint8_t> bytes,
                                                   bool& cancelled);

// What an import says, as one text: a message when glyphs were left out,
// else the status bar's.
QString FontFileNotesText(const FontFileImport& imported);

}  // namespace bitquill
