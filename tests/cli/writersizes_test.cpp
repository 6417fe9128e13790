// Every writer at every size, read back by a reader that is not the writer:
// the table importer for the data formats, the BDF, PSF and XML importers for
// theirs, FreeType for BDF, and compiled harnesses (gcc, g++, avr-gcc) for
// the GFX header and the C Source header.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "cli/clirun.h"
#include "cli/freetypedrawing.h"
#include "formats/common/cname.h"
#include "formats/exportdoor.h"
#include "formats/fontfiledoor.h"
#include "formats/fontfiles/bitmapfont.h"
#include "formats/fontfiles/gfxfont.h"
#include "formats/presets/xmlfont.h"
#include "formats/tables/binaryexport.h"
#include "formats/tables/tableimport.h"

namespace bitquill::test {
namespace {

struct SizeCase {
  int width;
  int height;
  bool variable;
  int first;
  int last;
  std::u16string name;
  int origin = 0;  // the pen's column; random ink lies left of it and right of the advance
};

// Fonts from 1 x 1 to 128 x 128, fixed and variable pitch, origin columns 0,
// 1 and 3, with odd names and one-glyph ranges at both ends.
const SizeCase kCases[] = {
    {1, 1, false, 0, 255, u""},
    {1, 1, true, 0, 255, u"9lives"},
    {1, 128, false, 0, 255, u"say \"hi\""},
    {1, 128, true, 0, 255, u"back\\slash\\"},
    {128, 1, false, 0, 255, u"Caf\u00e9"},
    {128, 1, true, 0, 255, u"int", 3},
    {5, 7, false, 0, 0, u"a*/b/*c"},
    {5, 7, true, 255, 255, u"tab\there", 1},
    {13, 17, false, 32, 126, u"Sample", 1},
    {13, 17, true, 0, 255, u"Sample", 1},
    {13, 17, false, 0, 255, u"Sample", 3},
    {13, 17, true, 32, 126, u"Sample", 3},
    {128, 128, false, 0, 255, u"Big"},
    {128, 128, true, 0, 255, u"Big", 3},
};

// Random ink at a density of its own for each glyph; every eighth glyph
// blank and every eighth full; random widths 0..cell under variable pitch.
FontModel RandomFont(const SizeCase& c, unsigned seed) {
  std::mt19937 random(seed);
  FontModel font;
  font.InitBlankFont(c.width, c.height);
  font.fontName = c.name;
  font.variablePitch = c.variable;
  font.firstChar = c.first;
  font.lastChar = c.last;
  font.reservedInt = PackedMetrics((c.height + 1) * 3 / 4, c.origin);
  for (int code = 0; code < kCharCount; ++code) {
    font.charWidth[code] =
        c.variable ? static_cast<int>(random() % static_cast<unsigned>(c.width + 1)) : c.width;
    const auto density = code % 8 == 1   ? 0u
                         : code % 8 == 2 ? 100u
                                         : static_cast<unsigned>(random() % 101);
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        if (random() % 100 < density) {
          font.glyphs[code].SetPixel(x, y, font.foreColor);
        }
      }
    }
  }
  return font;
}

std::string Where(const SizeCase& c) {
  return std::to_string(c.width) + "x" + std::to_string(c.height) +
         (c.variable ? " variable" : " fixed") + " origin " + std::to_string(c.origin) + " range " +
         std::to_string(c.first) + "-" + std::to_string(c.last);
}

ExportSettings Custom(ExportFormat format, const SizeCase& c) {
  ExportSettings settings;
  settings.usePreset = false;
  settings.exportFormat = format;
  settings.startChar = c.first;
  settings.endChar = c.last;
  settings.variableSize = c.variable;
  return settings;
}

// What every text output must be: no NUL, its own line ending throughout
// and, where the format ends in one, at the end (the hexadecimal data texts
// end with their last data line).
void ExpectTextShape(const std::string& text, bool crlf, const std::string& where,
                     bool finalLineEnd = true) {
  ASSERT_FALSE(text.empty()) << where;
  EXPECT_EQ(text.find('\0'), std::string::npos) << where;
  if (finalLineEnd) {
    EXPECT_EQ(text.back(), '\n') << where;
  }
  for (std::size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1)) {
    ASSERT_EQ(i > 0 && text[i - 1] == '\r', crlf) << where << " at " << i;
  }
  if (!crlf) {
    EXPECT_EQ(text.find('\r'), std::string::npos) << where;
  }
}

std::string Narrow(const std::u16string& text) {
  std::string out;
  for (const char16_t c : text) {
    out += static_cast<char>(c);
  }
  return out;
}

std::string Bytes(const ExportOutput& output) {
  return output.kind == ExportOutput::Kind::kText
             ? Narrow(output.text)
             : std::string(output.bytes.begin(), output.bytes.end());
}

ExportOutput Export(const FontModel& font, const ExportSettings& settings) {
  const Result<ExportOutput> output = RunExport(font, u"t.bqd", settings);
  EXPECT_TRUE(output.ok()) << (output ? "" : output.message());
  return output ? output.value() : ExportOutput{};
}

// The columns of a glyph a writer keeps: its width under variable pitch.
int KeptWidth(const FontModel& font, int code) {
  return font.variablePitch ? font.charWidth[code] : font.cellWidth;
}

void ExpectSameInk(const FontModel& want, const FontModel& got, int code, int width,
                   const std::string& where) {
  for (int y = 0; y < want.cellHeight; ++y) {
    for (int x = 0; x < want.cellWidth; ++x) {
      const bool expected = x < width && want.IsSet(code, x, y);
      ASSERT_EQ(got.IsSet(code, x, y), expected)
          << where << " code " << code << " at " << x << "," << y;
    }
  }
}

TEST(EveryWriter, DataTablesReadBackAtEverySize) {
  constexpr ExportFormat kFormats[] = {ExportFormat::kPropellerHex, ExportFormat::kCText,
                                       ExportFormat::kBinaryFile, ExportFormat::kAssembly8088,
                                       ExportFormat::kPropellerBinary};
  unsigned seed = 1;
  for (const SizeCase& c : kCases) {
    const FontModel font = RandomFont(c, seed++);
    for (const ExportFormat format : kFormats) {
      ExportSettings settings = Custom(format, c);
      settings.includeHeader = true;
      settings.includeWidthTable = true;
      settings.byteAlignment = c.width > 64 ? ByteAlignment::kLong : ByteAlignment::kByte;
      const std::string where = Where(c) + " " + std::string(CliNameOf(kFormatChoices, format));
      const ExportOutput output = Export(font, settings);
      TableLayout layout;
      layout.options.exportFormat = format;
      layout.options.includeHeader = true;
      layout.options.includeWidthTable = true;
      Result<TableGlyphs> read = Error{""};
      if (output.kind == ExportOutput::Kind::kFile) {
        read = ReadTable(layout, std::span<const std::uint8_t>(output.bytes));
      } else {
        ExpectTextShape(Bytes(output), true, where, format == ExportFormat::kPropellerBinary);
        read = ReadTable(layout, std::u16string_view(output.text));
      }
      ASSERT_TRUE(read.ok()) << where << ": " << read.message();
      ASSERT_EQ(read->count, c.last - c.first + 1) << where;
      EXPECT_EQ(read->leftover, 0u) << where;
      FontModel back;
      ASSERT_TRUE(ApplyTable(read.value(), false, back).ok()) << where;
      std::string cut;
      for (int code = c.first; code <= c.last; ++code) {
        ExpectSameInk(font, back, code, KeptWidth(font, code), where);
        EXPECT_EQ(back.charWidth[code], font.charWidth[code]) << where << " code " << code;
        if (InkBoxOf(font, code).right >= KeptWidth(font, code)) {
          cut += code > 0x20 && code < 0x7F ? " " + std::string(1, static_cast<char>(code))
                                            : " " + std::to_string(code);
        }
      }
      // What the width cut is said, the glyphs named.
      EXPECT_EQ(output.note.empty(), cut.empty()) << where << ": " << output.note;
      if (!cut.empty()) {
        EXPECT_NE(output.note.find(cut.substr(0, 60)), std::string::npos) << where;
      }
    }
  }
}

FontModel ImportFontFile(FontFileKind kind, const std::vector<std::uint8_t>& bytes,
                         const std::string& where) {
  FontModel font;
  const Result<BitmapFont> parsed = ParseFontFile(kind, bytes, "name");
  EXPECT_TRUE(parsed.ok()) << where << ": " << (parsed ? "" : parsed.message());
  if (parsed) {
    EXPECT_TRUE(ImportFontFile(parsed.value(), FontCodePage{}, font).ok()) << where;
  }
  return font;
}

TEST(EveryWriter, FontFilesReadBackAtEverySize) {
  unsigned seed = 100;
  for (const SizeCase& c : kCases) {
    const FontModel font = RandomFont(c, seed++);
    const std::string where = Where(c);
    // BDF: the range, every ink pixel against the pen, the advances; read by
    // FreeType and by our importer.
    const ExportOutput bdf = Export(font, Custom(ExportFormat::kBdfFont, c));
    ExpectTextShape(Bytes(bdf), false, where + " bdf");
    const Drawing expected = DrawnFromDocument(font, c.first, c.last);
    EXPECT_EQ(DrawnByFreeType(bdf.bytes, c.first, c.last), expected) << where << " bdf";
    const FontModel fromBdf = ImportFontFile(FontFileKind::kBdf, bdf.bytes, where + " bdf");
    EXPECT_EQ(DrawnFromDocument(fromBdf, c.first, c.last), expected) << where << " bdf";
    // PSF: every glyph of the range, the whole cell; the rest blank; the
    // advances of a variable font it cannot hold are said.
    const ExportOutput psf = Export(font, Custom(ExportFormat::kPsfFont, c));
    EXPECT_EQ(psf.note.empty(), !c.variable) << where << " psf";
    const FontModel fromPsf = ImportFontFile(FontFileKind::kPsf, psf.bytes, where + " psf");
    for (int code = 0; code < kCharCount; ++code) {
      const bool inRange = code >= c.first && code <= c.last;
      ExpectSameInk(font, fromPsf, code, inRange ? font.cellWidth : 0, where + " psf");
    }
    // TFT_eSPI smooth font, the file and the C array: every ink pixel
    // against the pen, the advances, read by our smooth font reader.
    for (const ExportFormat format : {ExportFormat::kSmoothFont, ExportFormat::kSmoothFontHeader}) {
      const ExportOutput vlw = Export(font, Custom(format, c));
      const FontModel fromVlw = ImportFontFile(FontFileKind::kSmooth, vlw.bytes, where + " vlw");
      EXPECT_EQ(DrawnFromDocument(fromVlw, c.first, c.last), expected) << where << " vlw";
      EXPECT_EQ(fromVlw.LineHeight(), font.cellHeight) << where << " vlw";
    }
    // XML: the range, the whole cell.
    ExportSettings xml;
    xml.presetType = PresetType::kXmlFile;
    const ExportOutput xmlText = Export(font, xml);
    ExpectTextShape(Bytes(xmlText), false, where + " xml");
    const Result<XmlFontImport> parsed = ParseXmlFont(xmlText.text);
    ASSERT_TRUE(parsed.ok()) << where;
    FontModel fromXml;
    fromXml.InitBlankFont(1, 1);
    ApplyXmlFont(parsed.value(), fromXml);
    for (int code = c.first; code <= c.last; ++code) {
      ExpectSameInk(font, fromXml, code, font.cellWidth, where + " xml");
    }
  }
}

// The bytes of `text` as the compiled harnesses print them: two hex digits each.
std::string HexOf(const std::vector<std::uint8_t>& bytes) {
  std::string out;
  char digits[4];
  for (const std::uint8_t byte : bytes) {
    std::snprintf(digits, sizeof digits, "%02x", byte);
    out += digits;
  }
  return out;
}

std::string RunShell(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr) << command;
  std::string out;
  char buffer[4096];
  std::size_t n = 0;
  while (pipe != nullptr && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
    out.append(buffer, n);
  }
  EXPECT_EQ(pipe == nullptr ? -1 : pclose(pipe), 0) << command << "\n" << out;
  return out;
}

class CompiledWriters : public TempDirTest {
 protected:
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(Path(name), std::ios::binary) << text;
  }
  // Compiles `source` with `compiler` and `flags`, runs it and returns what it printed.
  std::string CompileAndRun(const std::string& compiler, const std::string& flags,
                            const std::string& source) {
    const std::string program = Path("harness");
    RunShell(compiler + " " + flags + " -Wall -Wextra -Werror -pedantic -I" + dir.string() +
             " -o " + program + " " + Path(source) + " 2>&1");
    return RunShell(program);
  }
};

// C Source: the arrays hold the binary export's bytes, in C, C++ and for AVR.
TEST_F(CompiledWriters, CSourceHoldsTheBinaryExportsBytes) {
  std::string harness = "#include <stdio.h>\n";
  std::string calls;
  std::string expected;
  unsigned seed = 200;
  int index = 0;
  for (const SizeCase& c : kCases) {
    const FontModel font = RandomFont(c, seed++);
    ExportSettings settings = Custom(ExportFormat::kCSource, c);
    settings.byteAlignment = kUnitChoices[static_cast<std::size_t>(index % 3)].value;
    settings.includeHeader = index % 2 == 0;
    settings.includeWidthTable = index % 4 < 2;
    settings.includeOffsetTable = index % 3 != 1;
    settings.includeWidthPrefix = index % 5 < 2;
    settings.symbol = "font" + std::to_string(index);
    const ExportOutput output = Export(font, settings);
    const std::string header = Bytes(output);
    ExpectTextShape(header, false, Where(c));
    for (const char ch : header) {
      ASSERT_TRUE(static_cast<unsigned char>(ch) < 0x80) << Where(c);
    }
    Write(settings.symbol + ".h", header);
    harness += "#include \"" + settings.symbol + ".h\"\n";
    const std::string s = settings.symbol;
    if (settings.includeHeader) {
      calls += "  Print(" + s + "_header, sizeof " + s + "_header, 1);\n";
    }
    if (settings.includeWidthTable) {
      calls += "  Print(" + s + "_widths, sizeof " + s + "_widths, 1);\n";
    }
    if (settings.includeOffsetTable) {
      calls += "  Print(" + s + "_offsets, " + s + "_COUNT, 4);\n";
    }
    calls += "  Print(" + s + ", " + s + "_DATA_BYTES / " + s + "_UNIT_BYTES, " + s +
             "_UNIT_BYTES);\n  printf(\" %d %d\\n\", " + s + "_DATA_START, " + s + "_COUNT);\n";
    const std::vector<std::uint8_t> binary = BuildBinaryExport(font, settings);
    const BinaryExportParts parts = BuildBinaryExportParts(font, settings);
    const std::size_t start = parts.header.size() + parts.widths.size() + 4 * parts.offsets.size();
    expected += HexOf(binary) + " " + std::to_string(start) + " " +
                std::to_string(c.last - c.first + 1) + "\n";
    ++index;
  }
  harness +=
      "static void Print(const void* array, unsigned long count, int bytes) {\n"
      "  unsigned long i;\n  int b;\n"
      "  for (i = 0; i < count; ++i) {\n"
      "    unsigned long value = bytes == 1 ? ((const uint8_t*)array)[i]\n"
      "        : bytes == 2 ? ((const uint16_t*)array)[i] : ((const uint32_t*)array)[i];\n"
      "    for (b = bytes - 1; b >= 0; --b) printf(\"%02lx\", (value >> (8 * b)) & 0xFF);\n"
      "  }\n}\n"
      "int main(void) {\n" +
      calls + "  return 0;\n}\n";
  Write("harness.c", harness);
  EXPECT_EQ(CompileAndRun(BITQUILL_CC, "-std=c99", "harness.c"), expected);
  Write("harness.cpp", harness);
  EXPECT_EQ(CompileAndRun(BITQUILL_CXX, "-std=c++11 -x c++", "harness.cpp"), expected);
}

// The smooth font's C array, compiled as C++ (TFT_eSPI is C++), holds the
// .vlw file's bytes.
TEST_F(CompiledWriters, SmoothFontArrayHoldsTheFilesBytes) {
  const SizeCase c{13, 17, true, 32, 126, u"Sample \"1\""};
  const FontModel font = RandomFont(c, 9);
  const ExportOutput file = Export(font, Custom(ExportFormat::kSmoothFont, c));
  ExportSettings settings = Custom(ExportFormat::kSmoothFontHeader, c);
  settings.symbol = "sample17";
  Write("sample17.h", Bytes(Export(font, settings)));
  Write("harness.cpp",
        "#include <stdio.h>\n#include \"sample17.h\"\n#include \"sample17.h\"\n"
        "int main() {\n"
        "  for (unsigned long i = 0; i < sizeof sample17; ++i) printf(\"%02x\", sample17[i]);\n"
        "  return 0;\n}\n");
  EXPECT_EQ(CompileAndRun(BITQUILL_CXX, "-std=c++11", "harness.cpp"), HexOf(file.bytes));
}

// On the AVR the data sits in program memory: the object's .progmem.data
// section holds the units (little-endian) of a font small enough for it.
TEST_F(CompiledWriters, CSourceCompilesForAvr) {
  const SizeCase c{13, 17, true, 32, 126, u"Sample"};
  const FontModel font = RandomFont(c, 7);
  ExportSettings settings = Custom(ExportFormat::kCSource, c);
  settings.byteAlignment = ByteAlignment::kWord;
  settings.includeWidthPrefix = true;
  Write("font.h", Bytes(Export(font, settings)));
  Write("avr.c",
        "#include \"font.h\"\n"
        "uint16_t First(void) { return pgm_read_word(&Sample17px[0]); }\n");
  RunShell(std::string(BITQUILL_AVR_GCC) + " -mmcu=atmega328p -Os -std=c99 -Wall -Wextra -Werror " +
           "-pedantic -c -o " + Path("avr.o") + " " + Path("avr.c") + " 2>&1");
  RunShell(std::string(BITQUILL_AVR_OBJCOPY) + " -O binary -j .progmem.data " + Path("avr.o") +
           " " + Path("avr.bin") + " 2>&1");
  const std::string section = ReadText(Path("avr.bin"));
  std::string expected;
  for (const std::vector<std::uint32_t>& units : BuildBinaryExportParts(font, settings).units) {
    for (const std::uint32_t unit : units) {
      expected += static_cast<char>(unit & 0xFF);
      expected += static_cast<char>(unit >> 8);
    }
  }
  EXPECT_EQ(section, expected);
}

// What drawChar draws for one glyph, relative to the cursor: "code advance:
// x,y x,y ...", pixels in the order they are drawn.

std::map<std::string, Drawing> DrawnByGfxHarness(const std::string& output) {
  std::map<std::string, Drawing> bySymbol;
  std::istringstream lines(output);
  std::string line;
  std::string symbol;
  while (std::getline(lines, line)) {
    if (line.rfind("font ", 0) == 0) {
      symbol = line.substr(5);
      continue;
    }
    const int code = std::stoi(line);
    bySymbol[symbol][code] = line.substr(line.find(' ') + 1);
  }
  return bySymbol;
}

// The GFX header compiles against our own copy of the library's structs and
// draws, by drawChar's arithmetic, the cell's ink with the cursor on the
// baseline row, as FreeType places the BDF export's glyphs.
TEST_F(CompiledWriters, GfxHeaderDrawsAsAdafruitsConverterPlaces) {
  std::string harness =
      "#include <cstdint>\n#include <cstdio>\n#define PROGMEM\n"
      "typedef struct { uint16_t bitmapOffset; uint8_t width, height, xAdvance; int8_t xOffset, "
      "yOffset; } GFXglyph;\n"
      "typedef struct { uint8_t *bitmap; GFXglyph *glyph; uint16_t first, last; uint8_t "
      "yAdvance; } GFXfont;\n";
  std::string calls;
  std::map<std::string, Drawing> expected;
  std::map<std::string, Drawing> fromFreeType;
  unsigned seed = 300;
  int index = 0;
  for (SizeCase c : kCases) {
    if (c.width * c.height > 4096) {
      c.first = 64;  // the rest of the range passes the bitmap's 64 KB
      c.last = 79;
    }
    FontModel font = RandomFont(c, seed++);
    const std::string symbol = "font" + std::to_string(index++);
    ExportSettings settings = Custom(ExportFormat::kGfxHeader, c);
    settings.symbol = symbol;
    const std::string header = Bytes(Export(font, settings));
    ExpectTextShape(header, false, Where(c));
    Write(symbol + ".h", header);
    harness += "#include \"" + symbol + ".h\"\n";
    calls += "  std::printf(\"font " + symbol + "\\n\");\n  Draw(" + symbol + ");\n";
    // The cell's ink against the pen, the cursor on the lowest row above the baseline.
    expected[symbol] = DrawnFromDocument(font, c.first, c.last, 1);
    {
      fromFreeType[symbol] =
          // Adafruit's converter's arithmetic on the BDF export read by FreeType:
          // xOffset = bitmap_left, yOffset = 1 - bitmap_top, xAdvance = the advance.
          DrawnByFreeType(Export(font, Custom(ExportFormat::kBdfFont, c)).bytes, c.first, c.last,
                          1);
    }
  }
  harness +=
      "static void Draw(const GFXfont& font) {\n"
      "  for (int c = font.first; c <= font.last; ++c) {\n"
      "    const GFXglyph& g = font.glyph[c - font.first];\n"
      "    std::printf(\"%d %d:\", c, g.xAdvance);\n"
      "    int bit = 0;\n"
      "    for (int yy = 0; yy < g.height; ++yy)\n"
      "      for (int xx = 0; xx < g.width; ++xx, ++bit)\n"
      "        if (font.bitmap[g.bitmapOffset + bit / 8] & (0x80 >> (bit % 8)))\n"
      "          std::printf(\" %d,%d\", g.xOffset + xx, g.yOffset + yy);\n"
      "    std::printf(\"\\n\");\n"
      "  }\n}\n"
      "int main() {\n" +
      calls + "}\n";
  Write("harness.cpp", harness);
  std::map<std::string, Drawing> drawn =
      DrawnByGfxHarness(CompileAndRun(BITQUILL_CXX, "-std=c++11", "harness.cpp"));
  for (const auto& [symbol, drawing] : expected) {
    EXPECT_EQ(drawn[symbol], drawing) << symbol;
  }
  for (const auto& [symbol, drawing] : fromFreeType) {
    EXPECT_EQ(drawn[symbol], drawing) << symbol << " against FreeType";
  }
}

// The limits of the firmware formats, said or refused, never hit silently:
// GFX's 16-bit bitmap offset is the last glyph's, not the bitmap's size;
// avr-gcc's 32 KiB arrays; PSF's one cell; LVGL's 20-bit bitmap index.
TEST(FormatLimits, AreSaidOrRefused) {
  FontModel full;
  full.InitBlankFont(128, 128);
  for (int code = 0; code < kCharCount; ++code) {
    full.glyphs[code].Fill(full.foreColor);  // 2,048 bytes a glyph
  }
  const auto gfx = [&full](int last) {
    return RunExport(full, u"t", Custom(ExportFormat::kGfxHeader, {128, 128, false, 0, last, u""}));
  };
  const Result<ExportOutput> fits = gfx(31);  // 65,536 bytes, the last glyph at 63,488
  ASSERT_TRUE(fits.ok()) << fits.message();
  EXPECT_NE(fits->note.find("An array of 65536 bytes: avr-gcc refuses"), std::string::npos)
      << fits->note;
  const Result<ExportOutput> over = gfx(32);  // the last glyph at 65,536
  ASSERT_FALSE(over.ok());
  EXPECT_EQ(over.message(), kGfxTooLarge);
  EXPECT_EQ(gfx(14)->note, "");  // 30,720 bytes

  ExportSettings c = Custom(ExportFormat::kCSource, {128, 128, false, 0, 14, u""});
  EXPECT_EQ(RunExport(full, u"t", c)->note, "");  // 15 x 2,048 bytes
  c.endChar = 15;                                 // 32,768
  EXPECT_NE(RunExport(full, u"t", c)->note.find("avr-gcc"), std::string::npos);

  full.variablePitch = true;
  EXPECT_EQ(
      RunExport(full, u"t", Custom(ExportFormat::kPsfFont, {128, 128, true, 0, 0, u""}))->note,
      kPsfDropsAdvances);
  ExportSettings lvgl = Custom(ExportFormat::kLvglBinary, {128, 128, true, 0, 255, u""});
  lvgl.bitsPerPixel = 1;
  EXPECT_EQ(RunExport(full, u"t", lvgl)->note, "");  // 512 KiB of bitmap
  lvgl.bitsPerPixel = 4;
  EXPECT_EQ(RunExport(full, u"t", lvgl)->note, kLvglBinaryNeedsLarge);
}

// Names: any font name gives a header whose comments and symbols compile;
// a chosen symbol must be a C identifier.
TEST(CNames, DefaultSymbolsAndCommentText) {
  EXPECT_EQ(DefaultSymbol(u"", 16), "Font_16px");
  EXPECT_EQ(DefaultSymbol(u"9lives", 8), "Font_9lives8px");
  EXPECT_EQ(DefaultSymbol(u"Caf\u00e9 Sans", 12), "Caf__Sans12px");
  EXPECT_EQ(CommentText(u"a*/b\t\u00e9\\\\"), "a* /b ?");
  EXPECT_EQ(CommentText(u"a/*b/**/"), "a/ *b/ ** /");
  for (const char* good : {"a", "_x9", "Font_16px", "integer"}) {
    EXPECT_TRUE(IsCIdentifier(good)) << good;
  }
  for (const char* bad : {"", "9a", "a-b", "int", "class", "caf\xc3\xa9", "a b"}) {
    EXPECT_FALSE(IsCIdentifier(bad)) << bad;
  }
}

}  // namespace
}  // namespace bitquill::test
