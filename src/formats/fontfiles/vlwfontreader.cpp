/*
 * Recognises and reads TFT_eSPI smooth fonts, as raw bytes or as a C array. Both public functions
 * first ask LooksLikeC which form they have, and FirstByteArray turns source text into the same
 * raw bytes, so one decoder serves both. ParseSmoothFont then reads in stored order: header, all
 * glyph records, all pixels, name. The pixel pass depends on the widths and heights that the
 * record pass has set.
 */
#include "formats/fontfiles/vlwfontreader.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/common/binaryreader.h"
#include "formats/common/csyntax.h"

namespace bitquill {
namespace {

// Six 32-bit numbers; each glyph record below has seven.
constexpr std::size_t kHeaderSize = 24;
constexpr std::size_t kGlyphFieldsSize = 28;

// A view of the caller's bytes, not a copy: it must not outlive them.
std::string_view TextOf(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The bytes of a C source's first array of numbers, or nothing.
std::optional<std::vector<std::uint8_t>> FirstByteArray(std::span<const std::uint8_t> text) {
  const Result<std::vector<CDefinition>> parsed = ParseCDefinitions(TextOf(text));
  if (!parsed) {
    return std::nullopt;
  }
  for (const CDefinition& definition : parsed.value()) {
    // Single values and arrays without a braced list are passed over. The first list decides: if
    // it does not reduce to numbers, the search ends there.
    if (!definition.isArray || definition.value.kind != CValue::Kind::kList) {
      continue;
    }
    const std::optional<std::vector<long long>> numbers = NumbersOf(definition.value);
    if (!numbers) {
      return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(numbers->size());
    for (const long long number : *numbers) {
      bytes.push_back(static_cast<std::uint8_t>(number & 0xFF));
    }
    return bytes;
  }
  return std::nullopt;
}

// Whether bytes start with a plausible smooth font header: a glyph count the
// bytes can hold, version 11 or below, ascent and descent of a font.
bool HeaderFits(std::span<const std::uint8_t> bytes) {
  BinaryReader r(bytes);
  const std::uint32_t count = r.U32BigEndian();
  const std::uint32_t version = r.U32BigEndian();
  r.Skip(8);
  const std::uint32_t ascent = r.U32BigEndian();
  const std::uint32_t descent = r.U32BigEndian();
  // The failure test comes first because under 24 bytes the subtraction would wrap round. 80 bytes
  // can hold (80 - 24) / 28 = 2 glyphs.
  return !r.Failed() && count > 0 && count <= (bytes.size() - kHeaderSize) / kGlyphFieldsSize &&
         version <= 11 && ascent <= 0xFFFF && descent <= 0xFFFF;
}

bool LooksLikeC(std::span<const std::uint8_t> bytes) {
  const std::string_view text = TextOf(bytes);
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  // Raw font bytes start with the top byte of the glyph count, which is 0 below 16,777,216 glyphs,
  // so they do not match these openings.
  return first != std::string_view::npos &&
         (text[first] == '/' || text[first] == '#' || text.substr(first, 5) == "const" ||
          text.substr(first, 6) == "static" || text.substr(first, 7) == "uint8_t");
}

}  // namespace

bool LooksLikeSmoothFont(std::span<const std::uint8_t> bytes) {
  if (!LooksLikeC(bytes)) {
    return HeaderFits(bytes);
  }
  const std::optional<std::vector<std::uint8_t>> array = FirstByteArray(bytes);
  return array && HeaderFits(*array);
}

Result<BitmapFont> ParseSmoothFont(std::span<const std::uint8_t> input) {
  // Declared at function level because `bytes` may point into it until the end.
  std::optional<std::vector<std::uint8_t>> array;
  if (LooksLikeC(input)) {
    array = FirstByteArray(input);
    if (!array) {
      return Error{"The file holds no smooth font array."};
    }
  }
  const std::span<const std::uint8_t> bytes = array ? std::span(*array) : input;
  const Error damaged{"The smooth font is damaged."};
  BinaryReader r(bytes);
  const std::uint32_t count = r.U32BigEndian();
  r.U32BigEndian();  // version
  r.U32BigEndian();  // size in points
  r.U32BigEndian();
  const std::uint32_t ascent = r.U32BigEndian();
  const std::uint32_t descent = r.U32BigEndian();
  if (r.Failed()) {
    return Error{"The file is not a smooth font."};
  }
  // TFT_eSPI keeps the count in 16 bits; each glyph's fields must be there.
  const std::size_t glyphs = count & 0xFFFF;
  // Checked before the resize, so a short file cannot ask for up to 65,535 glyphs it does not
  // hold.
  if (glyphs > r.Remaining() / kGlyphFieldsSize) {
    return damaged;
  }
  BitmapFont font;
  font.unicode = true;
  font.bitsPerPixel = 8;
  font.glyphs.resize(glyphs);
  for (BitmapGlyph& glyph : font.glyphs) {
    glyph.code = r.U32BigEndian() & 0xFFFF;
    glyph.height = static_cast<int>(r.U32BigEndian() & 0xFF);
    glyph.width = static_cast<int>(r.U32BigEndian() & 0xFF);
    glyph.advance = static_cast<int>(r.U32BigEndian() & 0xFF);
    const int top = static_cast<std::int16_t>(r.U32BigEndian() & 0xFFFF);
    // The low byte is signed: 0xFE is an offset of -2.
    glyph.xOffset = static_cast<std::int8_t>(r.U32BigEndian() & 0xFF);
    r.U32BigEndian();
    // From the box's top to its bottom edge, both measured up from the baseline: top 7 and height
    // 9 give -2.
    glyph.yOffset = top - glyph.height;
  }
  for (BitmapGlyph& glyph : font.glyphs) {
    const std::size_t size =
        static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height);
    if (size > r.Remaining()) {
      return damaged;
    }
    glyph.rows.resize(size);
    for (std::uint8_t& alpha : glyph.rows) {
      alpha = static_cast<std::uint8_t>(r.U8());
    }
  }
  // The names, when they are there: the font's, then its PostScript name.
  const std::uint32_t nameLength = r.U16BigEndian();
  // A missing or overlong name is no error: the family name stays empty and the glyphs are kept.
  if (!r.Failed() && nameLength <= r.Remaining()) {
    for (std::uint32_t i = 0; i < nameLength; ++i) {
      font.familyName += static_cast<char>(r.U8());
    }
  }
  font.lineHeight = static_cast<int>((ascent & 0xFFFF) + (descent & 0xFFFF));
  // With a line height of 0 or above kMaxGlyphSide the font is still returned, with line height 0
  // and its cell height and ascent left unset.
  if (font.lineHeight > 0 && font.lineHeight <= kMaxGlyphSide) {
    font.cellHeight = font.lineHeight;
    font.ascent = static_cast<int>(ascent & 0xFFFF);
  } else {
    font.lineHeight = 0;
  }
  return font;
}

}  // namespace bitquill
