#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "font/result.h"

namespace bitquill {

inline constexpr char kTextNotLatin1[] =
    "The text holds characters that cannot be saved as ISO-8859-1.";

// The bytes of a saved text file: one byte per character in ISO-8859-1, each
// CR LF or lone LF written as CR LF, nothing added. A character outside
// ISO-8859-1 refuses the whole text.
Result<std::vector<std::uint8_t>> EncodeTextFile(std::u16string_view text);

}  // namespace bitquill
