/*
 * Reads a PCF file into a BitmapFont. The directory is walked once to find each table's bytes,
 * then the tables are read in turn and joined by glyph index: an encoding cell gives the index,
 * which picks the metrics that size a bitmap and the offset where its rows start. The reader
 * remembers a failure instead of stopping, so runs of reads are checked once at their end, while
 * counts are held against the bytes left before storage is sized by them. Metrics, bitmaps and
 * encodings must be present; properties, accelerators and glyph names may be missing.
 */
#include "formats/fontfiles/pcffont.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace bitquill {
namespace {

constexpr char kNotPcf[] = "The file is not a PCF font.";
constexpr char kDamaged[] = "The PCF font is damaged.";

// Table types.
constexpr std::uint32_t kProperties = 1 << 0;
constexpr std::uint32_t kAccelerators = 1 << 1;
constexpr std::uint32_t kMetrics = 1 << 2;
constexpr std::uint32_t kBitmaps = 1 << 3;
constexpr std::uint32_t kEncodings = 1 << 5;
constexpr std::uint32_t kGlyphNames = 1 << 7;
constexpr std::uint32_t kBdfAccelerators = 1 << 8;

// Format bits.
constexpr std::uint32_t kCompressedMetrics = 0x100;
// The low byte, left out here, holds the byte order, bit order, row padding and scan unit.
constexpr std::uint32_t kFormatMask = 0xFFFFFF00;
// Set when the table's numbers are big-endian; for bitmaps it also gives the byte order inside a
// scan unit.
constexpr std::uint32_t kByteMsb = 1 << 2;
// Set when the leftmost pixel of a bitmap byte is its highest bit.
constexpr std::uint32_t kBitMsb = 1 << 3;

// A glyph's ink box about the pen: the width is rsb - lsb and the height ascent + descent. Single
// values may be negative, as for a glyph wholly above the baseline, whose descent is below 0.
struct Metrics {
  int lsb = 0;
  int rsb = 0;
  int advance = 0;
  int ascent = 0;
  int descent = 0;
};

// Reads little- or big-endian numbers inside one table; any read past its
// end marks the reader failed and gives 0.
class TableReader {
 public:
  TableReader(std::span<const std::uint8_t> bytes, bool bigEndian)
      : bytes_(bytes), bigEndian_(bigEndian) {}

  std::uint32_t U32() { return static_cast<std::uint32_t>(Read(4)); }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  std::int16_t I16() { return static_cast<std::int16_t>(Read(2)); }
  std::uint16_t U16() { return static_cast<std::uint16_t>(Read(2)); }
  std::uint8_t U8() { return static_cast<std::uint8_t>(Read(1)); }
  // Compares with the bytes left instead of adding to pos_ first, so a huge count cannot wrap. A
  // failed skip parks the position at the end, where later reads fail too.
  void Skip(std::size_t count) {
    if (count > bytes_.size() - std::min(pos_, bytes_.size())) {
      failed_ = true;
      pos_ = bytes_.size();
      return;
    }
    pos_ += count;
  }
  std::size_t Position() const { return pos_; }
  std::size_t Remaining() const { return pos_ <= bytes_.size() ? bytes_.size() - pos_ : 0; }
  std::span<const std::uint8_t> Rest() const {
    return bytes_.subspan(std::min(pos_, bytes_.size()));
  }
  // Stays set once anything has failed, so a run of reads needs one test at its end. The zeros
  // that failed reads give must not be used before that test.
  bool Failed() const { return failed_; }

 private:
  // A number that only partly fits is not read at all: the position moves to the end and the
  // result is 0.
  std::uint64_t Read(int size) {
    if (Remaining() < static_cast<std::size_t>(size)) {
      failed_ = true;
      pos_ = bytes_.size();
      return 0;
    }
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i) {
      const std::uint64_t byte = bytes_[pos_ + i];
      // Bytes 01 02 give 0x0102 big-endian and 0x0201 little-endian.
      value |= bigEndian_ ? byte << (8 * (size - 1 - i)) : byte << (8 * i);
    }
    pos_ += static_cast<std::size_t>(size);
    return value;
  }

  // Borrowed, so the file's bytes must outlive the reader.
  std::span<const std::uint8_t> bytes_;
  bool bigEndian_;
  std::size_t pos_ = 0;
  bool failed_ = false;
};

struct Table {
  std::uint32_t format = 0;
  std::span<const std::uint8_t> bytes;  // the table, from its format word
};

// A table's reader placed after its format word, in the table's byte order.
TableReader ReaderOf(const Table& table) {
  TableReader reader(table.bytes, (table.format & kByteMsb) != 0);
  // The format word is little-endian whatever the table's own order, so ParsePcf reads it apart
  // and it is stepped over here. A table shorter than 4 bytes gives a reader that has already
  // failed.
  reader.Skip(4);
  return reader;
}

Metrics ReadMetrics(TableReader& reader, bool compressed) {
  Metrics m;
  if (compressed) {
    // A compressed field is one byte with 0x80 added: 0x85 means 5 and 0x7E means -2.
    m.lsb = reader.U8() - 0x80;
    m.rsb = reader.U8() - 0x80;
    m.advance = reader.U8() - 0x80;
    m.ascent = reader.U8() - 0x80;
    m.descent = reader.U8() - 0x80;
  } else {
    // Six 2-byte fields make the 12 bytes that ParsePcf counts for an entry; the last is read only
    // to reach the next entry.
    m.lsb = reader.I16();
    m.rsb = reader.I16();
    m.advance = reader.I16();
    m.ascent = reader.I16();
    m.descent = reader.I16();
    reader.U16();  // attributes
  }
  return m;
}

// The properties the import uses: the FONT name, and the rest for TakeProperty.
struct Properties {
  std::string fontName;
  std::vector<std::pair<std::string, std::string>> taken;
};

// Clears ok on damage and otherwise leaves it as it was, so the caller must set it to true first.
Properties ReadProperties(const Table& table, bool& ok) {
  Properties properties;
  TableReader reader = ReaderOf(table);
  const std::int32_t count = reader.I32();
  // An entry takes 4 + 1 + 4 = 9 bytes, so a count that the table cannot hold is refused before
  // the vector is sized by it.
  if (count < 0 || static_cast<std::size_t>(count) > reader.Remaining() / 9) {
    ok = false;
    return properties;
  }
  struct Entry {
    std::int32_t name;
    bool isString;
    std::int32_t value;
  };
  std::vector<Entry> entries(static_cast<std::size_t>(count));
  for (Entry& entry : entries) {
    entry.name = reader.I32();
    entry.isString = reader.U8() != 0;
    entry.value = reader.I32();
  }
  // Pads the 9-byte entries to a multiple of 4: 3 entries take 27 bytes and are followed by 1 of
  // padding. Without this the string size would be read from the wrong place.
  reader.Skip((count & 3) == 0 ? 0 : 4 - (count & 3));
  const std::int32_t stringSize = reader.I32();
  if (reader.Failed() || stringSize < 0 ||
      static_cast<std::size_t>(stringSize) > reader.Remaining()) {
    ok = false;
    return properties;
  }
  const std::span<const std::uint8_t> strings =
      reader.Rest().first(static_cast<std::size_t>(stringSize));
  // Gives the string from an offset to its zero byte, or to the end of the strings when it has
  // none. An offset outside them gives nothing.
  const auto text = [&strings](std::int32_t offset) -> std::optional<std::string> {
    if (offset < 0 || static_cast<std::size_t>(offset) >= strings.size()) {
      return std::nullopt;
    }
    const auto* begin = reinterpret_cast<const char*>(strings.data()) + offset;
    const std::size_t limit = strings.size() - static_cast<std::size_t>(offset);
    return std::string(begin, std::find(begin, begin + limit, '\0'));
  };
  for (const Entry& entry : entries) {
    // A bad offset costs only its own property; the others are still taken.
    const std::optional<std::string> name = text(entry.name);
    if (!name) {
      continue;
    }
    // For a number the value is the number itself, not an offset into the strings.
    const std::optional<std::string> value =
        entry.isString ? text(entry.value) : std::optional(std::to_string(entry.value));
    if (!value) {
      continue;
    }
    if (*name == "FONT") {
      properties.fontName = *value;
    } else {
      properties.taken.emplace_back(*name, *value);
    }
  }
  return properties;
}

// The glyphs' names by glyph index, from the optional names table; none when
// the table does not hold one for each glyph (the names are not needed).
std::vector<std::string> ReadGlyphNames(const Table& table, std::size_t glyphCount) {
  TableReader reader = ReaderOf(table);
  const std::int32_t count = reader.I32();
  if (reader.Failed() || count < 0 || static_cast<std::size_t>(count) != glyphCount ||
      glyphCount > reader.Remaining() / 4) {
    return {};
  }
  std::vector<std::int32_t> offsets(glyphCount);
  for (std::int32_t& offset : offsets) {
    offset = reader.I32();
  }
  const std::int32_t stringSize = reader.I32();
  if (reader.Failed() || stringSize < 0 ||
      static_cast<std::size_t>(stringSize) > reader.Remaining()) {
    return {};
  }
  const std::span<const std::uint8_t> strings =
      reader.Rest().first(static_cast<std::size_t>(stringSize));
  std::vector<std::string> names(glyphCount);
  for (std::size_t i = 0; i < glyphCount; ++i) {
    // One bad offset drops all the names, so the result holds either one name for each glyph or
    // none.
    if (offsets[i] < 0 || static_cast<std::size_t>(offsets[i]) >= strings.size()) {
      return {};
    }
    const auto* begin = reinterpret_cast<const char*>(strings.data()) + offsets[i];
    const std::size_t limit = strings.size() - static_cast<std::size_t>(offsets[i]);
    names[i].assign(begin, std::find(begin, begin + limit, '\0'));
  }
  return names;
}

// Swaps the halves, then pairs of bits, then neighbours: 11010000 becomes 00001101, 00000111 and
// at last 00001011.
std::uint8_t ReverseBits(std::uint8_t byte) {
  byte = static_cast<std::uint8_t>((byte & 0xF0) >> 4 | (byte & 0x0F) << 4);
  byte = static_cast<std::uint8_t>((byte & 0xCC) >> 2 | (byte & 0x33) << 2);
  return static_cast<std::uint8_t>((byte & 0xAA) >> 1 | (byte & 0x55) << 1);
}

}  // namespace

Result<BitmapFont> ParsePcf(std::span<const std::uint8_t> bytes) {
  // The directory is little-endian, whatever order the tables use.
  TableReader header(bytes, false);
  if (header.U32() != 0x70636601) {
    return Error{kNotPcf};
  }
  const std::uint32_t tableCount = header.U32();
  if (header.Failed() || tableCount > 64) {
    return Error{kDamaged};
  }
  std::optional<Table> properties, accelerators, metrics, bitmaps, encodings, names;
  for (std::uint32_t i = 0; i < tableCount; ++i) {
    const std::uint32_t type = header.U32();
    const std::uint32_t format = header.U32();
    const std::uint32_t size = header.U32();
    const std::uint32_t offset = header.U32();
    // Leaves room for the table's format word; testing the offset first keeps the subtraction from
    // wrapping.
    if (header.Failed() || offset > bytes.size() || bytes.size() - offset < 4) {
      return Error{kDamaged};
    }
    // Real files may give a last table a size past the file's end: each
    // table is cut at the end, and a read past it refuses the font.
    const Table table{format,
                      bytes.subspan(offset, std::min<std::size_t>(size, bytes.size() - offset))};
    // The format word at the table's start repeats the entry's; trust the table.
    TableReader formatWord(table.bytes, false);
    // A size below 4 makes this word read as 0; the failure shows again when ReaderOf skips it.
    const Table checked{formatWord.U32(), table.bytes};
    switch (type) {
      case kProperties:
        properties = checked;
        break;
      case kAccelerators:
        // The BDF accelerators win in whichever order the two come: they overwrite, while these
        // only fill an empty place.
        if (!accelerators) {
          accelerators = checked;
        }
        break;
      case kBdfAccelerators:
        accelerators = checked;
        break;
      case kMetrics:
        metrics = checked;
        break;
      case kBitmaps:
        bitmaps = checked;
        break;
      case kEncodings:
        encodings = checked;
        break;
      case kGlyphNames:
        names = checked;
        break;
      default:
        break;
    }
  }
  if (!metrics || !bitmaps || !encodings) {
    return Error{kDamaged};
  }

  BitmapFont font;
  if (properties) {
    bool ok = true;
    const Properties read = ReadProperties(*properties, ok);
    if (!ok) {
      return Error{kDamaged};
    }
    for (const auto& [name, value] : read.taken) {
      TakeProperty(font, name, value);
    }
    TakeFontName(font, read.fontName);
  }

  // Metrics.
  TableReader metricsReader = ReaderOf(*metrics);
  const bool compressed = (metrics->format & kFormatMask) == kCompressedMetrics;
  // A negative count becomes a huge unsigned one and fails the limit below.
  const std::size_t metricsCount =
      compressed ? metricsReader.U16() : static_cast<std::uint32_t>(metricsReader.I32());
  const std::size_t metricSize = compressed ? 5 : 12;
  if (metricsReader.Failed() || metricsCount > kMaxBitmapGlyphs ||
      metricsCount > metricsReader.Remaining() / metricSize) {
    return Error{kDamaged};
  }
  std::vector<Metrics> glyphMetrics(metricsCount);
  for (Metrics& m : glyphMetrics) {
    m = ReadMetrics(metricsReader, compressed);
    // The row and byte counts worked out later rely on sides that are neither negative nor above
    // the limit.
    if (m.rsb < m.lsb || m.ascent + m.descent < 0 || m.rsb - m.lsb > kMaxGlyphSide ||
        m.ascent + m.descent > kMaxGlyphSide) {
      return Error{kDamaged};
    }
  }

  // Bitmaps.
  TableReader bitmapReader = ReaderOf(*bitmaps);
  const std::uint32_t format = bitmaps->format;
  const std::uint32_t glyphCount = bitmapReader.U32();
  // One glyph index serves both the metrics and the offsets, so the two tables must count the same
  // glyphs.
  if (bitmapReader.Failed() || glyphCount != metricsCount ||
      glyphCount > bitmapReader.Remaining() / 4) {
    return Error{kDamaged};
  }
  std::vector<std::uint32_t> offsets(glyphCount);
  for (std::uint32_t& offset : offsets) {
    offset = bitmapReader.U32();
  }
  std::uint32_t sizes[4];
  for (std::uint32_t& size : sizes) {
    size = bitmapReader.U32();
  }
  // The table gives a data size for each of the four row paddings; the format's low two bits
  // choose the one that applies to the stored rows.
  const std::uint32_t dataSize = sizes[format & 3];
  if (bitmapReader.Failed() || dataSize > bitmapReader.Remaining()) {
    return Error{kDamaged};
  }
  const std::span<const std::uint8_t> data = bitmapReader.Rest().first(dataSize);
  // Both are powers of two, 1 to 8 bytes: the multiple that rows are padded to, and the unit in
  // which bytes may be swapped.
  const int pad = 1 << (format & 3);
  const int scanUnit = 1 << ((format >> 4) & 3);
  const bool bitMsb = (format & kBitMsb) != 0;
  const bool byteMsb = (format & kByteMsb) != 0;

  // Encodings.
  TableReader encodingReader = ReaderOf(*encodings);
  const int minByte2 = encodingReader.I16();
  const int maxByte2 = encodingReader.I16();
  const int minByte1 = encodingReader.I16();
  const int maxByte1 = encodingReader.I16();
  const auto defaultChar = static_cast<std::uint16_t>(encodingReader.I16());
  // The ranges include both ends; after this test the count below lies between 1 and 256 * 256.
  if (encodingReader.Failed() || minByte2 < 0 || maxByte2 > 255 || minByte2 > maxByte2 ||
      minByte1 < 0 || maxByte1 > 255 || minByte1 > maxByte1) {
    return Error{kDamaged};
  }
  const std::size_t encodingCount = static_cast<std::size_t>(maxByte2 - minByte2 + 1) *
                                    static_cast<std::size_t>(maxByte1 - minByte1 + 1);
  if (encodingCount > encodingReader.Remaining() / 2) {
    return Error{kDamaged};
  }
  // What a BDF holds as properties, its PCF holds in these tables.
  if (defaultChar != 0xFFFF) {  // none
    TakeProperty(font, "DEFAULT_CHAR", std::to_string(defaultChar));
  }

  // The font's own rows; the import grows the cell to hold the glyphs it places.
  if (accelerators) {
    TableReader accel = ReaderOf(*accelerators);
    // The 8 bytes ahead of the ascent are not used.
    accel.Skip(8);
    const std::int32_t ascent = accel.I32();
    const std::int32_t descent = accel.I32();
    // Bounding both values first keeps their sum small.
    if (accel.Failed() || ascent < -kMaxGlyphSide || ascent > kMaxGlyphSide ||
        descent < -kMaxGlyphSide || descent > kMaxGlyphSide) {
      return Error{kDamaged};
    }
    // The cell ignores negative extents, while the properties keep the stored values: ascent 12
    // and descent -2 give a cell 12 high and a FONT_DESCENT of -2.
    font.ascent = std::max(ascent, 0);
    font.cellHeight = std::max(font.ascent + std::max(descent, 0), 0);
    TakeProperty(font, "FONT_ASCENT", std::to_string(ascent));
    TakeProperty(font, "FONT_DESCENT", std::to_string(descent));
  }

  // The smaller of the two is only a first guess: many cells may be empty, or several codes may
  // share one glyph.
  font.glyphs.reserve(std::min(encodingCount, static_cast<std::size_t>(glyphCount)));
  const std::vector<std::string> glyphNames =
      names ? ReadGlyphNames(*names, static_cast<std::size_t>(glyphCount))
            : std::vector<std::string>{};
  std::size_t index = 0;
  for (int byte1 = minByte1; byte1 <= maxByte1; ++byte1) {
    for (int byte2 = minByte2; byte2 <= maxByte2; ++byte2, ++index) {
      // Read for each cell, even one that is then passed over, since only the reader's position
      // ties a value to its code.
      const std::uint16_t glyphIndex = encodingReader.U16();
      // 0xFFFF marks a code without a glyph; an index past the last glyph is passed over likewise,
      // not refused.
      if (glyphIndex == 0xFFFF || glyphIndex >= glyphCount) {
        continue;
      }
      const Metrics& m = glyphMetrics[glyphIndex];
      BitmapGlyph& glyph = font.glyphs.emplace_back();
      // byte1 is the high byte: 0x30 and 0x42 give 0x3042.
      glyph.code = byte1 << 8 | byte2;
      if (glyphIndex < glyphNames.size()) {
        glyph.name = glyphNames[glyphIndex];
      }
      glyph.advance = m.advance;
      glyph.width = m.rsb - m.lsb;
      glyph.height = m.ascent + m.descent;
      glyph.xOffset = m.lsb;
      // Offsets count upwards from the baseline to the box's bottom, so a descent of 2 becomes -2.
      glyph.yOffset = -m.descent;
      const int stride = (glyph.width + 7) / 8;
      // Width 10 needs 2 bytes a row; padded to 4, the stored row takes (2 + 3) / 4 * 4 = 4.
      const int sourceStride = (stride + pad - 1) / pad * pad;
      const std::size_t start = offsets[glyphIndex];
      const std::size_t need = static_cast<std::size_t>(sourceStride) * glyph.height;
      // Testing start first lets the second test subtract, where adding need to a large offset
      // could wrap.
      if (start > data.size() || need > data.size() - start) {
        return Error{kDamaged};
      }
      // The glyph's padded rows as stored; bytes are swapped in groups of the
      // scan unit over the whole glyph when byte and bit order differ.
      std::vector<std::uint8_t> stored(data.begin() + static_cast<std::ptrdiff_t>(start),
                                       data.begin() + static_cast<std::ptrdiff_t>(start + need));
      if (scanUnit > 1 && byteMsb != bitMsb) {
        // Works on the copy, so codes that share a glyph each start from the bytes as stored. A
        // last group shorter than the unit stays as it is.
        for (std::size_t group = 0; group + scanUnit <= stored.size(); group += scanUnit) {
          std::reverse(stored.begin() + static_cast<std::ptrdiff_t>(group),
                       stored.begin() + static_cast<std::ptrdiff_t>(group + scanUnit));
        }
      }
      glyph.rows.assign(static_cast<std::size_t>(stride) * glyph.height, 0);
      for (int row = 0; row < glyph.height; ++row) {
        // Copies only the bytes that hold pixels and so drops the row padding.
        for (int i = 0; i < stride; ++i) {
          std::uint8_t byte = stored[static_cast<std::size_t>(row) * sourceStride + i];
          if (!bitMsb) {
            byte = ReverseBits(byte);
          }
          glyph.rows[static_cast<std::size_t>(row) * stride + i] = byte;
        }
        // Clears the bits right of the glyph, which the file may have set: width 10 has 2 pixels
        // in its last byte and keeps 0xC0. Width 0 must not enter here, as it has no last byte.
        if (glyph.width % 8 != 0) {
          glyph.rows[static_cast<std::size_t>(row) * stride + stride - 1] &=
              static_cast<std::uint8_t>(0xFF << (8 - glyph.width % 8));
        }
      }
    }
  }
  if (encodingReader.Failed()) {
    return Error{kDamaged};
  }
  return font;
}

}  // namespace bitquill
