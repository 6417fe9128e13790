/*
 * Reads both versions of the PSF console font into a BitmapFont, and writes a FontModel as the
 * second version. Either header is reduced to the same few values (glyph count, bytes per glyph,
 * start of the data, whether a Unicode table follows), after which the bitmaps take one path and
 * only the table's coding differs. Without a table a glyph's index is its code; with one, the
 * characters are kept apart as pairs of character and glyph index. Writing first lists the slots,
 * and that one list drives the count, the bitmaps and the table, whose entries must match in
 * number and order.
 */
#include "formats/fontfiles/psffont.h"

#include <algorithm>
#include <vector>

namespace bitquill {
namespace {

constexpr char kNotPsf[] = "The file is not a PSF font.";
constexpr char kDamaged[] = "The PSF font is damaged.";

constexpr std::uint8_t kPsf1Magic[] = {0x36, 0x04};
constexpr std::uint8_t kPsf2Magic[] = {0x72, 0xB5, 0x4A, 0x86};
constexpr std::uint8_t kPsf1Mode512 = 0x01;
constexpr std::uint8_t kPsf1ModeHasTable = 0x02;
constexpr std::uint8_t kPsf1ModeHasSequences = 0x04;
constexpr std::uint32_t kPsf2HasUnicodeTable = 0x01;
constexpr std::uint32_t kPsf2HeaderSize = 32;

// Little-endian. Nothing is checked here: the caller must know that 4 bytes exist from `at`.
std::uint32_t U32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
         static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
}

// Decodes one UTF-8 character at `at`; nothing for a bad sequence.
std::optional<char32_t> NextUtf8(std::span<const std::uint8_t> bytes, std::size_t& at) {
  // The caller must make sure that `at` lies inside the bytes; it moves on only after a whole good
  // sequence.
  const std::uint8_t lead = bytes[at];
  int length = lead < 0x80             ? 1
               : (lead & 0xE0) == 0xC0 ? 2
               : (lead & 0xF0) == 0xE0 ? 3
               : (lead & 0xF8) == 0xF0 ? 4
                                       : 0;
  if (length == 0 || at + static_cast<std::size_t>(length) > bytes.size()) {
    return std::nullopt;
  }
  // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four. E2
  // 82 AC gives 0x2, then 0x82, then 0x20AC.
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    const std::uint8_t next = bytes[at + static_cast<std::size_t>(i)];
    if ((next & 0xC0) != 0x80) {
      return std::nullopt;
    }
    c = c << 6 | (next & 0x3F);
  }
  at += static_cast<std::size_t>(length);
  return c;
}

// The shifts bind before the ORs: U+00E9 becomes 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9.
void AppendUtf8(std::vector<std::uint8_t>& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<std::uint8_t>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<std::uint8_t>(0xC0 | c >> 6));
    out.push_back(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<std::uint8_t>(0xE0 | c >> 12));
    out.push_back(static_cast<std::uint8_t>(0x80 | (c >> 6 & 0x3F)));
    out.push_back(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<std::uint8_t>(0xF0 | c >> 18));
    out.push_back(static_cast<std::uint8_t>(0x80 | (c >> 12 & 0x3F)));
    out.push_back(static_cast<std::uint8_t>(0x80 | (c >> 6 & 0x3F)));
    out.push_back(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
  }
}

}  // namespace

Result<BitmapFont> ParsePsf(std::span<const std::uint8_t> bytes, const std::string& name) {
  std::size_t glyphCount = 0;
  std::size_t glyphSize = 0;
  std::size_t dataStart = 0;
  int width = 0;
  int height = 0;
  bool hasTable = false;
  bool psf2 = false;
  // These 4 bytes are the whole header of the first version: magic, mode and height.
  if (bytes.size() >= 4 &&
      std::equal(std::begin(kPsf1Magic), std::end(kPsf1Magic), bytes.begin())) {
    const std::uint8_t mode = bytes[2];
    height = bytes[3];
    width = 8;
    glyphCount = (mode & kPsf1Mode512) != 0 ? 512 : 256;
    // At a fixed width of 8 a row is one byte, so the size in bytes equals the height.
    glyphSize = static_cast<std::size_t>(height);
    dataStart = 4;
    // Either flag means that a table follows the bitmaps.
    hasTable = (mode & (kPsf1ModeHasTable | kPsf1ModeHasSequences)) != 0;
  } else if (bytes.size() >= kPsf2HeaderSize &&
             std::equal(std::begin(kPsf2Magic), std::end(kPsf2Magic), bytes.begin())) {
    psf2 = true;
    const std::uint32_t headerSize = U32(bytes, 8);
    const std::uint32_t flags = U32(bytes, 12);
    const std::uint32_t length = U32(bytes, 16);
    const std::uint32_t charSize = U32(bytes, 20);
    const std::uint32_t rows = U32(bytes, 24);
    const std::uint32_t columns = U32(bytes, 28);
    // The header may be longer than the 32 bytes read here, and the bitmaps start where it says it
    // ends. A glyph's size must be exactly its rows of whole bytes: 16 rows of 12 columns make 32.
    if (headerSize < kPsf2HeaderSize || headerSize > bytes.size() || length > kMaxBitmapGlyphs ||
        rows > static_cast<std::uint32_t>(kMaxGlyphSide) ||
        columns > static_cast<std::uint32_t>(kMaxGlyphSide) ||
        charSize != rows * ((columns + 7) / 8)) {
      return Error{kDamaged};
    }
    if (rows > kMaxCellSize || columns > kMaxCellSize) {
      return Error{kFontTooLarge};
    }
    glyphCount = length;
    glyphSize = charSize;
    dataStart = headerSize;
    width = static_cast<int>(columns);
    height = static_cast<int>(rows);
    hasTable = (flags & kPsf2HasUnicodeTable) != 0;
  } else {
    return Error{kNotPsf};
  }
  // Heights of the first version, up to 255, meet the cell limit only here.
  if (width > kMaxCellSize || height > kMaxCellSize) {
    return Error{kFontTooLarge};
  }
  // Dividing keeps a large count from overflowing a product; glyphs of size 0 have no data to test
  // and must not reach the division.
  if (glyphSize != 0 && glyphCount > (bytes.size() - dataStart) / glyphSize) {
    return Error{kDamaged};
  }
  BitmapFont font;
  font.familyName = name;
  font.cellWidth = width;
  font.cellHeight = height;
  font.ascent = 0;  // a console font has no baseline of its own
  font.unicode = hasTable;
  const Status cell = CheckBitmapCell(font);
  if (!cell) {
    return Error{cell.message()};
  }
  // Relies on the size test above for each index below glyphCount. The rows are copied as stored,
  // (width + 7) / 8 bytes each.
  const auto glyphAt = [&](std::size_t index, std::int64_t code) {
    BitmapGlyph glyph;
    glyph.code = code;
    glyph.advance = width;
    glyph.width = width;
    glyph.height = height;
    glyph.yOffset = -height;  // the box's top at the cell's top
    const auto* start = bytes.data() + dataStart + index * glyphSize;
    glyph.rows.assign(start, start + glyphSize);
    return glyph;
  };
  if (!hasTable) {
    for (std::size_t index = 0; index < glyphCount; ++index) {
      font.glyphs.push_back(glyphAt(index, static_cast<std::int64_t>(index)));
    }
    return font;
  }
  // The Unicode table: for each glyph its characters, then sequences
  // (skipped). Each glyph is read once; the table maps characters to it.
  for (std::size_t index = 0; index < glyphCount; ++index) {
    // The code is -1 because a glyph may have several characters or none. Its place in the list
    // must stay equal to its index in the file, which the table's pairs refer to.
    font.glyphs.push_back(glyphAt(index, -1));
  }
  std::size_t at = dataStart + glyphCount * glyphSize;
  for (std::size_t index = 0; index < glyphCount; ++index) {
    // Once a sequence begins, the rest of this glyph's entry is read but not kept.
    bool inSequence = false;
    while (true) {
      if (psf2) {
        // Each glyph's entry needs its end mark, so running out of bytes before it is damage.
        if (at >= bytes.size()) {
          return Error{kDamaged};
        }
        // Neither 0xFF nor 0xFE occurs in UTF-8, so both marks can be tested before decoding.
        if (bytes[at] == 0xFF) {
          ++at;
          break;
        }
        if (bytes[at] == 0xFE) {
          inSequence = true;
          ++at;
          continue;
        }
        const std::optional<char32_t> c = NextUtf8(bytes, at);
        if (!c) {
          return Error{kDamaged};
        }
        // Characters past the limit are dropped, but reading goes on so that the later entries
        // stay in step.
        if (!inSequence && font.characters.size() < kMaxBitmapGlyphs) {
          font.characters.emplace_back(*c, index);
        }
      } else {
        if (at + 2 > bytes.size()) {
          return Error{kDamaged};
        }
        // The first version stores 2-byte little-endian values, with 0xFFFF and 0xFFFE as the end
        // and sequence marks.
        const std::uint16_t value = static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
        at += 2;
        if (value == 0xFFFF) {
          break;
        }
        if (value == 0xFFFE) {
          inSequence = true;
          continue;
        }
        if (!inSequence && font.characters.size() < kMaxBitmapGlyphs) {
          font.characters.emplace_back(value, index);
        }
      }
    }
  }
  return font;
}

Result<std::vector<std::uint8_t>> WritePsf(const FontModel& font, int first, int last,
                                           const std::optional<FontCodePage>& codePage) {
  const Result<std::array<long long, kCharCount>> encodings =
      SlotEncodings(font, first, last, codePage);
  if (!encodings) {
    return Error{encodings.message()};
  }
  // The glyphs: the first page's 256 slots in their places (those outside
  // the range blank), then each later page's slots that hold a character.
  struct Written {
    // Points to the caller's font or into `pages`; neither may move until the rows are written.
    const FontModel* page;
    int code;
    long long character;  // -1: none
    bool blank;
  };
  // Filled completely before any address in it is taken, since a growing vector moves its
  // elements.
  std::vector<FontModel> pages;
  for (int index = 1; index < font.PageCount(); ++index) {
    pages.push_back(PageAsFont(font, index));
  }
  std::vector<Written> written;
  for (int code = 0; code < kCharCount; ++code) {
    // Slots outside the range are written blank instead of left out, so a first-page glyph's index
    // stays equal to its code.
    written.push_back({&font, code, encodings.value()[code], code < first || code > last});
  }
  for (const FontModel& page : pages) {
    for (int code = page.firstChar; code <= page.lastChar; ++code) {
      if (page.characters[code] != kNoCharacter) {
        written.push_back({&page, code, static_cast<long long>(page.characters[code]), false});
      }
    }
  }
  // A Unicode table when the slots are not ISO-8859-1's (a console takes
  // bytes as its own charset's otherwise).
  const bool table = codePage || font.characters != Latin1Characters() || !pages.empty();
  const int stride = (font.cellWidth + 7) / 8;
  const std::uint32_t charSize = static_cast<std::uint32_t>(stride * font.cellHeight);
  // The magic and seven 4-byte fields make 32 bytes, in the order ParsePsf reads them: header size
  // at 8, flags at 12, glyph count at 16.
  std::vector<std::uint8_t> out(std::begin(kPsf2Magic), std::end(kPsf2Magic));
  PutU32(out, 0);  // version
  PutU32(out, kPsf2HeaderSize);
  PutU32(out, table ? kPsf2HasUnicodeTable : 0);
  PutU32(out, static_cast<std::uint32_t>(written.size()));
  PutU32(out, charSize);
  PutU32(out, static_cast<std::uint32_t>(font.cellHeight));
  PutU32(out, static_cast<std::uint32_t>(font.cellWidth));
  for (const Written& glyph : written) {
    for (int y = 0; y < font.cellHeight; ++y) {
      for (int x0 = 0; x0 < font.cellWidth; x0 += 8) {
        std::uint8_t byte = 0;
        for (int bit = 0; bit < 8 && x0 + bit < font.cellWidth; ++bit) {
          if (!glyph.blank && glyph.page->IsSet(glyph.code, x0 + bit, y)) {
            // The leftmost pixel is the highest bit; at width 12 the second byte holds 4 pixels
            // and 4 zero bits.
            byte = static_cast<std::uint8_t>(byte | 0x80 >> bit);
          }
        }
        out.push_back(byte);
      }
    }
  }
  if (table) {
    for (const Written& glyph : written) {
      if (glyph.character >= 0) {
        AppendUtf8(out, static_cast<char32_t>(glyph.character));
      }
      // Written even for a glyph without a character, as the reader takes one entry for each glyph
      // and would otherwise shift the rest.
      out.push_back(0xFF);
    }
  }
  return out;
}

}  // namespace bitquill
