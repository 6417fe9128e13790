/*
 * Checks how LoadImportText turns the bytes of a file into UTF-16 text. It has two forms, one for
 * bytes in memory and one for a file reader with a size, and each input here goes through both and
 * must give the same text. Without the mark FF FE, bytes map one to one to characters and line
 * ends are completed; with it, the rest is taken as little-endian UTF-16.
 */
#include "formats/presets/importtext.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "font/fileio.h"

#include "support/casename.h"

namespace bitquill {
namespace {

// The bytes of a file and the exact text both forms must give for them.
struct LoadCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
  std::u16string text;
};

class LoadImportTextCase : public testing::TestWithParam<LoadCase> {};

// Read from a file in chunks: the same text.
std::u16string LoadThroughAFile(const std::vector<std::uint8_t>& bytes) {
  // The process id keeps test processes that run at the same time from overwriting each other's
  // file.
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("bitquill-importtext-" + std::to_string(::getpid())))
                               .string();
  EXPECT_TRUE(WriteFileAtomically(path, bytes).ok());
  FileByteReader file;
  EXPECT_TRUE(file.Open(path).ok());
  const Result<std::u16string> text = LoadImportText(file, file.KnownSize().value_or(0));
  std::filesystem::remove(path);
  EXPECT_TRUE(text.ok());
  // A failed load gives empty text, so the caller's comparison can go on without asking an error
  // for its value.
  return text ? text.value() : std::u16string();
}

TEST_P(LoadImportTextCase, GivesTheText) {
  EXPECT_EQ(LoadImportText(GetParam().bytes), GetParam().text);
  EXPECT_EQ(LoadThroughAFile(GetParam().bytes), GetParam().text);
}

// A CR and its LF in two chunks of the file's reading are one line end.
TEST(LoadImportText, ALineEndAcrossTheReadersChunks) {
  // One byte short of 256 KiB, so the CR is the last byte of that span and the LF the first of the
  // next. A reader that forgot the CR would write a second one before the LF.
  std::vector<std::uint8_t> bytes(256 * 1024 - 1, 'a');
  bytes.insert(bytes.end(), {'\r', '\n', 'b'});
  const std::u16string text = std::u16string(256 * 1024 - 1, u'a') + u"\r\nb\r\n\r\n";
  EXPECT_EQ(LoadImportText(bytes), text);
  EXPECT_EQ(LoadThroughAFile(bytes), text);
}

// An LF without a CR gets one, while a lone CR stays. An unfinished last line is ended and one
// more CR LF follows, so "A\nB" and "A\nB\n" give the same text; empty input gives a single CR LF.
// UTF-16 input keeps its mark, gets no line end added and loses an odd last byte: AC 20 reads as
// 20AC.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadImportTextCase,
    testing::Values(LoadCase{"Empty", {}, u"\r\n"}, LoadCase{"OneByte", {'x'}, u"x\r\n\r\n"},
                    LoadCase{"NoFinalLineEnd", {'A', '\n', 'B'}, u"A\r\nB\r\n\r\n"},
                    LoadCase{"FinalLineEnd", {'A', '\n', 'B', '\n'}, u"A\r\nB\r\n\r\n"},
                    LoadCase{"CrLfAndLoneCr",
                             {'A', '\r', '\n', 'B', '\r', 'C', '\r', '\r', '\n'},
                             u"A\r\nB\rC\r\r\n\r\n"},
                    LoadCase{"Latin1Bytes", {0xE9, 0x80, 0xFF}, u"\u00e9\u0080\u00ff\r\n\r\n"},
                    LoadCase{"FeFfIsNotAMark", {0xFE, 0xFF, 'A'}, u"\u00fe\u00ffA\r\n\r\n"},
                    LoadCase{
                        "Utf16KeepsTheMark", {0xFF, 0xFE, 'A', 0, 0xAC, 0x20}, u"\uFEFFA\u20AC"},
                    LoadCase{"Utf16OddByteDropped", {0xFF, 0xFE, 'A', 0, 'B'}, u"\uFEFFA"},
                    LoadCase{"Utf16MarkOnly", {0xFF, 0xFE}, u"\uFEFF"}),
    CaseName());

}  // namespace
}  // namespace bitquill
