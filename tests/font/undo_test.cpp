/*
 * Checks the undo history of a document, which works on whole snapshots. A command changes the
 * document and then calls TakeSnapshot, so the newest state matches the document as the last
 * command left it. Undo and Redo move between these states and replace the document's content with
 * the one they reach, so an edit made without a snapshot does not survive them. Serialize serves
 * to compare complete states byte for byte.
 */
#include "font/undo.h"

#include <gtest/gtest.h>

#include "font/bitquilldoc.h"
#include "support/glyphart.h"

namespace bitquill {
namespace {

// A document with a blank font; each "change" numbers glyph 0's first pixel
// and ends, as a state-taking command does, with a snapshot.
class UndoHistory : public testing::Test {
 protected:
  // OnNewDocument also provides the first state; without it the first Change would have nothing to
  // go back to.
  void SetUp() override { doc.OnNewDocument(); }

  void Change(Color marker) {
    doc.glyphs[0].SetPixel(0, 0, marker);
    doc.TakeSnapshot();
  }
  Color Marker() const { return doc.glyphs[0].GetPixel(0, 0); }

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

TEST_F(UndoHistory, UntrackedChangeIsDroppedByUndoAndNotBroughtBackByRedo) {
  Change(1);
  doc.glyphs[0].SetPixel(1, 0, 0x77);  // a paste: no state taken
  doc.Undo();
  EXPECT_EQ(Marker(), kWhite);
  EXPECT_EQ(doc.glyphs[0].GetPixel(1, 0), kWhite);
  // Redo loads the snapshot taken by Change(1), which is older than the paste.
  doc.Redo();
  EXPECT_EQ(Marker(), 1u);
  EXPECT_EQ(doc.glyphs[0].GetPixel(1, 0), kWhite);
}

TEST_F(UndoHistory, UndoRestoresCellSizeColoursNameRangeAndPitch) {
  DrawGlyph(doc, 65, {"#.#", ".#."});
  doc.TakeSnapshot();
  const std::vector<std::uint8_t> before = doc.Serialize();

  doc.ResizeCells(3, 2);
  doc.backColor = 0x00FF00;
  doc.foreColor = 0x0000FF;
  doc.fontName = u"Other";
  doc.firstChar = 32;
  doc.lastChar = 127;
  doc.variablePitch = true;
  doc.TakeSnapshot();

  doc.Undo();
  EXPECT_EQ(doc.Serialize(), before);
  EXPECT_EQ(doc.cellWidth, 8);
  EXPECT_EQ(doc.glyphs[65].Width(), 8);
  doc.Redo();
  EXPECT_EQ(doc.cellWidth, 3);
  // The background is still white although backColor is now green: setting the field does not
  // repaint pixels that already exist.
  EXPECT_EQ(doc.glyphs[65], GlyphFromArt({"#.#", ".#."}, 0, 0xFFFFFF));
  EXPECT_EQ(doc.fontName, u"Other");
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
    doc.InitBlankFont(width, 3);
    std::uint32_t seed = 12345;
    for (int code = 0; code < kCharCount; ++code) {
      for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < width; ++x) {
          // Unsigned arithmetic wraps around, so the sequence is the same in every run. Shifting
          // by 8 leaves a 24-bit value, which SetPixel stores whole.
          seed = seed * 1103515245u + 12345u;
          doc.glyphs[code].SetPixel(x, y, seed >> 8);
        }
      }
    }
    doc.fontName = u"odd length name";
    doc.TakeSnapshot();
    const std::vector<std::uint8_t> expected = doc.Serialize();
    // A second state is needed so that Undo has to rebuild the first one from the history.
    doc.ClearGlyph(7);
    doc.TakeSnapshot();
    doc.Undo();
    EXPECT_EQ(doc.Serialize(), expected) << "width " << width;
  }
}

TEST_F(UndoHistory, StatesAreHeldCompressed) {
  doc.InitBlankFont(128, 128);
  // Together with the new document this makes 22 states, one more than are kept. The small first
  // state drops out and the 21 that remain all have the large cell.
  for (Color i = 1; i <= 21; ++i) {
    Change(i);
  }
  // 21 plain states of this font would take 21 x 16.8 MB.
  EXPECT_LT(doc.HistoryBytes(), 21u * 16779308u / 100u);
}

}  // namespace
}  // namespace bitquill
