/*
 * Routes import text to the reader its mode selects. Each reader first parses into a value of its
 * own, and only a successful parse is applied to the font, which is why a refusal leaves the font
 * as it was.
 */
#include "formats/importdoor.h"

#include "formats/hirestext.h"
#include "formats/importtext.h"
#include "formats/rgbmatrix.h"
#include "formats/xmlfont.h"

namespace bitquill {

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
      ApplyRgbMatrix(matrix.value(), font);
      // This reader changes the font too, yet requests neither an undo state nor the completion
      // message.
      return ImportOutcome{false, false};
    }
  }
  // Reached only when `mode` holds none of the enumerators.
  return ImportOutcome{false, false};
}

}  // namespace bitquill
