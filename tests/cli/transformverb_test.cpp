// The transform verb gives the document that the core operation gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "cli/clirun.h"
#include "font/documentfile.h"
#include "font/fileio.h"
#include "font/glyphtransform.h"
#include "font/metrics.h"
#include "font/transformscope.h"

namespace bitquill::test {
namespace {

// Runs the command line's transform verb on a saved document and holds its output file against
// what the core makes of the same font in memory. SetUp builds one random font, keeps it in font_
// and saves it as in.bqd; each test starts from that file or from a copy of font_ saved with a
// second page. Results are compared as serialized documents, byte for byte, so metrics and widths
// the format stores count as much as pixels. Refused commands are checked by exit code and exact
// error text.
class CliTransform : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    // The fixed seed makes mt19937 yield the same sequence on each run and platform, so a failing
    // glyph can be reproduced.
    std::mt19937 random(21);
    font_.InitBlankFont(11, 14);
    font_.firstChar = 32;
    font_.lastChar = 126;
    font_.reservedInt = PackedMetrics(11, 0);
    for (auto& glyph : font_.glyphs) {
      // About a third of the pixels in columns 1 to 8 and rows 2 to 11 get ink, leaving a blank
      // margin in the 11 x 14 cell. The shift by -2,3 below still crosses the edges: column 1 goes
      // to -1 and row 11 to 14, so --wrap makes a difference.
      for (int y = 2; y < 12; ++y) {
        for (int x = 1; x < 9; ++x) {
          if (random() % 3 == 0) {
            glyph.SetPixel(x, y, font_.foreColor);
          }
        }
      }
    }
    std::vector<std::uint8_t> bytes;
    WriteDocument(font_, bytes);
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
    // input file.
    ASSERT_TRUE(WriteFileAtomically(Path("in.bqd"), bytes).ok());
  }

  // The in-memory twin of in.bqd. Tests change copies of it, since the expected results are
  // derived from it.
  FontModel font_;
};

// The cases cover the same twelve names that the unknown-operation message in
// WrongUsageSaysWhatIsWrong lists; a new operation needs a case here and its name there.
TEST_F(CliTransform, EachOperationAsTheCoreAppliesIt) {
  // Builds the settings a command line should lead to: fields that `change` leaves alone keep
  // their defaults. `change` is auto because each lambda passed in has its own type.
  const auto with = [](TransformOp op, auto change) {
    TransformSettings s;
    s.op = op;
    change(s);
    return s;
  };
  const auto same = [](TransformSettings&) {};
  const struct {
    std::vector<std::string> args;
    TransformSettings settings;
  } cases[] = {
      {{"flip-h"}, with(TransformOp::kFlipHorizontal, same)},
      {{"flip-v", "--range", "'A'-'Z'"},
       with(TransformOp::kFlipVertical, [](TransformSettings& s) { s.first = 'A', s.last = 'Z'; })},
      {{"rotate-180"}, with(TransformOp::kRotate180, same)},
      {{"invert", "--range", "0x41"},
       with(TransformOp::kInvert, [](TransformSettings& s) { s.first = s.last = 'A'; })},
      {{"shift", "--by", "-2,3", "--wrap"},
       with(TransformOp::kShift, [](TransformSettings& s) { s.dx = -2, s.dy = 3, s.wrap = true; })},
      {{"bold"}, with(TransformOp::kBold, same)},
      {{"italic", "--slant", "3"},
       with(TransformOp::kItalic, [](TransformSettings& s) { s.slant = 3; })},
      {{"outline"}, with(TransformOp::kOutline, same)},
      {{"scale-2"}, with(TransformOp::kScale2, same)},
      {{"scale-half"}, with(TransformOp::kScaleHalf, same)},
      {{"fit-widths", "--spacing", "2"},
       with(TransformOp::kFitWidths, [](TransformSettings& s) { s.spacing = 2; })},
      {{"resize", "16x10", "--anchor", "bottom-right"},
       with(TransformOp::kResizeCell,
            [](TransformSettings& s) {
              // Wider than the 11 x 14 cell but shorter, so one resize both adds columns and drops
              // rows.
              s.width = 16, s.height = 10, s.anchor = CellAnchor::kBottomRight;
            })},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"transform", Path("in.bqd")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), {"-o", Path("out.bqd")});
    const CliRun run = RunCli(args);
    // Fatal, because out.bqd is reused: after a failed run the comparison below could read the
    // previous case's result.
    ASSERT_EQ(run.exitCode, 0) << c.args[0] << ": " << run.err;

    // A fresh copy for each case, as ApplyTransform changes the font it is given.
    FontModel expected = font_;
    TransformSettings settings = c.settings;
    // Without --range: the font's range, every glyph for resize.
    if (std::find(c.args.begin(), c.args.end(), "--range") == c.args.end()) {
      const bool resize = settings.op == TransformOp::kResizeCell;
      settings.first = resize ? 0 : font_.firstChar;
      settings.last = resize ? kCharCount - 1 : font_.lastChar;
    }
    const Result<TransformOutcome> outcome = ApplyTransform(expected, settings);
    ASSERT_TRUE(outcome.ok());
    // The verb reports success on the error stream too, in the core's own words plus a line end.
    EXPECT_EQ(run.err, TransformMessage(outcome.value()) + "\n") << c.args[0];
    std::vector<std::uint8_t> want;
    WriteDocument(expected, want);
    EXPECT_EQ(ReadFileBytes(Path("out.bqd")).value(), want) << c.args[0];
  }
}

// --page, --all-pages and a list choose the slots over the pages as the
// core's scopes do.
TEST_F(CliTransform, ThePagesAndListsAsTheCoreScopesThem) {
  FontModel paged = font_;
  // morePages holds the pages after the first, so its element 0 is what --page calls 2. The
  // reference stays valid only while no further page is added.
  FontPage& page = paged.morePages.emplace_back(BlankPage(paged));
  page.characters[3] = U'\u0416';
  page.glyphs[3].SetPixel(4, 4, paged.foreColor);
  page.firstChar = 3;
  page.lastChar = 3;
  std::vector<std::uint8_t> bytes;
  WriteDocument(paged, bytes);
  ASSERT_TRUE(WriteFileAtomically(Path("paged.bqd"), bytes).ok());
  TransformSettings invert;
  invert.op = TransformOp::kInvert;
  // Pages count from 1 on the command line and from 0 in the scope: --page 2 is index 1. Without
  // --range that page's own range applies, here 3 to 3. Unquoted 0-9 means codes 0 to 9, not the
  // digit characters, which would need quotes as in 'A'-'Z'.
  const struct {
    std::vector<std::string> args;
    TransformScope scope;
    int first, last;
  } cases[] = {
      {{"--page", "2"}, {TransformScope::Kind::kPage, 1, {}, {}}, 3, 3},
      {{"--page", "2", "--range", "0-9"}, {TransformScope::Kind::kPage, 1, {}, {}}, 0, 9},
      {{"--all-pages"}, {TransformScope::Kind::kAllPages, 0, {}, {}}, 0, 255},
      {{"--chars", "'A',U+0416"},
       {TransformScope::Kind::kCharacters, 0, {U'A', U'\u0416'}, {}},
       0,
       0},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"transform", Path("paged.bqd"), "invert"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), {"-o", Path("out.bqd")});
    const CliRun run = RunCli(args);
    ASSERT_EQ(run.exitCode, 0) << c.args[0] << ": " << run.err;
    FontModel expected = paged;
    // `invert` is shared by the cases, so both ends of its range must be set anew each time.
    invert.first = c.first;
    invert.last = c.last;
    ASSERT_TRUE(TransformInScope(expected, invert, c.scope).ok());
    std::vector<std::uint8_t> want;
    WriteDocument(expected, want);
    EXPECT_EQ(ReadFileBytes(Path("out.bqd")).value(), want) << c.args[0];
  }
  // The font has two pages, so 3 is the first number past the end. The command is well formed and
  // only fails against this font, hence exit code 1 rather than the 2 of wrong usage.
  const CliRun noPage = RunCli({"transform", Path("paged.bqd"), "invert", "--page", "3"});
  EXPECT_EQ(noPage.exitCode, 1);
  EXPECT_EQ(noPage.err, "The font has no page 3.\n");
}

TEST_F(CliTransform, WrongUsageSaysWhatIsWrong) {
  const struct {
    std::vector<std::string> args;
    const char* line;
  } cases[] = {
      {{}, "missing OP"},
      {{"spin"},
       "OP: \"spin\" is not one of flip-h, flip-v, rotate-180, invert, shift, bold, italic, "
       "outline, scale-2, scale-half, fit-widths, resize"},
      {{"shift"}, "shift needs --by DX,DY"},
      {{"shift", "--by", "2"}, "--by: \"2\" is not DX,DY"},
      {{"bold", "--wrap"}, "--wrap does not apply to bold"},
      {{"resize"}, "missing WxH"},
      {{"resize", "8x8", "--range", "1-2"},
       "--range does not apply to resize: it changes every glyph"},
      {{"flip-h", "--range", "9-3"}, "--range: \"9-3\" is not a range of codes 0 to 255"},
      {{"resize", "8x8", "--all-pages"},
       "--page, --all-pages and a character list do not apply to resize: it changes every glyph"},
      {{"invert", "--all-pages", "--chars", "'A'"},
       "choose one of --range (with --page), --all-pages and a character list"},
      {{"invert", "--page", "0"}, "--page: \"0\" is not a page number"},
      {{"resize", "8x8", "--anchor", "middle"},
       "--anchor: \"middle\" is not one of top-left, top, top-right, left, center, right, "
       "bottom-left, bottom, bottom-right"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"transform", Path("in.bqd")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.exitCode, 2) << c.line;
    // The whole error text is compared, so a second message or a missing help hint fails the case
    // as well.
    EXPECT_EQ(run.err,
              std::string("bitquill-cli: ") + c.line + "\nTry 'bitquill-cli help transform'.\n");
  }
  // Settings the operation refuses fail with its message and write nothing.
  const CliRun slant =
      RunCli({"transform", Path("in.bqd"), "italic", "--slant", "9", "-o", Path("never.bqd")});
  // The 9 parses as a number and is refused only by the operation's limits, so this exits with 1
  // and without the usage hint.
  EXPECT_EQ(slant.exitCode, 1);
  EXPECT_EQ(slant.err, "The slant must be between 2 and 8.\n");
  EXPECT_FALSE(std::filesystem::exists(Path("never.bqd")));
}

}  // namespace
}  // namespace bitquill::test
