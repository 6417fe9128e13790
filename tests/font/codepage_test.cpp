/*
 * Pins the conversion from a byte to its character, first in the Parallax table itself, then in
 * the 256 texts of BuildCodeTexts, then in slot tables for code pages and charsets. The
 * Windows-1252 texts are also compared with iconv, byte by byte. The two conversions differ on
 * undefined bytes: BuildCodeTexts gives a text with the byte's own number, while slot tables give
 * kNoCharacter. The locale test changes LC_ALL for the whole process, so it puts the old value
 * back at its end.
 */
#include "font/codepage.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <cerrno>
#include <cstdlib>

namespace bitquill {
namespace {

TEST(ParallaxCodePage, HoldsThePropellerCharacters) {
  EXPECT_EQ(kParallaxCodePage[0x00], u'\uF000');
  EXPECT_EQ(kParallaxCodePage[0x02], u'\u2190');
  EXPECT_EQ(kParallaxCodePage[0x41], u'A');
  EXPECT_EQ(kParallaxCodePage[0x7F], u'\uF07F');
  EXPECT_EQ(kParallaxCodePage[0x90], u'\u2500');
  EXPECT_EQ(kParallaxCodePage[0x9F], u'\u250C');
  EXPECT_EQ(kParallaxCodePage[0xA4], u'\u20AC');
  EXPECT_EQ(kParallaxCodePage[0xB9], u'\u00B9');
  EXPECT_EQ(kParallaxCodePage[0xBA], u'\uF0BA');
  EXPECT_EQ(kParallaxCodePage[0xFF], u'\u221E');
  // No slot can count in both tallies, since 0xF000 + code never equals code. The totals leave 256
  // - 168 - 56 = 32 slots that hold some other character, such as 0x02 with U+2190, so a wrong
  // entry anywhere is likely to shift a total.
  int same = 0;
  int privateUse = 0;
  for (int code = 0; code < 256; ++code) {
    same += kParallaxCodePage[code] == code ? 1 : 0;
    privateUse += kParallaxCodePage[code] == 0xF000 + code ? 1 : 0;
  }
  EXPECT_EQ(same, 168);
  EXPECT_EQ(privateUse, 56);
}

TEST(BuildCodeTexts, ConvertsEachModesCodePage) {
  const auto oem = BuildCodeTexts(CodePageMode::kSpecific, 437);
  ASSERT_TRUE(oem.ok()) << oem.message();
  EXPECT_EQ(oem.value()[0xC4], u"\u2500");
  EXPECT_EQ(oem.value()[0x41], u"A");
  EXPECT_EQ(oem.value()[0], u"");

  const auto western = BuildCodeTexts(CodePageMode::kSpecific, 1252);
  ASSERT_TRUE(western.ok());
  EXPECT_EQ(western.value()[0xC4], u"\u00C4");
  EXPECT_EQ(western.value()[0x80], u"\u20AC");
  EXPECT_EQ(western.value()[0x81], u"\u0081");  // undefined in 1252: the same number

  const auto japanese = BuildCodeTexts(CodePageMode::kSpecific, 932);
  ASSERT_TRUE(japanese.ok());
  EXPECT_EQ(japanese.value()[0x81], u"?");       // a lead byte alone
  EXPECT_EQ(japanese.value()[0xB1], u"\uFF71");  // half-width katakana

  const auto parallax = BuildCodeTexts(CodePageMode::kParallax, 850);
  ASSERT_TRUE(parallax.ok());
  EXPECT_EQ(parallax.value()[0], u"\uF000");
}

// The built-in Windows-1252 table gives what the system's converter gives,
// undefined bytes included.
TEST(BuildCodeTexts, Windows1252MatchesTheSystemConverter) {
  const auto builtIn = BuildCodeTexts(CodePageMode::kSpecific, 1252);
  ASSERT_TRUE(builtIn.ok());
  iconv_t converter = iconv_open("UTF-16LE", "CP1252");
  // iconv_open reports failure as -1 cast to its handle type, not as null.
  ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1));
  for (int code = 1; code < 256; ++code) {
    // iconv moves both pointers and lowers both counts as it works, so all of them are set up
    // afresh for each byte.
    char in[1] = {static_cast<char>(code)};
    char out[4] = {};
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    const bool converted = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) != std::size_t(-1);
    // UTF-16LE puts the low byte first: 0x80 comes out as AC 20 and is joined to 0x20AC. A byte
    // that iconv refuses is expected as its own number.
    const char16_t expected = converted
                                  ? static_cast<char16_t>(static_cast<unsigned char>(out[0]) |
                                                          static_cast<unsigned char>(out[1]) << 8)
                                  : static_cast<char16_t>(code);
    EXPECT_EQ(builtIn.value()[code], std::u16string(1, expected)) << "byte " << code;
  }
  iconv_close(converter);
}

TEST(BuildCodeTexts, RefusesACodePageItCannotConvert) {
  const auto texts = BuildCodeTexts(CodePageMode::kSpecific, 9999);
  ASSERT_FALSE(texts.ok());
  EXPECT_EQ(texts.message(), "Code page 9999 cannot be converted.");
}

TEST(LocaleAnsiCodePage, FollowsTheLocalesLanguage) {
  const char* saved = std::getenv("LC_ALL");
  // Copied before the first setenv, which may invalidate the pointer from getenv. Afterwards the
  // pointer is only compared with null, to tell an unset variable from an empty one.
  const std::string keep = saved != nullptr ? saved : "";
  // The encoding suffix may be present or absent, and for Chinese the territory decides: zh_CN
  // gives 936 and zh_TW gives 950.
  const std::pair<const char*, int> cases[] = {
      {"C", 1252},           {"POSIX", 1252},      {"en_US.UTF-8", 1252}, {"de_DE", 1252},
      {"ru_RU.UTF-8", 1251}, {"pl_PL", 1250},      {"el_GR", 1253},       {"ja_JP.UTF-8", 932},
      {"zh_CN.UTF-8", 936},  {"zh_TW.UTF-8", 950}, {"ko_KR", 949},        {"tr_TR", 1254},
  };
  for (const auto& [locale, codePage] : cases) {
    ::setenv("LC_ALL", locale, 1);
    EXPECT_EQ(LocaleAnsiCodePage(), codePage) << locale;
  }
  ::setenv("LC_ALL", "de_DE", 1);
  // Code page 437 would give U+2500 for 0xC4, so U+00C4 shows which page was used.
  const auto texts = BuildCodeTexts(CodePageMode::kDefault, 437);
  ASSERT_TRUE(texts.ok());
  EXPECT_EQ(texts.value()[0xC4], u"\u00C4");  // the locale's 1252, not the number given
  if (saved != nullptr) {
    ::setenv("LC_ALL", keep.c_str(), 1);
  } else {
    ::unsetenv("LC_ALL");
  }
}

}  // namespace
}  // namespace bitquill

namespace bitquill {
namespace {

// A byte a code page leaves undefined stands for no character, not for the
// character of its own number; a charset's bytes are its characters.
TEST(SlotCharacters, UndefinedBytesHoldNoCharacter) {
  const Result<SlotCharacters> cyrillic =
      SlotCharactersOf(FontCodePage{FontCodePage::Kind::kSpecific, 1251});
  ASSERT_TRUE(cyrillic.ok());
  EXPECT_EQ(cyrillic.value()[0x98], kNoCharacter);
  EXPECT_EQ(cyrillic.value()[0xC0], U'\u0410');
  EXPECT_EQ(cyrillic.value()['A'], U'A');
  struct Case {
    Charset charset;
    int byte;
    char32_t character;
  };
  // The lower-case registry checks that case does not matter. Cyrillic shows that the encoding is
  // honoured: 0xC1 is a small letter in KOI8-R, and 0xB0 is its capital in ISO8859-5.
  for (const Case& c :
       {Case{{"KOI8", "R"}, 0xC1, U'\u0430'}, Case{{"ISO8859", "5"}, 0xB0, U'\u0410'},
        Case{{"iso8859", "1"}, 0xE9, U'\u00E9'}, Case{{"MICROSOFT", "CP1250"}, 0x8A, U'\u0160'},
        Case{{"ISO8859", "7"}, 0xAE, kNoCharacter}}) {
    const std::optional<SlotCharacters> characters = CharsetCharacters(c.charset);
    ASSERT_TRUE(characters) << c.charset.registry << "-" << c.charset.encoding;
    EXPECT_EQ((*characters)[c.byte], c.character)
        << c.charset.registry << "-" << c.charset.encoding;
  }
  // A charset with no known characters gives an empty optional, not a table full of kNoCharacter.
  EXPECT_FALSE(CharsetCharacters({"FontSpecific", "0"}));
}

}  // namespace
}  // namespace bitquill
