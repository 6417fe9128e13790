// MicroPython font modules run by python3: every glyph drawn back through
// get_ch() in each mapping and bit order, with the contiguous and the sparse
// index, against the document's pixels; the limits refused.

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "cli/clirun.h"
#include "font/metrics.h"
#include "formats/exportdoor.h"

namespace bitquill::test {
namespace {

// Draws every character of min_ch()..max_ch() (and one the font lacks) as
// "code width: x,y ..." lines, reading the bytes as the mapping says.
constexpr char kDrawer[] = R"(import sys
sys.path.insert(0, sys.argv[1])
font = __import__(sys.argv[2])
codes = [int(c) for c in sys.argv[3].split(',')]
for code in codes:
    data, height, width = font.get_ch(chr(code))
    assert height == font.height()
    pixels = []
    for y in range(height):
        for x in range(width):
            if font.hmap():
                byte = data[y * ((width + 7) // 8) + x // 8]
                bit = x % 8 if font.reverse() else 7 - x % 8
            else:
                byte = data[x * ((height + 7) // 8) + y // 8]
                bit = 7 - y % 8 if font.reverse() else y % 8
            if byte >> bit & 1:
                pixels.append('%d,%d' % (x, y))
    print('%d %d:%s' % (code, width, ''.join(' ' + p for p in pixels)))
print('baseline %d max %d mono %s' % (font.baseline(), font.max_width(), font.monospaced()))
)";

// Each test here writes an exported module into the fixture's temporary directory, has python3
// draw it through Draw(), and compares the printed text with text built from the FontModel. The
// comparison is on whole strings, so kDrawer's print format and Expected() must change together.
class MicroPythonFont : public TempDirTest {
 protected:
  // The module must already be in dir as module + ".py", since the script puts dir on sys.path and
  // imports it by name. codes is a comma-separated decimal list with no empty entry, because the
  // script calls int() on each piece. A failing script is reported with its stderr, but whatever
  // it printed is still returned.
  std::string Draw(const std::string& module, const std::string& codes) {
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before python3 opens it.
    std::ofstream(Path("draw.py")) << kDrawer;
    const CliRun run = RunProgram(BITQUILL_PYTHON3, {Path("draw.py"), dir.string(), module, codes});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.out;
  }
};

// Random ink between the pen (column 0) and each glyph's advance.
FontModel SampleFont(int width, int height, bool variable, unsigned seed) {
  // The standard fixes the sequence of mt19937, so one seed draws the same font on every run and a
  // failing case can be repeated.
  std::mt19937 random(seed);
  FontModel font;
  font.InitBlankFont(width, height);
  font.variablePitch = variable;
  // The first value is the baseline, about three quarters of the height; height 16 gives 17 * 3 /
  // 4 = 12. Adding 1 first keeps a one-row font at 2 * 3 / 4 = 1 rather than 0. The second value
  // is the pen column.
  font.reservedInt = PackedMetrics((height + 1) * 3 / 4, 0);
  for (int code = 0; code < kCharCount; ++code) {
    font.charWidth[code] = variable ? 1 + static_cast<int>(random() % width) : width;
    for (int y = 0; y < height; ++y) {
      // Ink stops at the glyph's own advance, so the exporter has no reason to widen it and
      // Expected() can take AdvanceOf() as the drawn width.
      for (int x = 0; x < font.charWidth[code]; ++x) {
        // One code in eight (1, 9, 17, ... 65) stays blank, which covers glyphs that have a width
        // but no ink. The others get ink in about a third of their pixels.
        if (code % 8 != 1 && random() % 3 == 0) {
          font.glyphs[code].SetPixel(x, y, font.foreColor);
        }
      }
    }
  }
  return font;
}

// Builds the text kDrawer should print for the same codes in the same order. A code at or past
// kCharCount is printed under its own number but with the width and pixels of slot missingAs.
std::string Expected(const FontModel& font, const std::vector<int>& codes, int missingAs) {
  std::string out;
  int maxWidth = 0;
  for (const int code : codes) {
    // The maximum runs over the asked codes, not the whole font, as the module can only know the
    // characters it was given. Codes the font lacks are left out.
    maxWidth = code < kCharCount ? std::max(maxWidth, AdvanceOf(font, code)) : maxWidth;
  }
  for (const int code : codes) {
    const int slot = code < kCharCount ? code : missingAs;
    out += std::to_string(code) + " " + std::to_string(AdvanceOf(font, slot)) + ":";
    // Rows outside and columns inside is the script's order too. The whole cell is scanned, not
    // just the advance, so ink lost by the export shows up as a difference.
    for (int y = 0; y < font.cellHeight; ++y) {
      for (int x = 0; x < font.cellWidth; ++x) {
        if (font.IsSet(slot, x, y)) {
          out += " " + std::to_string(x) + "," + std::to_string(y);
        }
      }
    }
    out += "\n";
  }
  // Python prints its booleans capitalized, hence "True" and "False" here.
  return out + "baseline " + std::to_string(BaselineOf(font)) + " max " + std::to_string(maxWidth) +
         " mono " + (font.variablePitch ? "False" : "True") + "\n";
}

TEST_F(MicroPythonFont, EveryGlyphDrawsBackInEachMappingAndIndex) {
  struct Case {
    int width, height;
    bool variable;
  } const cases[] = {{1, 1, false},  {7, 9, true},   {8, 8, false},  {9, 17, true},
                     {16, 16, true}, {17, 7, false}, {64, 64, true}, {128, 128, true}};
  unsigned seed = 1;
  for (const Case& c : cases) {
    const FontModel font = SampleFont(c.width, c.height, c.variable, seed++);
    for (const bool vertical : {false, true}) {
      for (const bool reverse : {false, true}) {
        for (const bool sparse : {false, true}) {
          ExportSettings settings;
          settings.usePreset = false;
          settings.exportFormat = ExportFormat::kMicroPython;
          // Within the contiguous index's 65,535 bytes.
          settings.startChar = c.width >= 64 ? 32 : 0;
          // With 2 bytes plus the bitmap per glyph, a 64x64 glyph takes 514 bytes, so 32 to 126
          // needs 95 * 514 = 48,830, while 256 glyphs would need 131,584. At 128x128 a glyph takes
          // 2,050 bytes, and nine characters are enough.
          settings.endChar = c.width == 128 ? 40 : c.width == 64 ? 126 : 255;
          settings.verticalMap = vertical;
          settings.reverseBits = reverse;
          std::vector<int> codes;
          for (int code = settings.startChar; code <= settings.endChar; ++code) {
            codes.push_back(code);
          }
          if (sparse) {
            // Having a list at all is what selects the sparse index. The optional must be given an
            // empty vector before push_back can be called through it.
            settings.characters = std::vector<char32_t>{};
            for (const int code : codes) {
              settings.characters->push_back(static_cast<char32_t>(code));
            }
          }
          const std::string where = std::to_string(c.width) + "x" + std::to_string(c.height) +
                                    (vertical ? " vmap" : " hmap") + (reverse ? " reverse" : "") +
                                    (sparse ? " sparse" : " contiguous");
          const Result<ExportOutput> out = RunExport(font, u"t", settings);
          ASSERT_TRUE(out.ok()) << where << ": " << out.message();
          // Every combination gets its own module name, such as font2hc for the first. Python
          // checks cached bytecode by the source's size and time in whole seconds, so a reused
          // name could load the previous variant.
          const std::string module = "font" + std::to_string(seed) + (vertical ? "v" : "h") +
                                     (reverse ? "r" : "") + (sparse ? "s" : "c");
          std::ofstream(Path(module + ".py"), std::ios::binary)
              .write(reinterpret_cast<const char*>(out->bytes.data()),
                     static_cast<std::streamsize>(out->bytes.size()));
          // And a character the font lacks draws the default, '?'.
          std::string list;
          for (const int code : codes) {
            list += std::to_string(code) + ",";
          }
          // Each code above left a trailing comma, so this last one is added without a separator
          // and the list has no empty entry.
          list += "1025";
          std::vector<int> asked = codes;
          asked.push_back(1025);
          // The 128x128 case exports only 32 to 40, which leaves out '?' (63); there the first
          // character, 32, is expected to stand in.
          const int missingAs =
              '?' >= settings.startChar && '?' <= settings.endChar ? '?' : settings.startChar;
          EXPECT_EQ(Draw(module, list), Expected(font, asked, missingAs)) << where;
        }
      }
    }
  }
}

// Every cell size of 1, 7, 8, 9, 16, 17, 64, 127 and 128 each way, crossed,
// in rows with the contiguous index (the other layouts above): as many
// characters from 32 as its 65,535 bytes hold.
TEST_F(MicroPythonFont, EveryCellSizeDrawsBack) {
  constexpr int kSides[] = {1, 7, 8, 9, 16, 17, 64, 127, 128};
  unsigned seed = 100;
  for (const int width : kSides) {
    for (const int height : kSides) {
      // Odd widths are proportional and even ones monospaced, so both kinds meet every height.
      const FontModel font = SampleFont(width, height, width % 2 == 1, seed++);
      const int glyphBytes = 2 + (width + 7) / 8 * height;
      // A 128x128 glyph takes 2 + 16 * 128 = 2,050 bytes; 65535 / 2050 is 31, and one glyph's
      // space is kept free, leaving 30 characters, 32 to 61. Small cells reach the cap of 95,
      // which ends at 126.
      const int count = std::min(95, 65535 / glyphBytes - 1);
      ExportSettings settings;
      settings.usePreset = false;
      settings.exportFormat = ExportFormat::kMicroPython;
      settings.startChar = 32;
      settings.endChar = 32 + count - 1;
      const std::string where = std::to_string(width) + "x" + std::to_string(height);
      const Result<ExportOutput> out = RunExport(font, u"t", settings);
      ASSERT_TRUE(out.ok()) << where << ": " << out.message();
      const std::string module = "size" + std::to_string(width) + "x" + std::to_string(height);
      std::ofstream(Path(module + ".py"), std::ios::binary)
          .write(reinterpret_cast<const char*>(out->bytes.data()),
                 static_cast<std::streamsize>(out->bytes.size()));
      std::vector<int> codes;
      std::string list;
      for (int code = settings.startChar; code <= settings.endChar; ++code) {
        codes.push_back(code);
        list += (list.empty() ? "" : ",") + std::to_string(code);
      }
      // The 0 for missingAs is not used, as all the codes asked for are in the font.
      EXPECT_EQ(Draw(module, list), Expected(font, codes, 0)) << where;
    }
  }
}

// Ink left of the pen starts the glyph there; ink right of the advance
// widens it (as font_to_py places 'J' and '_').
TEST_F(MicroPythonFont, InkOutsideTheAdvanceWidensTheGlyph) {
  FontModel font;
  font.InitBlankFont(6, 4);
  font.variablePitch = true;
  font.reservedInt = PackedMetrics(3, 2);  // the pen at column 2
  font.charWidth['J'] = 2;
  font.glyphs['J'].SetPixel(0, 3, font.foreColor);  // two left of the pen
  font.glyphs['J'].SetPixel(3, 0, font.foreColor);
  font.charWidth['_'] = 2;
  font.glyphs['_'].SetPixel(5, 3, font.foreColor);  // right of its advance
  ExportSettings settings;
  settings.usePreset = false;
  settings.exportFormat = ExportFormat::kMicroPython;
  settings.startChar = 'J';
  settings.endChar = '_';
  const Result<ExportOutput> out = RunExport(font, u"t", settings);
  ASSERT_TRUE(out.ok()) << out.message();
  std::ofstream(Path("ink.py"), std::ios::binary)
      .write(reinterpret_cast<const char*>(out->bytes.data()),
             static_cast<std::streamsize>(out->bytes.size()));
  // The text is written out because Expected() counts columns from the cell's edge and takes
  // widths from the advance. 'J' (74) runs from column 0 to 3, so it is 4 wide; '_' (95) starts at
  // the pen, so ink in column 5 lands at 5 - 2 = 3, also 4 wide.
  EXPECT_EQ(Draw("ink", "74,95"), "74 4: 3,0 0,3\n95 4: 3,3\nbaseline 3 max 4 mono False\n");
}

TEST(MicroPythonLimits, AreRefusedByName) {
  FontModel big;
  big.InitBlankFont(128, 128);
  ExportSettings settings;
  settings.usePreset = false;
  settings.exportFormat = ExportFormat::kMicroPython;
  settings.startChar = 0;
  settings.endChar = 255;
  // 256 glyphs of 2,050 bytes are 524,800, far past the contiguous limit.
  const Result<ExportOutput> contiguous = RunExport(big, u"t", settings);
  ASSERT_FALSE(contiguous.ok());
  EXPECT_EQ(contiguous.message(),
            "A MicroPython font with a contiguous index holds at most 65,535 bytes of glyphs; "
            "these need more. A list of characters (--chars) writes the sparse index, which "
            "holds 524,287.");
  // The same font passes once a list picks the sparse index and only two glyphs.
  settings.characters = std::vector<char32_t>{U'A', U'B'};
  EXPECT_TRUE(RunExport(big, u"t", settings).ok());
  FontModel wide;
  wide.InitBlankFont(8, 8);
  wide.characters['A'] = U'\U00010000';
  // Without the list, the range 0 to 255 applies again and takes in slot 'A', now mapped just past
  // U+FFFF. An 8x8 font is small enough that the size limit can't be the one to answer.
  settings.characters.reset();
  EXPECT_EQ(
      RunExport(wide, u"t", settings).message(),
      "A MicroPython font holds characters up to U+FFFF; these are past it: \xF0\x90\x80\x80");
}

}  // namespace
}  // namespace bitquill::test
