/*
 * Checks fonts of more than one page: adding, removing and moving between pages, and transforms
 * limited to a page, to characters or to slots. Page 0 lives in the font's own arrays and page n
 * in morePages[n - 1], so an operation that crosses that border has to carry characters, glyphs,
 * names and ranges from one store to the other. Page numbers are counted from 0 in calls but from
 * 1 in messages. Most tests start from the same small two-page font, and refusals are checked for
 * leaving the font as it was.
 */
#include "font/fontpages.h"

#include <gtest/gtest.h>

#include "font/charmap.h"
#include "font/transformscope.h"

namespace bitquill {
namespace {

// A 4 x 4 font: 'A' and 'B' on the first page, Cyrillic А and Б on a second,
// each glyph one inked pixel in a column of its own.
FontModel TwoPages() {
  FontModel font = NewFont();
  font.InitBlankFont(4, 4);
  // Emptying the character table first leaves the slots other than 'A' and 'B' free, which the
  // move tests rely on.
  font.characters = NoCharacters();
  font.characters['A'] = U'A';
  font.characters['B'] = U'B';
  font.glyphs['A'].SetPixel(0, 0, font.foreColor);
  font.glyphs['B'].SetPixel(1, 0, font.foreColor);
  // The reference stays valid only while morePages does not grow, so the page is filled before
  // anything else is added.
  FontPage& page = font.morePages.emplace_back(BlankPage(font));
  page.characters[0] = U'\u0410';
  page.characters[1] = U'\u0411';
  page.glyphs[0].SetPixel(2, 0, font.foreColor);
  page.glyphs[1].SetPixel(3, 0, font.foreColor);
  // A name on one slot lets the tests see that glyph names travel with their characters.
  page.glyphNames[0] = "afii10017";
  page.firstChar = 0;
  page.lastChar = 1;
  return font;
}

TEST(FontPages, AddsBlankAndBlockPagesOfTheCharactersTheFontLacks) {
  FontModel font = TwoPages();
  ASSERT_TRUE(AddBlankPage(font).ok());
  ASSERT_EQ(font.PageCount(), 3);
  EXPECT_FALSE(PageHasInk(font, 2));
  EXPECT_TRUE(PageHasInk(font, 1));
  EXPECT_TRUE(IsFreeSlot(font, 2, 0));
  // The blank slots share one image until drawn in.
  EXPECT_TRUE(font.morePages[1].glyphs[0].SharesPixelsWith(font.morePages[1].glyphs[255]));

  // Cyrillic without А and Б, which page 2 holds: 254 characters on one page.
  const Result<int> added = AddBlockPages(font, {"Cyrillic", 0x0400, 0x04FF});
  ASSERT_TRUE(added.ok()) << added.message();
  // U+0400 to U+04FF is 256 characters; less the two already held, 254 remain, in slots 0 to 253.
  EXPECT_EQ(added.value(), 254);
  ASSERT_EQ(font.PageCount(), 4);
  const FontPage& block = font.morePages[2];
  EXPECT_EQ(block.characters[0], U'\u0400');
  // Characters are packed without gaps: U+0410 would have stood in slot 16, but it and U+0411 are
  // skipped, so U+0412 takes that slot.
  EXPECT_EQ(block.characters[16], U'\u0412');  // past А and Б
  EXPECT_EQ(block.characters[254], kNoCharacter);
  EXPECT_EQ(block.lastChar, 253);

  const Result<int> again = AddBlockPages(font, {"Cyrillic", 0x0400, 0x04FF});
  ASSERT_FALSE(again.ok());
  EXPECT_EQ(again.message(), "The font holds every character of Cyrillic already.");

  // A block of more than a page takes as many pages as it needs.
  FontModel wide = NewFont();
  // 256 characters of Hangul Jamo fill one page and 512 of CJK fill two, which with the page the
  // font began with makes 4.
  ASSERT_TRUE(AddBlockPages(wide, {"Hangul Jamo", 0x1100, 0x11FF}).ok());
  ASSERT_TRUE(AddBlockPages(wide, {"CJK", 0x4E00, 0x4FFF}).ok());
  EXPECT_EQ(wide.PageCount(), 4);

  // Pages past the pixel limit are refused and change nothing.
  FontModel big = NewFont();
  big.InitBlankFont(128, 128);
  // U+4E00 to U+9FFF is 20992 characters, or 82 pages of 256. With the existing page that gives
  // the 83 in the message, so the size is judged for the whole font and not just for what is
  // added.
  const Result<int> refused = AddBlockPages(big, {"CJK Unified Ideographs", 0x4E00, 0x9FFF});
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.message(), "A font of 83 pages of 128 x 128 pixels is too large to keep.");
  EXPECT_EQ(big.PageCount(), 1);
}

TEST(FontPages, RemovesAPageAndTheSecondBecomesTheFirst) {
  FontModel font = TwoPages();
  // A copy takes the first removal, so that the second one below still starts from two pages.
  FontModel later = font;
  ASSERT_TRUE(RemovePage(later, 1).ok());
  EXPECT_EQ(later.PageCount(), 1);
  EXPECT_EQ(later.characters, font.characters);

  // Removing page 0 cannot just drop an entry of morePages: the next page's characters, glyphs,
  // names and range must move into the font's own arrays.
  ASSERT_TRUE(RemovePage(font, 0).ok());
  ASSERT_EQ(font.PageCount(), 1);
  EXPECT_EQ(font.characters[0], U'\u0410');
  EXPECT_TRUE(font.IsSet(0, 2, 0));
  EXPECT_EQ(font.glyphNames[0], "afii10017");
  EXPECT_EQ(font.firstChar, 0);
  EXPECT_EQ(font.lastChar, 1);

  const Status last = RemovePage(font, 0);
  ASSERT_FALSE(last.ok());
  EXPECT_EQ(last.message(), "A font keeps at least one page.");
}

TEST(FontPages, MovesCharactersWithTheirSlotsIntoFreeSlots) {
  FontModel font = TwoPages();
  // To the first page: its free slots from 0 up, in code point order.
  const Result<MoveOutcome> moved =
      MoveCharacters(font, {U'\u0411', U'\u0410', U'A', U'\u2603'}, 0);
  // The list gives U+0411 before U+0410, yet they land in slots 1 and 0, by code point. 'A' is on
  // the target page already and is only counted, and the character the font lacks is reported
  // without stopping the others.
  ASSERT_TRUE(moved.ok()) << moved.message();
  EXPECT_EQ(moved->moved, 2);
  EXPECT_EQ(moved->alreadyThere, 1);
  EXPECT_EQ(moved->missing, std::vector<char32_t>{U'\u2603'});
  EXPECT_EQ(font.characters[0], U'\u0410');
  EXPECT_EQ(font.characters[1], U'\u0411');
  EXPECT_TRUE(font.IsSet(0, 2, 0));
  EXPECT_EQ(font.glyphNames[0], "afii10017");
  // The slot left behind becomes free again, without a character and with a blank glyph.
  EXPECT_EQ(font.morePages[0].characters[0], kNoCharacter);
  EXPECT_TRUE(font.IsBlank(font.morePages[0].glyphs[0]));

  // To a new page, and back: a character below 256 takes its own slot.
  ASSERT_TRUE(MoveCharacters(font, {U'A'}, 2).ok());
  // Page index 2 equals the page count before the call, which asks for a new page at the end. Its
  // range is then just the one slot filled.
  ASSERT_EQ(font.PageCount(), 3);
  EXPECT_EQ(font.morePages[1].characters[0], U'A');
  EXPECT_EQ(font.morePages[1].firstChar, 0);
  EXPECT_EQ(font.morePages[1].lastChar, 0);
  EXPECT_EQ(font.characters['A'], kNoCharacter);
  // Slots 2 and up are free as well, but 'A' returns to slot 65, its own code, where the Cyrillic
  // letters took the lowest free slots.
  ASSERT_TRUE(MoveCharacters(font, {U'A'}, 0).ok());
  EXPECT_EQ(font.characters['A'], U'A');
  EXPECT_TRUE(font.IsSet('A', 0, 0));

  // Too few free slots: refused, nothing moved.
  FontModel full = TwoPages();
  // Latin-1 takes up the whole first page, so not even one character can come in.
  full.characters = Latin1Characters();
  const FontModel before = full;
  const Result<MoveOutcome> refused = MoveCharacters(full, {U'\u0410'}, 0);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.message(), "Page 1 has 0 free slots for the 1 characters to move.");
  EXPECT_EQ(full, before);
}

TEST(TransformInScope, ChangesOnePageAllPagesOrTheListedCharacters) {
  TransformSettings invert;
  invert.op = TransformOp::kInvert;
  // The font's ink is all in the top row, so ink at (0, 3), the bottom row, can only come from
  // inverting.
  const auto inverted = [](const FontModel& font, int page, int code) {
    return font.IsInk(font.Page(page).glyphs[code].GetPixel(0, 3));
  };
  struct Case {
    TransformScope scope;
    int changed;
    bool firstPageA, secondPageSlot1;
  };
  // The counts include blank slots: one page is 256 and two are 512. Inverting only 'B' counts 1
  // but shows at neither probed slot, which proves that its neighbours were left alone.
  const Case cases[] = {
      {{TransformScope::Kind::kPage, 1, {}, {}}, 256, false, true},
      {{TransformScope::Kind::kAllPages, 0, {}, {}}, 512, true, true},
      {{TransformScope::Kind::kCharacters, 0, {U'A', U'\u0411'}, {}}, 2, true, true},
      {{TransformScope::Kind::kCharacters, 0, {U'B'}, {}}, 1, false, false},
      {{TransformScope::Kind::kSlots, 1, {}, {1, 3, 4}}, 3, false, true},
      {{TransformScope::Kind::kSlots, 0, {}, {7, 'A'}}, 2, true, false},
  };
  for (const Case& c : cases) {
    FontModel font = TwoPages();
    // The settings cover every slot, so the scope alone decides what changes.
    invert.first = 0;
    invert.last = 255;
    const Result<TransformOutcome> outcome = TransformInScope(font, invert, c.scope);
    ASSERT_TRUE(outcome.ok()) << outcome.message();
    EXPECT_EQ(outcome->changed, c.changed);
    EXPECT_EQ(inverted(font, 0, 'A'), c.firstPageA);
    EXPECT_EQ(inverted(font, 1, 1), c.secondPageSlot1);
    // All 256 slots of a page can be transformed while its range stays 0 to 1.
    EXPECT_EQ(font.morePages[0].lastChar, 1);  // the page keeps its range
  }
  FontModel font = TwoPages();
  const FontModel before = font;
  const Result<TransformOutcome> missing =
      TransformInScope(font, invert, {TransformScope::Kind::kCharacters, 0, {U'\u2603'}, {}});
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.message(), "1 listed character is not in the font: \u2603.");
  const Result<TransformOutcome> noPage =
      TransformInScope(font, invert, {TransformScope::Kind::kPage, 2, {}, {}});
  ASSERT_FALSE(noPage.ok());
  EXPECT_EQ(noPage.message(), "The font has no page 3.");
  // One comparison after both refusals covers them together: neither may have changed a pixel, a
  // character or a range.
  EXPECT_EQ(font, before);
}

}  // namespace
}  // namespace bitquill
