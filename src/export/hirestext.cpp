/*
 * Packs the font's pixels into 32-bit values and writes them as text, one block per part, after
 * refusing cells too small to supply every pixel read.
 */
#include "export/hirestext.h"

#include <array>
#include <cstdint>

#include "export/textbuilder.h"
#include "font/hireslayout.h"

namespace bitquill {
namespace {

constexpr int kValuesPerLine = 8;

// Bits run along a row before going down: with cells 8 wide and 4 rows per long, bit 13 of part 1
// is column 5, row 4 + 1 = 5.
std::uint32_t HiResLong(const FontModel& font, int code, int part) {
  std::uint32_t value = 0;
  for (int bit = 0; bit < 32; ++bit) {
    if (font.IsSet(code, bit % kHiResCellWidth, kHiResRowsPerLong * part + bit / kHiResCellWidth)) {
      value |= 1u << bit;
    }
  }
  return value;
}

}  // namespace

Result<std::u16string> ExportHiResText(const FontModel& font) {
  if (font.cellWidth < kHiResCellWidth || font.cellHeight < kHiResCellHeight) {
    return Error{kHiResTooSmall};
  }
  TextBuilder out;
  out.Reserve(kHiResParts * (kHiResChars / kValuesPerLine) * (8 + kValuesPerLine * 10) + 8);
  for (int part = 0; part < kHiResParts; ++part) {
    for (int line = 0; line < kHiResChars / kValuesPerLine; ++line) {
      out.Ascii("long  ");
      for (int i = 0; i < kValuesPerLine; ++i) {
        if (i > 0) {
          out.Ascii(",");
        }
        out.Ascii("$").Hex(HiResLong(font, kValuesPerLine * line + i, part), kHiResHexDigits);
      }
      out.CrLf();
    }
    out.CrLf();
  }
  return out.Take();
}

}  // namespace bitquill
