#include "formats/common/textbuilder.h"

#include <gtest/gtest.h>

namespace bitquill {
namespace {

// Every digit count, odd ones too, writes exactly its digits after what is there.
TEST(TextBuilder, HexWritesExactlyItsDigits) {
  const struct {
    std::uint32_t value;
    int digits;
    const char16_t* text;
  } cases[] = {{0xA, 1, u"a"},         {0xABC, 3, u"abc"},           {0xABC, 4, u"0abc"},
               {0x12345, 5, u"12345"}, {0xFFFFFFFF, 8, u"ffffffff"}, {0x1F, 1, u"f"}};
  for (const auto& [value, digits, text] : cases) {
    TextBuilder out;
    out.Ascii("x=").Hex(value, digits);
    EXPECT_EQ(out.Take(), u"x=" + std::u16string(text)) << digits;
  }
  const std::uint32_t values[] = {0x1, 0x2AB, 0xFFF};
  TextBuilder list;
  list.Ascii("byte ").HexList(values, 3, "$", 3, "H", ", ");
  EXPECT_EQ(list.Take(), u"byte $001H, $2abH, $fffH");
}

}  // namespace
}  // namespace bitquill
