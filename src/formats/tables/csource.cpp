/*
 * Turns the parts from BuildBinaryExportParts into the text of a C header. WriteCSource first
 * derives the sizes, then appends to one string in the order a compiler needs: guard and macros,
 * #defines, the optional table arrays and last the glyph data. The array definitions use the
 * PROGMEM and _MAYBE_UNUSED macros, so those must be written before them. Each array element is a
 * whole value, so the target's byte order decides how it lies in memory.
 */
#include "formats/tables/csource.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "formats/common/cname.h"
#include "formats/tables/binaryexport.h"
#include "formats/tables/packglyph.h"

namespace bitquill {
namespace {

// Pads to two digits per byte but doesn't cut longer values, so the caller masks first: 10 in 2
// bytes gives 0x000A.
std::string Hex(std::uint32_t value, int bytes) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%0*X", 2 * bytes, static_cast<unsigned>(value));
  return text;
}

std::string CodeComment(int code) {
  char text[32];
  // Printable ASCII is also shown as itself. The quotes keep '*' apart from the closing slash, so
  // no character can end the comment early.
  if (code >= 0x20 && code < 0x7F) {
    std::snprintf(text, sizeof text, "/* 0x%02X '%c' */", code, code);
  } else {
    std::snprintf(text, sizeof text, "/* 0x%02X */", code);
  }
  return text;
}

// One array: its values, `perLine` a line, or a single 0 when it has none (a
// C array may not be empty).
void AppendArray(std::string& out, const std::string& type, const std::string& name,
                 const std::string& symbol, const std::vector<std::uint32_t>& values, int bytes,
                 int perLine) {
  out += "static const " + type + " " + name + "[] " + symbol + "_MAYBE_UNUSED PROGMEM = {\n";
  for (std::size_t i = 0; i < values.size(); ++i) {
    out += i % static_cast<std::size_t>(perLine) == 0 ? "  " : " ";
    out += Hex(values[i], bytes) + ",";
    // Breaks after a full line or after the last value. One test covers both, so a last line that
    // is exactly full gets a single line end.
    if ((i + 1) % static_cast<std::size_t>(perLine) == 0 || i + 1 == values.size()) {
      out += '\n';
    }
  }
  if (values.empty()) {
    out += "  0\n";
  }
  out += "};\n\n";
}

void AppendDefine(std::string& out, const std::string& symbol, const char* name, long long value) {
  out += "#define " + symbol + "_" + name + " " + std::to_string(value) + "\n";
}

}  // namespace

std::string WriteCSource(const FontModel& font, const ExportSettings& settings,
                         std::string_view symbolText, std::size_t* dataBytes) {
  const std::string symbol(symbolText);
  const BinaryExportParts parts = BuildBinaryExportParts(font, settings);
  const int unitBytes = parts.nBytesOut;
  const std::string unitType = "uint" + std::to_string(8 * unitBytes) + "_t";
  // Shifting a 32-bit value by 32 is undefined, so 4-byte units get their mask directly; 2-byte
  // units give (1 << 16) - 1 = 0xFFFF.
  const std::uint32_t unitMask = unitBytes == 4 ? 0xFFFFFFFFu : (1u << (8 * unitBytes)) - 1;
  // A range whose end lies before its start counts as 0 characters.
  const int count = std::max(0, settings.endChar - settings.startChar + 1);
  // Offset of the first glyph unit in the binary form. Parts that weren't chosen are empty and add
  // nothing; a header, a width table and 95 offsets give 12 + 256 + 380 = 648.
  const std::size_t dataStart =
      parts.header.size() + parts.widths.size() + kOffsetEntryBytes * parts.offsets.size();
  std::size_t dataUnits = 0;
  for (const std::vector<std::uint32_t>& units : parts.units) {
    dataUnits += units.size();
  }
  // Counts the export's own units, so the placeholder 0 written for empty data isn't included.
  if (dataBytes != nullptr) {
    *dataBytes = dataUnits * static_cast<std::size_t>(unitBytes);
  }

  std::string out =
      "/* Font \"" + CommentText(font.fontName) + "\", written by Bitquill: characters " +
      std::to_string(settings.startChar) + " to " + std::to_string(settings.endChar) + " of a " +
      std::to_string(font.cellWidth) + " x " + std::to_string(font.cellHeight) + " cell, " +
      std::to_string(settings.bitsPerPixel) + " bit(s) per pixel, scan \"" +
      std::string(TextOf(kScanChoices, settings.scanDirection)) + "\", " +
      std::to_string(unitBytes) + "-byte units.\n";
  out +=
      " * The arrays, read in the order they are defined with each unit's most significant\n"
      " * byte first, hold exactly the bytes of the binary export with the same options:\n"
      " * a 2- or 4-byte unit holds the value that the binary export writes high byte first.\n";
  if (!parts.offsets.empty()) {
    out += " * An offset entry is the width << 24 | the data's byte offset from the start.\n";
  }
  out += " */\n";
  out += "#ifndef " + symbol + "_H\n#define " + symbol + "_H\n\n";
  out += "#include <stdint.h>\n";
  // PROGMEM places the arrays in flash on AVR. Elsewhere it becomes empty, unless the including
  // code has already defined it.
  out +=
      "#ifdef __AVR__\n#include <avr/pgmspace.h>\n#else\n#ifndef PROGMEM\n#define PROGMEM\n"
      "#endif\n#endif\n";
  // An including file may use just some of the arrays; the attribute stops GCC-compatible
  // compilers from warning about the rest.
  out += "#if defined(__GNUC__)\n#define " + symbol + "_MAYBE_UNUSED __attribute__((unused))\n" +
         "#else\n#define " + symbol + "_MAYBE_UNUSED\n#endif\n\n";
  AppendDefine(out, symbol, "FIRST", settings.startChar);
  AppendDefine(out, symbol, "LAST", settings.endChar);
  AppendDefine(out, symbol, "COUNT", count);
  AppendDefine(out, symbol, "WIDTH", font.cellWidth);
  AppendDefine(out, symbol, "HEIGHT", font.cellHeight);
  AppendDefine(out, symbol, "UNIT_BYTES", unitBytes);
  // With variable widths the size differs between characters, so the define exists for fixed width
  // alone. An 8 x 16 cell at 1 bit per pixel in 1-byte units with a width prefix gives (16 + 1) *
  // 1 = 17.
  if (!settings.variableSize) {
    const int prefix = settings.includeWidthPrefix ? 1 : 0;
    AppendDefine(out, symbol, "BYTES_PER_GLYPH",
                 static_cast<long long>(
                     UnitCount(font.cellWidth, font.cellHeight, UnitLayoutOf(settings)) + prefix) *
                     unitBytes);
  }
  AppendDefine(out, symbol, "DATA_START", static_cast<long long>(dataStart));
  AppendDefine(out, symbol, "DATA_BYTES", static_cast<long long>(dataUnits) * unitBytes);
  out += "\n";

  if (settings.includeHeader) {
    AppendArray(out, "uint8_t", symbol + "_header", symbol,
                std::vector<std::uint32_t>(parts.header.begin(), parts.header.end()), 1, 12);
  }
  if (settings.includeWidthTable) {
    AppendArray(out, "uint8_t", symbol + "_widths", symbol,
                std::vector<std::uint32_t>(parts.widths.begin(), parts.widths.end()), 1, 16);
  }
  // Tests the setting, not the content: a chosen table over an empty range still gets its array,
  // holding the placeholder 0.
  if (settings.includeOffsetTable) {
    AppendArray(out, "uint32_t", symbol + "_offsets", symbol, parts.offsets, 4, 8);
  }

  out += "static const " + unitType + " " + symbol + "[] " + symbol + "_MAYBE_UNUSED PROGMEM = {\n";
  for (std::size_t i = 0; i < parts.units.size(); ++i) {
    out += " ";
    for (const std::uint32_t unit : parts.units[i]) {
      // Cuts a value wider than its unit, such as a large width prefix, to the same low bytes that
      // the binary export writes.
      out += " " + Hex(unit & unitMask, unitBytes) + ",";
    }
    // units[i] belongs to code startChar + i. A character without units still gets its line, with
    // the comment alone.
    out += " " + CodeComment(settings.startChar + static_cast<int>(i)) + "\n";
  }
  // Tests the unit total, since characters of width 0 leave lines without any value and the array
  // would be empty.
  if (dataUnits == 0) {
    out += "  0\n";
  }
  out += "};\n\n#endif\n";
  return out;
}

}  // namespace bitquill
