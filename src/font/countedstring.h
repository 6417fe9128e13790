#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "font/bytestream.h"
#include "font/result.h"

namespace bitquill {

// Counted strings of the document file. They are always written as UTF-16
// (the byte 0xFF, the mark 0xFFFE, the length in one of its forms, the code
// units); 8-bit text (converted from Windows-1252) is accepted on reading.

std::size_t CountedStringSize(std::u16string_view text);
void WriteCountedString(ByteWriter& out, std::u16string_view text);

// Fails with "Unexpected file format." when the bytes end early and with
// "Failed to open document." for an impossible 64-bit length.
Result<std::u16string> ReadCountedString(ByteReader& in);

}  // namespace bitquill
