#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "font/fontmodel.h"
#include "font/result.h"

namespace bitquill {

inline constexpr char kInvalidFontSize[] = "Invalid font size";
inline constexpr char kInvalidCharRange[] = "Invalid font character range.";

// The checked head of an XML font text and the part that holds its characters.
// The character part never fails, so checking the head checks the whole text.
struct XmlFontImport {
  int fontWidth = 0;
  int fontHeight = 0;
  int firstCode = 0;
  int lastCode = 0;
  // The text after the RANGE element: a view into the parsed text, which
  // must outlive this import.
  std::u16string_view characters;
};

// Reads an XML font text by the piece and word rules of the format (not as
// general XML). Fails with "Invalid font size" or "Invalid font character
// range." before anything is changed. The import refers to `text`, so a
// temporary text is refused at compile time.
Result<XmlFontImport> ParseXmlFont(const std::u16string& text);
Result<XmlFontImport> ParseXmlFont(std::u16string&& text) = delete;

// Merges a parsed XML font into `font`: grows the cells when the file's are
// larger, widens the range, clears the pitch flag, then reads every CHAR
// element in one pass. A CHAR element whose CODE lies outside 0..255 is
// skipped; a short PIXELS list fills the pixels it has.
void ApplyXmlFont(const XmlFontImport& import, FontModel& font);

// Writes the XML font text (".lcd"): size, range and, for every character of
// the range, code, width, height and every pixel's colour column by column.
// Lines end in LF. The font name is escaped so that any name gives
// well-formed XML.
std::u16string WriteXmlFont(const FontModel& font);

}  // namespace bitquill
