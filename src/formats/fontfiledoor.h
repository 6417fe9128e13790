#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "font/charmap.h"
#include "font/choice.h"
#include "font/codepage.h"
#include "font/fontmodel.h"
#include "font/result.h"
#include "formats/bitmapfont.h"

namespace bitquill {

// The bitmap font files a font can be made from, each optionally gzip-compressed.
enum class FontFileKind { kBdf, kPcf, kPsf };
inline constexpr Choices<FontFileKind, 3> kFontFileChoices = {{
    {FontFileKind::kBdf, "BDF Font", "bdf"},
    {FontFileKind::kPcf, "PCF Font", "pcf"},
    {FontFileKind::kPsf, "PSF Font", "psf"},
}};

// The file dialogs' filter for them.
inline constexpr char kBitmapFontFilter[] = "Bitmap Fonts (*.bdf *.pcf *.pcf.gz *.psf *.psf.gz)";

// The kind a file name names by its extension (".bdf", ".pcf", ".psf", each
// also with ".gz"), and the name without them ("6x13" of "6x13.pcf.gz").
std::optional<FontFileKind> FontFileKindOfPath(std::string_view path);
std::string FontFileBaseName(std::string_view path);

// Reads a bitmap font file of a kind, unpacking gzip first; `name` is the
// file's base name (the family name of a PSF font).
Result<BitmapFont> ParseFontFile(FontFileKind kind, std::span<const std::uint8_t> bytes,
                                 const std::string& name);

// Makes `font` a new font from a parsed bitmap font, every glyph kept: a
// Unicode font reaches the first page's slots through `codePage`, its other
// glyphs go on later pages in code point order.
Result<BitmapFontOutcome> ImportFontFile(const BitmapFont& bitmap, const FontCodePage& codePage,
                                         FontModel& font);
// The same for the glyphs of a list's characters alone, in the slots
// AssignSlots gives them (an 8-bit font's glyphs found by their charset's
// characters); the other slots hold no character.
Result<BitmapFontOutcome> ImportListedCharacters(const BitmapFont& bitmap,
                                                 const SlotAssignment& assignment, FontModel& font);

// "N glyphs have no place in code page C."
std::string UnplacedMessage(int count, std::string_view codePageName);

// The note that a font's short bitmap rows were padded with zero bits.
std::string PaddedRowsMessage(int count);

// What the user should know of a finished import, one line each: a glyph
// count the file gets wrong, codes given twice, glyphs left out, a code page
// chosen for a font it does not apply to, padded rows.
std::vector<std::string> FontFileNotes(const BitmapFont& bitmap, const BitmapFontOutcome& outcome,
                                       std::string_view codePageName, bool codePageChosen);

}  // namespace bitquill
