#include "export/hirestext.h"

#include <array>
#include <cstdint>

#include "export/textbuilder.h"

namespace bitquill {
namespace {

constexpr int kHiResWidth = 8;
constexpr int kHiResHeight = 12;
constexpr int kHiResChars = 128;
constexpr int kParts = 3;
constexpr int kRowsPerPart = 4;
constexpr int kValuesPerLine = 8;

std::uint32_t HiResLong(const FontModel& font, int code, int part) {
  std::uint32_t value = 0;
  for (int bit = 0; bit < 32; ++bit) {
    if (font.IsSet(code, bit % kHiResWidth, kRowsPerPart * part + bit / kHiResWidth)) {
      value |= 1u << bit;
    }
  }
  return value;
}

}  // namespace

Result<std::u16string> ExportHiResText(const FontModel& font) {
  if (font.cellWidth < kHiResWidth || font.cellHeight < kHiResHeight) {
    return Error{kHiResTooSmall};
  }
  TextBuilder out;
  out.Reserve(kParts * (kHiResChars / kValuesPerLine) * (8 + kValuesPerLine * 10) + 8);
  for (int part = 0; part < kParts; ++part) {
    for (int line = 0; line < kHiResChars / kValuesPerLine; ++line) {
      out.Ascii("long  ");
      for (int i = 0; i < kValuesPerLine; ++i) {
        if (i > 0) {
          out.Ascii(",");
        }
        out.Ascii("$").Hex(HiResLong(font, kValuesPerLine * line + i, part), 8);
      }
      out.CrLf();
    }
    out.CrLf();
  }
  return out.Take();
}

}  // namespace bitquill
