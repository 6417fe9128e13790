/*
 * Writes, measures and reads the optional part of a document that follows the version 3 tail.
 * WriteExtensionPieces and ExtensionSize test the same Has... conditions, so the announced size
 * matches the bytes only while both change together. The writer puts the pages first, then the
 * chunks with one entry for each page, and last the unknown chunks kept from reading.
 * ReadExtension resets the model, collects the chunks as views, reads the pages and then the rest,
 * so a file may hold its chunks in another order.
 */
#include "font/documentextension.h"

#include <algorithm>
#include <bit>
#include <span>
#include <string>
#include <string_view>

#include "font/documentmessages.h"

namespace bitquill {
namespace {

// Packs four letters with the first in the lowest byte, so a little-endian u32 puts them in the
// file in reading order: "CHRS" is 0x53524843. The array of five is four letters and the closing
// zero; a name of another length does not compile.
constexpr std::uint32_t Tag(const char (&name)[5]) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(name[0])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(name[1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(name[2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(name[3])) << 24;
}

// The chunks: the characters of each page of 256 slots (u32 each,
// 0xFFFFFFFF none), the metrics (the line height, i32), the properties (a
// u32 count of name and value strings) and the glyphs' names (256 strings);
// a string is a u32 length and UTF-8.
constexpr std::uint32_t kCharactersTag = Tag("CHRS");
constexpr std::uint32_t kMetricsTag = Tag("METR");
constexpr std::uint32_t kPropertiesTag = Tag("PROP");
constexpr std::uint32_t kGlyphNamesTag = Tag("GNAM");
constexpr std::uint32_t kFaceTag = Tag("FACE");
constexpr std::size_t kMaxFacePath = 4096;
// A page after the first: i32 first and last of its range, then its 256
// records as the version 3 file's (i32 width, i32 height, the pixels).
constexpr std::uint32_t kPageTag = Tag("PAGE");
constexpr std::size_t kPageCharactersSize = 4 * kCharCount;
// The u32 tag and the u32 length; the length counts the payload without these 8 bytes.
constexpr std::size_t kChunkHeaderSize = 8;

// Payload bytes of one page: 8 for the range, then 256 records of two i32 and the pixels of a full
// cell. With 8 x 16 cells a record is 8 + 4 * 128 = 520 bytes and the page 8 + 256 * 520 = 133128.
// The writer stores this as the chunk's length and ReadPage demands exactly it.
std::size_t PageSize(const FontModel& font) {
  return 8 + kCharCount * (8 + 4 * static_cast<std::size_t>(font.cellWidth) *
                                   static_cast<std::size_t>(font.cellHeight));
}

bool HasGlyphNames(const FontModel& font) {
  const auto any = [](const std::array<std::string, kCharCount>& names) {
    return std::any_of(names.begin(), names.end(), [](const std::string& n) { return !n.empty(); });
  };
  return any(font.glyphNames) ||
         std::any_of(font.morePages.begin(), font.morePages.end(),
                     [&any](const FontPage& page) { return any(page.glyphNames); });
}

// Further pages force the chunk even when the first page is plain Latin-1, because it lists the
// characters of all pages together.
bool HasCharacters(const FontModel& font) {
  return font.characters != Latin1Characters() || !font.morePages.empty();
}

void PutString(ByteWriter& w, std::string_view text) {
  w.U32(static_cast<std::uint32_t>(text.size()));
  w.Bytes(text.data(), text.size());
}

// Leaves `text` as it was when the length or the bytes cannot be read.
bool GetString(ByteReader& r, std::string& text) {
  std::uint32_t length = 0;
  const std::uint8_t* data = nullptr;
  if (!r.U32(length) || !r.Take(length, data)) {
    return false;
  }
  text.assign(reinterpret_cast<const char*>(data), length);
  return true;
}

// Writes one chunk: its tag, then its length once `payload` has written it.
template <class Payload>
void PutChunk(std::vector<std::uint8_t>& out, std::uint32_t tag, Payload payload) {
  ByteWriter w(out);
  w.U32(tag);
  // Kept as an index, not a pointer, since `out` may move in memory while the payload grows it.
  // The payload must just append to `out`: clearing it midway would make the index wrong.
  const std::size_t lengthAt = out.size();
  w.U32(0);
  payload(w);
  // The 4 bytes of the length field itself do not count: a lone line height adds 8 bytes from
  // here, giving a length of 4.
  const auto length = static_cast<std::uint32_t>(out.size() - lengthAt - 4);
  for (int i = 0; i < 4; ++i) {
    out[lengthAt + i] = static_cast<std::uint8_t>(length >> (8 * i));
  }
}

// Accepts Unicode code points without the surrogates D800 to DFFF. The mark for an empty slot lies
// above 0x10FFFF and so needs its own test.
bool IsCharacter(std::uint32_t value) {
  return value == kNoCharacter || (value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF));
}

bool ReadCharacterPage(ByteReader& chunk, SlotCharacters& characters) {
  for (char32_t& character : characters) {
    std::uint32_t value = 0;
    if (!chunk.U32(value) || !IsCharacter(value)) {
      return false;
    }
    character = value;
  }
  return true;
}

// The characters of every page, first page first.
bool ReadCharacters(ByteReader& chunk, FontModel& font) {
  // The size must match the page count exactly, which is why the PAGE chunks have to be in the
  // model before this runs.
  if (chunk.Remaining() != kPageCharactersSize * static_cast<std::size_t>(font.PageCount())) {
    return false;
  }
  if (!ReadCharacterPage(chunk, font.characters)) {
    return false;
  }
  for (FontPage& page : font.morePages) {
    if (!ReadCharacterPage(chunk, page.characters)) {
      return false;
    }
  }
  return true;
}

bool IsExtent(std::int32_t value) {
  return value >= 0 && value <= kMaxCellSize;
}

// Reads one PAGE payload into `page`, using the cell size already in `font`. The exact size is
// checked before anything else, so no test for leftover bytes is needed at the end. On failure
// `page` stays partly filled.
bool ReadPage(ByteReader& chunk, const FontModel& font, FontPage& page) {
  if (chunk.Remaining() != PageSize(font) || !chunk.I32(page.firstChar) ||
      !chunk.I32(page.lastChar) || !IsValidCharCode(page.firstChar) ||
      !IsValidCharCode(page.lastChar)) {
    return false;
  }
  const std::size_t pixelBytes =
      4 * static_cast<std::size_t>(font.cellWidth) * static_cast<std::size_t>(font.cellHeight);
  // Each record holds the pixels of a full cell whatever the character's own width and height, so
  // the records are equally long.
  for (int code = 0; code < kCharCount; ++code) {
    const std::uint8_t* pixels = nullptr;
    if (!chunk.I32(page.charWidth[code]) || !chunk.I32(page.charHeight[code]) ||
        !IsExtent(page.charWidth[code]) || !IsExtent(page.charHeight[code]) ||
        !chunk.Take(pixelBytes, pixels)) {
      return false;
    }
    page.glyphs[code].AssignLittleEndian(font.cellWidth, font.cellHeight, pixels);
  }
  return true;
}

// Reads the count and then that many name and value pairs. With 20 bytes after the count at most
// 20 / 8 = 2 properties can fit, so a count of 3 is refused before the resize. Bytes left after
// the last pair are damage too.
bool ReadProperties(ByteReader& chunk, FontModel& font) {
  std::uint32_t count = 0;
  // Each property takes at least its two lengths: the count is checked
  // against the chunk before anything is allocated from it.
  if (!chunk.U32(count) || count > chunk.Remaining() / 8) {
    return false;
  }
  font.properties.resize(count);
  for (auto& [name, value] : font.properties) {
    if (!GetString(chunk, name) || !GetString(chunk, value)) {
      return false;
    }
  }
  return chunk.Remaining() == 0;
}

// Takes 256 names for the first page, then 256 for each further page, with no count stored in
// between. It therefore relies on the pages having been read, and refuses a chunk with names
// missing or bytes left over.
bool ReadGlyphNames(ByteReader& chunk, FontModel& font) {
  const auto read = [&chunk](std::array<std::string, kCharCount>& names) {
    return std::all_of(names.begin(), names.end(),
                       [&chunk](std::string& name) { return GetString(chunk, name); });
  };
  if (!read(font.glyphNames)) {
    return false;
  }
  for (FontPage& page : font.morePages) {
    if (!read(page.glyphNames)) {
      return false;
    }
  }
  return chunk.Remaining() == 0;
}

// An unnamed glyph still costs its 4-byte length, so 256 empty names take 1024 bytes.
std::size_t StringsSize(const std::array<std::string, kCharCount>& names) {
  std::size_t size = 0;
  for (const std::string& name : names) {
    size += 4 + name.size();
  }
  return size;
}

bool HasGuides(const FontModel& font) {
  return font.capHeight != 0 || font.xHeight != 0 || font.descender != 0;
}

// A guide alone is enough to write the chunk; the line height then goes out as 0, since the guides
// follow it by position.
bool HasMetrics(const FontModel& font) {
  return font.lineHeight != 0 || HasGuides(font);
}

bool IsGuide(std::int32_t rows) {
  return rows >= 0 && rows <= kMaxCellSize;
}

}  // namespace

// The further pages are covered by HasCharacters. A new kind of chunk needs its condition here, or
// a document holding nothing else would be written without its extension.
bool HasExtension(const FontModel& font) {
  return HasCharacters(font) || HasMetrics(font) || !font.faceFile.empty() ||
         !font.properties.empty() || HasGlyphNames(font) || !font.otherChunks.empty();
}

// Gathers small values in `out` and passes them on before each block of pixels, so the pieces
// arrive in file order. The sink has to use or copy a piece before it returns, because `out` is
// cleared and filled again.
void WriteExtensionPieces(const FontModel& font, const ByteSink& sink) {
  if (!HasExtension(font)) {
    return;
  }
  std::vector<std::uint8_t> out;
  ByteWriter(out).U32(kExtensionSignature);
  // The pages first, their pixels straight from the glyphs.
  for (const FontPage& page : font.morePages) {
    ByteWriter w(out);
    w.U32(kPageTag);
    // The length is computed beforehand: PutChunk could not fill it in later, as `out` is handed
    // over and emptied within the page.
    w.U32(static_cast<std::uint32_t>(PageSize(font)));
    w.I32(page.firstChar);
    w.I32(page.lastChar);
    for (int code = 0; code < kCharCount; ++code) {
      w.I32(page.charWidth[code]);
      w.I32(page.charHeight[code]);
      const GlyphImage& glyph = page.glyphs[code];
      // Pixels in memory equal the file's bytes only on a little-endian machine and for a glyph of
      // exactly the cell's size; otherwise they are written one by one below.
      if constexpr (std::endian::native == std::endian::little) {
        if (glyph.Width() == font.cellWidth && glyph.Height() == font.cellHeight) {
          sink(out);
          out.clear();
          sink(std::span(reinterpret_cast<const std::uint8_t*>(glyph.Bits()),
                         glyph.PixelCount() * sizeof(Color)));
          continue;
        }
      }
      for (int y = 0; y < font.cellHeight; ++y) {
        for (int x = 0; x < font.cellWidth; ++x) {
          // Cells the glyph does not cover get the background colour, which keeps the record at
          // the length that PageSize promised.
          w.U32(glyph.Contains(x, y) ? glyph.GetPixel(x, y) : font.backColor);
        }
      }
    }
  }
  if (HasCharacters(font)) {
    PutChunk(out, kCharactersTag, [&font](ByteWriter& w) {
      for (const char32_t character : font.characters) {
        w.U32(character);
      }
      for (const FontPage& page : font.morePages) {
        for (const char32_t character : page.characters) {
          w.U32(character);
        }
      }
    });
  }
  if (HasMetrics(font)) {
    // The line height, then the guides; a reader that knows only the first
    // value reads it and leaves the rest.
    PutChunk(out, kMetricsTag, [&font](ByteWriter& w) {
      w.I32(font.lineHeight);
      if (HasGuides(font)) {
        w.I32(font.capHeight);
        w.I32(font.xHeight);
        w.I32(font.descender);
      }
    });
  }
  if (!font.faceFile.empty()) {
    // The face: its size, how it is measured (1: the cell's height), its file
    // and the face's index in the file.
    PutChunk(out, kFaceTag, [&font](ByteWriter& w) {
      w.I32(font.facePixels);
      w.U32(font.faceByCellHeight ? 1 : 0);
      PutString(w, font.faceFile);
      w.I32(font.faceIndex);
    });
  }
  if (!font.properties.empty()) {
    PutChunk(out, kPropertiesTag, [&font](ByteWriter& w) {
      w.U32(static_cast<std::uint32_t>(font.properties.size()));
      for (const auto& [name, value] : font.properties) {
        PutString(w, name);
        PutString(w, value);
      }
    });
  }
  if (HasGlyphNames(font)) {
    PutChunk(out, kGlyphNamesTag, [&font](ByteWriter& w) {
      for (const std::string& name : font.glyphNames) {
        PutString(w, name);
      }
      for (const FontPage& page : font.morePages) {
        for (const std::string& name : page.glyphNames) {
          PutString(w, name);
        }
      }
    });
  }
  // These bytes already carry their tags and lengths, so they are appended as they are.
  out.insert(out.end(), font.otherChunks.begin(), font.otherChunks.end());
  sink(out);
}

// Adds up the chunks without building them. A document with just a line height takes 4 + 8 + 4 =
// 16 bytes; with guides the payload is four values and the total 28.
std::size_t ExtensionSize(const FontModel& font) {
  if (!HasExtension(font)) {
    return 0;
  }
  std::size_t size = 4 + font.morePages.size() * (kChunkHeaderSize + PageSize(font));
  if (HasCharacters(font)) {
    size += kChunkHeaderSize + kPageCharactersSize * static_cast<std::size_t>(font.PageCount());
  }
  if (HasMetrics(font)) {
    size += kChunkHeaderSize + (HasGuides(font) ? 16 : 4);
  }
  if (!font.faceFile.empty()) {
    // The 16 bytes are the pixel size, the flag, the path's length and the face index, 4 each.
    size += kChunkHeaderSize + 16 + font.faceFile.size();
  }
  if (!font.properties.empty()) {
    size += kChunkHeaderSize + 4;
    for (const auto& [name, value] : font.properties) {
      size += 8 + name.size() + value.size();
    }
  }
  if (HasGlyphNames(font)) {
    size += kChunkHeaderSize + StringsSize(font.glyphNames);
    for (const FontPage& page : font.morePages) {
      size += StringsSize(page.glyphNames);
    }
  }
  return size + font.otherChunks.size();
}

// ReadExtension depends on this reset: pages and unknown chunks are appended, so those of an
// earlier read would otherwise stay, and chunks absent from the file leave these defaults in
// place.
void ClearExtension(FontModel& font) {
  font.characters = Latin1Characters();
  font.lineHeight = 0;
  font.capHeight = 0;
  font.xHeight = 0;
  font.descender = 0;
  font.faceFile.clear();
  font.faceIndex = 0;
  font.facePixels = 0;
  font.faceByCellHeight = true;
  font.properties.clear();
  font.otherChunks.clear();
  font.morePages.clear();
  for (std::string& name : font.glyphNames) {
    name.clear();
  }
}

// Needs the cell size set in `font`, since the pages are measured by it. After damage the model
// keeps whatever was read up to that point.
Status ReadExtension(ByteReader& r, FontModel& font) {
  ClearExtension(font);
  std::uint32_t signature = 0;
  if (!r.Has(4) || !r.U32(signature) || signature != kExtensionSignature) {
    return Status::Ok();  // trailing bytes of another kind are ignored
  }
  const Error damaged{kUnexpectedFileFormat};
  // The chunks as they lie; the pages are read first, for the chunks that
  // hold a value for each page.
  std::vector<std::pair<std::uint32_t, std::span<const std::uint8_t>>> chunks;
  while (r.Remaining() > 0) {
    std::uint32_t tag = 0;
    std::uint32_t length = 0;
    const std::uint8_t* payload = nullptr;
    if (!r.U32(tag) || !r.U32(length) || !r.Take(length, payload)) {
      return damaged;
    }
    chunks.emplace_back(tag, std::span(payload, length));
  }
  for (const auto& [tag, payload] : chunks) {
    if (tag == kPageTag) {
      ByteReader chunk(payload);
      // The page joins the model before it is read, so pages keep their file order and a refused
      // one remains there, partly filled.
      if (!ReadPage(chunk, font, font.morePages.emplace_back())) {
        return damaged;
      }
    }
  }
  for (const auto& [tag, payload] : chunks) {
    ByteReader chunk(payload);
    bool read = true;
    if (tag == kPageTag) {
      continue;
    } else if (tag == kCharactersTag) {
      read = ReadCharacters(chunk, font);
    } else if (tag == kMetricsTag) {
      read = chunk.I32(font.lineHeight) && font.lineHeight >= 0 && font.lineHeight <= 1024;
      // A 4-byte payload leaves the guides at the 0 set by the reset, and a 16-byte one supplies
      // all three. Fewer than 12 bytes after the line height are ignored.
      if (read && chunk.Has(12)) {
        read = chunk.I32(font.capHeight) && chunk.I32(font.xHeight) && chunk.I32(font.descender) &&
               IsGuide(font.capHeight) && IsGuide(font.xHeight) && IsGuide(font.descender);
      }
    } else if (tag == kFaceTag) {
      std::uint32_t byCellHeight = 0;
      // The values are read in the order they were written, and the limits are tested only once
      // the payload has been used up exactly.
      read = chunk.I32(font.facePixels) && chunk.U32(byCellHeight) &&
             GetString(chunk, font.faceFile) && chunk.I32(font.faceIndex) &&
             chunk.Remaining() == 0 && font.facePixels >= 1 && font.facePixels <= 1024 &&
             byCellHeight <= 1 && !font.faceFile.empty() && font.faceFile.size() <= kMaxFacePath &&
             font.faceIndex >= 0 && font.faceIndex < 65536;
      font.faceByCellHeight = byCellHeight == 1;
    } else if (tag == kPropertiesTag) {
      read = ReadProperties(chunk, font);
    } else if (tag == kGlyphNamesTag) {
      read = ReadGlyphNames(chunk, font);
    } else {
      // Stores the header along with the payload, so that several unknown chunks can lie end to
      // end and be written back in their order.
      ByteWriter keep(font.otherChunks);
      keep.U32(tag);
      keep.U32(static_cast<std::uint32_t>(payload.size()));
      keep.Bytes(payload.data(), payload.size());
    }
    if (!read) {
      return damaged;
    }
  }
  return Status::Ok();
}

}  // namespace bitquill
