/*
 * Exports fonts in many combinations of settings, reads the result back through ReadTable, and
 * compares it pixel by pixel with the font it came from. RandomFont supplies black and white
 * glyphs for the sweep over the tables and packing options, GreyFont the levels for the deeper
 * pixels, and both go through ExportAndRead. A round trip cannot notice an error made alike by
 * writer and reader, so the last test pins the exported bytes and text themselves.
 */
#include <gtest/gtest.h>

#include <random>

#include "formats/common/textfile.h"
#include "formats/presets/importtext.h"
#include "formats/tables/binaryexport.h"
#include "formats/tables/exporttext.h"
#include "formats/tables/tableimport.h"

namespace bitquill {
namespace {

// A small font of random ink and random widths (some zero) whose pixels
// beyond each width are set too, so a reader that ignores widths shows.
FontModel RandomFont(int width, int height, unsigned seed) {
  // The standard fixes the sequence this engine gives for a seed, so the same font is built on
  // each run and a failing combination can be repeated.
  std::mt19937 random(seed);
  FontModel font = NewFont();
  font.InitBlankFont(width, height);
  for (int code = 0; code < kCharCount; ++code) {
    font.charWidth[code] = static_cast<int>(random() % static_cast<unsigned>(width + 1));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        font.glyphs[code].SetPixel(x, y, random() % 2 ? font.foreColor : font.backColor);
      }
    }
  }
  return font;
}

// One bit per setting, so a single counter runs through all combinations: 21 is 1 + 4 + 16, a
// header with an offset table and variable size. kAllOptions is the end of that count and not a
// flag; a new option takes its value, and it must then double.
enum Option {
  kHeader = 1,
  kWidthTable = 2,
  kOffsetTable = 4,
  kWidthPrefix = 8,
  kVariable = 16,
  kLineUnits = 32,
  kPadFirst = 64,
  kAllOptions = 128,
};

// The export's bytes as a file holds them: the text saved as the Export text
// window saves it, then loaded as the import window loads a file.
Result<TableGlyphs> ExportAndRead(const FontModel& font, const ExportSettings& settings,
                                  const TableLayout& layout) {
  if (settings.exportFormat == ExportFormat::kBinaryFile) {
    const std::vector<std::uint8_t> bytes = BuildBinaryExport(font, settings);
    return ReadTable(layout, std::span<const std::uint8_t>(bytes));
  }
  const Result<std::vector<std::uint8_t>> file =
      EncodeTextFile(BuildExportText(font, u"t.bqd", settings));
  EXPECT_TRUE(file.ok());
  return ReadTable(layout, LoadImportText(file.value()));
}

TEST(TableImport, ReadsBackEveryExportLayout) {
  // The cell sizes are chosen by their remainders: 5 and 7 do not fill a byte, 12 and 17 run past
  // one or two bytes, and a single pixel leaves nearly the whole unit as padding.
  const FontModel fonts[] = {RandomFont(5, 7, 1), RandomFont(12, 3, 2), RandomFont(1, 1, 3),
                             RandomFont(3, 17, 4)};
  constexpr ExportFormat kFormats[] = {ExportFormat::kPropellerHex, ExportFormat::kPropellerBinary,
                                       ExportFormat::kCText, ExportFormat::kAssembly8088,
                                       ExportFormat::kBinaryFile};
  for (const FontModel& font : fonts) {
    for (const ExportFormat format : kFormats) {
      for (const auto& scan : kScanChoices) {
        for (const auto& unit : kUnitChoices) {
          for (int options = 0; options < kAllOptions; ++options) {
            ExportSettings settings;
            settings.usePreset = false;
            settings.exportFormat = format;
            settings.scanDirection = scan.value;
            settings.byteAlignment = unit.value;
            settings.startChar = 60;
            settings.endChar = 63;
            settings.includeHeader = (options & kHeader) != 0;
            settings.includeWidthTable = (options & kWidthTable) != 0;
            settings.includeOffsetTable = (options & kOffsetTable) != 0;
            settings.includeWidthPrefix = (options & kWidthPrefix) != 0;
            settings.variableSize = (options & kVariable) != 0;
            settings.lineUnits = (options & kLineUnits) != 0;
            settings.padFirst = (options & kPadFirst) != 0;

            // Describes to the reader what the header does not carry. When there is a header, the
            // cell size, unit, code range, variable size and offset table are left at their
            // defaults on purpose, so that the later checks show they were taken from the header.
            TableLayout layout;
            layout.options.exportFormat = format;
            layout.options.scanDirection = scan.value;
            layout.options.lineUnits = settings.lineUnits;
            layout.options.padFirst = settings.padFirst;
            layout.options.includeWidthTable = settings.includeWidthTable;
            layout.options.includeWidthPrefix = settings.includeWidthPrefix;
            layout.options.includeHeader = settings.includeHeader;
            if (!layout.options.includeHeader) {
              // Without the header the command line says what it would have.
              layout.cellWidth = font.cellWidth;
              layout.cellHeight = font.cellHeight;
              layout.options.byteAlignment = unit.value;
              layout.first = 60;
              layout.count = 4;
              layout.options.variableSize = settings.variableSize;
              layout.options.includeOffsetTable = settings.includeOffsetTable;
            }
            // Every message names the whole combination, since the loops give no other hint. The
            // format's enum value serves as an index, so kFormatChoices must stay in the order of
            // ExportFormat.
            const std::string where =
                std::string(kFormatChoices[static_cast<int>(format)].cliName) + " " +
                std::string(scan.cliName) + " unit " + std::string(unit.cliName) + " options " +
                std::to_string(options) + " cell " + std::to_string(font.cellWidth);
            const Result<TableGlyphs> read = ExportAndRead(font, settings, layout);
            const bool knowsWidths = settings.includeWidthTable || settings.includeWidthPrefix ||
                                     settings.includeOffsetTable;
            // Without any table or prefix the reader cannot tell where a glyph of variable size
            // ends, so it must refuse rather than guess. There is nothing to compare then, and the
            // loop moves on.
            if (settings.variableSize && !knowsWidths) {
              ASSERT_FALSE(read.ok()) << where;
              EXPECT_NE(read.message().find("needs the widths"), std::string::npos) << where;
              continue;
            }
            ASSERT_TRUE(read.ok()) << where << ": " << read.message();
            // Must hold before the glyph loop, which asks for the indexes 0 to 3.
            ASSERT_EQ(read->count, 4) << where;
            // Nothing may be left over: the tables, prefixes and padding must have been consumed
            // exactly, not just enough to find four glyphs.
            EXPECT_EQ(read->leftover, 0u) << where;
            EXPECT_EQ(read->layout.first, 60) << where;
            EXPECT_EQ(read->layout.options.variableSize, settings.variableSize) << where;
            for (int index = 0; index < 4; ++index) {
              const int code = 60 + index;
              // A variable-size export writes only the columns within the character's width, a
              // fixed one the full cell. With a width of 3 in a cell of 5, columns 3 and 4 must
              // come back blank although the font may have ink there; with a width of 0 the whole
              // glyph is blank.
              const int dataWidth = settings.variableSize ? font.charWidth[code] : font.cellWidth;
              const std::vector<std::uint8_t> ink = TableInk(read.value(), index);
              for (int y = 0; y < font.cellHeight; ++y) {
                for (int x = 0; x < font.cellWidth; ++x) {
                  const bool expected = x < dataWidth && font.IsSet(code, x, y);
                  ASSERT_EQ(ink[static_cast<std::size_t>(y * font.cellWidth + x)] != 0, expected)
                      << where << " code " << code << " at " << x << "," << y;
                }
              }
              const std::optional<int>& width = read->widths[static_cast<std::size_t>(index)];
              // The offsets reveal widths only when sizes vary. In a fixed-size table each glyph
              // takes the same room whatever its width, so the optional must stay empty instead of
              // holding a guess.
              const bool carried = settings.includeWidthTable || settings.includeWidthPrefix ||
                                   (settings.includeOffsetTable && settings.variableSize);
              ASSERT_EQ(width.has_value(), carried) << where;
              if (carried) {
                EXPECT_EQ(*width, font.charWidth[code]) << where;
              }
            }
          }
        }
      }
    }
  }
}

// Every pixel a level colour of `bits` bits per pixel, the levels at random.
FontModel GreyFont(int width, int height, int bits, unsigned seed) {
  std::mt19937 random(seed);
  FontModel font = NewFont();
  font.InitBlankFont(width, height);
  font.backColor = 0x203040;  // colours of their own, not black and white
  font.foreColor = 0xF0E0D0;
  const PixelLevels levels(font.backColor, font.foreColor, bits);
  for (int code = 0; code < kCharCount; ++code) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        font.glyphs[code].SetPixel(
            x, y, levels.ColorOf(static_cast<int>(random() % static_cast<unsigned>(1 << bits))));
      }
    }
  }
  return font;
}

TEST(TableImport, ReadsBackGreyLevelsAtEveryDepth) {
  constexpr ExportFormat kFormats[] = {ExportFormat::kPropellerHex, ExportFormat::kCText,
                                       ExportFormat::kAssembly8088, ExportFormat::kBinaryFile};
  for (const int bits : {2, 4, 8}) {
    const FontModel font = GreyFont(5, 3, bits, static_cast<unsigned>(bits));
    // Needs the same two colours and depth as the font was drawn with, or LevelOf would map its
    // pixels to other levels.
    const PixelLevels levels(font.backColor, font.foreColor, bits);
    for (const ExportFormat format : kFormats) {
      for (const auto& scan : kScanChoices) {
        for (const auto& unit : kUnitChoices) {
          // Two flags in one counter: bit 0 is the line units and bit 1 the padding, so 3 sets
          // both.
          for (int lines = 0; lines < 4; ++lines) {
            ExportSettings settings;
            settings.usePreset = false;
            settings.exportFormat = format;
            settings.scanDirection = scan.value;
            settings.byteAlignment = unit.value;
            settings.bitsPerPixel = bits;
            settings.startChar = 7;
            settings.endChar = 9;
            settings.includeHeader = true;
            settings.lineUnits = (lines & 1) != 0;
            settings.padFirst = (lines & 2) != 0;
            TableLayout layout;
            layout.options.exportFormat = format;
            layout.options.scanDirection = scan.value;
            layout.options.includeHeader = true;  // gives the depth
            layout.options.lineUnits = settings.lineUnits;
            layout.options.padFirst = settings.padFirst;
            const std::string where = std::to_string(bits) + " bits " + std::string(scan.cliName) +
                                      " unit " + std::string(unit.cliName) + " lines " +
                                      std::to_string(lines);
            const Result<TableGlyphs> read = ExportAndRead(font, settings, layout);
            ASSERT_TRUE(read.ok()) << where << ": " << read.message();
            // The depth was not put into the layout, so this shows that it was read from the
            // header; with a wrong depth the pixel comparison below would mean nothing.
            ASSERT_EQ(read->layout.options.bitsPerPixel, bits) << where;
            ASSERT_EQ(read->count, 3) << where;
            for (int index = 0; index < 3; ++index) {
              const std::vector<std::uint8_t> got = TableInk(read.value(), index);
              for (int y = 0; y < 3; ++y) {
                for (int x = 0; x < 5; ++x) {
                  // At these depths TableInk returns the level of each pixel and not just 0 or 1.
                  // The expected level is derived from the pixel's colour, because GreyFont does
                  // not keep the number it drew.
                  ASSERT_EQ(got[static_cast<std::size_t>(y * 5 + x)],
                            levels.LevelOf(font.glyphs[7 + index].GetPixel(x, y)))
                      << where << " at " << x << "," << y;
                }
              }
            }
            // Into a font of the same colours, every pixel comes back as it was.
            FontModel back = font;
            for (int code = 7; code <= 9; ++code) {
              // Wipes the copied glyphs, so that a match afterwards can only come from the table
              // and not from the copy.
              back.glyphs[code].Fill(kBlack);
            }
            ASSERT_TRUE(ApplyTable(read.value(), true, back).ok());
            for (int code = 7; code <= 9; ++code) {
              ASSERT_EQ(back.glyphs[code], font.glyphs[code]) << where;
            }
          }
        }
      }
    }
  }
}

// Pins the packing with one known row: the levels 0, 1, 2, 3 at two bits each are 00 01 10 11,
// which is 0x1b. Packed the other way round they would give 11 10 01 00, or 0xe4. Four pixels fill
// the byte exactly, so padding plays no part.
TEST(TableImport, GreyBitsArePackedFirstPixelHighest) {
  FontModel font = NewFont();
  font.InitBlankFont(4, 1);
  const PixelLevels levels(font.backColor, font.foreColor, 2);
  for (int x = 0; x < 4; ++x) {
    font.glyphs[0].SetPixel(x, 0, levels.ColorOf(x));
  }
  ExportSettings settings;
  settings.usePreset = false;
  settings.exportFormat = ExportFormat::kBinaryFile;
  settings.bitsPerPixel = 2;
  settings.startChar = 0;
  settings.endChar = 0;
  settings.includeHeader = true;
  // After the four letters come first code 0, last code 0, height 1 and width 4, then the unit of
  // one byte, a zero, the depth 2 and another zero. The pixels are the single last byte.
  EXPECT_EQ(BuildBinaryExport(font, settings),
            (std::vector<std::uint8_t>{'B', 'Q', 'D', '1', 0, 0, 1, 4, 1, 0, 2, 0, 0b00011011}));
  settings.exportFormat = ExportFormat::kCText;
  const std::u16string text = BuildExportText(font, u"t.bqd", settings);
  // The text export must carry the same header numbers and the same data byte. Only parts of lines
  // are searched for, so the rest of the text may change, but the spacing and the lower-case hex
  // digits are fixed here.
  EXPECT_NE(text.find(u"char  1,0,2,0  //#bytes aligned to"), std::u16string::npos);
  EXPECT_NE(text.find(u"char    0x1b"), std::u16string::npos);
}

}  // namespace
}  // namespace bitquill
