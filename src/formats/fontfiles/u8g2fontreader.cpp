#include "formats/fontfiles/u8g2fontreader.h"

#include <optional>
#include <string>
#include <vector>

#include "formats/common/binaryreader.h"
#include "formats/common/csyntax.h"

namespace bitquill {
namespace {

constexpr std::size_t kHeaderSize = 23;
constexpr char kDamaged[] = "The u8g2 font is damaged.";

std::string_view TextOf(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// u8g2's signed fields are offset binary: the value less half the range.
int OffsetBinary(BitReader& bits, int count) {
  return count == 0 ? 0 : static_cast<int>(bits.Get(count)) - (1 << (count - 1));
}

struct Widths {
  int zeros, ones, width, height, x, y, advance;
};

// One glyph record's fields and pixels (from `begin`, the byte after its
// code and jump, to `end`).
std::optional<BitmapGlyph> ReadGlyph(std::span<const std::uint8_t> bytes, std::size_t begin,
                                     std::size_t end, const Widths& w, long long code) {
  BitReader bits(bytes, begin * 8, end * 8, BitReader::Order::kLeastSignificantFirst);
  BitmapGlyph glyph;
  glyph.code = code;
  glyph.width = static_cast<int>(bits.Get(w.width));
  glyph.height = static_cast<int>(bits.Get(w.height));
  glyph.xOffset = OffsetBinary(bits, w.x);
  glyph.yOffset = OffsetBinary(bits, w.y);
  glyph.advance = OffsetBinary(bits, w.advance);
  const std::size_t stride = static_cast<std::size_t>(glyph.width + 7) / 8;
  glyph.rows.assign(stride * static_cast<std::size_t>(glyph.height), 0);
  if (glyph.width > 0) {
    int x = 0;
    int y = 0;
    const auto run = [&](unsigned length, bool ink) {
      for (unsigned i = 0; i < length && y < glyph.height; ++i) {
        if (ink) {
          glyph.rows[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) / 8] |=
              static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
        if (++x == glyph.width) {
          x = 0;
          ++y;
        }
      }
    };
    while (y < glyph.height && !bits.Failed()) {
      const unsigned zeros = bits.Get(w.zeros);
      const unsigned ones = bits.Get(w.ones);
      do {
        run(zeros, false);
        run(ones, true);
      } while (bits.Get(1) != 0 && !bits.Failed());
    }
  }
  if (bits.Failed()) {
    return std::nullopt;
  }
  return glyph;
}

// The array of a C source's u8g2 font: its name and bytes.
struct Source {
  std::string name;
  std::vector<std::uint8_t> bytes;
  std::vector<std::string> others;
};

Result<Source> FontOfSource(std::string_view text, std::string_view symbol) {
  const Result<std::vector<CDefinition>> parsed = ParseCDefinitions(text);
  if (!parsed) {
    return Error{parsed.message()};
  }
  Source source;
  bool found = false;
  // The tile fonts of u8x8 hold their bytes as strings too.
  for (const CDefinition& definition : parsed.value()) {
    if (!definition.isArray || definition.value.kind != CValue::Kind::kString) {
      continue;
    }
    if (!found && (symbol.empty() || definition.name == symbol)) {
      source.name = definition.name;
      // The array holds the literal's closing NUL too: the font's last byte.
      source.bytes.assign(definition.value.text.begin(), definition.value.text.end());
      source.bytes.push_back(0);
      found = true;
    } else {
      source.others.push_back(definition.name);
    }
  }
  if (!found) {
    return Error{symbol.empty() ? std::string("The file holds no u8g2 font.")
                                : "The file has no u8g2 font " + std::string(symbol) + "."};
  }
  return source;
}

}  // namespace

bool LooksLikeU8g2Source(std::span<const std::uint8_t> text) {
  const std::string_view source = TextOf(text);
  return source.find("U8G2_FONT_SECTION") != std::string_view::npos ||
         source.find("U8X8_FONT_SECTION") != std::string_view::npos;
}

namespace {

// Whether the bytes (the string's closing NUL counted, which may be the
// last tile's last byte) are as many as a u8x8 tile font's header says.
bool IsTileFontSize(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 4 || bytes[0] > bytes[1]) {
    return false;
  }
  const std::size_t codes = static_cast<std::size_t>(bytes[1] - bytes[0]) + 1;
  const std::size_t size = 4 + codes * bytes[2] * bytes[3] * 8;
  return bytes.size() == size || bytes.size() == size + 1;
}

Result<BitmapFont> ParseU8x8Font(std::span<const std::uint8_t> bytes) {
  // First and last code, tiles across and down; then each code's tiles,
  // row by row, each eight column bytes with the top row in bit 0.
  if (bytes.size() < 4 || bytes[0] > bytes[1] || bytes[2] == 0 || bytes[3] == 0) {
    return Error{"The u8x8 font is damaged."};
  }
  const int across = bytes[2];
  const int down = bytes[3];
  const std::size_t tiles = static_cast<std::size_t>(across) * static_cast<std::size_t>(down);
  const std::size_t codes = static_cast<std::size_t>(bytes[1] - bytes[0]) + 1;
  if (4 + codes * tiles * 8 > bytes.size()) {
    return Error{"The u8x8 font is damaged."};
  }
  BitmapFont font;
  font.unicode = true;
  font.cellWidth = across * 8;
  font.cellHeight = down * 8;
  font.ascent = down * 8;
  for (std::size_t c = 0; c < codes; ++c) {
    BitmapGlyph glyph;
    glyph.code = bytes[0] + static_cast<long long>(c);
    glyph.width = across * 8;
    glyph.height = down * 8;
    glyph.advance = glyph.width;
    const std::size_t stride = static_cast<std::size_t>(glyph.width + 7) / 8;
    glyph.rows.assign(stride * static_cast<std::size_t>(glyph.height), 0);
    for (std::size_t tile = 0; tile < tiles; ++tile) {
      const std::size_t at = 4 + (c * tiles + tile) * 8;
      const int left = static_cast<int>(tile % static_cast<std::size_t>(across)) * 8;
      const int top = static_cast<int>(tile / static_cast<std::size_t>(across)) * 8;
      for (int column = 0; column < 8; ++column) {
        for (int row = 0; row < 8; ++row) {
          if ((bytes[at + static_cast<std::size_t>(column)] >> row & 1) != 0) {
            const int x = left + column;
            glyph.rows[static_cast<std::size_t>(top + row) * stride +
                       static_cast<std::size_t>(x) / 8] |=
                static_cast<std::uint8_t>(0x80 >> (x % 8));
          }
        }
      }
    }
    font.glyphs.push_back(std::move(glyph));
  }
  return font;
}

}  // namespace

Result<BitmapFont> ParseU8g2Font(std::span<const std::uint8_t> input, std::string_view symbol) {
  BitmapFont font;
  std::vector<std::uint8_t> array;
  std::span<const std::uint8_t> bytes = input;
  if (LooksLikeU8g2Source(input)) {
    Result<Source> source = FontOfSource(TextOf(input), symbol);
    if (!source) {
      return Error{source.message()};
    }
    array = std::move(source->bytes);
    bytes = array;
    font.familyName = source->name;
    font.symbol = source->name;
    font.otherFonts = std::move(source->others);
    // u8x8's tile fonts sit in sources of their own section (as some u8g2
    // fonts do too): a tile font is one whose size its header gives.
    if (TextOf(input).find("U8G2_FONT_SECTION") == std::string_view::npos &&
        IsTileFontSize(bytes)) {
      Result<BitmapFont> tiles = ParseU8x8Font(bytes);
      if (tiles) {
        tiles->familyName = font.familyName;
        tiles->symbol = font.symbol;
        tiles->otherFonts = std::move(font.otherFonts);
      }
      return tiles;
    }
  }
  if (bytes.size() < kHeaderSize) {
    return Error{"The file is not a u8g2 font."};
  }
  const Widths w{bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8]};
  if (w.zeros > 8 || w.ones > 8 || w.width > 8 || w.height > 8 || w.x > 8 || w.y > 8 ||
      w.advance > 8 || bytes[1] > 3) {
    return Error{kDamaged};
  }
  const Error damaged{kDamaged};
  // The glyphs up to 255: code, jump, data; a jump of 0 ends them.
  std::size_t at = kHeaderSize;
  for (;;) {
    if (at + 2 > bytes.size()) {
      return damaged;
    }
    const std::size_t jump = bytes[at + 1];
    if (jump == 0) {
      break;
    }
    if (jump < 2 || at + jump > bytes.size()) {
      return damaged;
    }
    std::optional<BitmapGlyph> glyph = ReadGlyph(bytes, at + 2, at + jump, w, bytes[at]);
    if (!glyph) {
      return damaged;
    }
    font.glyphs.push_back(std::move(*glyph));
    at += jump;
  }
  // The glyphs above 255 after the table of blocks: a two-byte code, the
  // jump, data; a code of 0 ends them.
  const std::size_t unicode = kHeaderSize + (static_cast<std::size_t>(bytes[21]) << 8 | bytes[22]);
  if (unicode + 4 <= bytes.size() && unicode > at) {
    std::size_t record =
        unicode + (static_cast<std::size_t>(bytes[unicode]) << 8 | bytes[unicode + 1]);
    for (;;) {
      if (record + 2 > bytes.size()) {
        return damaged;
      }
      const long long code = bytes[record] << 8 | bytes[record + 1];
      if (code == 0) {
        break;
      }
      if (record + 3 > bytes.size()) {
        return damaged;
      }
      const std::size_t jump = bytes[record + 2];
      if (jump < 3 || record + jump > bytes.size()) {
        return damaged;
      }
      std::optional<BitmapGlyph> glyph = ReadGlyph(bytes, record + 3, record + jump, w, code);
      if (!glyph) {
        return damaged;
      }
      font.glyphs.push_back(std::move(*glyph));
      record += jump;
    }
  }
  font.unicode = true;
  // The font's box: the header's ascent of 'A' (or '1') and descent of 'g'.
  const int ascent = static_cast<int>(bytes[13]);
  const int descent = static_cast<std::int8_t>(bytes[14]);
  if (ascent - descent > 0) {
    font.cellHeight = ascent - descent;
    font.ascent = ascent;
  }
  return font;
}

}  // namespace bitquill
