/*
 * Reads an LVGL binary font by walking its tables in file order, each starting where the previous
 * one ends. The head gives the field widths, the cmap yields pairs of character and glyph id, and
 * loca locates the records in glyf that those ids select. Records are decoded per character rather
 * than per id, so a glyph shared by two characters is decoded twice. Reads past the end show up in
 * the readers' Failed state, which is tested before the values are relied on. Kerning comes last
 * and cannot refuse the font.
 */
#include "formats/fontfiles/lvglbinfontreader.h"

#include <optional>
#include <string>
#include <vector>

#include "formats/common/binaryreader.h"
#include "formats/fontfiles/lvgldecode.h"

namespace bitquill {
namespace {

constexpr char kDamaged[] = "The LVGL binary font is damaged.";
// Caps the pixels of the whole font at 67,108,864. Many characters may map to one glyph and repeat
// its decoding, so the file's size alone does not bound the work.
constexpr long long kMaxDecodedPixels = 64LL << 20;

// A table's length (its label and length included) when the bytes at `at`
// are one of that label, else nothing.
std::optional<std::size_t> TableAt(std::span<const std::uint8_t> bytes, std::size_t at,
                                   std::string_view label) {
  BinaryReader r(bytes);
  r.Seek(at);
  const std::uint32_t length = r.U32();
  const std::uint32_t tag = r.U32BigEndian();
  // Packs the label big-endian to match the tag as read; the label must have at least four
  // characters.
  const std::uint32_t want =
      static_cast<std::uint32_t>(label[0]) << 24 | static_cast<std::uint32_t>(label[1]) << 16 |
      static_cast<std::uint32_t>(label[2]) << 8 | static_cast<std::uint32_t>(label[3]);
  // The order matters: once the eight header bytes have been read, `at` lies within the file and
  // the subtraction cannot wrap. The minimum of 8 likewise keeps the callers' length - 8 from
  // wrapping.
  if (r.Failed() || tag != want || length < 8 || length > bytes.size() - at) {
    return std::nullopt;
  }
  return length;
}

}  // namespace

// Looks past the first four bytes, the table's length, which TableAt checks later.
bool LooksLikeLvglBinaryFont(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 8 && bytes[4] == 'h' && bytes[5] == 'e' && bytes[6] == 'a' &&
         bytes[7] == 'd';
}

Result<BitmapFont> ParseLvglBinaryFont(std::span<const std::uint8_t> bytes) {
  if (!LooksLikeLvglBinaryFont(bytes)) {
    return Error{"The file is not an LVGL binary font."};
  }
  const Error damaged{kDamaged};
  const std::optional<std::size_t> headLength = TableAt(bytes, 0, "head");
  if (!headLength) {
    return damaged;
  }
  // Confined to the head's body, so a head that is too short fails instead of running on into the
  // cmap.
  BinaryReader head(bytes.subspan(8, *headLength - 8));
  head.U32();  // version
  const std::uint32_t tables = head.U16();
  head.U16();  // font size
  const int ascent = static_cast<int>(head.U16());
  const int descent = head.I16();
  head.Skip(2 + 2 + 2 + 2 + 2);  // typo ascent, descent, line gap, min y, max y
  const std::uint32_t defaultAdvance = head.U16();
  head.U16();  // kerning scale
  const std::uint32_t locaFormat = head.U8();
  head.U8();  // glyph id format
  const std::uint32_t advanceFormat = head.U8();
  const int bpp = static_cast<int>(head.U8());
  const int xyBits = static_cast<int>(head.U8());
  const int whBits = static_cast<int>(head.U8());
  const int advanceBits = static_cast<int>(head.U8());
  const int compression = static_cast<int>(head.U8());
  const std::uint32_t subpixels = head.U8();
  // These limits bound the shifts and bit reads made with the widths further down. Three bits per
  // pixel is accepted only with compression.
  if (head.Failed() || locaFormat > 1 ||
      (bpp != 1 && bpp != 2 && bpp != 3 && bpp != 4 && bpp != 8) || xyBits > 16 || whBits > 16 ||
      advanceBits > 32 || compression > 2 || (bpp == 3 && compression == 0)) {
    return damaged;
  }
  if (subpixels != 0) {
    return Error{"The LVGL binary font is a subpixel (LCD) font, which Bitquill does not read."};
  }

  // The character maps.
  const std::size_t cmapStart = *headLength;
  const std::optional<std::size_t> cmapLength = TableAt(bytes, cmapStart, "cmap");
  if (!cmapLength) {
    return damaged;
  }
  // Spans the whole file because a map's data offset counts from the start of the cmap table, not
  // from the end of the headers.
  BinaryReader maps(bytes);
  maps.Seek(cmapStart + 8);
  const std::uint32_t mapCount = maps.U32();
  // A map header takes 16 bytes, so a count the table has no room for is refused before the loop.
  if (maps.Failed() || mapCount > *cmapLength / 16) {
    return damaged;
  }
  std::vector<std::pair<long long, long long>> characters;
  for (std::uint32_t m = 0; m < mapCount; ++m) {
    const std::size_t dataOffset = maps.U32();
    const long long start = maps.U32();
    const std::uint32_t length = maps.U16();
    const long long firstId = maps.U16();
    const std::uint32_t entries = maps.U16();
    const std::uint32_t type = maps.U8();
    maps.U8();
    if (maps.Failed() || type > 3) {
      return damaged;
    }
    BinaryReader data(bytes);
    data.Seek(cmapStart + dataOffset);
    // Types 0 and 2 cover a full range, 1 and 3 list their characters; 0 and 1 also store id
    // offsets, while 2 and 3 number the glyphs in sequence. For type 3 with start 0x20, first id 1
    // and list 0, 5, the second entry is U+0025 with id 2.
    const bool sparse = type == 1 || type == 3;
    const std::uint32_t count = sparse ? entries : length;
    std::vector<std::uint32_t> list;
    std::vector<std::uint32_t> offsets;
    if (type == 0) {
      for (std::uint32_t i = 0; i < entries && !data.Failed(); ++i) {
        offsets.push_back(data.U8());
      }
    } else if (sparse) {
      for (std::uint32_t i = 0; i < entries && !data.Failed(); ++i) {
        list.push_back(data.U16());
      }
      // The id offsets follow the complete character list and are not interleaved with it.
      for (std::uint32_t i = 0; type == 1 && i < entries && !data.Failed(); ++i) {
        offsets.push_back(data.U16());
      }
    }
    // Type 0 is indexed by the range's length, so its stored entries must reach that far.
    if (data.Failed() || (type == 0 && offsets.size() < count)) {
      return damaged;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
      // A zero offset means a gap except in first place, where it is the range's first glyph.
      if (type == 0 && offsets[i] == 0 && i != 0) {
        continue;  // a missing character
      }
      const long long cp = start + (sparse ? list[i] : i);
      const long long id = firstId + (type == 0 || type == 1 ? offsets[i] : i);
      characters.emplace_back(cp, id);
    }
  }

  // Where each glyph's record starts.
  const std::size_t locaStart = cmapStart + *cmapLength;
  const std::optional<std::size_t> locaLength = TableAt(bytes, locaStart, "loca");
  if (!locaLength) {
    return damaged;
  }
  BinaryReader loca(bytes.subspan(locaStart + 8, *locaLength - 8));
  const std::uint32_t glyphCount = loca.U32();
  // Checked against the bytes left before the vector is sized, so a false count cannot ask for a
  // huge allocation.
  if (loca.Failed() || glyphCount > loca.Remaining() / (locaFormat == 0 ? 2 : 4)) {
    return damaged;
  }
  std::vector<std::size_t> offsets(glyphCount);
  for (std::size_t& offset : offsets) {
    offset = locaFormat == 0 ? loca.U16() : loca.U32();
  }
  const std::size_t glyfStart = locaStart + *locaLength;
  const std::optional<std::size_t> glyfLength = TableAt(bytes, glyfStart, "glyf");
  if (!glyfLength) {
    return damaged;
  }

  BitmapFont font;
  font.unicode = true;
  font.bitsPerPixel = LvglDocumentDepth(bpp);
  const LvglBitmapLayout layout{bpp, compression, 0};
  long long decoded = 0;
  for (const auto& [cp, id] : characters) {
    if (id == 0) {
      continue;  // glyph 0 is none
    }
    if (id < 0 || id >= static_cast<long long>(glyphCount) || cp < 0 || cp > 0x10FFFF) {
      return damaged;
    }
    const std::size_t index = static_cast<std::size_t>(id);
    // A record ends where the next begins, and the last at the table's end. Offsets and the table
    // length both count from the table's start, its eight header bytes included, so they compare
    // directly.
    const std::size_t end = index + 1 < glyphCount ? offsets[index + 1] : *glyfLength;
    if (offsets[index] > end || end > *glyfLength) {
      return damaged;
    }
    // Starting at the file's first byte keeps bit positions absolute; stopping at the record's end
    // keeps the next glyph's bits out.
    const std::span<const std::uint8_t> record = bytes.subspan(0, glyfStart + end);
    BitReader fields(record, (glyfStart + offsets[index]) * 8,
                     BitReader::Order::kMostSignificantFirst);
    long long advance = advanceBits == 0 ? defaultAdvance : fields.Get(advanceBits);
    // Advances are carried in sixteenths of a pixel: format 0 stores whole pixels, so 8 becomes
    // 128, and the other format is in sixteenths already.
    advance *= advanceFormat == 0 ? 16 : 1;
    const int xOffset = fields.Signed(xyBits);
    const int yOffset = fields.Signed(xyBits);
    const int width = static_cast<int>(fields.Get(whBits));
    const int height = static_cast<int>(fields.Get(whBits));
    if (fields.Failed() || width > kMaxGlyphSide || height > kMaxGlyphSide) {
      return damaged;
    }
    // Counted before decoding, so the cap holds before the pixels are allocated.
    decoded += static_cast<long long>(width) * height;
    if (decoded > kMaxDecodedPixels) {
      return Error{"The LVGL binary font is too large to read."};
    }
    std::vector<std::uint8_t> values;
    if (width > 0 && height > 0) {
      // The bitmap begins at the very next bit after the fields, without byte alignment.
      std::optional<std::vector<std::uint8_t>> read =
          DecodeLvglGlyph(record, fields.Bit(), width, height, layout);
      if (!read) {
        return damaged;
      }
      values = std::move(read.value());
    }
    font.glyphs.push_back(
        LvglBitmapGlyph(cp, advance, width, height, xOffset, yOffset, values, bpp));
  }
  // The line: ascent above the baseline, descent (negative) below it.
  if (ascent - descent > 0 && ascent - descent <= kMaxGlyphSide) {
    // Ascent 12 and descent -3 give a line of 15. A zero, negative or oversized result leaves the
    // font's defaults in place.
    font.lineHeight = ascent - descent;
    font.cellHeight = ascent - descent;
    font.ascent = ascent;
  }
  // Kerning is counted: pairs (format 0), or the non-zero values of classes (3).
  if (tables >= 4) {
    const std::size_t kernStart = glyfStart + *glyfLength;
    if (const std::optional<std::size_t> kernLength = TableAt(bytes, kernStart, "kern")) {
      BinaryReader kern(bytes.subspan(kernStart + 8, *kernLength - 8));
      const std::uint32_t format = kern.U8();
      kern.Skip(3);
      if (format == 0) {
        // The stated count is taken without reading the pairs, and clamped so that the cast to int
        // cannot turn negative.
        font.kerningPairs = static_cast<int>(std::min<std::uint32_t>(kern.U32(), INT32_MAX));
      } else if (format == 3) {
        const std::uint32_t mapping = kern.U16();
        const std::uint32_t rows = kern.U8();
        const std::uint32_t columns = kern.U8();
        // Passes over the left and right class maps, `mapping` bytes each, to reach the value
        // matrix, which has at most 255 * 255 entries.
        kern.Skip(2 * static_cast<std::size_t>(mapping));
        for (std::uint32_t i = 0; i < rows * columns && !kern.Failed(); ++i) {
          font.kerningPairs += kern.U8() != 0 ? 1 : 0;
        }
      }
    }
  }
  return font;
}

}  // namespace bitquill
