#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "font/choice.h"
#include "font/fontmodel.h"
#include "font/result.h"

namespace bitquill {

// How the 256 codes of a font map to characters, as the capture dialog's
// code page radio buttons offer it; a specific page is named by its number
// on the command line.
enum class CodePageMode { kDefault = 0, kParallax = 1, kSpecific = 2 };
inline constexpr Choices<CodePageMode, 3> kCodePageModeChoices = {{
    {CodePageMode::kDefault, "Default", "default"},
    {CodePageMode::kParallax, "Parallax", "parallax"},
    {CodePageMode::kSpecific, "Specific", ""},
}};

// The character each code draws in the "Parallax" mode: the Propeller's own
// character set (ASCII, Latin-1, arrows, Greek letters, box drawing, and
// private-use U+F0xx for its special glyphs).
extern const std::array<char16_t, 256> kParallaxCodePage;

// The text drawn for each code 0..255.
using CodeTexts = std::array<std::u16string, 256>;

// The Windows ANSI code page of the user's locale (LC_ALL, LC_CTYPE, LANG):
// 1252 for Western locales and for C/POSIX.
int LocaleAnsiCodePage();

// The texts of all 256 codes in a code page mode: code 0 draws nothing in the
// "Default" and "Specific" modes, a byte that is not a whole character draws
// "?". A code page that cannot be converted is refused with a message before
// anything is drawn.
Result<CodeTexts> BuildCodeTexts(CodePageMode mode, int codePage);

// The code page through which a Unicode bitmap font reaches the 256 slots,
// or a Unicode table is written: slot n gets the character that byte n
// stands for. Latin-1 is byte n = U+n; Default the locale's ANSI code page
// (as the capture dialog's Default); Parallax the Propeller table; Specific
// a page by its number, through iconv.
struct FontCodePage {
  enum class Kind { kLatin1, kDefault, kParallax, kSpecific };
  Kind kind = Kind::kLatin1;
  int number = 0;
};

// "latin1", "default", "parallax" or a code page number; nothing for other text.
std::optional<FontCodePage> ParseFontCodePage(std::string_view text);
// The name ParseFontCodePage reads back.
std::string FontCodePageName(const FontCodePage& codePage);
// The name with what it stands for, as the lists show it: "latin1
// (ISO-8859-1)", "default (the locale's code page)", "parallax (the Propeller
// ROM's characters)", or the number. ParseFontCodePage reads the name before
// " (" of such a caption too.
std::string FontCodePageCaption(const FontCodePage& codePage);

// An X11 charset of one byte per character, by its CHARSET_REGISTRY and
// CHARSET_ENCODING ("ISO8859" "5", "KOI8" "R", "MICROSOFT" "CP1251").
struct Charset {
  std::string registry;
  std::string encoding;
  bool operator==(const Charset& other) const = default;
};
// The charsets a font file is written with when all of its characters lie in
// one, in order: ISO8859-1 to -16, KOI8-R, KOI8-U, CP1250 to CP1258.
const std::vector<Charset>& KnownCharsets();
// The character of each byte of a charset (kNoCharacter where it defines
// none), or nothing for a charset iconv cannot convert.
std::optional<SlotCharacters> CharsetCharacters(const Charset& charset);

// The characters of codes of a charset of two bytes a character (JISX0208,
// GB2312, KSC5601: the code's bytes are the row and the cell, 0x21..0x7E;
// Big5: the code is the two bytes), each kNoCharacter where the charset has
// none; nothing for a charset that is not one of these.
std::optional<std::vector<char32_t>> TwoByteCharacters(const Charset& charset,
                                                       const std::vector<int>& codes);
bool IsTwoByteCharset(const Charset& charset);

// The character of each slot (kNoCharacter where the byte stands for none);
// a code page that cannot be converted is refused with its message.
Result<SlotCharacters> SlotCharactersOf(const FontCodePage& codePage);

}  // namespace bitquill
