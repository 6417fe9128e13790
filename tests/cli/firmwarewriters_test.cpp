// u8g2, u8x8 and TFT_eSPI smooth fonts written at every cell size and read
// back by the u8g2 and smooth font readers (glyph for glyph against the pen,
// the advances); u8g2's C arrays compiled as C and C++ to the same bytes; the
// limits refused by name.

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "cli/clirun.h"
#include "cli/freetypedrawing.h"
#include "font/metrics.h"
#include "formats/exportdoor.h"
#include "formats/exportfixtures.h"
#include "formats/fontfiledoor.h"
#include "formats/fontfiles/bitmapfont.h"
#include "formats/fontfiles/inkglyphs.h"
#include "formats/fontfiles/u8g2font.h"
#include "formats/fontfiles/u8x8font.h"

namespace bitquill::test {
namespace {

constexpr int kSides[] = {1, 7, 8, 9, 16, 17, 64, 127, 128};

// Small cells random ink; large ones a filled box and a dot (random ink
// of 128 x 128 passes u8g2's 254 bytes a glyph); every eighth glyph
// blank, variable advances, the pen at column 0, 1 or 2.
FontModel SampleFont(int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  FontModel font;
  font.InitBlankFont(width, height);
  // Advances that end inside the cell (read back, a cell holds every box
  // and every advance within 128 pixels) and stay below 128 (u8g2's limit).
  font.variablePitch = seed % 2 == 0 || width == 128;
  const int origin = width >= 126 ? 0 : static_cast<int>(seed % 3) % width;
  font.reservedInt = PackedMetrics((height + 1) * 3 / 4, origin);
  for (int code = 0; code < kCharCount; ++code) {
    font.charWidth[code] = font.variablePitch
                               ? static_cast<int>(random() % (std::min(width - origin, 127) + 1))
                               : width;
    if (code % 8 == 1) {
      continue;
    }
    const bool noise = width * height <= 300;
    const int dotX = static_cast<int>(random() % width);
    const int dotY = static_cast<int>(random() % height);
    const int left = static_cast<int>(random() % width);
    const int top = static_cast<int>(random() % height);
    // Boxes up to 60 wide: u8g2 codes a row's ink run in runs of up to 63.
    const int right = left + static_cast<int>(random() % std::min(width - left, 60));
    const int bottom = top + static_cast<int>(random() % (height - top));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const bool ink = noise ? random() % 2 == 0
                               : (x >= left && x <= right && y >= top && y <= bottom) ||
                                     (x == dotX && y == dotY);
        if (ink) {
          font.glyphs[code].SetPixel(x, y, font.foreColor);
        }
      }
    }
  }
  return font;
}

// The first glyph drawn differently, or nothing.
std::string FirstDifference(const Drawing& got, const Drawing& want) {
  for (const auto& [code, pixels] : want) {
    const auto it = got.find(code);
    if (it == got.end() || it->second != pixels) {
      return "code " + std::to_string(code) + ": got " +
             (it == got.end() ? std::string("nothing") : it->second.substr(0, 300)) + "\nwant " +
             pixels.substr(0, 300);
    }
  }
  return {};
}

FontModel ReadBack(const std::vector<std::uint8_t>& bytes, const std::string& where) {
  FontModel font;
  font.InitBlankFont(1, 1);
  const Result<BitmapFont> parsed = ParseFontFile(FontFileKind::kU8g2, bytes, "name");
  EXPECT_TRUE(parsed.ok()) << where << ": " << (parsed ? "" : parsed.message());
  if (parsed) {
    EXPECT_TRUE(ImportFontFile(parsed.value(), FontCodePage{}, font).ok()) << where;
  }
  return font;
}

TEST(U8g2Writer, EveryGlyphComesBackAtEveryCellSize) {
  unsigned seed = 1;
  for (const int width : kSides) {
    for (const int height : kSides) {
      const FontModel font = SampleFont(width, height, seed++);
      const std::string where = std::to_string(width) + "x" + std::to_string(height);
      const Result<ExportOutput> out =
          RunExport(font, u"t", CustomExport(ExportFormat::kU8g2Font, 0, 255));
      ASSERT_TRUE(out.ok()) << where << ": " << out.message();
      EXPECT_EQ(FirstDifference(DrawnFromDocument(ReadBack(out->bytes, where), 0, 255),
                                DrawnFromDocument(font, 0, 255)),
                "")
          << where;
    }
  }
}

// The smooth font (the file and its C array) at every cell size.
TEST(SmoothFontWriter, EveryGlyphComesBackAtEveryCellSize) {
  unsigned seed = 200;
  for (const int width : kSides) {
    for (const int height : kSides) {
      const FontModel font = SampleFont(width, height, seed++);
      const std::string where = std::to_string(width) + "x" + std::to_string(height);
      for (const ExportFormat format :
           {ExportFormat::kSmoothFont, ExportFormat::kSmoothFontHeader}) {
        const Result<ExportOutput> out = RunExport(font, u"t", CustomExport(format, 0, 255));
        ASSERT_TRUE(out.ok()) << where << ": " << out.message();
        FontModel back;
        back.InitBlankFont(1, 1);
        const Result<BitmapFont> parsed = ParseFontFile(FontFileKind::kSmooth, out->bytes, "n");
        ASSERT_TRUE(parsed.ok()) << where << ": " << parsed.message();
        ASSERT_TRUE(ImportFontFile(parsed.value(), FontCodePage{}, back).ok()) << where;
        EXPECT_EQ(FirstDifference(DrawnFromDocument(back, 0, 255), DrawnFromDocument(font, 0, 255)),
                  "")
            << where;
      }
    }
  }
}

// Characters above 255 go through the lookup table of blocks of 101: at
// 0, 1, 101, 102, 202, 203 and 256 of them every one is found.
TEST(U8g2Writer, CharactersAbove255AreFoundThroughTheLookupTable) {
  for (const int above : {0, 1, 101, 102, 202, 203, 256}) {
    FontModel font = SampleFont(9, 9, 7);
    font.lastChar = 255;
    for (int i = 0; i < above; ++i) {
      font.characters[255 - i] = static_cast<char32_t>(0x400 + 3 * i);
    }
    const Result<ExportOutput> out =
        RunExport(font, u"t", CustomExport(ExportFormat::kU8g2Font, 0, 255));
    ASSERT_TRUE(out.ok()) << above;
    const Result<BitmapFont> parsed = ParseFontFile(FontFileKind::kU8g2, out->bytes, "n");
    ASSERT_TRUE(parsed.ok()) << above;
    ASSERT_EQ(parsed->glyphs.size(), 256u) << above;
    // Each found as u8g2 looks it up: through the table's blocks to the
    // first whose last code reaches it, then record by record.
    const Result<InkGlyphSet> set = CollectInkGlyphs(font, 0, 255, std::nullopt, 1);
    const std::vector<std::uint8_t> bytes = WriteU8g2Font(set.value()).value();
    const auto word = [&bytes](std::size_t at) {
      return static_cast<std::size_t>(bytes.at(at) << 8 | bytes.at(at + 1));
    };
    for (int i = 0; i < above; ++i) {
      const std::size_t code = 0x400 + 3 * static_cast<std::size_t>(i);
      std::size_t entry = 23 + word(21);
      std::size_t at = entry;
      std::size_t last = 0;
      do {
        at += word(entry);
        last = word(entry + 2);
        entry += 4;
      } while (last < code);
      while (word(at) != 0 && word(at) != code) {
        at += bytes.at(at + 2);
      }
      EXPECT_EQ(word(at), code) << above << " characters, U+" << std::hex << code;
    }
  }
}

class U8g2Compiled : public TempDirTest {};

// The C array, compiled as C and as C++, holds the font's bytes: every byte
// value, a run of digits after escapes, a quote, a backslash and "??".
TEST_F(U8g2Compiled, TheArrayHoldsTheFontsBytes) {
  std::vector<std::uint8_t> bytes;
  for (int i = 0; i < 256; ++i) {
    bytes.push_back(static_cast<std::uint8_t>(i));
  }
  for (const char c : std::string("\x01"
                                  "123\"\\?\?=?\x7f\x80"
                                  "9")) {
    bytes.push_back(static_cast<std::uint8_t>(c));
  }
  for (const bool endsInZero : {false, true}) {
    std::vector<std::uint8_t> font = bytes;
    if (endsInZero) {
      font.push_back(0);
    }
    const std::string array = WriteU8g2CArray(font, "font", "U8G2_FONT_SECTION", "/* x */\n");
    std::ofstream(Path("font.c")) << array;
    const std::string harness =
        "#include <stdio.h>\n#include <stdint.h>\n#define U8G2_FONT_SECTION(name)\n"
        "#include \"font.c\"\n"
        "int main(void) {\n  unsigned long i;\n"
        "  for (i = 0; i < sizeof font; ++i) printf(\"%02x\", font[i]);\n  return 0;\n}\n";
    std::ofstream(Path("harness.c")) << harness;
    std::string expected;
    char hex[3];
    for (const std::uint8_t b : font) {
      std::snprintf(hex, sizeof hex, "%02x", b);
      expected += hex;
    }
    if (!endsInZero) {
      expected += "00";  // the literal's NUL, one byte past the font
    }
    for (const std::string& compiler :
         {std::string(BITQUILL_CC) + " -std=c99", std::string(BITQUILL_CXX) + " -x c++"}) {
      ASSERT_EQ(std::system((compiler + " -Wall -Wextra -Werror -Wno-trigraphs -pedantic -o " +
                             Path("harness") + " " + Path("harness.c"))
                                .c_str()),
                0)
          << compiler << "\n"
          << array;
      EXPECT_EQ(RunProgram(Path("harness"), {}).out, expected) << compiler;
    }
    EXPECT_EQ(array.find("??"), std::string::npos);
  }
}

TEST(U8g2Writer, LimitsAreRefusedByName) {
  FontModel font = SampleFont(8, 8, 3);
  font.characters['A'] = U'\U0001F600';
  EXPECT_EQ(RunExport(font, u"t", CustomExport(ExportFormat::kU8g2Font, 0, 255)).message(),
            "A u8g2 font holds characters up to U+FFFF; these are past it: \xF0\x9F\x98\x80");
  FontModel noisy;
  noisy.InitBlankFont(64, 64);
  std::mt19937 random(5);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      if (random() % 2 == 0) {
        noisy.glyphs['B'].SetPixel(x, y, noisy.foreColor);
      }
    }
  }
  EXPECT_EQ(RunExport(noisy, u"t", CustomExport(ExportFormat::kU8g2Font, 0, 255)).message(),
            "u8g2 holds a glyph in at most 254 bytes; these need more: B");
  // u8g2 reads a field in at most 8 bits: an advance of 128 does not fit.
  FontModel wide;
  wide.InitBlankFont(128, 8);
  EXPECT_EQ(RunExport(wide, u"t", CustomExport(ExportFormat::kU8g2Font, 'A', 'C')).message(),
            "u8g2 holds advances up to 127 pixels; these glyphs advance further: A B C");
}

TEST(U8x8Writer, TilesComeBackAtEveryCellSizeU8x8Takes) {
  unsigned seed = 50;
  for (const int width : kSides) {
    for (const int height : kSides) {
      const FontModel font = SampleFont(width, height, seed++);
      const std::string where = std::to_string(width) + "x" + std::to_string(height);
      const int tiles = (width / 8) * (height / 8);
      const Result<ExportOutput> refused =
          RunExport(font, u"t", CustomExport(ExportFormat::kU8x8Font, 0, 255));
      if (width % 8 != 0 || height % 8 != 0 || tiles > 255) {
        ASSERT_FALSE(refused.ok()) << where;
        EXPECT_NE(refused.message().find(std::to_string(width) + " x " + std::to_string(height)),
                  std::string::npos)
            << refused.message();
        continue;
      }
      // As many codes as 65,536 bytes hold, from 32.
      const int count = std::min(256 - 32, (65536 - 4) / (tiles * 8));
      const Result<ExportOutput> out =
          RunExport(font, u"t", CustomExport(ExportFormat::kU8x8Font, 32, 32 + count - 1));
      ASSERT_TRUE(out.ok()) << where << ": " << out.message();
      EXPECT_NE(std::string(out->bytes.begin(), out->bytes.end()).find("U8X8_FONT_SECTION"),
                std::string::npos);
      const FontModel back = ReadBack(out->bytes, where);
      ASSERT_EQ(back.cellWidth, width) << where;
      ASSERT_EQ(back.cellHeight, height) << where;
      for (int code = 32; code < 32 + count; ++code) {
        for (int y = 0; y < height; ++y) {
          for (int x = 0; x < width; ++x) {
            ASSERT_EQ(back.IsSet(code, x, y), font.IsSet(code, x, y))
                << where << " code " << code << " at " << x << "," << y;
          }
        }
      }
      if (count < 256 - 32) {
        EXPECT_FALSE(
            RunExport(font, u"t", CustomExport(ExportFormat::kU8x8Font, 32, 32 + count)).ok())
            << where;
      }
    }
  }
}

}  // namespace
}  // namespace bitquill::test
