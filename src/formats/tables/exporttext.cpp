#include "formats/tables/exporttext.h"

#include <cstdint>
#include <vector>

#include "formats/common/textbuilder.h"
#include "formats/tables/packglyph.h"

namespace bitquill {
namespace {

// The syntax of one text format at one unit size.
struct TextSyntax {
  std::string_view comment;      // comment prefix
  std::string_view byteKeyword;  // header and table lines
  std::string_view start;        // starts a data statement
  std::string_view unitPrefix;   // before a unit's hex digits
  std::string_view unitSuffix;   // after them
};

TextSyntax SyntaxOf(ExportFormat format, int nBytesOut) {
  const int size = nBytesOut == 1 ? 0 : nBytesOut == 2 ? 1 : 2;
  switch (format) {
    case ExportFormat::kCText: {
      constexpr std::string_view starts[] = {"char    ", "short    ", "int    "};
      return {"//", "char  ", starts[size], "0x", ""};
    }
    case ExportFormat::kAssembly8088: {
      // DD is the assembler's directive for 4-byte values.
      constexpr std::string_view starts[] = {"DB    ", "DW    ", "DD    "};
      return {"; ", "DB  ", starts[size], "0", "H"};
    }
    default:  // Spin; the other formats are written by their own writers
      break;
  }
  constexpr std::string_view starts[] = {"byte    ", "word    ", "long    "};
  return {"'", "byte  ", starts[size], "$", ""};
}

// A name made safe for a comment line: a control character could end the
// comment and start a live line, so each becomes a space. In the file name,
// characters that ISO-8859-1 cannot hold become '?'; the font name keeps
// them, and the text then cannot be saved (kFontNameNotLatin1).
std::u16string CommentLine(std::u16string_view name, bool latin1Only) {
  std::u16string out;
  for (const char16_t c : name) {
    out += c < 0x20 || c == 0x7F ? u' ' : latin1Only && c > 0xFF ? u'?' : c;
  }
  return out;
}

void AppendUnit(TextBuilder& out, const TextSyntax& syntax, std::uint32_t value, int nBytesOut) {
  out.Ascii(syntax.unitPrefix).Hex(value, 2 * nBytesOut).Ascii(syntax.unitSuffix);
}

}  // namespace

std::u16string BuildExportText(const FontModel& font, std::u16string_view title,
                               const ExportSettings& settings) {
  const UnitLayout layout = UnitLayoutOf(settings);
  const PixelLevels levels(font.backColor, font.foreColor, settings.bitsPerPixel);
  const int nBytesOut = layout.nBytesOut;
  const TextSyntax syntax = SyntaxOf(settings.exportFormat, nBytesOut);
  const bool binaryDigits = settings.exportFormat == ExportFormat::kPropellerBinary;
  const int first = settings.startChar;
  const int last = settings.endChar;

  TextBuilder out;

  // A label makes the text a block that pastes as it is: a Spin DAT section
  // whose label names its first byte, or an assembler label.
  if (!settings.label.empty() && settings.exportFormat == ExportFormat::kAssembly8088) {
    out.Ascii(settings.label).Ascii(":").CrLf();
  } else if (!settings.label.empty() && UsesLabel(settings.exportFormat)) {
    out.Ascii("DAT").CrLf().Ascii(settings.label).CrLf();
  }
  out.Ascii(syntax.comment).Ascii("Bitquill generated font text").CrLf();
  out.Ascii(syntax.comment).Ascii("Source: ").Text(CommentLine(title, true)).CrLf();
  out.Ascii(syntax.comment).Ascii("Font Name: ").Text(CommentLine(font.fontName, false)).CrLf();

  if (settings.includeHeader) {
    out.CrLf().Ascii(syntax.comment).Ascii("12-byte info header:").CrLf();
    out.Ascii(syntax.byteKeyword).Ascii("'B','Q','D','1'").CrLf();
    out.Ascii(syntax.byteKeyword)
        .Decimal(first)
        .Ascii(",")
        .Decimal(last)
        .Ascii(",")
        .Decimal(font.cellHeight)
        .Ascii(",")
        .Decimal(font.cellWidth)
        .Ascii("  ")
        .Ascii(syntax.comment)
        .Ascii("start char, end char, height, max. width")
        .CrLf();
    out.Ascii(syntax.byteKeyword)
        .Decimal(nBytesOut)
        .Ascii(",")
        .Decimal(settings.variableSize ? 1 : 0)
        .Ascii(",")
        .Decimal(settings.bitsPerPixel)
        .Ascii(",")
        .Decimal(settings.includeOffsetTable ? 1 : 0)
        .Ascii("  ")
        .Ascii(syntax.comment)
        .Ascii(
            "#bytes aligned to, 1 if variable width data else 0, bpp, 1 if 32-bit table "
            "included otherwise 0")
        .CrLf();
  }

  if (settings.includeWidthTable) {
    out.CrLf().Ascii(syntax.comment).Ascii("Byte-Size table of 256 character widths").CrLf();
    for (int code = 0; code < kCharCount; ++code) {
      out.Ascii(syntax.byteKeyword)
          .Ascii(" ")
          .Decimal(font.charWidth[code])
          .Ascii(" ")
          .Ascii(syntax.comment)
          .Ascii("Char# ")
          .Decimal(code)
          .CrLf();
    }
  }

  if (settings.includeOffsetTable) {
    out.CrLf()
        .Ascii(syntax.comment)
        .Ascii("32-bit table of 8-bit width and 24-bit offset to used characters")
        .CrLf();
    const std::vector<std::uint32_t> offsets = DataOffsets(font, settings, nBytesOut);
    for (int code = first; code <= last; ++code) {
      const std::uint32_t offset = offsets[static_cast<std::size_t>(code - first)];
      out.Ascii(syntax.byteKeyword)
          .Ascii(" ")
          .Decimal(ExportWidth(font, settings, code))
          .Ascii(",")
          .Decimal((offset >> 16) & 0xFF)
          .Ascii(",")
          .Decimal((offset >> 8) & 0xFF)
          .Ascii(",")
          .Decimal(offset & 0xFF)
          .Ascii(" ")
          .Ascii(syntax.comment)
          .Ascii("Char# ")
          .Decimal(code)
          .CrLf();
    }
  }

  // The binary form writes its width line in the hex syntax.
  const TextSyntax widthSyntax =
      SyntaxOf(binaryDigits ? ExportFormat::kPropellerHex : settings.exportFormat, nBytesOut);
  std::vector<std::uint32_t> units;
  for (int code = first; code <= last; ++code) {
    out.CrLf().Ascii(" ").Ascii(syntax.comment).Ascii("Character #").Decimal(code).CrLf();
    if (settings.includeWidthPrefix) {
      out.Ascii(syntax.start);
      AppendUnit(out, widthSyntax, static_cast<std::uint32_t>(font.charWidth[code]), nBytesOut);
      out.Ascii(syntax.comment).Ascii("Width").CrLf();
    }
    units.clear();
    PackGlyph(font.glyphs[code], ExportWidth(font, settings, code), font.cellHeight, layout, levels,
              units);
    if (binaryDigits) {
      for (const std::uint32_t unit : units) {
        // Spin reads bare digits as decimal: the % makes them binary.
        out.Ascii(syntax.start).Ascii("%").BinaryDigits(unit, 8 * nBytesOut).CrLf();
      }
    } else if (!units.empty()) {
      out.Ascii(syntax.start)
          .HexList(units.data(), units.size(), syntax.unitPrefix, 2 * nBytesOut, syntax.unitSuffix,
                   ", ");
    }
  }
  return out.Take();
}

}  // namespace bitquill
