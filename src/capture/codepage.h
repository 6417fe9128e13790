#pragma once

#include <array>
#include <string>

#include "capture/capturesettings.h"
#include "font/result.h"

namespace bitquill {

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

}  // namespace bitquill
