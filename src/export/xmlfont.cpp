/*
 * Builds the whole font as one XML string in a single pass: name, cell size and range first, then
 * one element per character code. Only the font name needs the escaping helper, since the rest is
 * fixed markup and decimal numbers.
 */
#include "export/xmlfont.h"

#include "export/textbuilder.h"

namespace bitquill {
namespace {

// Looks at each source character once, so the ampersand of an inserted entity is not escaped
// again.
void AppendEscaped(TextBuilder& out, std::u16string_view text) {
  for (const char16_t c : text) {
    switch (c) {
      case u'&':
        out.Ascii("&amp;");
        break;
      case u'<':
        out.Ascii("&lt;");
        break;
      case u'>':
        out.Ascii("&gt;");
        break;
      case u'"':
        out.Ascii("&quot;");
        break;
      default:
        out.Text(std::u16string_view(&c, 1));
    }
  }
}

}  // namespace

std::u16string WriteXmlFont(const FontModel& font) {
  TextBuilder out;
  const std::size_t pixelsPerChar =
      static_cast<std::size_t>(font.cellWidth) * static_cast<std::size_t>(font.cellHeight);
  // A reversed range counts as zero, which keeps a negative count out of the unsigned size below.
  const int chars = font.lastChar >= font.firstChar ? font.lastChar - font.firstChar + 1 : 0;
  // Nine per pixel allows for a comma and eight digits, as in 16777215.
  out.Reserve(400 + 2 * font.fontName.size() +
              static_cast<std::size_t>(chars) * (80 + 9 * pixelsPerChar));

  out.Ascii("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n");
  out.Ascii("<FONT>\n");
  out.Ascii("     <FONTNAME>");
  AppendEscaped(out, font.fontName);
  out.Ascii("</FONTNAME>\n");
  out.Ascii("     <FONTSIZE WIDTH=\"")
      .Decimal(font.cellWidth)
      .Ascii("\" HEIGHT=\"")
      .Decimal(font.cellHeight)
      .Ascii("\" PROPORTIONAL=\"0\" FONTKIND=\"0\"/>\n");
  out.Ascii("     <RANGE FROM=\"")
      .Decimal(font.firstChar)
      .Ascii("\" TO=\"")
      .Decimal(font.lastChar)
      .Ascii("\"/>\n");
  out.Ascii("     <CHARS>\n");
  for (int code = font.firstChar; code <= font.lastChar; ++code) {
    out.Ascii("         <CHAR CODE=\"")
        .Decimal(code)
        .Ascii("\" WIDTH=\"")
        .Decimal(font.charWidth[code])
        .Ascii("\" HEIGHT=\"")
        .Decimal(font.charHeight[code])
        .Ascii("\" PIXELS=\"");
    const GlyphImage& glyph = font.glyphs[code];
    // Every character gets cellWidth * cellHeight values, whatever its own width; in an 8 x 16
    // cell, pixel (1, 0) is the 17th.
    for (int x = 0; x < font.cellWidth; ++x) {
      for (int y = 0; y < font.cellHeight; ++y) {
        if (x > 0 || y > 0) {
          out.Ascii(",");
        }
        // Colours are 24-bit, so the signed form is the plain value.
        out.Decimal(static_cast<std::int32_t>(glyph.GetPixel(x, y)));
      }
    }
    out.Ascii("\"/>\n");
  }
  out.Ascii("     </CHARS>\n");
  out.Ascii("</FONT>\n");
  return out.Take();
}

}  // namespace bitquill
