#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "font/fontmodel.h"
#include "font/result.h"

namespace bitquill {

// The Propeller hi-res text: characters 0 to 127 on 8 x 12 cells, three
// 32-bit longs each. Long part * 128 + c holds rows 4 * part to 4 * part + 3
// of character c; its bit b is the pixel (b mod 8, 4 * part + b div 8).
inline constexpr int kHiResCellWidth = 8;
inline constexpr int kHiResCellHeight = 12;
inline constexpr int kHiResChars = 128;
inline constexpr int kHiResRowsPerLong = 4;
inline constexpr int kHiResParts = kHiResCellHeight / kHiResRowsPerLong;
inline constexpr int kHiResLongs = kHiResParts * kHiResChars;
inline constexpr int kHiResHexDigits = 8;

inline constexpr char kHiResTooSmall[] = "Font must be at least 8x12 pixels to export";
inline constexpr char kHiResCountMessage[] = "Import Error.  Font text must contain 384 longs";

using HiResLongs = std::array<std::uint32_t, kHiResLongs>;

// Reads the 384 longs of a hi-res text: the text cut at "$", the first piece
// dropped, the first 8 characters of each further piece a hex field. Any
// other count fails with the count message.
Result<HiResLongs> ParseHiResText(std::u16string_view text);

// Makes `font` a blank 8 x 12 font of range 0 to 127 and draws the longs into
// characters 0 to 127 in black and white.
void ApplyHiResText(const HiResLongs& longs, FontModel& font);

// Writes characters 0 to 127 as three blocks of 16 "long  " lines of eight
// "$xxxxxxxx" values (leftmost pixel in each byte's lowest bit), each block
// followed by an empty line. Refuses cells below 8 x 12.
Result<std::u16string> ExportHiResText(const FontModel& font);

}  // namespace bitquill
