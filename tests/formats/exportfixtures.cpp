/*
 * Builds a tiny font, the settings to export it and the text expected for it, so that tests can
 * compare an export with a known result. DemoFont, DemoSettings and DemoHexText belong together:
 * changing the glyph, the range or the header options changes the expected text.
 */
#include "exportfixtures.h"

#include "support/glyphart.h"

namespace bitquill {

FontModel DemoFont() {
  FontModel font;
  font.InitBlankFont(8, 2);
  font.fontName = u"Demo";
  DrawGlyph(font, 65, {"...##...", "..#..#.."});
  return font;
}

ExportSettings CustomExport(ExportFormat format, int first, int last) {
  ExportSettings settings;
  settings.usePreset = false;
  settings.exportFormat = format;
  settings.startChar = first;
  settings.endChar = last;
  return settings;
}

ExportSettings DemoSettings(ExportFormat format) {
  ExportSettings settings = CustomExport(format, 65, 65);
  settings.includeHeader = true;
  settings.includeOffsetTable = true;
  return settings;
}

// Puts a \r before every \n, so the input must use bare \n; an existing \r\n would become \r\r\n.
std::u16string CrLf(std::u16string_view text) {
  std::u16string out;
  for (const char16_t c : text) {
    if (c == u'\n') {
      out += u'\r';
    }
    out += c;
  }
  return out;
}

// The offset 16 is the 12-byte header plus one 4-byte table entry. Row "...##..." is 00011000,
// $18, and "..#..#.." is 00100100, $24.
std::u16string DemoHexText() {
  return CrLf(
      u"'Bitquill generated font text\n"
      u"'Source: demo.bqd\n"
      u"'Font Name: Demo\n"
      u"\n"
      u"'12-byte info header:\n"
      u"byte  'B','Q','D','1'\n"
      u"byte  65,65,2,8  'start char, end char, height, max. width\n"
      u"byte  1,0,1,1  '#bytes aligned to, 1 if variable width data else 0, bpp, 1 if 32-bit "
      u"table included otherwise 0\n"
      u"\n"
      u"'32-bit table of 8-bit width and 24-bit offset to used characters\n"
      u"byte   8,0,0,16 'Char# 65\n"
      u"\n"
      u" 'Character #65\n"
      u"byte    $18, $24");
}

}  // namespace bitquill
