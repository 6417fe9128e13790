#pragma once

#include <array>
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
#include "formats/fontfiles/bitmapfont.h"

namespace bitquill {

// The font files a font can be made from, each optionally gzip-compressed.
enum class FontFileKind { kBdf, kPcf, kPsf, kGfx, kLvgl, kLvglBinary, kU8g2, kSmooth };

// What a reader is given: the file's bytes, its base name (the family name
// of a PSF font) and, of a C source holding several fonts, the one asked for
// (empty: the first).
struct FontFileInput {
  std::span<const std::uint8_t> bytes;
  std::string name;
  std::string symbol;
};

// One font file format: its kind, its name in the dialogs and on the
// command line, the extensions that name it (a C header's content tells
// which of the C formats it is), the file dialogs' filter and its reader.
struct FontFileFormat {
  FontFileKind kind;
  std::string_view text;
  std::string_view cliName;
  std::array<std::string_view, 3> extensions;
  // For a format told by content (the C formats share extensions): whether
  // the bytes are of it; null: the extension alone tells.
  bool (*holds)(std::span<const std::uint8_t> content);
  std::string_view filter;
  Result<BitmapFont> (*read)(const FontFileInput& input);
};
extern const std::array<FontFileFormat, 8> kFontFileFormats;

// The formats as a list to choose from (the command line's import names).
inline constexpr Choices<FontFileKind, 8> kFontFileChoices = {{
    {FontFileKind::kBdf, "BDF Font", "bdf"},
    {FontFileKind::kPcf, "PCF Font", "pcf"},
    {FontFileKind::kPsf, "PSF Font", "psf"},
    {FontFileKind::kGfx, "Adafruit GFX Header", "gfx"},
    {FontFileKind::kLvgl, "LVGL Font (C)", "lvgl"},
    {FontFileKind::kLvglBinary, "LVGL Font (binary)", "lvgl-bin"},
    {FontFileKind::kU8g2, "u8g2 Font", "u8g2"},
    {FontFileKind::kSmooth, "Smooth Font", "vlw"},
}};

// The file dialogs' filters: every font file's patterns, then each format's
// filter once, ";;" between them.
std::string FontFileFilters();

// The kind a file names: by its extension (".bdf", ".pcf", ".psf", each
// also with ".gz"), or for a C header by what `content` holds; and the name
// without the extensions ("6x13" of "6x13.pcf.gz").
std::optional<FontFileKind> FontFileKindOfPath(std::string_view path,
                                               std::span<const std::uint8_t> content = {});
std::string FontFileBaseName(std::string_view path);
// Whether the name has the extension of a font file format (its content
// may still say it is not one).
bool MayBeFontFile(std::string_view path);
inline constexpr char kNotAFontFile[] = "Not a font file Bitquill reads.";

// Reads a font file of a kind, unpacking gzip first.
Result<BitmapFont> ParseFontFile(FontFileKind kind, std::span<const std::uint8_t> bytes,
                                 const std::string& name, const std::string& symbol = {});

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

// What a font file's import is asked for: the code page a Unicode font
// reaches the first page's slots through (its name as the user gave it, and
// whether the user gave it: an 8-bit font is then told it does not apply),
// or a list's characters alone in the slots given them.
struct FontFileImportRequest {
  FontCodePage codePage;
  std::string codePageName = "latin1";
  bool codePageChosen = false;
  std::optional<SlotAssignment> listed;
};
// A finished import: the new font, what the reader and the import did, and
// what the user should know of it, a line each.
struct FontFileImport {
  FontModel font;
  BitmapFontOutcome outcome;
  std::vector<std::string> notes;
};
// The one import of a read font file, for the window and the command line.
Result<FontFileImport> RunFontFileImport(const BitmapFont& bitmap,
                                         const FontFileImportRequest& request);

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
