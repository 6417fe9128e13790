#include "font/undo.h"

#include <gtest/gtest.h>

#include "font/bitquilldoc.h"
#include "font/fontedit.h"
#include "support/glyphart.h"

namespace bitquill {
namespace {

// A document with a blank font; each "change" is an edit that numbers glyph
// 0's first pixel.
class UndoHistory : public testing::Test {
 protected:
  // OnNewDocument also provides the first state; without it the first Change would have nothing to
  // go back to.
  void SetUp() override { doc.OnNewDocument(); }

  void Change(Color marker) {
    doc.Change("Mark", [marker](FontModel& font) { font.glyphs[0].SetPixel(0, 0, marker); });
  }
  Color Marker() const { return doc.Font().glyphs[0].GetPixel(0, 0); }

  CBitquillDoc doc;
};

TEST_F(UndoHistory, NewDocumentCanNeitherUndoNorRedo) {
  EXPECT_FALSE(doc.CanUndo());
  EXPECT_FALSE(doc.CanRedo());
  doc.Undo();
  doc.Redo();
  EXPECT_EQ(Marker(), kWhite);
}

TEST_F(UndoHistory, UndoThenRedoOneChange) {
  Change(1);
  EXPECT_TRUE(doc.CanUndo());
  doc.Undo();
  EXPECT_EQ(Marker(), kWhite);
  EXPECT_FALSE(doc.CanUndo());
  EXPECT_TRUE(doc.CanRedo());
  doc.Redo();
  EXPECT_EQ(Marker(), 1u);
  EXPECT_FALSE(doc.CanRedo());
}

TEST_F(UndoHistory, KeepsTwentyStepsBack) {
  for (Color i = 1; i <= 25; ++i) {
    Change(i);
  }
  // The count includes the current state, so 21 states allow 20 steps back. The new document and
  // 25 changes make 26 states; the oldest five are dropped, and marker 5 is the furthest one left.
  EXPECT_EQ(doc.UndoCount(), 21u);
  for (int step = 0; step < 20; ++step) {
    ASSERT_TRUE(doc.CanUndo()) << "step " << step;
    doc.Undo();
  }
  EXPECT_EQ(Marker(), 5u);
  EXPECT_FALSE(doc.CanUndo());
  EXPECT_EQ(doc.RedoCount(), 20u);
  for (int step = 0; step < 20; ++step) {
    doc.Redo();
  }
  EXPECT_EQ(Marker(), 25u);
  EXPECT_EQ(doc.UndoCount(), 21u);
}

TEST_F(UndoHistory, NewChangeAfterUndoForgetsRedo) {
  Change(1);
  Change(2);
  doc.Undo();
  Change(3);
  EXPECT_FALSE(doc.CanRedo());
  // The states are now blank, 1 and 3. Undo lands on 1, since the state with marker 2 went away
  // with the redo list.
  doc.Undo();
  EXPECT_EQ(Marker(), 1u);
}

TEST_F(UndoHistory, UndoRestoresCellSizeColoursNameRangeAndPitch) {
  doc.Change({}, [](FontModel& font) { DrawGlyph(font, 65, {"#.#", ".#."}); });
  const std::vector<std::uint8_t> before = doc.Serialize();

  doc.Change("Font Settings", [](FontModel& font) {
    font.ResizeCells(3, 2);
    font.backColor = 0x00FF00;
    font.foreColor = 0x0000FF;
    font.fontName = u"Other";
    font.firstChar = 32;
    font.lastChar = 127;
    font.variablePitch = true;
  });

  const FontModel& font = doc.Font();
  doc.Undo();
  EXPECT_EQ(doc.Serialize(), before);
  EXPECT_EQ(font.cellWidth, 8);
  EXPECT_EQ(font.glyphs[65].Width(), 8);
  doc.Redo();
  EXPECT_EQ(font.cellWidth, 3);
  EXPECT_EQ(font.glyphs[65], GlyphFromArt({"#.#", ".#."}, 0, 0xFFFFFF));
  EXPECT_EQ(font.fontName, u"Other");
}

TEST_F(UndoHistory, UndoAndRedoLeaveTheModifiedFlagAlone) {
  Change(1);
  doc.SetModified(false);  // as after Save
  doc.Undo();
  EXPECT_FALSE(doc.IsModified());
  doc.SetModified(true);
  doc.Redo();
  EXPECT_TRUE(doc.IsModified());
}

TEST(UndoStates, GiveBackEveryByteAtAnyCellWidth) {
  for (const int width : {1, 2, 5, 128}) {
    CBitquillDoc doc;
    doc.OnNewDocument();
    doc.Change({}, [width](FontModel& font) {
      font.InitBlankFont(width, 3);
      std::uint32_t seed = 12345;
      for (int code = 0; code < kCharCount; ++code) {
        for (int y = 0; y < 3; ++y) {
          for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245u + 12345u;
            font.glyphs[code].SetPixel(x, y, seed >> 8);
          }
        }
      }
      font.fontName = u"odd length name";
    });
    const std::vector<std::uint8_t> expected = doc.Serialize();
    doc.Change({}, [](FontModel& font) { font.ClearGlyph(7); });
    doc.Undo();
    EXPECT_EQ(doc.Serialize(), expected) << "width " << width;
  }
}

// A step holds what its edit replaced, not the document: after many pastes
// into a 128 x 128 font the history holds the 20 glyphs it can undo.
TEST_F(UndoHistory, StepsHoldOnlyWhatTheyChanged) {
  doc.Change({}, [](FontModel& font) { font.InitBlankFont(128, 128); });
  for (Color i = 1; i <= 1000; ++i) {
    const int code = static_cast<int>(i % kCharCount);
    GlyphImage pasted = doc.Font().glyphs[code];
    pasted.SetPixel(5, 5, i);
    FontEdit paste("Paste");
    paste.SetGlyph(doc.Font(), code, std::move(pasted));
    doc.Apply(std::move(paste));
  }
  const std::size_t glyphBytes = 128u * 128u * sizeof(Color);
  EXPECT_LT(doc.HistoryBytes(), 2u * 20u * glyphBytes);
  EXPECT_EQ(doc.UndoLabel(), "Paste");
}

// An edit that sets what the font holds already is no step (a Fill of a
// region already that colour), and leaves the redo steps alone.
TEST_F(UndoHistory, AnEditThatChangesNothingTakesNoStep) {
  Change(1);
  Change(2);
  doc.Undo();
  const FontChanges none =
      doc.Change("Fill", [](FontModel& font) { font.glyphs[0].FillRect(3, 3, 2, 2, kWhite); });
  EXPECT_TRUE(none.Empty());
  EXPECT_EQ(doc.UndoCount(), 2u);
  EXPECT_TRUE(doc.CanRedo());
  EXPECT_EQ(doc.UndoLabel(), "Mark");
}

// The edits of a group are one step, named at its end; a group whose edits
// cancel out is none.
TEST_F(UndoHistory, AGroupIsOneStepOrNone) {
  doc.BeginGroup();
  Change(1);
  Change(2);
  doc.Change({}, [](FontModel& font) { font.charWidth[9] = 3; });
  EXPECT_EQ(Marker(), 2u);
  EXPECT_FALSE(doc.CanUndo());
  EXPECT_TRUE(doc.EndGroup("Edit 'A'"));
  EXPECT_EQ(doc.UndoCount(), 2u);
  EXPECT_EQ(doc.UndoLabel(), "Edit 'A'");
  doc.Undo();
  EXPECT_EQ(Marker(), kWhite);
  EXPECT_EQ(doc.Font().charWidth[9], 8);
  doc.Redo();

  doc.BeginGroup();
  Change(7);
  Change(2);
  EXPECT_FALSE(doc.EndGroup("Edit 'A'"));
  EXPECT_EQ(doc.UndoCount(), 2u);
}

// What an edit reports as changed: the slots it set, or the whole font when
// the settings changed.
TEST(FontEdits, ReportTheChangedSlots) {
  const FontModel blank = NewFont();
  FontModel drawn = blank;
  DrawGlyph(drawn, 66, {"#"});
  drawn.charWidth[3] = 2;
  const FontChanges slots = FontEdit::Between(blank, drawn, {}).Changes();
  EXPECT_FALSE(slots.whole);
  EXPECT_EQ(slots.codes, (std::vector<int>{3, 66}));
  drawn.foreColor = 0x123456;
  EXPECT_TRUE(FontEdit::Between(blank, drawn, {}).Changes().whole);
  EXPECT_TRUE(FontEdit::Between(blank, blank, {}).Empty());
}

// A copy of a font shares its glyphs; writing one copy never shows in the other.
TEST(FontEdits, ADraftsWritesStayInTheDraft) {
  const FontModel font = NewFont();
  FontModel draft = font;
  EXPECT_TRUE(draft.glyphs[5].SharesPixelsWith(font.glyphs[5]));
  draft.glyphs[5].SetPixel(1, 1, 0x42);
  draft.glyphs[6].Bits()[0] = 0x43;
  EXPECT_EQ(font.glyphs[5].GetPixel(1, 1), kWhite);
  EXPECT_EQ(font.glyphs[6].GetPixel(0, 0), kWhite);
  EXPECT_FALSE(draft.glyphs[5].SharesPixelsWith(font.glyphs[5]));
  EXPECT_TRUE(draft.glyphs[7].SharesPixelsWith(font.glyphs[7]));
}

}  // namespace
}  // namespace bitquill

namespace bitquill {
namespace {

// A slot of a later page is set, undone and redone alone; in a group with a
// change of its whole page (a page removed, a range widened), Undo gives
// back the font as it was before the group whatever the order.
TEST(FontEdits, SlotsOfLaterPagesAloneAndWithTheirPage) {
  FontModel font = NewFont();
  font.InitBlankFont(4, 4);
  font.morePages.assign(2, BlankPage(font));
  const FontModel before = font;
  CBitquillDoc doc;
  doc.OnOpenFont(font);
  const auto paste = [&doc](int page, int code, Color color) {
    GlyphImage glyph = doc.Font().Page(page).glyphs[code];
    glyph.SetPixel(1, 1, color);
    FontEdit edit("Paste");
    edit.SetGlyph(doc.Font(), SlotIndex(page, code), std::move(glyph));
    return edit;
  };
  FontEdit one = paste(2, 7, 0x11);
  EXPECT_EQ(one.Changes().codes, std::vector<int>{519});
  EXPECT_FALSE(one.Changes().whole);
  doc.Apply(std::move(one));
  EXPECT_EQ(doc.Font().morePages[1].glyphs[7].GetPixel(1, 1), 0x11u);
  EXPECT_EQ(doc.Undo().codes, std::vector<int>{519});
  EXPECT_EQ(doc.Font(), before);
  doc.Redo();
  doc.Undo();

  const auto removeLast = [&doc] {
    FontModel draft = doc.Font();
    draft.morePages.pop_back();
    return FontEdit::Between(doc.Font(), draft, "Remove");
  };
  const auto widen = [&doc](int page) {
    FontModel draft = doc.Font();
    draft.Page(page).glyphs[3].SetPixel(0, 0, 0x22);
    draft.Page(page).lastChar = 3;
    return FontEdit::Between(doc.Font(), draft, "Widen");
  };
  // A slot, then its page set whole; the page set whole, then a slot of it.
  for (int order = 0; order < 2; ++order) {
    doc.BeginGroup();
    if (order == 0) {
      doc.Apply(paste(2, 7, 0x33));
      doc.Apply(removeLast());
      doc.Apply(paste(1, 5, 0x44));
      doc.Apply(widen(1));
    } else {
      doc.Apply(widen(1));
      doc.Apply(paste(1, 5, 0x44));
      doc.Apply(paste(2, 7, 0x33));
      doc.Apply(removeLast());
    }
    const FontModel after = doc.Font();
    ASSERT_TRUE(doc.EndGroup("Group"));
    doc.Undo();
    EXPECT_EQ(doc.Font(), before) << "order " << order;
    doc.Redo();
    EXPECT_EQ(doc.Font(), after) << "order " << order;
    doc.Undo();
  }
}

}  // namespace
}  // namespace bitquill
