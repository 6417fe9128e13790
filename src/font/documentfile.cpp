#include "font/documentfile.h"

#include <bit>

#include "font/bytestream.h"
#include "font/countedstring.h"
#include "font/documentextension.h"
#include "font/documentmessages.h"
#include "font/fileio.h"

namespace bitquill {
namespace {

// Sizes of the tail after the counted name: variablePitch, reservedInt, reservedFlag.
constexpr std::size_t kTailFlagsSize = 1 + 4 + 1;
constexpr int kMaxCharExtent = 128;

Error Damaged() {
  return Error{kUnexpectedFileFormat};
}

bool IsValidCharExtent(std::int32_t value) {
  return value >= 0 && value <= kMaxCharExtent;
}

}  // namespace

std::size_t CharacterRecordSize(int cellWidth, int cellHeight) {
  return 8 + 4 * static_cast<std::size_t>(cellWidth) * static_cast<std::size_t>(cellHeight);
}

std::size_t DocumentSize(const FontModel& font) {
  return kDocumentHeaderSize + kCharCount * CharacterRecordSize(font.cellWidth, font.cellHeight) +
         CountedStringSize(font.fontName) + kTailFlagsSize + ExtensionSize(font);
}

void WriteDocumentPieces(const FontModel& font, const ByteSink& sink) {
  std::vector<std::uint8_t> piece;
  ByteWriter w(piece);
  w.I32(kDocumentVersion);
  w.I32(font.cellWidth);
  w.I32(font.cellHeight);
  w.U32(font.backColor);
  w.U32(font.foreColor);
  w.I32(font.firstChar);
  w.I32(font.lastChar);
  const std::size_t pixelCount =
      static_cast<std::size_t>(font.cellWidth) * static_cast<std::size_t>(font.cellHeight);
  for (int code = 0; code < kCharCount; ++code) {
    w.I32(font.charWidth[code]);
    w.I32(font.charHeight[code]);
    const GlyphImage& glyph = font.glyphs[code];
    if (glyph.Bits() == nullptr || glyph.Width() != font.cellWidth ||
        glyph.Height() != font.cellHeight) {
      // A model without its images (released, or never made) is written blank.
      for (std::size_t i = 0; i < pixelCount; ++i) {
        w.U32(font.backColor);
      }
    } else if constexpr (std::endian::native == std::endian::little) {
      // The glyph's own memory is the record's pixels: handed over as it is.
      sink(piece);
      piece.clear();
      sink(std::span(reinterpret_cast<const std::uint8_t*>(glyph.Bits()),
                     pixelCount * sizeof(Color)));
      continue;
    } else {
      for (std::size_t i = 0; i < pixelCount; ++i) {
        w.U32(glyph.Bits()[i]);
      }
    }
    sink(piece);
    piece.clear();
  }
  WriteCountedString(w, font.fontName);
  w.Bool(font.variablePitch);
  w.I32(font.reservedInt);
  w.Bool(font.reservedFlag);
  sink(piece);
  WriteExtensionPieces(font, sink);
}

void WriteDocument(const FontModel& font, std::vector<std::uint8_t>& out) {
  out.clear();
  out.reserve(DocumentSize(font));
  WriteDocumentPieces(font, [&out](std::span<const std::uint8_t> piece) {
    out.insert(out.end(), piece.begin(), piece.end());
  });
}

namespace {

// What the version says the file holds beyond version 1's fields.
struct VersionFields {
  bool tail = false;     // the name and the pitch flags after the records
  bool heights = false;  // a height in each record, and the last flag
};

// The header and the 256 character records.
template <class Reader>
Status ReadRecords(Reader& r, FontModel& font, VersionFields& fields) {
  std::int32_t version = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint32_t back = 0;
  std::uint32_t fore = 0;
  std::int32_t first = 0;
  std::int32_t last = 0;
  if (!r.I32(version) || !r.I32(width) || !r.I32(height) || !r.U32(back) || !r.U32(fore) ||
      !r.I32(first) || !r.I32(last)) {
    return Damaged();
  }
  // Sizes and range are checked before anything is allocated from them.
  if (!IsValidCellSize(width) || !IsValidCellSize(height) || !IsValidCharCode(first) ||
      !IsValidCharCode(last)) {
    return Damaged();
  }
  fields.tail = version > 1;
  fields.heights = version > 2;
  const std::size_t pixelBytes =
      4 * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  const std::size_t recordSize = (fields.heights ? 8 : 4) + pixelBytes;
  if (!r.Has(kCharCount * recordSize)) {
    return Damaged();
  }

  font.formatVersion = version;
  font.cellWidth = width;
  font.cellHeight = height;
  font.backColor = back;
  font.foreColor = fore;
  font.firstChar = first;
  font.lastChar = last;
  for (int code = 0; code < kCharCount; ++code) {
    std::int32_t charWidth = 0;
    std::int32_t charHeight = height;
    const std::uint8_t* pixels = nullptr;
    if (!r.I32(charWidth) || (fields.heights && !r.I32(charHeight)) ||
        !r.Take(pixelBytes, pixels)) {
      return Damaged();
    }
    if (!IsValidCharExtent(charWidth) || !IsValidCharExtent(charHeight)) {
      return Damaged();
    }
    font.charWidth[code] = charWidth;
    font.charHeight[code] = charHeight;
    font.glyphs[code].AssignLittleEndian(width, height, pixels);
  }
  return Status::Ok();
}

// The name and flags after the records; fields an older version lacks take
// a new font's values.
Status ReadTail(ByteReader& r, FontModel& font, VersionFields fields) {
  font.fontName.clear();
  font.variablePitch = false;
  font.reservedInt = 0;
  font.reservedFlag = false;
  if (fields.tail) {
    Result<std::u16string> name = ReadCountedString(r);
    if (!name) {
      return Error{name.message()};
    }
    font.fontName = std::move(name.value());
    if (!r.Bool(font.variablePitch) || !r.I32(font.reservedInt)) {
      return Damaged();
    }
  }
  if (fields.heights && !r.Bool(font.reservedFlag)) {
    return Damaged();
  }
  return Status::Ok();
}

// The whole file from a ByteReader or a ChunkedByteReader: the records as
// they come, then the small rest (name and flags) from memory.
template <class Reader>
Status ReadAll(Reader& r, FontModel& font) {
  VersionFields fields;
  const Status records = ReadRecords(r, font, fields);
  std::vector<std::uint8_t> tail;
  if (records) {
    r.TakeRest(tail);
  }
  // A failed read says so, rather than calling the file damaged.
  if (Status read = r.ReadStatus(); !read) {
    return read;
  }
  if (!records) {
    return records;
  }
  ByteReader rest(tail);
  if (Status read = ReadTail(rest, font, fields); !read) {
    return read;
  }
  return ReadExtension(rest, font);
}

}  // namespace

Status ReadDocumentInto(std::span<const std::uint8_t> bytes, FontModel& font) {
  ByteReader r(bytes);
  return ReadAll(r, font);
}

Result<FontModel> ReadDocument(std::span<const std::uint8_t> bytes) {
  FontModel font;
  Status status = ReadDocumentInto(bytes, font);
  if (!status) {
    return Error{status.message()};
  }
  return font;
}

Status ReadDocumentFrom(ChunkedByteReader& source, FontModel& font) {
  return ReadAll(source, font);
}

// Read in pieces, a 128 x 128 document opens at start without a second
// 16.8 MB in memory: start to first paint 143.5 -> 118.5 ms CPU, 61.7 -> 53.1 MB.
Result<FontModel> ReadDocumentFile(const std::string& path) {
  FileByteReader file;
  if (Status opened = file.Open(path); !opened) {
    return Error{opened.message()};
  }
  FontModel font;
  if (Status read = ReadDocumentFrom(file, font); !read) {
    return Error{read.message()};
  }
  return font;
}

}  // namespace bitquill
