#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "font/fontmodel.h"
#include "font/hireslayout.h"
#include "font/result.h"

namespace bitquill {

inline constexpr char kHiResCountMessage[] = "Import Error.  Font text must contain 384 longs";

using HiResLongs = std::array<std::uint32_t, kHiResLongs>;

// Reads the 384 longs of a hi-res text: the text cut at "$", the first piece
// dropped, the first 8 characters of each further piece a hex field. Any
// other count fails with the count message.
Result<HiResLongs> ParseHiResText(std::u16string_view text);

// Makes `font` a blank 8 x 12 font of range 0 to 127 and draws the longs into
// characters 0 to 127 in black and white.
void ApplyHiResText(const HiResLongs& longs, FontModel& font);

}  // namespace bitquill
