/*
 * Runs the reader chosen by the import mode in two steps, parse and then apply. The font is
 * touched only after the parser has succeeded, so a refused text leaves it as it was. The RGB
 * matrix import also reports a change of cell size, which has to be measured on the glyphs as they
 * were before.
 */
#include "formats/importdoor.h"

#include "font/glyphcount.h"
#include "formats/presets/hirestext.h"
#include "formats/presets/importtext.h"
#include "formats/presets/rgbmatrix.h"
#include "formats/presets/xmlfont.h"

namespace bitquill {

namespace {

// The RGB matrix sets the cell to its own: what that does to the glyphs it
// does not replace (those from `kept` on).
std::string CellChangeNote(const FontModel& font, int width, int height, std::size_t kept) {
  if (width == font.cellWidth && height == font.cellHeight) {
    return {};
  }
  int lost = 0;
  for (std::size_t code = kept; code < font.glyphs.size(); ++code) {
    const GlyphImage& glyph = font.glyphs[code];
    bool cut = false;
    for (int y = 0; y < glyph.Height() && !cut; ++y) {
      // Only pixels outside the new cell are looked at: going from 16 x 16 to 8 x 8, row 3 is
      // checked from x = 8 and row 10 from x = 0. One ink pixel settles the glyph.
      for (int x = y < height ? width : 0; x < glyph.Width() && !cut; ++x) {
        cut = font.IsInk(glyph.GetPixel(x, y));
      }
    }
    lost += cut ? 1 : 0;
  }
  std::string note = "The cells became " + std::to_string(width) + " x " + std::to_string(height);
  if (lost > 0) {
    note += ": " + GlyphCount(lost) + " lost ink";
  }
  return note + ".";
}

}  // namespace

Result<ImportOutcome> RunImport(ImportMode mode, const std::u16string& text, FontModel& font) {
  switch (mode) {
    case ImportMode::kHiRes: {
      const Result<HiResLongs> longs = ParseHiResText(text);
      if (!longs) {
        return Error{longs.message()};
      }
      ApplyHiResText(longs.value(), font);
      return ImportOutcome{true, true};
    }
    case ImportMode::kXml: {
      const Result<XmlFontImport> xml = ParseXmlFont(text);
      if (!xml) {
        return Error{xml.message()};
      }
      ApplyXmlFont(xml.value(), font);
      return ImportOutcome{true, true};
    }
    case ImportMode::kRgbMatrix: {
      const Result<RgbMatrixImport> matrix = ParseRgbMatrix(text);
      if (!matrix) {
        return Error{matrix.message()};
      }
      // Must come before ApplyRgbMatrix, which changes the font this compares against. Dividing
      // the values by the width gives the number of glyphs replaced, so the count of losses starts
      // after them.
      const std::string note =
          CellChangeNote(font, matrix->width, matrix->dataSize,
                         matrix->values.size() / static_cast<std::size_t>(matrix->width));
      ApplyRgbMatrix(matrix.value(), font);
      return ImportOutcome{false, false, note};
    }
  }
  return ImportOutcome{false, false};
}

}  // namespace bitquill
