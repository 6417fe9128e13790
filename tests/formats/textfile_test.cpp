/*
 * Checks that text becomes one byte per character with bare line feeds widened to CR LF, and that
 * one character above U+00FF refuses the whole text.
 */
#include "formats/common/textfile.h"

#include <gtest/gtest.h>

namespace bitquill {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(EncodeTextFile, WritesLatin1WithCrLfLineEnds) {
  const auto bytes = EncodeTextFile(u"a\r\nb\nc\r\u00e9\u00ff\n\n");
  ASSERT_TRUE(bytes.ok());
  // The existing CR LF is not doubled, and the lone CR after c gains no LF.
  EXPECT_EQ(bytes.value(), (Bytes{'a', '\r', '\n', 'b', '\r', '\n', 'c', '\r', 0xE9, 0xFF, '\r',
                                  '\n', '\r', '\n'}));
  EXPECT_TRUE(EncodeTextFile(u"")->empty());
  EXPECT_EQ(EncodeTextFile(u"end").value(), (Bytes{'e', 'n', 'd'}));
}

TEST(EncodeTextFile, RefusesCharactersOutsideLatin1) {
  const auto bytes = EncodeTextFile(u"ok\r\n\u20ac");
  ASSERT_FALSE(bytes.ok());
  EXPECT_EQ(bytes.message(), "The text holds characters that cannot be saved as ISO-8859-1.");
}

}  // namespace
}  // namespace bitquill
