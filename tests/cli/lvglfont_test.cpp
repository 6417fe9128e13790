// The LVGL fonts read back by a decoder of this test's own, written from
// LVGL's font documentation: the binary font's tables parsed, the C font
// compiled against this test's copy of LVGL's structures (tests/cli/lvgl)
// and dumped by a harness; both decompressed by the documented RLE. Every
// glyph must come back with its pixels at their place from the baseline.

#include <ft2build.h>
#include <gtest/gtest.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "cli/clirun.h"
#include "font/bytestream.h"
#include "font/pixellevels.h"
#include "formats/exportdoor.h"
#include "formats/fontfiles/bitmapfont.h"
#include "formats/fontfiles/lvglcfont.h"
#include "formats/fontfiles/lvglglyphs.h"

namespace bitquill::test {
namespace {

// One glyph as either parser delivers it. The levels run row by row from the top left of the box,
// and there are none when the box is empty.
struct Glyph {
  int advance16 = 0;  // 1/16 pixel
  int boxWidth = 0;
  int boxHeight = 0;
  int xOffset = 0;
  // Height of the box's bottom edge above the baseline, negative when the box reaches below it.
  int yOffset = 0;
  std::vector<int> levels;
};

// A range of code points and the glyphs it leads to. In a tiny map the id is firstId plus the
// distance from start; in a sparse one it is firstId plus the position in the list.
struct CharMap {
  std::uint32_t start = 0;
  std::uint32_t length = 0;
  std::uint32_t firstId = 0;
  int type = 0;  // 2: format 0 tiny, 3: sparse tiny
  // Distances from start, not code points. GlyphIdOf searches them by halves, so they must be in
  // ascending order.
  std::vector<std::uint32_t> list;
};

// The common form of both file kinds: ParseBinary and ParseDump fill it, and ExpectSameGlyphs
// checks it without knowing where it came from.
struct Decoded {
  int lineHeight = 0;
  // Rows from the bottom of the line up to the baseline.
  int baseLine = 0;
  int bitsPerPixel = 0;
  bool compressed = false;
  std::vector<CharMap> maps;
  std::vector<Glyph> glyphs;  // by id, 0 included
};

// Reads bits most significant first; reading past the end fails the test.
class BitReader {
 public:
  // Keeps a reference to the bytes, so they must outlive the reader. Get checks only against
  // endBit, which therefore must not lie past the last byte.
  BitReader(const std::vector<std::uint8_t>& bytes, std::size_t bitPos, std::size_t endBit)
      : bytes_(bytes), pos_(bitPos), end_(endBit) {}
  // A read past the end returns 0 and sets a flag that stays set. Decompress thus still gains a
  // value on each turn and finishes, and the caller asks Overrun() once afterwards.
  unsigned Get(int bits) {
    unsigned value = 0;
    for (int i = 0; i < bits; ++i) {
      if (pos_ >= end_) {
        overrun_ = true;
        return 0;
      }
      // Bit 10, for example, is in byte 1 and is brought down by a shift of 7 - 2 = 5.
      value = value << 1 | ((bytes_[pos_ / 8] >> (7 - pos_ % 8)) & 1u);
      ++pos_;
    }
    return value;
  }
  // Reads two's complement of the given width, which must be at least 1. In 4 bits, 1101 is 13,
  // its top bit is set, and the result is 13 - 16 = -3.
  int Signed(int bits) {
    const unsigned value = Get(bits);
    return value & (1u << (bits - 1)) ? static_cast<int>(value) - (1 << bits)
                                      : static_cast<int>(value);
  }
  std::size_t Pos() const { return pos_; }
  bool Overrun() const { return overrun_; }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t pos_;
  std::size_t end_;
  bool overrun_ = false;
};

// The documented compression: a pixel passes whole; a repeat of the pixel
// before it starts repeat mode, where each 1 bit repeats it once more and a 0
// bit ends the run with a new pixel read whole; the eleventh 1 is followed
// by a 6-bit count: that many repeats (this one among them), then a new
// pixel read whole (a count of 0: the new pixel at once). Then each line is
// XORed with the line above.
std::vector<int> Decompress(BitReader& in, int width, int height, int bpp) {
  // An empty box gives a count of 0, so nothing is read and the result is empty.
  const auto count = static_cast<std::size_t>(width * height);
  std::vector<int> values;
  const auto full = [&] { return values.size() >= count; };
  // A run may fill the box to its last pixel. Then no new pixel follows in the data, and reading
  // one would take bits that belong to something else.
  const auto readNew = [&] {
    if (!full()) {
      values.push_back(static_cast<int>(in.Get(bpp)));
    }
  };
  bool repeating = false;
  int ones = 0;
  while (!full()) {
    // No level is negative, so -1 keeps the first pixel from being taken for a repeat.
    const int previous = values.empty() ? -1 : values.back();
    if (!repeating) {
      readNew();
      // The loop runs only while the box is not full, so readNew has just added a value and back()
      // is that value.
      repeating = values.back() == previous;
      ones = 0;
    } else if (in.Get(1) == 0) {
      // The pixel that ends a run is not compared with the run's value; the next whole pixel is
      // compared with this one.
      readNew();
      repeating = false;
    } else if (++ones < 11) {
      // The first ten 1 bits add one repeat each. With the two whole pixels that started the run,
      // that makes 12 equal pixels before a count is needed.
      values.push_back(previous);
    } else {
      // A run of 20 equal pixels is two whole ones, ten 1 bits, the eleventh 1 and a count of 8.
      // The largest count, 63, brings a run to 75; a longer one has to start again with whole
      // pixels.
      const unsigned repeats = in.Get(6);
      for (unsigned i = 0; i < repeats && !full(); ++i) {
        values.push_back(previous);
      }
      readNew();
      repeating = false;
    }
  }
  // Must go forwards, because each row needs the row above already restored. With width 3, a first
  // row 5 5 0 and a stored second row 0 1 0 give a second row 5 4 0.
  for (std::size_t i = static_cast<std::size_t>(width); i < count; ++i) {
    values[i] ^= values[i - static_cast<std::size_t>(width)];
  }
  return values;
}

// Starts wherever the reader stands and leaves it after the glyph's last bit. Plain pixels follow
// each other without padding at the end of a row.
std::vector<int> ReadBitmap(BitReader& in, const Glyph& g, const Decoded& font) {
  if (font.compressed) {
    return Decompress(in, g.boxWidth, g.boxHeight, font.bitsPerPixel);
  }
  std::vector<int> levels;
  for (int i = 0; i < g.boxWidth * g.boxHeight; ++i) {
    levels.push_back(static_cast<int>(in.Get(font.bitsPerPixel)));
  }
  return levels;
}

// Copies four characters and adds no terminator, so the caller's array needs a fifth byte of zero
// before it can be compared as a string.
bool ReadTag(ByteReader& reader, char* tag) {
  const std::uint8_t* data = nullptr;
  if (!reader.Take(4, data)) {
    return false;
  }
  std::copy(data, data + 4, tag);
  return true;
}

// The binary font: head, cmap, loca and glyf, in that order.
Decoded ParseBinary(const std::vector<std::uint8_t>& file) {
  // Each table starts with its size and tag, and the size leads to the next table. The function
  // returns a value, so its checks are EXPECT, and parsing goes on after a failed one.
  Decoded font;
  ByteReader head(file);
  std::uint32_t headSize = 0, version = 0, cmapSize = 0;
  std::uint16_t tables = 0, size = 0, ascent = 0, descent = 0, skip = 0, defaultAdvance = 0;
  std::uint8_t locaFormat = 0, idFormat = 0, advanceFormat = 0, bpp = 0, xyBits = 0, whBits = 0,
               advanceBits = 0, compression = 0;
  char tag[5] = {};
  // The fields are read in the file's order, which && guarantees; a failed read stops the chain
  // and fails the check.
  EXPECT_TRUE(head.U32(headSize) && ReadTag(head, tag) && head.U32(version) && head.U16(tables) &&
              head.U16(size) && head.U16(ascent) && head.U16(descent));
  EXPECT_STREQ(tag, "head");
  EXPECT_EQ(headSize, 48u);
  EXPECT_EQ(tables, 3);
  for (int i = 0; i < 5; ++i) {
    head.U16(skip);  // typographic metrics, min and max y
  }
  EXPECT_TRUE(head.U16(defaultAdvance) && head.U16(skip) && head.U8(locaFormat) &&
              head.U8(idFormat) && head.U8(advanceFormat) && head.U8(bpp) && head.U8(xyBits) &&
              head.U8(whBits) && head.U8(advanceBits) && head.U8(compression));
  EXPECT_EQ(advanceFormat, 0);
  // The descent is a signed number in an unsigned field. An ascent of 12 and a descent of 0xFFFC,
  // which is -4, give a line height of 16 and a base line of 4.
  font.lineHeight = ascent - static_cast<std::int16_t>(descent);
  font.baseLine = -static_cast<std::int16_t>(descent);
  EXPECT_EQ(size, font.lineHeight);
  font.bitsPerPixel = bpp;
  font.compressed = compression == 1;

  const std::size_t cmapStart = headSize;
  ByteReader cmap(std::span<const std::uint8_t>(file).subspan(cmapStart));
  std::uint32_t mapCount = 0;
  EXPECT_TRUE(cmap.U32(cmapSize) && ReadTag(cmap, tag) && cmap.U32(mapCount));
  EXPECT_STREQ(tag, "cmap");
  for (std::uint32_t m = 0; m < mapCount; ++m) {
    CharMap map;
    std::uint32_t dataOffset = 0;
    std::uint16_t length = 0, firstId = 0, entries = 0;
    std::uint8_t type = 0, pad = 0;
    EXPECT_TRUE(cmap.U32(dataOffset) && cmap.U32(map.start) && cmap.U16(length) &&
                cmap.U16(firstId) && cmap.U16(entries) && cmap.U8(type) && cmap.U8(pad));
    map.length = length;
    map.firstId = firstId;
    map.type = type;
    // The offset counts from the start of the cmap table, not from the end of the map records, so
    // the list gets a reader of its own and the records can still be read in sequence.
    ByteReader list(std::span<const std::uint8_t>(file).subspan(cmapStart + dataOffset));
    for (int i = 0; i < entries; ++i) {
      std::uint16_t offset = 0;
      EXPECT_TRUE(list.U16(offset));
      map.list.push_back(offset);
    }
    font.maps.push_back(map);
  }

  const std::size_t locaStart = cmapStart + cmapSize;
  ByteReader loca(std::span<const std::uint8_t>(file).subspan(locaStart));
  std::uint32_t locaSize = 0, count = 0;
  EXPECT_TRUE(loca.U32(locaSize) && ReadTag(loca, tag) && loca.U32(count));
  EXPECT_STREQ(tag, "loca");
  std::vector<std::uint32_t> offsets;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint16_t short_ = 0;
    std::uint32_t long_ = 0;
    // Format 1 stores offsets of 32 bits, otherwise they have 16. Reading the wrong width would
    // shift every glyph after the first.
    EXPECT_TRUE(locaFormat == 1 ? loca.U32(long_) : loca.U16(short_));
    offsets.push_back(locaFormat == 1 ? long_ : short_);
  }

  const std::size_t glyfStart = locaStart + locaSize;
  ByteReader glyf(std::span<const std::uint8_t>(file).subspan(glyfStart));
  std::uint32_t glyfSize = 0;
  EXPECT_TRUE(glyf.U32(glyfSize) && ReadTag(glyf, tag));
  EXPECT_STREQ(tag, "glyf");
  EXPECT_EQ(glyfStart + glyfSize, file.size());
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t begin = glyfStart + offsets[i];
    // A glyph ends where the next one starts, and the last at the end of the table. The offsets
    // count from the table's start, its size and tag included.
    const std::size_t end = glyfStart + (i + 1 < count ? offsets[i + 1] : glyfSize);
    BitReader bits(file, begin * 8, end * 8);
    Glyph g;
    // When no bits are kept for advances, all glyphs share the head table's default. Advances here
    // are whole pixels and are multiplied by 16 to match the unit of the C font.
    g.advance16 = 16 * static_cast<int>(advanceBits > 0 ? bits.Get(advanceBits) : defaultAdvance);
    g.xOffset = bits.Signed(xyBits);
    g.yOffset = bits.Signed(xyBits);
    g.boxWidth = static_cast<int>(bits.Get(whBits));
    g.boxHeight = static_cast<int>(bits.Get(whBits));
    g.levels = ReadBitmap(bits, g, font);  // straight after the header's bits
    EXPECT_FALSE(bits.Overrun()) << "glyph " << i;
    font.glyphs.push_back(g);
  }
  return font;
}

// The harness's dump of a compiled C font (see HarnessSource).
Decoded ParseDump(std::istringstream& in) {
  // Reads one font and leaves the stream at the start of the next, so several dumps in one text
  // are parsed by calling this once for each font, in the order they were printed.
  Decoded font;
  std::string word;
  std::size_t maps = 0, glyphs = 0, bitmapSize = 0;
  in >> word >> font.lineHeight >> font.baseLine >> font.bitsPerPixel >> font.compressed >> maps >>
      glyphs >> bitmapSize;
  EXPECT_EQ(word, "font");
  for (std::size_t m = 0; m < maps; ++m) {
    CharMap map;
    std::size_t entries = 0;
    in >> word >> map.start >> map.length >> map.firstId >> map.type >> entries;
    // The harness prints an extra word after a map that has a list of glyph ids. No such map is
    // expected here: the word would shift the reads that follow and make the stream fail.
    map.list.resize(entries);
    for (auto& offset : map.list) {
      in >> offset;
    }
    font.maps.push_back(map);
  }
  // The bitmap comes after all the glyph lines, so the byte where each glyph starts is kept until
  // the bitmap has been read.
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < glyphs; ++i) {
    Glyph g;
    std::size_t start = 0;
    in >> word >> start >> g.advance16 >> g.boxWidth >> g.boxHeight >> g.xOffset >> g.yOffset;
    starts.push_back(start);
    font.glyphs.push_back(g);
  }
  std::vector<std::uint8_t> bitmap(bitmapSize);
  in >> word;
  for (auto& byte : bitmap) {
    // Read as a number first: extracting straight into a byte would take a single character of the
    // text.
    unsigned value = 0;
    in >> value;
    byte = static_cast<std::uint8_t>(value);
  }
  // Glyph 0 is the reserved one and has no pixels, so decoding starts at 1.
  for (std::size_t i = 1; i < glyphs; ++i) {
    Glyph& g = font.glyphs[i];
    if (g.boxWidth * g.boxHeight == 0) {
      continue;
    }
    // The dump gives no end for a glyph, so only the end of the whole bitmap limits the reader;
    // the comparison with the next glyph's start below makes up for that.
    BitReader bits(bitmap, starts[i] * 8, bitmap.size() * 8);
    g.levels = ReadBitmap(bits, g, font);
    EXPECT_FALSE(bits.Overrun()) << "glyph " << i;
    // A glyph's bits end before the next glyph's start.
    if (i + 1 < glyphs && font.glyphs[i + 1].boxWidth > 0) {
      // The position is rounded up to whole bytes: a glyph that ends at bit 12 uses 2 bytes, and
      // the next may start at byte 2.
      EXPECT_LE((bits.Pos() + 7) / 8, starts[i + 1]) << "glyph " << i;
    }
  }
  return font;
}

// LVGL's lookup: the first map whose range holds the code point decides.
std::uint32_t GlyphIdOf(const Decoded& font, std::uint32_t cp) {
  for (const CharMap& map : font.maps) {
    // The subtraction is unsigned, so a code point below the start wraps to a huge number, and one
    // comparison rejects both sides of the range. For a start of 0x100, 0x41 becomes 0xFFFFFF41.
    const std::uint32_t rcp = cp - map.start;
    if (rcp >= map.length) {
      continue;
    }
    if (map.type == 2) {
      return map.firstId + rcp;
    }
    EXPECT_EQ(map.type, 3);
    // A code point inside the range but not in the list gives 0 at once, without a look at later
    // maps. Overlapping maps could therefore hide characters.
    const auto found = std::lower_bound(map.list.begin(), map.list.end(), rcp);
    return found != map.list.end() && *found == rcp
               ? map.firstId + static_cast<std::uint32_t>(found - map.list.begin())
               : 0;
  }
  // Id 0 is the reserved glyph and stands for a character the font does not have.
  return 0;
}

// One font shape to test: the cell, the pitch, the range of slots to export and the metrics.
struct FontCase {
  int width;
  int height;
  bool variable;
  int first;
  int last;
  int ascent;      // 0: none kept
  int origin = 0;  // the pen's column; ink lies left of it and right of the advance
};

// The cells go from 1 x 1 to 128 x 128, with single rows and single columns between. Two cases
// export just one slot, one of them the last slot, 255, with an origin but no ascent kept.
const FontCase kCases[] = {{1, 1, false, 0, 255, 1},       {1, 128, true, 0, 255, 100},
                           {128, 1, false, 32, 126, 1, 3}, {5, 7, false, 65, 65, 6},
                           {5, 7, true, 255, 255, 0, 1},   {13, 17, true, 0, 255, 13, 1},
                           {13, 17, false, 0, 255, 13, 3}, {128, 128, true, 0, 255, 96, 3}};

// Random glyphs at a density of their own, in grey levels of an 8-bit
// depth (exact ink and paper among them); every eighth glyph blank.
// A blank font of the case's cell, pitch, range and ascent.
FontModel BlankFont(const FontCase& c) {
  FontModel font;
  font.InitBlankFont(c.width, c.height);
  font.variablePitch = c.variable;
  font.firstChar = c.first;
  font.lastChar = c.last;
  // Without an ascent the origin alone is stored, in the upper 16 bits: an origin of 1 gives
  // 65536.
  font.reservedInt = c.ascent > 0 ? PackedMetrics(c.ascent, c.origin) : c.origin << 16;
  return font;
}

FontModel GreyFont(const FontCase& c, unsigned seed) {
  std::mt19937 random(seed);
  FontModel font = BlankFont(c);
  font.fontName = u"Grey";
  const PixelLevels greys(font.backColor, font.foreColor, 8);
  for (int code = 0; code < kCharCount; ++code) {
    // A variable font gets advances from 0 to the full cell width, both included, independent of
    // where the ink lies.
    font.charWidth[code] = c.variable ? static_cast<int>(random() % (c.width + 1u)) : c.width;
    // The density is the percentage of inked pixels, from 0 to 100. At 100 every pixel passes the
    // test below, so solid glyphs can occur beside sparse ones.
    const unsigned density = code % 8 == 1 ? 0u : static_cast<unsigned>(random() % 101);
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        if (random() % 100 < density) {
          // About two thirds of the inked pixels get full ink. That gives the compressor real
          // runs, which purely random greys would seldom contain.
          const int level = random() % 3 == 0 ? static_cast<int>(random() % 256) : 255;
          font.glyphs[code].SetPixel(x, y, greys.ColorOf(level));
        }
      }
    }
  }
  return font;
}

std::string Where(const FontCase& c, int bpp, bool compress) {
  return std::to_string(c.width) + "x" + std::to_string(c.height) + " " + std::to_string(c.first) +
         "-" + std::to_string(c.last) + " bpp " + std::to_string(bpp) +
         (compress ? " compressed" : "");
}

// Every slot of the range comes back, drawn at its place in the cell, and
// the font holds nothing else.
void ExpectSameGlyphs(const FontModel& font, const FontCase& c, int bpp,
                      const std::optional<FontCodePage>& page, const Decoded& got,
                      const std::string& where) {
  // Expected positions come from the model's own baseline, so a case without a kept ascent is
  // checked against the baseline the model reports.
  const int ascent = BaselineOf(font);
  EXPECT_EQ(got.lineHeight, font.cellHeight) << where;
  EXPECT_EQ(got.baseLine, font.cellHeight - ascent) << where;
  EXPECT_EQ(got.bitsPerPixel, bpp) << where;
  ASSERT_FALSE(got.glyphs.empty()) << where;
  EXPECT_EQ(got.glyphs[0].boxWidth * got.glyphs[0].boxHeight, 0) << where;
  const PixelLevels levels(font.backColor, font.foreColor, bpp);
  // Gives the code point of each slot, negative where the slot has none under this code page.
  const auto encodings = SlotEncodings(font, c.first, c.last, page).value();
  // The ids met so far. Two slots that lead to the same glyph fail at once, and the count at the
  // end finds glyphs that no slot leads to.
  std::set<std::uint32_t> reached;
  for (int code = c.first; code <= c.last; ++code) {
    if (encodings[static_cast<std::size_t>(code)] < 0) {
      continue;
    }
    const auto cp = static_cast<std::uint32_t>(encodings[static_cast<std::size_t>(code)]);
    const std::uint32_t id = GlyphIdOf(got, cp);
    ASSERT_TRUE(id > 0 && id < got.glyphs.size()) << where << " code " << code;
    EXPECT_TRUE(reached.insert(id).second) << where << " code " << code;
    const Glyph& g = got.glyphs[id];
    EXPECT_EQ(g.advance16, AdvanceOf(font, code) * 16) << where << " code " << code;
    // Starts as all paper, so ink that the font lost outside its box shows up as a difference in
    // the comparison of the whole cell.
    std::vector<int> drawn(static_cast<std::size_t>(font.cellWidth * font.cellHeight), 0);
    // With an ascent of 13, a yOffset of -2 and a box 8 high, the top is 13 + 2 - 8 = 7. The box
    // covers rows 7 to 14, the last two below the baseline.
    const int top = ascent - g.yOffset - g.boxHeight;
    for (int by = 0; by < g.boxHeight; ++by) {
      for (int bx = 0; bx < g.boxWidth; ++bx) {
        const int x = OriginColumnOf(font) + g.xOffset + bx;
        const int y = top + by;
        // A box that leaves the cell must stop the check here, before the write below would go
        // outside the array.
        ASSERT_TRUE(x >= 0 && x < font.cellWidth && y >= 0 && y < font.cellHeight)
            << where << " code " << code;
        drawn[static_cast<std::size_t>(y * font.cellWidth + x)] =
            g.levels[static_cast<std::size_t>(by * g.boxWidth + bx)];
      }
    }
    for (int y = 0; y < font.cellHeight; ++y) {
      for (int x = 0; x < font.cellWidth; ++x) {
        ASSERT_EQ(drawn[static_cast<std::size_t>(y * font.cellWidth + x)],
                  levels.LevelOf(font.glyphs[code].GetPixel(x, y)))
            << where << " code " << code << " at " << x << "," << y;
      }
    }
    // The box is tight: its edges hold ink.
    if (g.boxWidth > 0) {
      // One bit for each edge that holds ink: 1 top, 2 bottom, 4 left, 8 right. All four together
      // make 15; a box one pixel high or wide sets two bits from the same pixels.
      int edges = 0;
      for (int bx = 0; bx < g.boxWidth; ++bx) {
        edges |= g.levels[static_cast<std::size_t>(bx)] > 0 ? 1 : 0;
        edges |=
            g.levels[static_cast<std::size_t>((g.boxHeight - 1) * g.boxWidth + bx)] > 0 ? 2 : 0;
      }
      for (int by = 0; by < g.boxHeight; ++by) {
        edges |= g.levels[static_cast<std::size_t>(by * g.boxWidth)] > 0 ? 4 : 0;
        edges |= g.levels[static_cast<std::size_t>(by * g.boxWidth + g.boxWidth - 1)] > 0 ? 8 : 0;
      }
      EXPECT_EQ(edges, 15) << where << " code " << code;
    }
  }
  // The extra one is the reserved glyph 0, which no code point reaches.
  EXPECT_EQ(reached.size() + 1, got.glyphs.size()) << where;
}

// Settings for exactly the case's range of slots. The symbol is left as it is; the C font tests
// set their own.
ExportSettings LvglSettings(ExportFormat format, const FontCase& c, int bpp, bool compress) {
  ExportSettings settings;
  settings.usePreset = false;
  settings.exportFormat = format;
  settings.startChar = c.first;
  settings.endChar = c.last;
  settings.bitsPerPixel = bpp;
  settings.compress = compress;
  return settings;
}

TEST(LvglBinaryFont, EveryGlyphComesBackAtEveryDepth) {
  // Each case gets a seed of its own, while all depths of a case share one font.
  unsigned seed = 500;
  for (const FontCase& c : kCases) {
    const FontModel font = GreyFont(c, seed++);
    for (const int bpp : {1, 2, 4, 8}) {
      for (const bool compress : {false, true}) {
        if (compress && (bpp == 1 || bpp == 8)) {
          continue;
        }
        const std::string where = Where(c, bpp, compress);
        const Result<ExportOutput> out =
            RunExport(font, u"t", LvglSettings(ExportFormat::kLvglBinary, c, bpp, compress));
        ASSERT_TRUE(out.ok()) << where << ": " << out.message();
        EXPECT_EQ(out->fileExtension, "bin");
        const Decoded got = ParseBinary(out->bytes);
        EXPECT_EQ(got.compressed, compress) << where;
        ExpectSameGlyphs(font, c, bpp, std::nullopt, got, where);
      }
    }
  }
}

// Runs of one value longer than the counter holds, runs that end exactly at
// ten and eleven repeats, and values repeating across lines.
TEST(LvglBinaryFont, CompressionHoldsLongAndBorderlineRuns) {
  const FontCase c{128, 16, false, 65, 72, 12};
  FontModel font = BlankFont(c);
  // The greys are those of 2 bits, so the three ink levels are exact at that depth and no run is
  // broken or joined by rounding.
  const PixelLevels greys(font.backColor, font.foreColor, 2);
  // Lengths around the places where the coding changes: 12 pixels are the most that can be written
  // without a count, and 63 is the largest count. These lengths hold as drawn in the first row;
  // later rows are coded as differences from the row above, where a repeated row becomes 128
  // zeros.
  const int runs[] = {1, 2, 3, 11, 12, 13, 63, 64, 65, 200};
  for (int code = c.first; code <= c.last; ++code) {
    int x = 0;
    int y = 0;
    int level = 1;
    for (std::size_t r = 0; y < c.height; ++r) {
      // The code shifts the starting point in the list, so each glyph begins with another length:
      // 'A' is 65, index 5, and starts with a run of 13.
      for (int i = 0; i < runs[(r + static_cast<std::size_t>(code)) % std::size(runs)]; ++i) {
        font.glyphs[code].SetPixel(x, y, greys.ColorOf(level));
        if (++x == c.width) {
          x = 0;
          // Leaves the inner loop before another pixel is set below the cell; the outer condition
          // then ends the glyph.
          if (++y == c.height) {
            break;
          }
        }
      }
      // The level goes 1, 2, 3, 1, so neighbouring runs always differ and no pixel is paper.
      level = level % 3 + 1;
    }
  }
  for (const int bpp : {2, 4}) {
    const Result<ExportOutput> out =
        RunExport(font, u"t", LvglSettings(ExportFormat::kLvglBinary, c, bpp, true));
    ASSERT_TRUE(out.ok()) << out.message();
    ExpectSameGlyphs(font, c, bpp, std::nullopt, ParseBinary(out->bytes), Where(c, bpp, true));
  }
}

// A code page with scattered characters gives sparse maps; slots without a
// character of their own are left out, and those with ink counted.
TEST(LvglBinaryFont, CodePagesMapScatteredCharactersAndLeaveOutTheRest) {
  const FontCase c{8, 8, false, 0, 255, 7};
  const FontModel font = GreyFont(c, 77);
  for (const int number : {437, 1252, 1251}) {
    ExportSettings settings = LvglSettings(ExportFormat::kLvglBinary, c, 1, false);
    settings.codePage = FontCodePage{FontCodePage::Kind::kSpecific, number};
    const Result<ExportOutput> out = RunExport(font, u"t", settings);
    ASSERT_TRUE(out.ok()) << number << ": " << out.message();
    const Decoded got = ParseBinary(out->bytes);
    const std::string where = "code page " + std::to_string(number);
    ExpectSameGlyphs(font, c, 1, settings.codePage, got, where);
    const auto encodings = SlotEncodings(font, 0, 255, settings.codePage).value();
    long leftOut = 0;
    for (int code = 0; code < kCharCount; ++code) {
      // Counts only slots that lose something: no character under the code page, but ink in the
      // glyph. Blank ones are left out without a word.
      leftOut += encodings[code] < 0 && !InkBoxOf(font, code).Empty() ? 1 : 0;
    }
    EXPECT_EQ(out->note, leftOut > 0 ? LvglLeftOutMessage(static_cast<int>(leftOut)) : "") << where;
    EXPECT_TRUE(std::any_of(got.maps.begin(), got.maps.end(), [](const CharMap& map) {
      return map.type == 3;
    })) << where;
    // The maps must be in ascending order and not overlap, because the lookup stops at the first
    // range that holds the code point.
    for (std::size_t m = 1; m < got.maps.size(); ++m) {
      EXPECT_GE(got.maps[m].start, got.maps[m - 1].start + got.maps[m - 1].length) << where;
    }
  }
}

TEST(LvglFonts, RefuseDepthsLvglCannotDraw) {
  const FontCase c{8, 8, false, 32, 126, 7};
  const FontModel font = GreyFont(c, 5);
  const struct {
    ExportFormat format;
    int bpp;
    bool compress;
    const char* message;
  } refused[] = {
      {ExportFormat::kLvglBinary, 8, true, kLvglCompressDepth},
      {ExportFormat::kLvglBinary, 1, true, kLvglCompressDepth},
      {ExportFormat::kLvglC, 1, true, kLvglCompressDepth},
      {ExportFormat::kLvglC, 8, true, kLvglCompressDepth},
  };
  // The message must be the shared constant for both formats, so the binary and the C writer
  // refuse alike.
  for (const auto& r : refused) {
    const Result<ExportOutput> out =
        RunExport(font, u"t", LvglSettings(r.format, c, r.bpp, r.compress));
    ASSERT_FALSE(out.ok()) << r.bpp << r.compress;
    EXPECT_EQ(out.message(), r.message);
  }
}

// Writes fonts as C files, compiles them all into one harness, runs it and compares its dump with
// the models kept in fonts_. Fonts have to be added before Compile, and the harness run before its
// output is checked.
class LvglCFont : public TempDirTest {
 protected:
  // The model and its settings are kept together, since the dump can be checked only after the
  // build.
  struct Written {
    FontModel font;
    FontCase c;
    int bpp;
    bool compress;
    std::string symbol;
  };

  void Add(const FontCase& c, int bpp, bool compress, unsigned seed) {
    // The symbol is numbered by the fonts already added, as all fonts end up in one translation
    // unit and their names must differ.
    AddFont(GreyFont(c, seed), c, bpp, compress, "font" + std::to_string(fonts_.size()));
  }
  // Writes `font` as an LVGL C font named `symbol`, for the harness to include.
  void AddFont(FontModel font, const FontCase& c, int bpp, bool compress, std::string symbol) {
    // The model is moved into the record, so from here on w.font is used and not the parameter.
    Written w{std::move(font), c, bpp, compress, std::move(symbol)};
    ExportSettings settings = LvglSettings(ExportFormat::kLvglC, c, bpp, compress);
    settings.symbol = w.symbol;
    const Result<ExportOutput> out = RunExport(w.font, u"t", settings);
    // A failure leaves this function only, not the test, and the font is then not added to the
    // list.
    ASSERT_TRUE(out.ok()) << out.message();
    EXPECT_EQ(out->fileExtension, "c");
    // The temporary stream is closed at the end of the statement, so the file is complete before a
    // compiler reads it.
    std::ofstream(Path(w.symbol + ".c"), std::ios::binary)
        .write(reinterpret_cast<const char*>(out->bytes.data()),
               static_cast<std::streamsize>(out->bytes.size()));
    fonts_.push_back(std::move(w));
  }

  // A harness that includes every font written and dumps each as ParseDump reads it.
  std::string HarnessSource() const {
    // The two LVGL functions that the fonts point to are defined here as stubs. They only have to
    // exist for the linker; the dump reads the structures directly and never calls them.
    std::string source =
        "#include <stdio.h>\n#include \"lvgl.h\"\n"
        "bool lv_font_get_glyph_dsc_fmt_txt(const lv_font_t *f, void *d, uint32_t a, uint32_t b)"
        " { (void)f; (void)d; (void)a; (void)b; return false; }\n"
        "const void *lv_font_get_bitmap_fmt_txt(const lv_font_t *f, uint32_t a)"
        " { (void)f; (void)a; return NULL; }\n"
        "static void dump(const lv_font_t *font, size_t glyphs, size_t bitmap) {\n"
        "  const lv_font_fmt_txt_dsc_t *d = font->dsc;\n"
        "  printf(\"font %d %d %u %u %u %zu %zu\\n\", (int)font->line_height,\n"
        "         (int)font->base_line, (unsigned)d->bpp, (unsigned)d->bitmap_format,\n"
        "         (unsigned)d->cmap_num, glyphs, bitmap);\n"
        "  for (unsigned m = 0; m < d->cmap_num; ++m) {\n"
        "    const lv_font_fmt_txt_cmap_t *c = &d->cmaps[m];\n"
        "    printf(\"cmap %lu %u %u %d %u\", (unsigned long)c->range_start,\n"
        "           (unsigned)c->range_length, (unsigned)c->glyph_id_start, (int)c->type,\n"
        "           (unsigned)c->list_length);\n"
        "    for (unsigned i = 0; i < c->list_length; ++i) printf(\" %u\", c->unicode_list[i]);\n"
        "    if (c->glyph_id_ofs_list != NULL) printf(\" has-id-list\");\n"
        "    printf(\"\\n\");\n"
        "  }\n"
        "  for (size_t g = 0; g < glyphs; ++g) {\n"
        "    const lv_font_fmt_txt_glyph_dsc_t *x = &d->glyph_dsc[g];\n"
        "    printf(\"glyph %lu %lu %d %d %d %d\\n\", (unsigned long)x->bitmap_index,\n"
        "           (unsigned long)x->adv_w, (int)x->box_w, (int)x->box_h, (int)x->ofs_x,\n"
        "           (int)x->ofs_y);\n"
        "  }\n"
        "  printf(\"bitmap\");\n"
        "  for (size_t i = 0; i < bitmap; ++i) printf(\" %u\", d->glyph_bitmap[i]);\n"
        "  printf(\"\\n\");\n"
        "}\n";
    std::string calls;
    for (const Written& w : fonts_) {
      // The font files are included, not linked, so that the harness can take sizeof of their
      // glyph and bitmap arrays. LVGL's structures themselves do not store those lengths.
      source += "#include \"" + w.symbol + ".c\"\n";
      calls += "  dump(&" + w.symbol + ", sizeof " + w.symbol + "_glyphs / sizeof " + w.symbol +
               "_glyphs[0], sizeof " + w.symbol + "_bitmap);\n";
    }
    return source + "int main(void) {\n" + calls + "  return 0;\n}\n";
  }

  CliRun Compile(const std::string& defines) {
    std::ofstream(Path("harness.c")) << HarnessSource();
    // The command goes through the shell, which splits the compiler setting and the defines into
    // words. With -Werror a mere warning in a generated font fails the test.
    return RunProgram(
        "/bin/sh", {"-c", std::string(BITQUILL_CC) + " -std=c99 -Wall -Wextra -Werror " + defines +
                              " -I" + BITQUILL_LVGL_STUB + " -I" + dir.string() + " -o " +
                              Path("harness") + " " + Path("harness.c")});
  }

  void ExpectEveryFontComesBack(const std::string& dump) {
    // One stream for the whole dump: the fonts were printed in the order of fonts_, and each
    // ParseDump call continues where the one before stopped.
    std::istringstream in(dump);
    for (const Written& w : fonts_) {
      const Decoded got = ParseDump(in);
      EXPECT_EQ(got.compressed, w.compress);
      ExpectSameGlyphs(w.font, w.c, w.bpp, std::nullopt, got, Where(w.c, w.bpp, w.compress));
    }
  }

  std::vector<Written> fonts_;
};

TEST_F(LvglCFont, CompilesForLvgl8And9AndHoldsEveryGlyph) {
  unsigned seed = 900;
  for (const FontCase& c : kCases) {
    // A 128 x 128 font of random ink passes 1 MiB above one bit per pixel.
    const bool big = c.width * c.height > 4096;
    for (const int bpp : {1, 2, 4, 8}) {
      for (const bool compress : {false, true}) {
        // At 1 bit the 256 glyphs of 128 x 128 take at most 256 x 2048 bytes, 512 KiB, so the big
        // case is kept at that depth only.
        if ((compress && (bpp == 1 || bpp == 8)) || (big && bpp > 1)) {
          continue;
        }
        Add(c, bpp, compress, seed++);
      }
    }
  }
  // The font files are written once and compiled for each version, so the same text must suit them
  // all through its own preprocessor conditions.
  for (const char* version : {"-DLVGL_VERSION_MAJOR=8 -DLVGL_VERSION_MINOR=3",
                              "-DLVGL_VERSION_MAJOR=9 -DLVGL_VERSION_MINOR=2",
                              "-DLVGL_VERSION_MAJOR=9 -DLVGL_VERSION_MINOR=4"}) {
    // Some of the fonts are compressed and refuse to build without this setting.
    const CliRun built = Compile(std::string(version) + " -DLV_USE_FONT_COMPRESSED=1");
    ASSERT_EQ(built.exitCode, 0) << version << "\n" << built.out << built.err;
    const CliRun run = RunProgram(Path("harness"), {});
    ASSERT_EQ(run.exitCode, 0);
    ExpectEveryFontComesBack(run.out);
  }
}

// What the font needs from lv_conf.h stops the build with the font's own message.
TEST_F(LvglCFont, SaysWhatLvglMustBeBuiltWith) {
  Add({8, 8, false, 32, 126, 7}, 4, true, 1);
  const CliRun plain = Compile("");
  EXPECT_NE(plain.exitCode, 0);
  // Compilers differ in where they print an #error, so both outputs are searched.
  EXPECT_NE((plain.out + plain.err).find(kLvglNeedsCompressed), std::string::npos)
      << plain.out << plain.err;
  // The same font builds once the setting is there, which shows that the failure above came from
  // nothing else.
  EXPECT_EQ(Compile("-DLV_USE_FONT_COMPRESSED=1").exitCode, 0);
}

TEST_F(LvglCFont, BitmapsPastOneMebibyteNeedTheLargeLayout) {
  // 141 glyphs of 128 x 128 pixels, all ink, at 4 bits: 1.1 MiB.
  const FontCase c{128, 128, false, 0, 140, 100};
  FontModel font = BlankFont(c);
  font.reservedInt = 0;  // no ascent kept
  for (int code = c.first; code <= c.last; ++code) {
    font.glyphs[code].Fill(font.foreColor);
    // One paper pixel at a place of its own makes each glyph different, so a glyph found at the
    // wrong offset is noticed. The box stays the full cell.
    font.glyphs[code].SetPixel(code % 128, code / 2, font.backColor);
  }
  AddFont(font, c, 4, false, "big");
  const CliRun small = Compile("");
  EXPECT_NE(small.exitCode, 0);
  EXPECT_NE((small.out + small.err).find(kLvglNeedsLarge), std::string::npos);
  const CliRun large = Compile("-DLV_FONT_FMT_TXT_LARGE=1");
  ASSERT_EQ(large.exitCode, 0) << large.out << large.err;
  const CliRun run = RunProgram(Path("harness"), {});
  ASSERT_EQ(run.exitCode, 0);
  ExpectEveryFontComesBack(run.out);
}

class LvglCli : public TempDirTest {};

TEST_F(LvglCli, ExportsAndSaysWhatItLeftOut) {
  ASSERT_EQ(RunCli({"new", "--size", "8x8", "-o", Path("f.bqd")}).exitCode, 0);
  // Inked: a blank slot without a character would lose nothing.
  ASSERT_EQ(RunCli({"transform", Path("f.bqd"), "invert", "-o", Path("f.bqd")}).exitCode, 0);
  const CliRun bin = RunCli({"export", Path("f.bqd"), "--format", "lvgl-bin", "--bpp", "2",
                             "--compress", "--codepage", "932", "-o", Path("f.bin")});
  EXPECT_EQ(bin.exitCode, 0) << bin.err;
  // Every slot is inked after the invert, so the number left out is simply the number of slots
  // without a character in code page 932.
  const auto encodings =
      SlotEncodings(FontModel{}, 0, 255, FontCodePage{FontCodePage::Kind::kSpecific, 932});
  const auto leftOut = std::count(encodings->begin(), encodings->end(), -1);
  ASSERT_GT(leftOut, 0);
  // Leaving slots out is a notice on the error output, not a failure: the exit code above is still
  // 0.
  EXPECT_EQ(bin.err, LvglLeftOutMessage(static_cast<int>(leftOut)) + "\n");
  const CliRun c = RunCli(
      {"export", Path("f.bqd"), "--format", "lvgl", "--symbol", "my_font", "-o", Path("f.c")});
  EXPECT_EQ(c.exitCode, 0) << c.err;
  EXPECT_NE(ReadText(Path("f.c")).find("const lv_font_t my_font = {"), std::string::npos);

  // Exit code 1 means that the export itself refused the settings, and its message is compared.
  // Exit code 2 means that the options do not fit the format; there the text is left unchecked.
  const struct {
    std::vector<std::string> args;
    int exitCode;
    std::string err;
  } refused[] = {
      {{"--format", "lvgl-bin", "--bpp", "8", "--compress"},
       1,
       std::string(kLvglCompressDepth) + "\n"},
      {{"--format", "lvgl", "--compress"}, 1, std::string(kLvglCompressDepth) + "\n"},
      {{"--format", "bdf", "--compress"}, 2, ""},
      {{"--format", "lvgl-bin", "--symbol", "x"}, 2, ""},
      {{"--format", "lvgl", "--scan", "tl-v"}, 2, ""},
  };
  for (const auto& r : refused) {
    std::vector<std::string> args = {"export", Path("f.bqd")};
    args.insert(args.end(), r.args.begin(), r.args.end());
    args.insert(args.end(), {"-o", Path("out")});
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.exitCode, r.exitCode) << r.args[1] << " " << run.err;
    if (!r.err.empty()) {
      EXPECT_EQ(run.err, r.err);
    }
  }
}

// A capture of a character list holds exactly those characters at their
// code points, in LVGL (read by the decoder here) and in BDF (read by FreeType).
class CharacterListExport : public TempDirTest {};

TEST_F(CharacterListExport, HoldsExactlyTheListedCharacters) {
  std::set<std::uint32_t> expected;
  for (std::uint32_t c = 0x20; c <= 0x7E; ++c) {
    expected.insert(c);
  }
  expected.insert(0xB0);
  expected.insert(0x20AC);
  const CliRun capture = RunCli({"capture", "--face", "DejaVu Sans", "--height", "16", "--chars",
                                 "0x20-0x7E,'\xC2\xB0','\xE2\x82\xAC'", "-o", Path("c.bqd")});
  ASSERT_EQ(capture.exitCode, 0) << capture.err;
  // The bytes spell "€ → 128": the euro sign was put in slot 128, and only it is reported, not
  // U+00B0. The exports below must still give it as U+20AC.
  EXPECT_EQ(capture.err, "\xE2\x82\xAC \xE2\x86\x92 128\n");
  ASSERT_EQ(RunCli({"export", Path("c.bqd"), "--format", "lvgl-bin", "-o", Path("c.bin")}).exitCode,
            0);
  ASSERT_EQ(RunCli({"export", Path("c.bqd"), "--format", "bdf", "-o", Path("c.bdf")}).exitCode, 0);

  std::ifstream lvglFile(Path("c.bin"), std::ios::binary);
  // The extra parentheses keep the line from being read as the declaration of a function.
  const std::vector<std::uint8_t> lvgl((std::istreambuf_iterator<char>(lvglFile)),
                                       std::istreambuf_iterator<char>());
  std::set<std::uint32_t> inLvgl;
  for (const CharMap& map : ParseBinary(lvgl).maps) {
    // A sparse map holds only the listed code points, while a tiny one holds its whole range, so
    // the two are expanded differently.
    if (map.type == 3) {
      for (const std::uint32_t offset : map.list) {
        inLvgl.insert(map.start + offset);
      }
    } else {
      for (std::uint32_t i = 0; i < map.length; ++i) {
        inLvgl.insert(map.start + i);
      }
    }
  }
  // Comparing whole sets finds characters that should not be there as well as missing ones.
  EXPECT_EQ(inLvgl, expected);

  std::ifstream bdfFile(Path("c.bdf"), std::ios::binary);
  const std::vector<std::uint8_t> bdf((std::istreambuf_iterator<char>(bdfFile)),
                                      std::istreambuf_iterator<char>());
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  // FreeType reads from this memory without copying it, so the vector has to stay alive until the
  // face is done.
  ASSERT_EQ(FT_New_Memory_Face(library, bdf.data(), static_cast<FT_Long>(bdf.size()), 0, &face), 0);
  EXPECT_EQ(face->charmap != nullptr ? face->charmap->encoding : FT_ENCODING_NONE,
            FT_ENCODING_UNICODE);
  std::set<std::uint32_t> inBdf;
  FT_UInt index = 0;
  // FreeType reports the end by setting the glyph index to 0, which is why the loop tests the
  // index and not the character.
  for (FT_ULong c = FT_Get_First_Char(face, &index); index != 0;
       c = FT_Get_Next_Char(face, c, &index)) {
    inBdf.insert(static_cast<std::uint32_t>(c));
  }
  EXPECT_EQ(inBdf, expected);
  FT_Done_Face(face);
  FT_Done_FreeType(library);
}

// An export with a list writes only the slots holding its characters: LVGL
// and BDF those glyphs, GFX its code range with blank entries between; a
// character the font lacks is named; the data formats refuse a list.
TEST_F(CharacterListExport, AnExportWritesOnlyTheListedCharacters) {
  ASSERT_EQ(
      RunCli({"capture", "--face", "DejaVu Sans", "--height", "16", "-o", Path("f.bqd")}).exitCode,
      0);
  const CliRun lvgl = RunCli({"export", Path("f.bqd"), "--format", "lvgl-bin", "--chars",
                              "'A'-'C',U+2603", "-o", Path("l.bin")});
  ASSERT_EQ(lvgl.exitCode, 0) << lvgl.err;
  EXPECT_EQ(lvgl.err, "1 listed character is not in the font: \xE2\x98\x83\n");
  std::ifstream lvglFile(Path("l.bin"), std::ios::binary);
  const Decoded decoded = ParseBinary(std::vector<std::uint8_t>(
      (std::istreambuf_iterator<char>(lvglFile)), std::istreambuf_iterator<char>()));
  // A, B and C follow each other, so a single map of three code points is enough.
  ASSERT_EQ(decoded.maps.size(), 1u);
  EXPECT_EQ(decoded.maps[0].start, 'A');
  EXPECT_EQ(decoded.maps[0].length, 3u);

  const CliRun bdf = RunCli({"export", Path("f.bqd"), "--format", "bdf", "--chars", "'A','C'"});
  ASSERT_EQ(bdf.exitCode, 0) << bdf.err;
  EXPECT_NE(bdf.out.find("\nCHARS 2\n"), std::string::npos);
  // 66 is B, which lies between the two listed characters but was not asked for.
  EXPECT_EQ(bdf.out.find("ENCODING 66\n"), std::string::npos);

  const CliRun gfx = RunCli({"export", Path("f.bqd"), "--format", "gfx", "--chars", "'A','C'"});
  ASSERT_EQ(gfx.exitCode, 0) << gfx.err;
  const std::size_t b = gfx.out.find("// 0x42 'B'");
  ASSERT_NE(b, std::string::npos);
  // Cuts out the entry for B: from the last opening brace before its comment up to the comment.
  const std::string entry = gfx.out.substr(gfx.out.rfind('{', b), b - gfx.out.rfind('{', b));
  EXPECT_NE(entry.find(",   0,   0,"), std::string::npos) << entry;  // no bitmap
  // The first and last code of the GFX font still span all of A to C.
  EXPECT_NE(gfx.out.find("0x41, 0x43,"), std::string::npos);

  const CliRun data = RunCli({"export", Path("f.bqd"), "--format", "c", "--chars", "'A'"});
  EXPECT_EQ(data.exitCode, 2);
  EXPECT_NE(data.err.find("the data formats take --range"), std::string::npos);
  const CliRun both =
      RunCli({"export", Path("f.bqd"), "--format", "bdf", "--chars", "'A'", "--range", "0-9"});
  EXPECT_EQ(both.exitCode, 2);
  EXPECT_NE(both.err.find("--range and --chars cannot be given together"), std::string::npos);
}

// A text font and an icon font merged export as one LVGL font that holds
// every character of both.
TEST_F(CharacterListExport, AMergedFontHoldsBothFontsCharacters) {
  // Both fonts are captured with the same cell, 12 x 19. The icons are 6 + 4 = 10 characters, the
  // number the merge has to report.
  for (const auto& [name, list] :
       {std::pair{"text", "0x20-0x7E"}, std::pair{"icons", "U+2600-U+2605,U+2190-U+2193"}}) {
    const CliRun capture =
        RunCli({"capture", "--face", "DejaVu Sans", "--height", "16", "--size", "12x19", "--chars",
                list, "-o", Path(std::string(name) + ".bqd")});
    ASSERT_EQ(capture.exitCode, 0) << capture.err;
  }
  const CliRun merge =
      RunCli({"merge", Path("text.bqd"), Path("icons.bqd"), "-o", Path("both.bqd")});
  ASSERT_EQ(merge.exitCode, 0) << merge.err;
  // Only the first 21 characters are compared, which is the length of the expected text; the rest
  // of the line is left open.
  EXPECT_EQ(merge.err.substr(0, 21), "10 characters added, ");
  ASSERT_EQ(
      RunCli({"export", Path("both.bqd"), "--format", "lvgl-bin", "-o", Path("both.bin")}).exitCode,
      0);
  std::ifstream file(Path("both.bin"), std::ios::binary);
  const Decoded decoded = ParseBinary(std::vector<std::uint8_t>(
      (std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()));
  std::set<std::uint32_t> points;
  for (const CharMap& map : decoded.maps) {
    if (map.type == 3) {
      for (const std::uint32_t offset : map.list) {
        points.insert(map.start + offset);
      }
    } else {
      for (std::uint32_t i = 0; i < map.length; ++i) {
        points.insert(map.start + i);
      }
    }
  }
  // The expected set is built from the two lists given to the captures, so a character lost or
  // moved in the merge shows here.
  std::set<std::uint32_t> expected;
  for (std::uint32_t c = 0x20; c <= 0x7E; ++c) {
    expected.insert(c);
  }
  for (std::uint32_t c = 0x2600; c <= 0x2605; ++c) {
    expected.insert(c);
  }
  for (std::uint32_t c = 0x2190; c <= 0x2193; ++c) {
    expected.insert(c);
  }
  EXPECT_EQ(points, expected);
}

// A list longer than the first page's free slots fills pages after it, and
// every character comes out at its code point.
TEST_F(CharacterListExport, AListLongerThanAPageFillsPages) {
  const CliRun capture = RunCli({"capture", "--face", "DejaVu Sans", "--height", "16", "--chars",
                                 "U+0400-U+04FF", "-o", Path("cyr.bqd")});
  ASSERT_EQ(capture.exitCode, 0) << capture.err;
  EXPECT_NE(capture.err.find("; 128 characters on page 2\n"), std::string::npos) << capture.err;
  // The 256 characters are split evenly, 128 on each page, with the second page starting right
  // after the first ends.
  EXPECT_EQ(RunCli({"pages", Path("cyr.bqd")}).out, "1 U+0400..U+047F 128\n2 U+0480..U+04FF 128\n");
  const CliRun lvgl =
      RunCli({"export", Path("cyr.bqd"), "--format", "lvgl-bin", "-o", Path("cyr.bin")});
  ASSERT_EQ(lvgl.exitCode, 0) << lvgl.err;
  std::ifstream file(Path("cyr.bin"), std::ios::binary);
  const Decoded decoded = ParseBinary(std::vector<std::uint8_t>(
      (std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()));
  // The pages are only a matter of storage: their code points join without a gap, so the export
  // must give one map of 256 from U+0400.
  ASSERT_EQ(decoded.maps.size(), 1u);
  EXPECT_EQ(decoded.maps[0].start, 0x400u);
  EXPECT_EQ(decoded.maps[0].length, 256u);
}

}  // namespace
}  // namespace bitquill::test
