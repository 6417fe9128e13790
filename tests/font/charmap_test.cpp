#include "font/charmap.h"
#include "font/codetext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/glyphart.h"

namespace bitquill {
namespace {

using Chars = std::vector<char32_t>;

TEST(CharacterList, ReadsEveryFormAndRange) {
  struct Case {
    const char* list;
    Chars characters;
  };
  for (const Case& c : {
           Case{"0x41-0x43", {'A', 'B', 'C'}},
           Case{"65,'B', U+0043 ,67", {'A', 'B', 'C'}},  // each once, spaces around items
           Case{"'\xC2\xB0','\xE2\x82\xAC',U+2103", {0xB0, 0x20AC, 0x2103}},
           Case{"',','\\'','-'", {',', '\'', '-'}},
           Case{"'-'-'/'", {'-', '.', '/'}},
           Case{"0x10FFFF", {0x10FFFF}},
       }) {
    const Result<Chars> read = ParseCharacterList(c.list);
    ASSERT_TRUE(read.ok()) << c.list << ": " << read.message();
    EXPECT_EQ(read.value(), c.characters) << c.list;
  }
  for (const char* bad : {"", "0x41-", "B-A", "0x110000", "U+D800", "'ab'", "65,,66", "x"}) {
    const Result<Chars> read = ParseCharacterList(bad);
    ASSERT_FALSE(read.ok()) << bad;
    EXPECT_NE(read.message().find("is not a character or a range of characters."),
              std::string::npos)
        << bad;
  }
}

TEST(CharacterList, ATextGivesItsCharactersOnce) {
  const Result<Chars> used = CharactersOfText(
      "Temp 23\xC2\xB0"
      "C\nTemp");
  ASSERT_TRUE(used.ok());
  EXPECT_EQ(used.value(), (Chars{'T', 'e', 'm', 'p', ' ', '2', '3', 0xB0, 'C'}));
  EXPECT_FALSE(CharactersOfText("bad \xC3").ok());
}

// Characters below 256 take their own slots; the others the free slots from
// 128 up, in list order, then the pages after the first.
TEST(CharacterList, SlotsForTheCharacters) {
  const Result<SlotAssignment> placed = AssignSlots({'A', 0x20AC, 128, 0xB0, 0x2103});
  ASSERT_TRUE(placed.ok());
  EXPECT_EQ(placed->characters,
            (std::vector<std::pair<int, char32_t>>{
                {65, 'A'}, {128, 128}, {129, 0x20AC}, {130, 0x2103}, {176, 0xB0}}));
  EXPECT_EQ(MovedCharactersText(placed.value()),
            "\xE2\x82\xAC \xE2\x86\x92 129, \xE2\x84\x83 \xE2\x86\x92 130");

  // Into a font, slots with ink are not free.
  FontModel font = NewFont();
  DrawGlyph(font, 128, {"#"});
  const Result<SlotAssignment> into = AssignSlots({0x20AC}, &font);
  ASSERT_TRUE(into.ok());
  EXPECT_EQ(into->characters, (std::vector<std::pair<int, char32_t>>{{129, 0x20AC}}));

  Chars many;
  for (char32_t c = 0x400; c < 0x400 + 130; ++c) {
    many.push_back(c);
  }
  // What does not fit goes on the pages after the first, in list order.
  const Result<SlotAssignment> tooMany = AssignSlots(many);
  ASSERT_TRUE(tooMany.ok());
  EXPECT_EQ(tooMany->onLaterPages, 2);
  EXPECT_EQ(tooMany->characters.back(), (std::pair<int, char32_t>{257, 0x400 + 129}));
  EXPECT_TRUE(MovedCharactersText(tooMany.value()).ends_with("; 2 characters on page 2"));
}

}  // namespace
}  // namespace bitquill

namespace bitquill {
namespace {

// A character in a code field is the slot of the document's that holds it;
// one the document lacks stays text for the number check, and is named.
TEST(CodeText, ACharacterIsTheSlotHoldingIt) {
  SlotCharacters characters = Latin1Characters();
  characters[128] = U'\u20AC';
  characters[0xE9] = kNoCharacter;
  EXPECT_EQ(CodeText("'\xE2\x82\xAC'", characters), "128");
  EXPECT_EQ(CodeText("U+20AC", characters), "128");
  EXPECT_EQ(CodeText("'A'", characters), "65");
  EXPECT_EQ(CodeText("0x41", characters), "65");
  EXPECT_EQ(CodeText("'\xC3\xA9'", characters), "'\xC3\xA9'");
  EXPECT_EQ(CodeText("'\xC3\xA9'"), "233");  // without a document: ISO-8859-1
  EXPECT_EQ(CodeProblem("--range", "'A'-'\xC3\xA9'", characters),
            "--range: \"'\xC3\xA9'\" is not one of the document's characters.");
  EXPECT_EQ(
      CodeProblem("--range", "'A'-'\xE2\x82\xAC'"),
      "--range: \"'\xE2\x82\xAC'\" is not one of the document's 256 characters (ISO-8859-1).");
  EXPECT_FALSE(CodeProblem("--range", "'A'-'\xE2\x82\xAC'", characters));
}

}  // namespace
}  // namespace bitquill
