/*
 * Checks the conversions between Windows-1252, UTF-16 and UTF-8, with input that has no valid
 * counterpart.
 */
#include "font/textcodec.h"

#include <gtest/gtest.h>

#include <vector>

namespace bitquill {
namespace {

TEST(DecodeWindows1252, MapsTheHighControlsToTheirCharactersAndKeepsLatin1) {
  // 0x81 has no character in Windows-1252 and keeps its own value as U+0081.
  const std::vector<std::uint8_t> bytes = {'A', 0x80, 0x81, 0x99, 0x9F, 0xA0, 0xE9, 0xFF};
  EXPECT_EQ(DecodeWindows1252(bytes), u"A\u20AC\u0081\u2122\u0178\u00A0\u00E9\u00FF");
}

TEST(Utf16ToUtf8, EncodesEveryLengthAndReplacesLoneSurrogates) {
  EXPECT_EQ(Utf16ToUtf8(u"A\u00E9\u20AC\U0001F600"), "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  // A high surrogate without a low one after it, then a low one without a high one before it.
  const std::u16string lone = {u'a', char16_t(0xD800), u'b', char16_t(0xDC00)};
  EXPECT_EQ(Utf16ToUtf8(lone),
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD");
}

TEST(Utf8ToUtf16, DecodesValidTextAndReplacesBrokenSequences) {
  EXPECT_EQ(Utf8ToUtf16("A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), u"A\u00E9\u20AC\U0001F600");
  EXPECT_EQ(Utf8ToUtf16("a\xC3"), u"a\uFFFD");          // truncated at the end
  // Each of the two bytes is replaced on its own.
  EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");  // overlong
  EXPECT_EQ(Utf8ToUtf16("\xFF"
                        "b"),
            u"\uFFFDb");
}

}  // namespace
}  // namespace bitquill
