#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "font/bytestream.h"
#include "font/fontmodel.h"
#include "font/result.h"

namespace bitquill {

// What a document holds beyond the version 3 file: the pages after the
// first, the slots' characters, the line height and the guides (cap height,
// x-height, descender), the face the glyphs were captured from, the font
// file's properties and the glyphs' names. It
// follows the version 3 tail as the signature "BQX1" and chunks of a u32
// tag, a u32 length and the payload, little-endian, no padding. A document
// with none of it is written exactly as version 3.
inline constexpr std::uint32_t kExtensionSignature = 0x31585142;  // "BQX1"

// Whether `font` holds anything the version 3 file cannot.
bool HasExtension(const FontModel& font);
// Hands the extension of `font` to `sink` in pieces, the pages' pixels
// straight from their glyphs (nothing when it has none).
void WriteExtensionPieces(const FontModel& font, const ByteSink& sink);
// Its exact size.
std::size_t ExtensionSize(const FontModel& font);

// Resets what the extension holds to a version 3 file's values.
void ClearExtension(FontModel& font);
// Reads the extension from what follows the version 3 tail: bytes that do
// not start with the signature are ignored; a chunk that passes the end, or
// a known chunk with values out of range, is damage. Unknown chunks are kept.
Status ReadExtension(ByteReader& r, FontModel& font);

}  // namespace bitquill
