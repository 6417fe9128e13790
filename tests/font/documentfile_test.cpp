/*
 * Checks the document file format from both sides: files built by hand go through the reader, and
 * models go through the writer and back. A file is a 28-byte header, 256 glyph records and, from
 * version 2, a tail with the name and flags, all little-endian. SmallFile makes good files, and
 * Patched and Truncated turn them into damaged ones, which must fail with the same message from
 * memory and from disk. The last tests open files through CBitquillDoc and check that a refused
 * file changes nothing and that Undo leads back to the opened state.
 */
#include "font/documentfile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "font/bitquilldoc.h"
#include "support/casename.h"
#include "support/glyphart.h"

namespace bitquill {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends little-endian values, for building files by hand.
struct FileBuilder {
  Bytes bytes;
  FileBuilder& U8(std::uint8_t v) {
    bytes.push_back(v);
    return *this;
  }
  // Each wider value is split into halves, low half first, down to single bytes: U16(0x0102)
  // appends 02 and then 01. Returning the builder lets a whole record be written as one chain.
  FileBuilder& U16(std::uint16_t v) {
    return U8(static_cast<std::uint8_t>(v)).U8(static_cast<std::uint8_t>(v >> 8));
  }
  FileBuilder& U32(std::uint32_t v) {
    return U16(v & 0xFFFF).U16(static_cast<std::uint16_t>(v >> 16));
  }
  FileBuilder& U64(std::uint64_t v) {
    return U32(v & 0xFFFFFFFF).U32(static_cast<std::uint32_t>(v >> 32));
  }
  FileBuilder& Raw(const Bytes& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
    return *this;
  }
};

// A file of the given version for a 2 x 1 font whose glyph c is (c, 0x00FFFFFF - c) and
// width c % 3, with the given name bytes (a counted string) for version 2 and later.
Bytes SmallFile(std::int32_t version, const Bytes& countedName, std::int32_t first = 32,
                std::int32_t last = 126) {
  // The header is seven 4-byte values, 28 bytes. Each record then takes 16 bytes in version 3
  // (width, height, two pixels) and 12 in versions 1 and 2, which have no height. The offsets in
  // the tests below rest on these sizes.
  FileBuilder f;
  f.U32(static_cast<std::uint32_t>(version)).U32(2).U32(1).U32(0x00FF00).U32(0x0000FF);
  f.U32(static_cast<std::uint32_t>(first)).U32(static_cast<std::uint32_t>(last));
  for (std::uint32_t c = 0; c < 256; ++c) {
    f.U32(c % 3);
    if (version > 2) {
      f.U32(1);
    }
    f.U32(c).U32(0x00FFFFFF - c);
  }
  if (version > 1) {
    // The pitch byte is 2 rather than 1 so that a reader testing for exactly 1 would be caught.
    f.Raw(countedName).U8(2).U32(0xCAFE);
  }
  if (version > 2) {
    f.U8(1);
  }
  return f.bytes;
}

// FF FE FF marks a UTF-16 name, 3 counts its code units, and each unit has its low byte first. The
// whole name takes 10 bytes.
const Bytes kNameAbc = {0xFF, 0xFE, 0xFF, 3, 'A', 0, 'b', 0, 'c', 0};

TEST(WriteDocument, NewFontHasTheExactLayout) {
  CBitquillDoc doc;
  doc.OnNewDocument();
  doc.Change({}, [](FontModel& font) { DrawGlyph(font, 1, {"#"}); });
  const Bytes file = doc.Serialize();
  // A record of the 8 x 16 cell is 8 + 8 * 16 * 4 = 520 bytes, so the records end at 28 + 256 *
  // 520 = 133148. The tail adds 16: 10 for the name, 1 for the pitch, 4 for the reserved number
  // and 1 for the reserved flag.
  ASSERT_EQ(file.size(), 133164u);
  // In order: version 3, width 8, height 16, white background, black ink, first character 0 and
  // last character 255.
  const Bytes header = {3,    0, 0, 0, 8, 0, 0, 0, 16, 0, 0,   0, 0xFF, 0xFF,
                        0xFF, 0, 0, 0, 0, 0, 0, 0, 0,  0, 255, 0, 0,    0};
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 28), header);
  for (std::size_t c = 0; c < 256; ++c) {
    const std::size_t record = 28 + 520 * c;
    ASSERT_EQ(file[record], 8) << "record " << c;
    ASSERT_EQ(file[record + 4], 16) << "record " << c;
  }
  // Glyph 1's first pixel is ink: black, bytes red, green, blue, 0.
  EXPECT_EQ(Bytes(file.begin() + 28 + 520 + 8, file.begin() + 28 + 520 + 16),
            Bytes({0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0}));
  // The name is "New" in UTF-16, followed by the zero pitch byte, reserved number and reserved
  // flag.
  const Bytes tail = {0xFF, 0xFE, 0xFF, 0x03, 0x4E, 0x00, 0x65, 0x00, 0x77, 0x00, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(Bytes(file.begin() + 133148, file.end()), tail);
}

TEST(WriteDocument, AlwaysWritesVersionThreeAndEveryField) {
  const Result<FontModel> old = ReadDocument(SmallFile(1, {}));
  ASSERT_TRUE(old.ok()) << old.message();
  EXPECT_EQ(old->formatVersion, 1);
  Bytes written;
  WriteDocument(old.value(), written);
  EXPECT_EQ(written[0], 3);
  const Result<FontModel> again = ReadDocument(written);
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(again->formatVersion, 3);
  // The version is the one field that may change, so every default the reader supplied for the
  // fields version 1 lacks must survive being written out.
  FontModel expected = old.value();
  expected.formatVersion = 3;
  EXPECT_TRUE(again.value() == expected);
}

TEST(WriteDocument, RoundTripKeepsEveryField) {
  FontModel font;
  font.backColor = 0x123456;
  font.foreColor = 0x00FF00;
  font.InitBlankFont(5, 7);
  // First after last is kept as it stands: the reader checks each against 0 to 255 but does not
  // put them in order.
  font.firstChar = 40;
  font.lastChar = 20;
  // The last character lies outside the 16-bit range and is stored as a surrogate pair, so the
  // name's count is in code units, not characters.
  font.fontName = u"\u00C9t\u00E9 \U0001F600";
  font.variablePitch = true;
  font.reservedFlag = true;
  font.reservedInt = -5;
  // Widths and heights are limited to 0 to 128, not to the cell, so 128 is accepted in a cell 7
  // pixels high.
  font.charWidth[9] = 0;
  font.charHeight[9] = 128;
  font.glyphs[9].SetPixel(4, 6, 0xABCDEF);
  Bytes bytes;
  WriteDocument(font, bytes);
  EXPECT_EQ(bytes.size(), DocumentSize(font));
  const Result<FontModel> read = ReadDocument(bytes);
  ASSERT_TRUE(read.ok()) << read.message();
  EXPECT_TRUE(read.value() == font);
}

// A model whose images were never made or were released is written as a
// blank font of its cell, not read through a missing image.
TEST(WriteDocument, AModelWithoutImagesIsWrittenBlank) {
  FontModel released;
  released.InitBlankFont(3, 2);
  released.ReleaseGlyphs();
  for (const FontModel& font : {FontModel{}, released}) {
    Bytes bytes;
    WriteDocument(font, bytes);
    EXPECT_EQ(bytes.size(), DocumentSize(font));
    const Result<FontModel> read = ReadDocument(bytes);
    ASSERT_TRUE(read.ok()) << read.message();
    FontModel blank;
    blank.InitBlankFont(font.cellWidth, font.cellHeight);
    for (int code = 0; code < kCharCount; ++code) {
      ASSERT_TRUE(read->glyphs[code] == blank.glyphs[code]) << code;
    }
  }
}

TEST(WriteDocument, NameLengthForms) {
  struct Case {
    std::size_t length;
    Bytes prefix;
  };
  // A byte count of 0xFF announces a 16-bit count, so 254 is the longest name with a one-byte
  // count. The marker FF FE FF itself reads as 0xFF and then the 16-bit value 0xFFFE, so a count
  // of 65534 cannot be written in 16 bits. It goes to the 32-bit form behind 0xFFFF, which leaves
  // 65533 as the longest 16-bit count.
  const Case cases[] = {
      {0, {0xFF, 0xFE, 0xFF, 0}},
      {254, {0xFF, 0xFE, 0xFF, 254}},
      {255, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}},
      {300, {0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01}},
      {65533, {0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF}},
      {65534, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
  };
  for (const Case& c : cases) {
    FontModel font;
    font.InitBlankFont(1, 1);
    font.fontName.assign(c.length, u'x');
    Bytes bytes;
    WriteDocument(font, bytes);
    // Recovery copies are packed against this size.
    EXPECT_EQ(bytes.size(), DocumentSize(font)) << "length " << c.length;
    // The name starts after the header and 256 records of 12 bytes: width, height and the single
    // pixel of a 1 x 1 cell.
    const std::size_t at = 28 + 256 * 12;
    EXPECT_EQ(Bytes(bytes.begin() + at, bytes.begin() + at + c.prefix.size()), c.prefix)
        << "length " << c.length;
    const Result<FontModel> read = ReadDocument(bytes);
    ASSERT_TRUE(read.ok()) << "length " << c.length;
    EXPECT_EQ(read->fontName.size(), c.length);
  }
}

TEST(ReadDocument, VersionTwoHasNoHeightsAndNoReservedFlag) {
  const Result<FontModel> font = ReadDocument(SmallFile(2, kNameAbc));
  ASSERT_TRUE(font.ok()) << font.message();
  EXPECT_EQ(font->formatVersion, 2);
  EXPECT_EQ(font->cellWidth, 2);
  EXPECT_EQ(font->cellHeight, 1);
  EXPECT_EQ(font->backColor, 0x00FF00u);
  EXPECT_EQ(font->foreColor, 0x0000FFu);
  EXPECT_EQ(font->firstChar, 32);
  EXPECT_EQ(font->lastChar, 126);
  EXPECT_EQ(font->fontName, u"Abc");
  EXPECT_TRUE(font->variablePitch);  // any non-zero byte
  EXPECT_EQ(font->reservedInt, 0xCAFE);
  EXPECT_FALSE(font->reservedFlag);
  for (int c = 0; c < 256; ++c) {
    ASSERT_EQ(font->charWidth[c], c % 3);
    // Version 2 stores no heights, so each character gets the cell's height, here 1.
    ASSERT_EQ(font->charHeight[c], 1);
    ASSERT_EQ(font->glyphs[c].GetPixel(0, 0), static_cast<Color>(c));
    ASSERT_EQ(font->glyphs[c].GetPixel(1, 0), static_cast<Color>(0xFFFFFF - c));
  }
}

TEST(ReadDocument, VersionOneHasNoTailAndAnEmptyName) {
  const Result<FontModel> font = ReadDocument(SmallFile(1, {}));
  ASSERT_TRUE(font.ok()) << font.message();
  EXPECT_EQ(font->fontName, u"");
  EXPECT_FALSE(font->variablePitch);
  EXPECT_EQ(font->reservedInt, 0);
  EXPECT_EQ(font->charHeight[5], 1);
  EXPECT_EQ(font->charWidth[5], 2);
}

TEST(ReadDocument, VersionsBelowOneReadAsOneAndAboveThreeAsThree) {
  Bytes zero = SmallFile(1, {});
  // The version's low byte comes first, so changing one byte is enough. The model keeps the number
  // found in the file, 0 here and 7 below, although the layout is chosen by the nearest known
  // version.
  zero[0] = 0;
  const Result<FontModel> old = ReadDocument(zero);
  ASSERT_TRUE(old.ok());
  EXPECT_EQ(old->formatVersion, 0);
  EXPECT_EQ(old->fontName, u"");

  Bytes seven = SmallFile(3, kNameAbc);
  seven[0] = 7;
  // These bytes do not begin with the signature BQX1, so they are not taken for an extension.
  seven.insert(seven.end(), {1, 2, 3, 4, 5});  // trailing bytes are ignored
  const Result<FontModel> newer = ReadDocument(seven);
  ASSERT_TRUE(newer.ok()) << newer.message();
  EXPECT_EQ(newer->formatVersion, 7);
  EXPECT_EQ(newer->fontName, u"Abc");
  EXPECT_TRUE(newer->reservedFlag);
}

TEST(ReadDocument, DropsTheTopByteOfEveryPixel) {
  Bytes file = SmallFile(3, kNameAbc);
  // The offset passes the header and the glyph's width and height to reach the pixel's fourth,
  // highest byte. Glyph 0 has 0 in this pixel, so keeping the byte would give 0x7F000000.
  file[28 + 8 + 3] = 0x7F;  // glyph 0, pixel (0, 0)
  const Result<FontModel> font = ReadDocument(file);
  ASSERT_TRUE(font.ok());
  EXPECT_EQ(font->glyphs[0].GetPixel(0, 0), 0u);
}

struct NameCase {
  const char* name;
  Bytes counted;
  std::u16string expected;
};

class ReadCountedName : public testing::TestWithParam<NameCase> {};

TEST_P(ReadCountedName, ReadsEveryLengthForm) {
  const Result<FontModel> font = ReadDocument(SmallFile(3, GetParam().counted));
  ASSERT_TRUE(font.ok()) << font.message();
  EXPECT_EQ(font->fontName, GetParam().expected);
  // The flag is the last byte of the file, after the name, pitch and reserved number. A name read
  // with the wrong number of bytes would shift it or run past the end.
  EXPECT_TRUE(font->reservedFlag);
}

// Counts widen in steps: FF leads to 16 bits, FFFF there to 32, and FFFFFFFF there to 64. A UTF-16
// name has its marker first and then climbs the same steps. Without the marker the bytes are
// Windows-1252 characters, so 0x80 becomes U+20AC.
INSTANTIATE_TEST_SUITE_P(
    Forms, ReadCountedName,
    testing::Values(
        NameCase{"EightBitShort", {3, 'A', 0x80, 0xE9}, u"A\u20AC\u00E9"},
        NameCase{"EightBit16BitLength", {0xFF, 2, 0, 'h', 'i'}, u"hi"},
        NameCase{"EightBit32BitLength", {0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 'z'}, u"z"},
        NameCase{"EightBit64BitLength",
                 {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 'q'},
                 u"q"},
        NameCase{"Utf16Short", {0xFF, 0xFE, 0xFF, 1, 0xAC, 0x20}, u"\u20AC"},
        NameCase{"Utf16With16BitLength", {0xFF, 0xFE, 0xFF, 0xFF, 1, 0, 'x', 0}, u"x"},
        NameCase{
            "Utf16With32BitLength", {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 'y', 0}, u"y"},
        NameCase{"Utf16With64BitLength",
                 {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                  1,    0,    0,    0,    0,    0,    0,    0,    'w',  0},
                 u"w"},
        NameCase{"Empty8Bit", {0}, u""}),
    CaseName());

struct DamageCase {
  const char* name;
  Bytes file;
  const char* message;
};

// Works on its own copy and overwrites four bytes, low byte first. All four must lie inside the
// file, as nothing here checks the offset.
Bytes Patched(Bytes bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
  }
  return bytes;
}

Bytes Truncated(Bytes bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

std::vector<DamageCase> DamageCases() {
  const Bytes good = SmallFile(3, kNameAbc);
  // The name fills the 10 bytes from here, so a cut at tail + 6 leaves one of its three letters,
  // tail + 10 stops just before the pitch byte, and tail + 13 leaves half of the reserved number.
  const std::size_t tail = 28 + 256 * 16;
  const char* eof = "Unexpected file format.";
  // Sizes are tried just past their limits: 129 for the cell and the widths, 256 for a character,
  // and 0xFFFFFFFF, which is -1 as a signed number. The name counts differ in their message. One
  // of 0x40000000 units is merely longer than the file. The 64-bit counts are refused as such:
  // 0x100000001 would pass for 1 if its high half were dropped, and 0x80000000 is negative in 32
  // bits.
  return {
      {"Empty", {}, eof},
      {"HeaderCut", Truncated(good, 27), eof},
      {"RecordsCut", Truncated(good, 28 + 100 * 16 + 5), eof},
      {"NameCut", Truncated(good, tail + 6), eof},
      {"PitchMissing", Truncated(good, tail + 10), eof},
      {"ReservedIntCut", Truncated(good, tail + 13), eof},
      {"ReservedFlagMissing", Truncated(good, good.size() - 1), eof},
      {"CellWidthZero", Patched(good, 4, 0), eof},
      {"CellWidth129", Patched(good, 4, 129), eof},
      {"CellHeightNegative", Patched(good, 8, 0xFFFFFFFF), eof},
      {"HugeCellSize", Patched(Patched(good, 4, 0x7FFFFFFF), 8, 0x7FFFFFFF), eof},
      {"FirstChar256", Patched(good, 20, 256), eof},
      {"LastCharNegative", Patched(good, 24, 0xFFFFFFFF), eof},
      {"CharWidth129", Patched(good, 28 + 16 * 3, 129), eof},
      {"CharHeightNegative", Patched(good, 28 + 16 * 3 + 4, 0xFFFFFFFF), eof},
      {"NameLongerThanFile",
       FileBuilder{Truncated(good, tail)}
           .Raw({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x40, 0, 0})
           .bytes,
       eof},
      {"NameLengthHighBitsSet",
       FileBuilder{Truncated(good, tail)}
           .Raw(
               {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 1, 0, 0, 0})
           .bytes,
       "Failed to open document."},
      {"NameLengthNegative",
       FileBuilder{Truncated(good, tail)}
           .Raw({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x80, 0, 0, 0, 0})
           .bytes,
       "Failed to open document."},
  };
}

class ReadDamagedDocument : public testing::TestWithParam<DamageCase> {};

TEST_P(ReadDamagedDocument, IsRefusedWithItsMessage) {
  const Result<FontModel> font = ReadDocument(GetParam().file);
  ASSERT_FALSE(font.ok());
  EXPECT_EQ(font.message(), GetParam().message);
}

// A scratch file for the file reader, removed with the test.
class ScratchFile {
 public:
  // The process number keeps test programs running side by side apart, and the counter does so for
  // files within one program. The stream is a temporary, so it is flushed and closed at the end of
  // its statement, before a reader opens the path.
  explicit ScratchFile(const Bytes& bytes)
      : path_(
            std::filesystem::temp_directory_path() /
            ("bitquill-document-" + std::to_string(::getpid()) + "-" + std::to_string(++count_))) {
    std::ofstream(path_, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  ~ScratchFile() { std::filesystem::remove(path_); }
  const std::string& path() const { return path_; }

 private:
  static inline int count_ = 0;
  std::string path_;
};

// Shares the damage table with the test above, since one instantiation serves both, so the two
// readers cannot drift apart in what they refuse or say.
TEST_P(ReadDamagedDocument, IsRefusedWithItsMessageWhenReadFromItsFile) {
  const ScratchFile file(GetParam().file);
  const Result<FontModel> font = ReadDocumentFile(file.path());
  ASSERT_FALSE(font.ok());
  EXPECT_EQ(font.message(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Files, ReadDamagedDocument, testing::ValuesIn(DamageCases()), CaseName());

// A font of random pixels whose records, at 128 x 128, straddle the file
// reader's buffer.
FontModel RandomFont(int width, int height) {
  // At 128 x 128 a record takes 8 + 128 * 128 * 4 = 65544 bytes.
  FontModel font = NewFont();
  font.InitBlankFont(width, height);
  font.fontName = u"random";
  font.variablePitch = true;
  // The fixed seed gives the same pixels on every run, so a failure can be repeated.
  std::uint32_t seed = 99;
  for (int code = 0; code < kCharCount; ++code) {
    // Runs through 0 to the full cell width, both ends included.
    font.charWidth[code] = code % (width + 1);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        seed = seed * 1103515245u + 12345u;
        // The shift leaves a 24-bit colour. The reader drops the top byte of every pixel, so a
        // larger value would not come back equal.
        font.glyphs[code].SetPixel(x, y, seed >> 8);
      }
    }
  }
  return font;
}

TEST(ReadDocumentFile, ReadsWhatReadingTheBytesReads) {
  std::vector<Bytes> files = {SmallFile(1, {}), SmallFile(2, kNameAbc), SmallFile(3, kNameAbc)};
  // The extreme cell shapes, from the shortest record, 12 bytes, to the longest.
  for (const auto& [width, height] : {std::pair{1, 1}, {128, 1}, {1, 128}, {128, 128}}) {
    Bytes bytes;
    WriteDocument(RandomFont(width, height), bytes);
    files.push_back(std::move(bytes));
  }
  for (const Bytes& bytes : files) {
    const ScratchFile file(bytes);
    const Result<FontModel> fromFile = ReadDocumentFile(file.path());
    ASSERT_TRUE(fromFile.ok()) << fromFile.message();
    Bytes written;
    WriteDocument(fromFile.value(), written);
    Bytes expected;
    WriteDocument(ReadDocument(bytes).value(), expected);
    EXPECT_TRUE(written == expected) << "file of " << bytes.size() << " bytes";
    // Compared apart from the bytes, because WriteDocument puts version 3 into both copies
    // whatever was read.
    EXPECT_EQ(fromFile->formatVersion, ReadDocument(bytes)->formatVersion);
  }
}

TEST(ReadDocumentFile, ReadsAPipeToItsEnd) {
  Bytes bytes;
  WriteDocument(RandomFont(128, 20), bytes);
  const std::string path = std::filesystem::temp_directory_path() /
                           ("bitquill-document-pipe-" + std::to_string(::getpid()));
  // A pipe has no size to ask for beforehand and cannot seek, so the reader has to go on until the
  // data ends.
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  // Opening a pipe for writing waits until the other end is opened for reading, so doing both on
  // one thread would hang.
  std::thread writer([&] {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  });
  const Result<FontModel> font = ReadDocumentFile(path);
  // Joined before the assertions, because a failed ASSERT returns from the test, and destroying a
  // thread that is still joinable ends the program. The writer also uses bytes and path by
  // reference.
  writer.join();
  std::filesystem::remove(path);
  ASSERT_TRUE(font.ok()) << font.message();
  Bytes written;
  WriteDocument(font.value(), written);
  EXPECT_TRUE(written == bytes);
}

TEST(ReadDocumentFile, AFileThatCannotBeReadGivesTheReason) {
  const std::string missing = "/nonexistent-folder/font.bqd";
  const Result<FontModel> font = ReadDocumentFile(missing);
  ASSERT_FALSE(font.ok());
  EXPECT_EQ(font.message(), "Cannot open \"" + missing + "\": No such file or directory");
  // A folder can be opened for reading and fails only at the first read, so this takes the second
  // error path, "Cannot read" instead of "Cannot open".
  const Result<FontModel> folder = ReadDocumentFile("/");
  ASSERT_FALSE(folder.ok());
  EXPECT_EQ(folder.message(), "Cannot read \"/\": Is a directory");
}

TEST(OpenDocument, RefusedFileLeavesTheDocumentAsItWas) {
  CBitquillDoc doc;
  FontModel drawn = NewFont();
  DrawGlyph(drawn, 3, {"##"});
  doc.OnOpenFont(std::move(drawn));
  // Set so that a failed open that cleared the flag would show.
  doc.SetModified(true);
  const Bytes before = doc.Serialize();
  // Byte 500 falls in record 29, which starts at 28 + 29 * 16 = 492, so the reader has already
  // taken in the header and 29 glyphs when it fails.
  const Bytes damaged = Truncated(SmallFile(3, kNameAbc), 500);
  const ScratchFile file(damaged);
  EXPECT_FALSE(doc.OnOpenDocument(damaged).ok());
  EXPECT_FALSE(doc.OnOpenDocumentFile(file.path()).ok());
  EXPECT_EQ(doc.Serialize(), before);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_FALSE(doc.CanUndo());
  EXPECT_EQ(doc.UndoCount(), 1u);
}

TEST(OpenDocument, ReadsTheFileClearsModifiedAndTakesOneState) {
  CBitquillDoc doc;
  ASSERT_TRUE(doc.OnOpenDocument(SmallFile(2, kNameAbc)).ok());
  EXPECT_EQ(doc.Font().fontName, u"Abc");
  EXPECT_FALSE(doc.IsModified());
  // The count includes the current state, so 1 means there is nothing to go back to.
  EXPECT_EQ(doc.UndoCount(), 1u);
  EXPECT_FALSE(doc.CanUndo());
  EXPECT_FALSE(doc.CanRedo());
}

// Undo after the first change gives back the document as it was opened, for
// every version of the file, the version it was read as included.
TEST(OpenDocument, UndoReturnsToTheOpenedDocument) {
  for (const std::int32_t version : {1, 2, 3}) {
    CBitquillDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(SmallFile(version, version > 1 ? kNameAbc : Bytes{})).ok());
    const Bytes opened = doc.Serialize();
    // Kept apart from the bytes, since Serialize writes version 3 for every document and would
    // hide a lost version.
    const int openedVersion = doc.Font().formatVersion;
    doc.Change({}, [](FontModel& font) {
      DrawGlyph(font, 40, {"#"});
      font.fontName = u"Changed";
      font.variablePitch = !font.variablePitch;
    });
    doc.Undo();
    EXPECT_EQ(doc.Serialize(), opened) << version;
    EXPECT_EQ(doc.Font().formatVersion, openedVersion) << version;
    // Redo shows that Undo kept the change rather than discarding it.
    doc.Redo();
    EXPECT_EQ(doc.Font().fontName, u"Changed") << version;
  }
}

}  // namespace
}  // namespace bitquill
