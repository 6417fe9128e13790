/*
 * Checks the in-place glyph operations by drawing a small picture, applying one operation and
 * comparing the whole result with a second picture. A table of cases feeds a single parameterized
 * test, so a new operation needs only a new row. A separate test chains two rotations, which the
 * table's single before-and-after form does not show.
 */
#include "editor/glyphops.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/casename.h"
#include "support/glyphart.h"

namespace bitquill {
namespace {

struct OpCase {
  const char* name;
  // Pictures are text rows from top to bottom, with # for ink and a dot for paper.
  std::vector<std::string> before;
  std::function<void(GlyphImage&)> op;
  std::vector<std::string> after;
};

class GlyphOp : public testing::TestWithParam<OpCase> {};

TEST_P(GlyphOp, TransformsTheGlyph) {
  // Each case builds its own glyph, since the operation changes it in place and several cases
  // start from the same picture.
  GlyphImage glyph = GlyphFromArt(GetParam().before);
  GetParam().op(glyph);
  EXPECT_EQ(glyph, GlyphFromArt(GetParam().after));
}

const std::vector<std::string> kWide = {"##..", "#...", "...#"};  // 4 x 3, asymmetric
const std::vector<std::string> kSquare = {"##.", "#..", "..#"};

// The cell never changes size, so whatever passes an edge is lost and white fills the gap. Cutting
// column 1 turns "...#" into "..#.", while cloning it pushes the last pixel out and leaves "....".
// Cloning column 3 changes nothing, as its copy would fall outside.
INSTANTIATE_TEST_SUITE_P(
    Ops, GlyphOp,
    testing::Values(
        OpCase{"ShiftLeft",
               kWide,
               [](GlyphImage& g) { ShiftLeft(g, kWhite); },
               {"#...", "....", "..#."}},
        OpCase{"ShiftRight",
               kWide,
               [](GlyphImage& g) { ShiftRight(g, kWhite); },
               {".##.", ".#..", "...."}},
        OpCase{
            "ShiftUp", kWide, [](GlyphImage& g) { ShiftUp(g, kWhite); }, {"#...", "...#", "...."}},
        OpCase{"ShiftDown",
               kWide,
               [](GlyphImage& g) { ShiftDown(g, kWhite); },
               {"....", "##..", "#..."}},
        OpCase{"RotateLeftSquare",
               kSquare,
               [](GlyphImage& g) { RotateLeft(g, kWhite); },
               {"..#", "#..", "##."}},
        OpCase{"RotateRightSquare",
               kSquare,
               [](GlyphImage& g) { RotateRight(g, kWhite); },
               {".##", "..#", "#.."}},
        // A wide cell keeps the rightmost H columns turning left, the leftmost turning right.
        OpCase{"RotateLeftWide",
               kWide,
               [](GlyphImage& g) { RotateLeft(g, kWhite); },
               {"..#.", "....", "#..."}},
        OpCase{"CloneColumn",
               kWide,
               [](GlyphImage& g) { CloneColumn(g, 1); },
               {"###.", "#...", "...."}},
        OpCase{"CutColumn",
               kWide,
               [](GlyphImage& g) { CutColumn(g, 1, kWhite); },
               {"#...", "#...", "..#."}},
        OpCase{"CloneLastColumn", kWide, [](GlyphImage& g) { CloneColumn(g, 3); }, kWide},
        OpCase{"CloneRow", kWide, [](GlyphImage& g) { CloneRow(g, 0); }, {"##..", "##..", "#..."}},
        OpCase{"CutRow",
               kWide,
               [](GlyphImage& g) { CutRow(g, 0, kWhite); },
               {"#...", "...#", "...."}}),
    CaseName());

TEST(GlyphOps, LeftThenRightRestoresOnlyASquareCell) {
  GlyphImage square = GlyphFromArt(kSquare);
  RotateLeft(square, kWhite);
  RotateRight(square, kWhite);
  EXPECT_EQ(square, GlyphFromArt(kSquare));

  // A quarter turn makes four rows into four columns, but this cell has room for two. Ink in
  // opposite corners makes the loss visible after turning back.
  GlyphImage tall = GlyphFromArt({"#.", "..", "..", ".#"});
  RotateLeft(tall, kWhite);
  RotateRight(tall, kWhite);
  EXPECT_NE(tall, GlyphFromArt({"#.", "..", "..", ".#"}));
}

}  // namespace
}  // namespace bitquill
