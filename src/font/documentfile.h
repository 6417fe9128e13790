#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "font/chunkedreader.h"
#include "font/fontmodel.h"
#include "font/result.h"

namespace bitquill {

// The document file (".bqd"): a little-endian header, 256 character records
// and a tail with the name and flags. Always written as version 3; versions
// 1, 2 and 3 (and higher, read as 3) are read.
inline constexpr std::int32_t kDocumentVersion = 3;
inline constexpr std::size_t kDocumentHeaderSize = 28;

// Size of one version-3 character record of a font with the given cell size.
std::size_t CharacterRecordSize(int cellWidth, int cellHeight);
// Exact size of the file that WriteDocument makes of `font`.
std::size_t DocumentSize(const FontModel& font);

// Hands the file's bytes of `font` to `sink` in pieces (the header, each
// record's sizes and pixels, the tail), the pixels straight from the glyphs:
// a compressor takes a 16.8 MB document without a copy of it.
void WriteDocumentPieces(const FontModel& font, const ByteSink& sink);

// Replaces the contents of `out` with the file's bytes. Reuses its capacity.
void WriteDocument(const FontModel& font, std::vector<std::uint8_t>& out);

// Reads a document file into `font`, reusing its glyph buffers. On failure
// `font` may be partly overwritten: use it on a scratch model, or on data
// this program wrote itself.
Status ReadDocumentInto(std::span<const std::uint8_t> bytes, FontModel& font);

// Reads a document file into a new model. Damaged input gives the user's message:
// "Unexpected file format." for a file that ends early, an empty file or values
// outside the model's ranges, "Failed to open document." for an impossible name length.
Result<FontModel> ReadDocument(std::span<const std::uint8_t> bytes);

// The same from a source read in chunks (a file), into
// `font` as it comes, reusing its glyph buffers; on failure `font` may be
// partly overwritten. A failed read gives the source's message.
Status ReadDocumentFrom(ChunkedByteReader& source, FontModel& font);

// The same from a file, read in pieces, without a copy of the whole file in
// memory. A file that cannot be opened or read gives the system's reason
// ("Cannot open \"PATH\": ...").
Result<FontModel> ReadDocumentFile(const std::string& path);

}  // namespace bitquill
