#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "font/chunkedreader.h"
#include "font/result.h"

namespace bitquill {

inline constexpr char kFailedToOpenFilename[] = "Failed to open given filename.";
inline constexpr char kImportStringEmpty[] = "Import string empty...";

// Turns a loaded file into the import text. A file starting with the bytes
// FF FE is UTF-16 little-endian (the mark kept as the first character, an odd
// last byte dropped); any other file is 8-bit text read line by line: each
// byte its ISO-8859-1 character, a line ending at LF (a CR before it dropped),
// every line followed by CR LF, and one more CR LF for the end of the file.
std::u16string LoadImportText(std::span<const std::uint8_t> bytes);
// The same read from a file in chunks, without the file's bytes in memory;
// `sizeHint` is its size when known (0 otherwise). A failed read's message.
Result<std::u16string> LoadImportText(ChunkedByteReader& reader, std::uint64_t sizeHint);

}  // namespace bitquill
