/*
 * Checks the import of font tables in three stages. ReadTableNumbers turns source text into plain
 * numbers by the rules of one language, ReadTable cuts those numbers or raw bytes into glyphs by a
 * TableLayout, and ApplyTable puts the glyphs into a FontModel. The helpers reduce each stage to
 * something easy to compare: a list of values, a message, or rows of '#' and '.'. Refusals are
 * compared word for word, so a change to a message's text must be made here too.
 */
#include "formats/tables/tableimport.h"

#include <gtest/gtest.h>

#include "formats/tables/tablesyntax.h"
#include "support/glyphart.h"

namespace bitquill {
namespace {

// Googletest's ASSERT macros need a function that returns void, so a failed read is only noted
// here and gives an empty list, which the caller's comparison then reports together with the case
// name.
std::vector<std::int64_t> Values(std::u16string_view text, TableSyntax syntax, int unit = 1) {
  const Result<TableNumbers> read = ReadTableNumbers(text, syntax, unit);
  EXPECT_TRUE(read.ok()) << (read.ok() ? "" : read.message());
  std::vector<std::int64_t> values;
  if (read.ok()) {
    for (const TableNumber& number : read->numbers) {
      values.push_back(number.Value());
    }
  }
  return values;
}

// A text that is read without error gives "accepted", so a missing refusal shows up as a plain
// mismatch of strings.
std::string Refusal(std::u16string_view text, TableSyntax syntax, int unit = 1) {
  const Result<TableNumbers> read = ReadTableNumbers(text, syntax, unit);
  return read.ok() ? "accepted" : read.message();
}

using V = std::vector<std::int64_t>;

TEST(TableSyntax, ReadsEachLanguagesNumbers) {
  struct Case {
    const char* name;
    TableSyntax syntax;
    int unit;
    std::u16string_view text;
    V expected;
  };
  // The same digits change meaning with the syntax and the unit. %%0123 is base four, 16 + 8 + 3 =
  // 27, and a leading zero makes 017 octal in C, 15. In the binary Spin syntax an unmarked
  // 00011000 is 0x18 for one-byte units, as is a run of sixteen digits for two-byte units, but the
  // shorter 0101 stays decimal 101. In assembly the final h decides, so 0Bh is 11 and not a binary
  // number.
  const Case cases[] = {
      {"spin",
       TableSyntax::kSpin,
       1,
       u"byte $7e, %0101, %%0123, 12, 1_000, $FF_FF, -1",
       {0x7E, 5, 27, 12, 1000, 0xFFFF, -1}},
      {"spin decimal digits", TableSyntax::kSpin, 1, u"byte 00011000", {11000}},
      {"spin binary, old files",
       TableSyntax::kSpinBinary,
       1,
       u"byte 00011000, 0101, %11",
       {0x18, 101, 3}},
      {"spin binary word", TableSyntax::kSpinBinary, 2, u"word 0000000100000001", {0x0101}},
      {"c",
       TableSyntax::kC,
       1,
       u"const uint8_t f[] = { 0x7E, 0X7e, 0b0101, 10, 017, 10u, 0xFFul, 7L, -2, 0 };",
       {0x7E, 0x7E, 5, 10, 15, 10, 0xFF, 7, -2, 0}},
      {"c, Arduino binary constants",
       TableSyntax::kC,
       1,
       u"byte f[] = { B00111100, B1 };",
       {0x3C, 1}},
      {"assembly",
       TableSyntax::kAssembly,
       1,
       u"DB 7Eh, 0FFH, 0223eH, 0x7E, $7E, 10, 1010b, 0Bh, -3",
       {0x7E, 0xFF, 0x223E, 0x7E, 0x7E, 10, 10, 0x0B, -3}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Values(c.text, c.syntax, c.unit), c.expected) << c.name;
  }
}

TEST(TableSyntax, TakesOnlyDataLines) {
  struct Case {
    const char* name;
    TableSyntax syntax;
    std::u16string_view text;
    V expected;
  };
  // Most numbers in these texts are traps that must not reach the result. The Spin text has a
  // constant, an indexed byte[address], nested comments and an apostrophe inside a string; the C
  // text has a define, a return value, an array size and a plain variable; the assembly text has
  // an instruction operand and a doubled quote. A label before the keyword does not hide a data
  // line, and quoted characters yield no numbers.
  const Case cases[] = {
      {"spin",
       TableSyntax::kSpin,
       u"CON\r\n  size = 8\r\nPUB go | address\r\n  repeat while( byte[address] <> 0 )\r\n"
       u"  byte[address] := 5\r\nDAT\r\nfont byte $01, $02 ' two {not $03}\r\n"
       u"    word $0304 { a {nested} block } , 5\r\n{{ doc\r\nbyte $99\r\n}}\r\n"
       u":local long 7\r\n byte \"it's\", 8\r\n",
       {1, 2, 0x0304, 5, 7, 8}},
      {"c",
       TableSyntax::kC,
       u"#include <stdint.h>\n#define N 3\n/* byte 9 */\nint main(void) { return 4; }\n"
       u"static const unsigned char font[N][2] PROGMEM =\n{\n  { 0x01, 0x02 }, // 'a', \"b\"\n"
       u"  /* skip\n 0x55 */ { 'c', 3 },\n  { 4, 5, },\n};\nchar buf[10];\n"
       u"char    0x06, 0x07\nint x = 8;\n",
       {1, 2, 3, 4, 5, 6, 7}},
      {"assembly",
       TableSyntax::kAssembly,
       u"  mov ax, 5\r\nfont: DB 1, 2 ; comment 3\r\nglyph db 'a', 4\r\n  .byte 5\r\n"
       u"  dw 0123h\r\nlabel: ; nothing\r\n  DB 'it''s', 6\r\n",
       {1, 2, 4, 5, 0x123, 6}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Values(c.text, c.syntax), c.expected) << c.name;
  }
}

TEST(TableSyntax, RefusesWordsThatAreNoNumbers) {
  EXPECT_EQ(Refusal(u"byte $01\r\nbyte $0G\r\n", TableSyntax::kSpin),
            "Line 2: \"$0G\" is not a number.");
  EXPECT_EQ(Refusal(u"x = { 1,\n SIZE, 2 };", TableSyntax::kC),
            "Line 2: \"SIZE\" is not a number.");
  EXPECT_EQ(Refusal(u"DB 5 DUP(0)", TableSyntax::kAssembly),
            "Line 1: \"5 DUP(0)\" is not a number.");
  // 0x100000000 is 2 to the power 32, the first value that needs more than 32 bits.
  EXPECT_EQ(Refusal(u"char 0x100000000", TableSyntax::kC),
            "Line 1: the value 0x100000000 is too large.");
}

TEST(TableSyntax, MarksTheHeaderInEverySyntax) {
  const std::pair<TableSyntax, std::u16string_view> cases[] = {
      {TableSyntax::kSpin, u"byte  'B','Q','D','1'\r\nbyte 1,2"},
      {TableSyntax::kC, u"char  'B','Q','D','1'\r\nchar 1,2"},
      {TableSyntax::kAssembly, u"DB  'B','Q','D','1'\r\nDB 1,2"},
  };
  for (const auto& [syntax, text] : cases) {
    const Result<TableNumbers> read = ReadTableNumbers(text, syntax, 1);
    ASSERT_TRUE(read.ok());
    // The four quoted letters are recorded as a mark and add no numbers of their own: the mark is
    // 0, as no number comes before it, and only 1 and 2 are counted.
    EXPECT_EQ(read->headerMarks, std::vector<std::size_t>{0});
    EXPECT_EQ(read->numbers.size(), 2u);
  }
}

// Options not passed in keep the defaults of TableLayout, so tests set line units, padding, tables
// and header on the returned value.
TableLayout Layout(ExportFormat format, int width, int height, ScanDirection scan,
                   ByteAlignment unit = ByteAlignment::kByte) {
  TableLayout layout;
  layout.options.exportFormat = format;
  layout.cellWidth = width;
  layout.cellHeight = height;
  layout.options.scanDirection = scan;
  layout.options.byteAlignment = unit;
  return layout;
}

// The index counts glyphs within the table and is not a character code: with a first code of 32,
// index 1 is code 33. The ink comes as one byte per pixel, row after row, with the cell width as
// the stride.
std::vector<std::string> Art(const TableGlyphs& glyphs, int index) {
  const int width = glyphs.layout.cellWidth;
  const std::vector<std::uint8_t> ink = TableInk(glyphs, index);
  std::vector<std::string> rows;
  for (int y = 0; y < glyphs.layout.cellHeight; ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) {
      row += ink[static_cast<std::size_t>(y * width + x)] ? '#' : '.';
    }
    rows.push_back(row);
  }
  return rows;
}

// Tables in the shapes real drivers carry them.
TEST(TableImport, ReadsRealShapedTables) {
  // 5 x 8 columns, one glyph per line with a label and a comment, least
  // significant bit at the top.
  const std::u16string columns =
      u"; 5x8 font\r\nsp:   DB 000h,000h,000h,000h,000h ; space\r\n"
      u"excl: DB 000h,000h,05Fh,000h,000h ; !\r\n"
      u"quot: DB 000h,007h,000h,007h,000h ; \"\r\n";
  // No count is given, so it follows from the data: 15 numbers at five per glyph make 3. The scan
  // runs upwards from the bottom, which puts the highest bit at the bottom and the lowest at the
  // top. 05Fh has bits 0 to 4 and 6 set, hence five inked rows, a gap and a dot.
  TableLayout layout =
      Layout(ExportFormat::kAssembly8088, 5, 8, ScanDirection::kBottomLeftVertical);
  layout.first = 32;
  Result<TableGlyphs> read = ReadTable(layout, columns);
  ASSERT_TRUE(read.ok()) << read.message();
  EXPECT_EQ(read->count, 3);
  EXPECT_EQ(Art(read.value(), 1), (std::vector<std::string>{"..#..", "..#..", "..#..", "..#..",
                                                            "..#..", ".....", "..#..", "....."}));
  EXPECT_EQ(Art(read.value(), 2)[0], ".#.#.");

  // 12-pixel columns right-aligned in 16-bit words, the top pixel the most
  // significant used bit.
  const std::u16string words =
      u"const uint16_t glyphs[] = {\n  0x0FFF, 0x0801, 0x0801, 0x0000, // box\n};\n";
  layout =
      Layout(ExportFormat::kCText, 4, 12, ScanDirection::kTopLeftVertical, ByteAlignment::kWord);
  layout.options.lineUnits = true;
  // Twelve pixels leave four spare bits in a word, and padFirst places them before the pixels.
  // 0x0801 then has bit 11 as the top pixel and bit 0 as the bottom one, the two edges of the box.
  layout.options.padFirst = true;
  read = ReadTable(layout, words);
  ASSERT_TRUE(read.ok()) << read.message();
  const std::vector<std::string> box = Art(read.value(), 0);
  EXPECT_EQ(box.front(), "###.");
  EXPECT_EQ(box[5], "#...");
  EXPECT_EQ(box.back(), "###.");

  // Rows of five in one byte each, in the high bits and in the low bits.
  const std::u16string highRows = u"byte %10001_000, %01010_000, %00100_000";
  const std::u16string lowRows = u"byte %10001, %01010, %00100";
  layout = Layout(ExportFormat::kPropellerHex, 5, 3, ScanDirection::kTopLeftHorizontal);
  // With line units each row starts in a new byte. Without them the 15 pixels would run on across
  // byte borders and the three numbers would be read as a different picture.
  layout.options.lineUnits = true;
  const std::vector<std::string> vee = {"#...#", ".#.#.", "..#.."};
  read = ReadTable(layout, highRows);
  ASSERT_TRUE(read.ok()) << read.message();
  EXPECT_EQ(Art(read.value(), 0), vee);
  // Only the place of the three spare bits changes: %10001_000 carries them after the pixels,
  // %10001 before them, and both must give the same picture.
  layout.options.padFirst = true;
  read = ReadTable(layout, lowRows);
  ASSERT_TRUE(read.ok()) << read.message();
  EXPECT_EQ(Art(read.value(), 0), vee);
}

TEST(TableImport, RefusesWhatItCannotRead) {
  // An 8 by 2 cell takes two bytes per glyph, so "byte 1" is half a glyph and five numbers make
  // two glyphs with one over. The layouts below each change this one in a single respect or two,
  // so that the refusal can be traced to that change.
  const TableLayout plain =
      Layout(ExportFormat::kPropellerHex, 8, 2, ScanDirection::kTopLeftHorizontal);
  struct Case {
    const char* name;
    TableLayout layout;
    std::u16string_view text;
    const char* message;
  };
  TableLayout variable = plain;
  variable.options.variableSize = true;
  TableLayout offsets = plain;
  offsets.options.includeOffsetTable = true;
  TableLayout three = plain;
  three.count = 3;
  TableLayout header = plain;
  header.options.includeHeader = true;
  TableLayout late = plain;
  // Codes end at 255, so from 250 there is room for six, 250 to 255; a count of seven would reach
  // 256.
  late.first = 250;
  late.count = 7;
  TableLayout prefixed = plain;
  prefixed.options.includeWidthPrefix = true;
  // 256 lies one above the largest unsigned byte and -129 one below the smallest signed byte.
  // After the mark a header holds first code, last code, height and width, then four more numbers
  // of which the third is the bits per pixel: 5,4 is therefore an empty range, and the 3 in
  // 1,0,3,0 a depth that is refused.
  const Case cases[] = {
      {"one number", plain, u"byte 1", kNoCompleteGlyph},
      {"skipped all",
       [&] {
         TableLayout l = plain;
         l.skip = 3;
         return l;
       }(),
       u"byte 1, 2", kNoCompleteGlyph},
      {"too large", plain, u"byte 1\r\nbyte 256", "Line 2: the value 256 does not fit in a byte."},
      {"too small", plain, u"byte -129, 1", "Line 1: the value -129 does not fit in a byte."},
      {"variable without widths", variable, u"byte 1, 2",
       "Variable-size data needs the widths: the width table, the width prefix or the offset "
       "table."},
      {"offsets without count", offsets, u"byte 1, 2",
       "The offset table needs the glyph count: give the count or read the header."},
      {"fewer than asked", three, u"byte 1, 2, 3, 4, 5",
       "The table holds 2 complete glyphs; 3 were asked for."},
      {"no header", header, u"byte 1, 2",
       "The table has no 'B','Q','D','1' header where it should start."},
      {"header cut short", header, u"byte 'B','Q','D','1'\r\nbyte 1,2",
       "The table's header is cut short."},
      {"header range", header, u"byte 'B','Q','D','1'\r\nbyte 5,4,2,8\r\nbyte 1,0,1,0",
       "The table's header gives the empty range 5..4."},
      {"header bpp", header, u"byte 'B','Q','D','1'\r\nbyte 5,5,2,8\r\nbyte 1,0,3,0",
       "The table's header gives 3 bits per pixel, not 1, 2, 4 or 8."},
      {"past 255", late, u"byte 1", "The count must be 1 to 6 from the first code 250."},
      {"wide prefix", prefixed, u"byte 9, 1, 2",
       "Character 0 has the width 9, more than the cell's 8."},
  };
  for (const Case& c : cases) {
    const Result<TableGlyphs> read = ReadTable(c.layout, c.text);
    ASSERT_FALSE(read.ok()) << c.name;
    EXPECT_EQ(read.message(), c.message) << c.name;
  }
}

TEST(TableImport, ReportsNumbersLeftOverAndStopsAt255) {
  TableLayout layout = Layout(ExportFormat::kCText, 8, 1, ScanDirection::kTopLeftHorizontal);
  layout.first = 253;
  Result<TableGlyphs> read = ReadTable(layout, u"char 1, 2, 3, 4, 5");
  ASSERT_TRUE(read.ok());
  // One number makes one glyph here, but only the codes 253, 254 and 255 remain, so the last two
  // numbers are left over although they are whole glyphs.
  EXPECT_EQ(read->count, 3);
  EXPECT_EQ(LeftoverMessage(read.value()), "2 numbers after the last whole glyph were ignored.");

  // A width prefix whose data is cut short is counted with what is left over.
  TableLayout prefixed = Layout(ExportFormat::kCText, 8, 1, ScanDirection::kTopLeftHorizontal);
  prefixed.options.includeWidthPrefix = true;
  read = ReadTable(prefixed, u"char 8, 1, 8");
  ASSERT_TRUE(read.ok());
  // The first 8 and the 1 form a glyph. The second 8 is a width with no data behind it, so it
  // makes no glyph and is itself the number left over.
  EXPECT_EQ(read->count, 1);
  EXPECT_EQ(LeftoverMessage(read.value()), "1 number after the last whole glyph was ignored.");

  const std::vector<std::uint8_t> bytes = {1, 2, 3};
  layout = Layout(ExportFormat::kBinaryFile, 8, 1, ScanDirection::kTopLeftHorizontal,
                  ByteAlignment::kWord);
  read = ReadTable(layout, std::span<const std::uint8_t>(bytes));
  ASSERT_TRUE(read.ok());
  // With word units even a glyph of eight pixels fills two bytes, so three bytes hold one glyph
  // and half of another. Binary data is counted in bytes in the message, text in numbers.
  EXPECT_EQ(read->count, 1);
  EXPECT_EQ(LeftoverMessage(read.value()), "1 byte after the last whole glyph was ignored.");
}

TEST(TableImport, AppliesToANewFontOrIntoOne) {
  TableLayout layout = Layout(ExportFormat::kPropellerHex, 3, 2, ScanDirection::kTopLeftHorizontal);
  layout.first = 65;
  layout.options.includeWidthPrefix = true;
  layout.options.variableSize = true;
  // Width 2 then "##" / "#." packed in one byte; width 3 then "###" / "..#".
  const Result<TableGlyphs> read = ReadTable(layout, u"byte 2, %11100000\r\nbyte 3, %11100100");
  ASSERT_TRUE(read.ok()) << read.message();

  FontModel fresh = NewFont();
  // A start code other than the table's shows that a new font takes the table's range as it is;
  // joining the two ranges would leave 10 here.
  fresh.firstChar = 10;
  ASSERT_TRUE(ApplyTable(read.value(), false, fresh).ok());
  EXPECT_EQ(fresh.cellWidth, 3);
  EXPECT_EQ(fresh.cellHeight, 2);
  EXPECT_EQ(fresh.firstChar, 65);
  EXPECT_EQ(fresh.lastChar, 66);
  EXPECT_TRUE(fresh.variablePitch);
  EXPECT_EQ(fresh.charWidth[65], 2);
  EXPECT_EQ(fresh.charWidth[66], 3);
  // The glyph is two pixels wide but still sits in a cell of three, so its last column is
  // background.
  EXPECT_EQ(GlyphToArt(fresh.glyphs[65]), (std::vector<std::string>{"##.", "#.."}));
  EXPECT_EQ(GlyphToArt(fresh.glyphs[66]), (std::vector<std::string>{"###", "..#"}));

  FontModel into = NewFont();
  into.InitBlankFont(3, 2);
  into.firstChar = 66;
  into.lastChar = 70;
  DrawGlyph(into, 67, {"#.#"});
  ASSERT_TRUE(ApplyTable(read.value(), true, into).ok());
  // When a table is applied into a font, the ranges are joined: 65 to 66 and 66 to 70 become 65 to
  // 70. Code 67 lies outside the table and must keep its drawing.
  EXPECT_EQ(into.firstChar, 65);
  EXPECT_EQ(into.lastChar, 70);
  EXPECT_EQ(GlyphToArt(into.glyphs[66]), (std::vector<std::string>{"###", "..#"}));
  EXPECT_EQ(GlyphToArt(into.glyphs[67])[0], "#.#");

  FontModel other = NewFont();
  const FontModel before = other;
  const Status refused = ApplyTable(read.value(), true, other);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.message(), "The table's cell 3x2 differs from the font's 8x16.");
  // The refusal must come before anything is written, so the whole font is compared with the copy
  // taken beforehand.
  EXPECT_EQ(other, before);
}

}  // namespace
}  // namespace bitquill
