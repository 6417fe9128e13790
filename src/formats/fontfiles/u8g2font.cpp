#include "formats/fontfiles/u8g2font.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "font/charmap.h"
#include "formats/common/bitwriter.h"

namespace bitquill {
namespace {

constexpr std::size_t kHeaderSize = 23;
constexpr std::size_t kMaxRecord = 254;
constexpr std::size_t kGlyphsPerBlock = 101;
constexpr std::size_t kLargeFont = 32760;
constexpr int kMaxAdvance = 127;

int UnsignedBits(long long value) {
  int bits = 0;
  for (; value != 0; value /= 2) {
    ++bits;
  }
  return bits;
}

int SignedBits(long long value) {
  return (value < 0 ? UnsignedBits(-value - 1) : UnsignedBits(value)) + 1;
}

// The bit widths of the box fields: each as wide as its largest value needs.
struct FieldWidths {
  int width = 0;
  int height = 0;
  int x = 0;
  int y = 0;
  int advance = 0;
};

FieldWidths WidthsOf(const std::vector<InkGlyph>& glyphs) {
  FieldWidths w;
  for (const InkGlyph& g : glyphs) {
    w.width = std::max(w.width, UnsignedBits(g.boxWidth));
    w.height = std::max(w.height, UnsignedBits(g.boxHeight));
    w.x = std::max(w.x, SignedBits(g.xOffset));
    w.y = std::max(w.y, SignedBits(g.yOffset));
    w.advance = std::max(w.advance, SignedBits(g.advance));
  }
  return w;
}

// A blank glyph's box is the pen's point.
int BoxX(const InkGlyph& g) {
  return g.boxWidth == 0 ? 0 : g.xOffset;
}
int BoxY(const InkGlyph& g) {
  return g.boxHeight == 0 ? 0 : g.yOffset;
}

// The runs of a glyph's pixels, row after row: background then ink, in
// pairs, the last pair's ink run possibly empty.
std::vector<std::pair<unsigned, unsigned>> RunsOf(const InkGlyph& g) {
  std::vector<unsigned> runs{0};
  bool ink = false;
  for (const std::uint8_t level : g.levels) {
    if ((level != 0) != ink) {
      runs.push_back(0);
      ink = !ink;
    }
    ++runs.back();
  }
  if (runs.size() % 2 == 1) {
    runs.push_back(0);
  }
  std::vector<std::pair<unsigned, unsigned>> pairs;
  for (std::size_t i = 0; i < runs.size(); i += 2) {
    pairs.emplace_back(runs[i], runs[i + 1]);
  }
  return pairs;
}

// Emits one glyph's runs at run widths zeros/ones to `put(value, bits)`: a
// pair longer than a field holds is split (long background runs alone, then
// long ink runs with the background before them); a pair equal to the one
// before is one 1 bit; a final 0 bit ends them.
template <class Put>
void EmitRuns(const std::vector<std::pair<unsigned, unsigned>>& runs, int zeros, int ones,
              Put&& put) {
  const unsigned maxZeros = (1u << zeros) - 1;
  const unsigned maxOnes = (1u << ones) - 1;
  bool first = true;
  std::pair<unsigned, unsigned> last{0, 0};
  const auto pair = [&](unsigned a, unsigned b) {
    if (!first && last == std::pair{a, b}) {
      put(1, 1);
      return;
    }
    if (!first) {
      put(0, 1);
    }
    put(a, zeros);
    put(b, ones);
    first = false;
    last = {a, b};
  };
  for (auto [a, b] : runs) {
    for (; a > maxZeros; a -= maxZeros) {
      pair(maxZeros, 0);
    }
    for (; b > maxOnes; b -= maxOnes) {
      pair(a, maxOnes);
      a = 0;
    }
    if (a != 0 || b != 0) {
      pair(a, b);
    }
  }
  put(0, 1);
}

int FieldBits(const FieldWidths& w) {
  return w.width + w.height + w.x + w.y + w.advance;
}

// One glyph's record: code, length, box fields, runs.
std::vector<std::uint8_t> RecordOf(const InkGlyph& g, const FieldWidths& w, int zeros, int ones) {
  std::vector<std::uint8_t> record;
  if (g.codePoint > 255) {
    record.push_back(static_cast<std::uint8_t>(g.codePoint >> 8));
  }
  record.push_back(static_cast<std::uint8_t>(g.codePoint));
  record.push_back(0);  // the length, set below
  BitWriter bits(BitWriter::Order::kLeastSignificantFirst);
  bits.Put(static_cast<std::uint32_t>(g.boxWidth), w.width);
  bits.Put(static_cast<std::uint32_t>(g.boxHeight), w.height);
  bits.Put(static_cast<std::uint32_t>(BoxX(g) + (1 << (w.x - 1))), w.x);
  bits.Put(static_cast<std::uint32_t>(BoxY(g) + (1 << (w.y - 1))), w.y);
  bits.Put(static_cast<std::uint32_t>(g.advance + (1 << (w.advance - 1))), w.advance);
  EmitRuns(RunsOf(g), zeros, ones, [&bits](unsigned value, int count) { bits.Put(value, count); });
  record.insert(record.end(), bits.Bytes().begin(), bits.Bytes().end());
  record[g.codePoint > 255 ? 2 : 1] =
      static_cast<std::uint8_t>(std::min<std::size_t>(record.size(), 255));
  return record;
}

// The font's glyph bytes at run widths zeros/ones, counted rather than
// written: choosing the widths this way makes a 64 x 64 font of 127 glyphs
// 6.9 x as fast to write (BM_U8g2Font64: 30.2 ms to 4.4 ms).
std::size_t FontSizeAt(const std::vector<std::vector<std::pair<unsigned, unsigned>>>& runs,
                       const std::vector<InkGlyph>& glyphs, const FieldWidths& w, int zeros,
                       int ones) {
  std::size_t size = 0;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    std::size_t bits = static_cast<std::size_t>(FieldBits(w));
    EmitRuns(runs[i], zeros, ones,
             [&bits](unsigned, int count) { bits += static_cast<std::size_t>(count); });
    size += (glyphs[i].codePoint > 255 ? 3 : 2) + (bits + 7) / 8;
  }
  return size;
}

void PutWord(std::vector<std::uint8_t>& out, std::size_t at, std::size_t value) {
  out[at] = static_cast<std::uint8_t>(value >> 8);
  out[at + 1] = static_cast<std::uint8_t>(value);
}

const InkGlyph* Find(const std::vector<InkGlyph>& glyphs, char32_t c) {
  const auto it = std::find_if(glyphs.begin(), glyphs.end(),
                               [c](const InkGlyph& g) { return g.codePoint == c; });
  return it == glyphs.end() ? nullptr : &*it;
}

int Top(const InkGlyph* g) {
  return g == nullptr ? 0 : BoxY(*g) + g->boxHeight;
}
int Bottom(const InkGlyph* g) {
  return g == nullptr ? 0 : BoxY(*g);
}

}  // namespace

Result<std::vector<std::uint8_t>> WriteU8g2Font(const InkGlyphSet& set) {
  const std::vector<InkGlyph>& glyphs = set.glyphs;
  if (const std::optional<std::string> past = PastBasicPlane(set, "u8g2 font")) {
    return Error{*past};
  }
  if (glyphs.empty()) {
    return Error{kNoGlyphsToWrite};
  }
  // u8g2 reads each field in at most 8 bits.
  const std::vector<char32_t> farAdvance = CharactersWhere(glyphs, [](const InkGlyph& g) {
    return g.advance > kMaxAdvance || g.advance < -kMaxAdvance - 1;
  });
  if (!farAdvance.empty()) {
    return Error{"u8g2 holds advances up to 127 pixels; these glyphs advance further:" +
                 CharacterNames(farAdvance)};
  }
  const FieldWidths w = WidthsOf(glyphs);
  // The run widths that make the font smallest, the first of equals.
  int zeros = 2;
  int ones = 2;
  std::size_t smallest = SIZE_MAX;
  std::vector<std::vector<std::pair<unsigned, unsigned>>> runs;
  for (const InkGlyph& g : glyphs) {
    runs.push_back(RunsOf(g));
  }
  for (int z = 2; z <= 8; ++z) {
    for (int o = 2; o <= 6; ++o) {
      const std::size_t size = FontSizeAt(runs, glyphs, w, z, o);
      if (size < smallest) {
        smallest = size;
        zeros = z;
        ones = o;
      }
    }
  }
  std::vector<std::vector<std::uint8_t>> records;
  std::vector<char32_t> tooLarge;
  for (const InkGlyph& g : glyphs) {
    records.push_back(RecordOf(g, w, zeros, ones));
    if (records.back().size() > kMaxRecord) {
      tooLarge.push_back(g.codePoint);
    }
  }
  if (!tooLarge.empty()) {
    return Error{"u8g2 holds a glyph in at most 254 bytes; these need more:" +
                 CharacterNames(tooLarge)};
  }
  // The font's box holds every glyph's box, the pen's point and its advance's left end.
  int x0 = BoxX(glyphs[0]);
  int y0 = BoxY(glyphs[0]);
  int x1 = x0 + glyphs[0].boxWidth;
  int y1 = y0 + glyphs[0].boxHeight;
  for (const InkGlyph& g : glyphs) {
    x0 = std::min({x0, BoxX(g), g.advance});
    y0 = std::min(y0, BoxY(g));
    x1 = std::max(x1, BoxX(g) + g.boxWidth);
    y1 = std::max(y1, BoxY(g) + g.boxHeight);
  }
  const InkGlyph* capitalA = Find(glyphs, U'A');
  const InkGlyph* one = Find(glyphs, U'1');
  const InkGlyph* g = Find(glyphs, U'g');
  const InkGlyph* paren = Find(glyphs, U'(');
  const int ascentA = Top(capitalA) > 0 ? Top(capitalA) : Top(one);
  std::vector<std::uint8_t> out = {
      static_cast<std::uint8_t>(glyphs.size()),
      0,  // box mode: each glyph its own box
      static_cast<std::uint8_t>(zeros),
      static_cast<std::uint8_t>(ones),
      static_cast<std::uint8_t>(w.width),
      static_cast<std::uint8_t>(w.height),
      static_cast<std::uint8_t>(w.x),
      static_cast<std::uint8_t>(w.y),
      static_cast<std::uint8_t>(w.advance),
      static_cast<std::uint8_t>(x1 - x0),
      static_cast<std::uint8_t>(y1 - y0),
      static_cast<std::uint8_t>(x0),
      static_cast<std::uint8_t>(y0),
      static_cast<std::uint8_t>(ascentA),
      static_cast<std::uint8_t>(Bottom(g)),
      static_cast<std::uint8_t>(paren != nullptr    ? Top(paren)
                                : Top(capitalA) > 0 ? Top(capitalA)
                                                    : Top(one)),
      static_cast<std::uint8_t>(paren != nullptr ? Bottom(paren) : Bottom(g)),
      0,
      0,  // the offset of 'A', set below
      0,
      0,  // of 'a'
      0,
      0,  // of the table above 255
  };
  std::size_t i = 0;
  for (; i < glyphs.size() && glyphs[i].codePoint <= 255; ++i) {
    if (glyphs[i].codePoint == U'A') {
      PutWord(out, 17, out.size() - kHeaderSize);
    } else if (glyphs[i].codePoint == U'a') {
      PutWord(out, 19, out.size() - kHeaderSize);
    }
    out.insert(out.end(), records[i].begin(), records[i].end());
  }
  out.insert(out.end(), {0, 0});
  // The glyphs above 255: a lookup table of blocks, each entry the offset
  // from the block before (the first: from the table) and the block's last
  // code, the last entry's code 0xFFFF; searched up to the first entry whose
  // code reaches the one sought, then glyph by glyph.
  PutWord(out, 21, out.size() - kHeaderSize);
  const std::size_t above = glyphs.size() - i;
  const std::size_t entries = std::max<std::size_t>(1, above / kGlyphsPerBlock);
  const std::size_t table = out.size();
  out.insert(out.end(), 4 * entries, 0);  // the entries, set as their blocks follow
  std::size_t blockStart = table;
  for (std::size_t entry = 0; entry < entries; ++entry) {
    PutWord(out, table + 4 * entry, out.size() - blockStart);
    blockStart = out.size();
    const bool lastEntry = entry + 1 == entries;
    const std::size_t end = lastEntry ? glyphs.size() : i + kGlyphsPerBlock;
    for (; i < end; ++i) {
      out.insert(out.end(), records[i].begin(), records[i].end());
    }
    PutWord(out, table + 4 * entry + 2, lastEntry ? 0xFFFF : glyphs[i - 1].codePoint);
  }
  out.insert(out.end(), {0, 0});
  return out;
}

std::string WriteU8g2CArray(const std::vector<std::uint8_t>& bytes, const std::string& symbol,
                            std::string_view section, const std::string& comment) {
  constexpr std::size_t kPerLine = 32;
  // The literal's closing NUL stands for a last byte of 0.
  const bool nulIsLast = !bytes.empty() && bytes.back() == 0;
  const std::size_t written = bytes.size() - (nulIsLast ? 1 : 0);
  const std::size_t declared = written + 1;
  std::string out = comment;
  const bool large = declared - 1 > kLargeFont;
  if (large) {
    out += "#ifdef U8G2_USE_LARGE_FONTS\n";
  }
  out += "const uint8_t " + symbol + "[" + std::to_string(declared) + "] " + std::string(section) +
         "(\"" + symbol + "\") = \n  \"";
  char escape[8];
  for (std::size_t i = 0; i < written; ++i) {
    const std::uint8_t b = bytes[i];
    if (b < 32 || b >= 127 || b == '"' || b == '\\' || b == '?' || (b >= '0' && b <= '9')) {
      std::snprintf(escape, sizeof escape, "\\%03o", b);
      out += escape;
    } else {
      out += static_cast<char>(b);
    }
    if ((i + 1) % kPerLine == 0 && i + 1 < written) {
      out += "\"\n  \"";
    }
  }
  out += "\";\n";
  if (large) {
    out += "#endif /* U8G2_USE_LARGE_FONTS */\n";
  }
  return out;
}

}  // namespace bitquill
