#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "font/fontmodel.h"
#include "font/result.h"

namespace bitquill {

inline constexpr char kInvalidFontSize[] = "Invalid font size";
inline constexpr char kInvalidCharRange[] = "Invalid font character range.";
inline constexpr char kImportComplete[] = "Import Complete.";

// What an XML font text holds, in the order the reader met it.
struct XmlFontImport {
  // One effect of a CHAR element on a character.
  struct Change {
    enum class Kind { kWidth, kPixels } kind;
    int code;
    std::int32_t width = 0;      // kWidth: the WIDTH value
    std::size_t firstValue = 0;  // kPixels: the values in `pixelValues`
    std::size_t valueCount = 0;
  };

  int fontWidth = 0;
  int fontHeight = 0;
  int firstCode = 0;
  int lastCode = 0;
  std::vector<Change> changes;
  std::vector<Color> pixelValues;
};

// Reads an XML font text by the piece and word rules of the format (not as
// general XML). Fails with "Invalid font size" or "Invalid font character
// range." before anything is changed. A CHAR element whose CODE lies outside
// 0..255 is skipped; a short PIXELS list fills the pixels it has.
Result<XmlFontImport> ParseXmlFont(std::u16string_view text);

// Merges a parsed XML font into `font`: grows the cells when the file's are
// larger, widens the range, clears the pitch flag, then applies each change.
void ApplyXmlFont(const XmlFontImport& import, FontModel& font);

}  // namespace bitquill
