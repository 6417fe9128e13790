#pragma once

#include <string>

#include "font/fontmodel.h"

namespace bitquill {

// The XML font text (".lcd"): size, range and, for every character of the
// range, code, width, height and every pixel's colour column by column. Lines
// end in LF. The font name is escaped so that any name gives well-formed XML.
std::u16string WriteXmlFont(const FontModel& font);

}  // namespace bitquill
