/*
 * Each test runs the built command-line program as a child process and judges it by its exit code,
 * the text on its two streams and the files it leaves in the test's own folder. The expected codes
 * are 0 for done, 1 for a refusal or failure and 2 for wrong usage. Most tests write a font with
 * one verb and feed it to another, so an ASSERT guards many of the steps that later ones build on.
 * Where the verbs here cannot make the input, a test writes the bytes itself or builds a font
 * model in memory and saves it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/clirun.h"
#include "font/documentfile.h"
#include "formats/exportformats.h"

namespace bitquill::test {
namespace {

namespace fs = std::filesystem;

class CliDocVerbs : public TempDirTest {
 protected:
};

TEST_F(CliDocVerbs, NewWritesTheBlankFontToAFileOrStdout) {
  // No shell splits these words, so a path or name with spaces or quotes arrives as one argument.
  const CliRun toFile = RunCli({"new", "-o", Path("n.bqd")});
  ASSERT_EQ(toFile.exitCode, 0) << toFile.err;
  EXPECT_EQ(toFile.out, "");
  const std::string file = ReadText(Path("n.bqd"));
  EXPECT_EQ(file.size(), 133164u);

  const CliRun toStdout = RunCli({"new"});
  ASSERT_EQ(toStdout.exitCode, 0);
  // The font's bytes contain zeros; comparing std::string objects goes by length, so the whole
  // file is compared and not just the part before the first zero.
  EXPECT_EQ(toStdout.out, file);
}

// In a folder the user cannot write, a writable file is written in place, as
// cp does; a new file's refusal names the folder. Standard output's failure
// gives its reason. (Run as "nobody": root may write anything.)
TEST_F(CliDocVerbs, FilesInAFolderTheUserCannotWriteAndStandardOutput) {
  const fs::path folder = dir / "locked";
  fs::create_directories(folder);
  // The temporary stream closes at the end of this statement, so "old" is on disk before the
  // permissions change.
  std::ofstream(folder / "font.bqd") << "old";
  // Read and write for everyone, mode 0666: the file itself is open to the other user, and just
  // the folder stands in the way.
  fs::permissions(folder / "font.bqd", fs::perms::all & ~fs::perms::owner_exec &
                                           ~fs::perms::group_exec & ~fs::perms::others_exec);
  // Mode 0755: others may enter and list the folder but not create, rename or remove entries in
  // it.
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  // The parent must let others pass too, or the runs below would fail on the way to the folder and
  // not at the folder itself.
  fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec);
  // setpriv takes its own options first, then the program to run in its place with that program's
  // arguments. Clearing the supplementary groups matters because a group left over from the caller
  // could still grant access.
  const auto asNobody = [](const std::vector<std::string>& args) {
    std::vector<std::string> all = {"--reuid=65534", "--regid=65534", "--clear-groups",
                                    BITQUILL_CLI};
    all.insert(all.end(), args.begin(), args.end());
    return RunProgram("/usr/bin/setpriv", all);
  };
  // A probe that touches no font: it fails if the other user cannot reach the program, and equally
  // if setpriv may not change ids. The skip leaves the whole test, the standard output part
  // included.
  if (asNobody({"--help"}).exitCode != 0) {
    GTEST_SKIP() << "the build's folders are closed to other users";
  }
  const CliRun inPlace = asNobody({"new", "-o", (folder / "font.bqd").string()});
  ASSERT_EQ(inPlace.exitCode, 0) << inPlace.err;
  // The full size shows that the three bytes of "old" were replaced. Renaming a finished file over
  // the old one would need write permission on the folder, so this result depends on writing into
  // the existing file.
  EXPECT_EQ(ReadText((folder / "font.bqd").string()).size(), 133164u);
  const CliRun made = asNobody({"new", "-o", (folder / "new.bqd").string()});
  EXPECT_EQ(made.exitCode, 1);
  EXPECT_EQ(made.err,
            "Cannot write in the folder \"" + folder.string() + "\": Permission denied\n");

  // The word after the script becomes $0, so the program's path is never pasted into shell text.
  // /dev/full accepts the open and fails the write with "no space", which is why the error has to
  // be noticed when writing or flushing.
  const CliRun full = RunProgram("/bin/sh", {"-c", "exec \"$0\" new > /dev/full", BITQUILL_CLI});
  EXPECT_EQ(full.exitCode, 1);
  EXPECT_EQ(full.err, "Cannot write to standard output: No space left on device\n");
}

TEST_F(CliDocVerbs, NewWithSizeAndInfo) {
  // Unequal sides, so that width and height swapped in one place would show in the output.
  ASSERT_EQ(RunCli({"new", "--size", "12x7", "-o", Path("s.bqd")}).exitCode, 0);
  const CliRun info = RunCli({"info", Path("s.bqd")});
  ASSERT_EQ(info.exitCode, 0) << info.err;
  // The whole text is compared, so a new line in info, another order or another default for a new
  // font has to be changed here too.
  EXPECT_EQ(info.out,
            "version: 3\n"
            "cell: 12x7\n"
            "range: 0-255\n"
            "name: New\n"
            "pitch: fixed\n"
            "background: 0xFFFFFF\n"
            "foreground: 0x000000\n");
}

// One grammar for a cell size in every verb: malformed text is a usage line
// naming the option (exit 2); a size out of range the verb's own dialog
// message (exit 1); nothing is written either way.
TEST_F(CliDocVerbs, EveryVerbReadsASizeAlike) {
  // Inputs for the verbs below: the font for resize, and its C table for import.
  ASSERT_EQ(RunCli({"new", "-o", Path("f.bqd")}).exitCode, 0);
  ASSERT_EQ(RunCli({"export", Path("f.bqd"), "--format", "c", "-o", Path("t.c")}).exitCode, 0);
  const struct {
    const char* verb;
    std::vector<std::string> before;  // the words before the size
    std::vector<std::string> after;
    // Empty for resize, whose size is a plain argument with no option to name: "8x" gives
    // `bitquill-cli: "8x" is not...` there and `bitquill-cli: --size: "8x" is not...` elsewhere.
    const char* option;  // how a usage line names the value
    const char* rangeMessage;
  } verbs[] = {
      {"new", {"new", "--size"}, {}, "--size: ", "Enter an integer between 1 and 128."},
      {"capture", {"capture", "--size"}, {}, "--size: ", "Enter an integer between 1 and 128."},
      {"import table",
       {"import", "table", Path("t.c"), "--format", "c", "--size"},
       {},
       "--size: ",
       "The table's cell must be 1 to 128 pixels each way."},
      {"transform resize",
       {"transform", Path("f.bqd"), "resize"},
       {},
       "",
       "The cell must be 1 to 128 pixels each way."},
  };
  // Digits, an x and digits are well formed whatever their value. So "0x16" is width 0 by height
  // 16, not hexadecimal, and a width too big for 32 bits is still out of range, not malformed.
  // "0x10x8" fails because hexadecimal is not part of this grammar.
  const struct {
    const char* size;
    int exitCode;  // 0 written, 1 out of range, 2 malformed
  } sizes[] = {{"12x7", 0}, {"0x16", 1}, {"8x200", 1},  {"99999999999x8", 1},
               {"8xA", 2},  {"8x", 2},   {"0x10x8", 2}, {"8 x 8", 2}};
  for (const auto& v : verbs) {
    for (const auto& c : sizes) {
      std::vector<std::string> words = v.before;
      words.push_back(c.size);
      words.insert(words.end(), v.after.begin(), v.after.end());
      words.insert(words.end(), {"-o", Path("x.bqd")});
      // All the cases share one output name; a file left by the case before would hide a missing
      // write or look like a forbidden one.
      fs::remove(Path("x.bqd"));
      const CliRun run = RunCli(words);
      const std::string where = std::string(v.verb) + " " + c.size;
      EXPECT_EQ(run.exitCode, c.exitCode) << where << ": " << run.err;
      EXPECT_EQ(fs::exists(Path("x.bqd")), c.exitCode == 0) << where;
      if (c.exitCode == 1) {
        EXPECT_EQ(run.err, std::string(v.rangeMessage) + "\n") << where;
      } else if (c.exitCode == 2) {
        // rfind with position 0 looks at the start of the text alone, so this is a prefix test.
        // The rest is left open because the help hint differs from verb to verb.
        EXPECT_EQ(run.err.rfind("bitquill-cli: " + std::string(v.option) + "\"" + c.size +
                                    "\" is not WIDTHxHEIGHT",
                                0),
                  0u)
            << where << ": " << run.err;
      }
    }
  }
}

// Codes in every verb: decimal, 0x hex, a quoted character (UTF-8 too) or
// U+XXXX; a character outside the document's 256 is refused by name.
TEST_F(CliDocVerbs, EveryVerbReadsACodeAlike) {
  ASSERT_EQ(RunCli({"new", "-o", Path("f.bqd")}).exitCode, 0);
  const std::string plain =
      RunCli({"export", Path("f.bqd"), "--format", "c-text", "--range", "233"}).out;
  // All four spell slot 233: 0xE9 is 14 * 16 + 9, and the bytes C3 A9 are UTF-8 for U+00E9. The
  // decimal run above is the yardstick.
  for (const char* code : {"0xE9", "'\xC3\xA9'", "U+00E9", "u+e9"}) {
    const CliRun run = RunCli({"export", Path("f.bqd"), "--format", "c-text", "--range", code});
    EXPECT_EQ(run.exitCode, 0) << code << run.err;
    EXPECT_EQ(run.out, plain) << code;
  }
  // U+20AC is 8364, well past 255. The single quotes belong to the argument, so the message
  // repeats them.
  const std::string euro = "'\xE2\x82\xAC'";
  const std::string refused =
      "--range: \"" + euro + "\" is not one of the document's 256 characters (ISO-8859-1).\n";
  // The first row spells out its type because the loop takes the element type from it; the bare
  // braces after it convert to that type. In the range 'A'-euro the message names just the end
  // that is wrong.
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"export", Path("f.bqd"), "--format", "c-text", "--range", euro},
        {"export", Path("f.bqd"), "--format", "c-text", "--range", "'A'-" + euro},
        {"transform", Path("f.bqd"), "bold", "--range", euro, "-o", Path("x.bqd")},
        {"capture", "--range", euro, "-o", Path("x.bqd")}}) {
    const CliRun run = RunCli(words);
    EXPECT_EQ(run.exitCode, 1) << words[0];
    EXPECT_EQ(run.err, refused) << words[0];
  }
  const CliRun table = RunCli({"import", "table", Path("f.bqd"), "--format", "binary", "--size",
                               "8x16", "--first", "U+20AC", "-o", Path("x.bqd")});
  // Unlike the same character in --range, which exits 1, a bad --first counts as wrong usage.
  EXPECT_EQ(table.exitCode, 2);
  EXPECT_NE(table.err.find("--first: \"U+20AC\" is not one of the document's 256 characters"),
            std::string::npos)
      << table.err;
}

TEST_F(CliDocVerbs, ConvertWritesVersionThreeOfAnOldFile) {
  // A version-1 file of a 1 x 1 font with an 8-bit-free tail: header, 256 records of 8 bytes.
  std::string old;
  // Appends the value low byte first, whatever the byte order of the machine: 90 becomes 5A 00 00
  // 00.
  const auto put32 = [&old](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
      old += static_cast<char>(v >> (8 * i));
    }
  };
  // Seven fields of 4 bytes make the 28-byte header. It opens with version, width and height, all
  // 1, and ends with the range 65 to 90 that info reports below.
  for (std::uint32_t v : {1u, 1u, 1u, 0xFFFFFFu, 0u, 65u, 90u}) {
    put32(v);
  }
  for (int c = 0; c < 256; ++c) {
    put32(1);
    // Slot 65 alone differs in its single pixel, and the file comes to 28 + 256 * 8 = 2076 bytes.
    put32(c == 65 ? 0u : 0xFFFFFFu);
  }
  std::ofstream(Path("old.bqd"), std::ios::binary) << old;

  const CliRun info = RunCli({"info", Path("old.bqd")});
  // 11 is the length of "version: 1" with its line end.
  EXPECT_EQ(info.out.substr(0, 11), "version: 1\n");
  // The old file ends after its records and carries no name, so info prints the label with nothing
  // after it.
  EXPECT_NE(info.out.find("range: 65-90\nname: \n"), std::string::npos) << info.out;

  ASSERT_EQ(RunCli({"convert", Path("old.bqd"), "-o", Path("new.bqd")}).exitCode, 0);
  const std::string converted = ReadText(Path("new.bqd"));
  // The header keeps its 28 bytes, each record grows from 8 to 12, and 10 bytes follow the
  // records: 3110 in all.
  EXPECT_EQ(converted.size(), 28u + 256u * 12u + 4u + 6u);
  EXPECT_EQ(RunCli({"info", Path("new.bqd")}).out.substr(0, 11), "version: 3\n");
}

TEST_F(CliDocVerbs, DamagedFileFailsWithItsMessageAndWritesNothing) {
  std::ofstream(Path("empty.bqd")).close();
  const CliRun info = RunCli({"info", Path("empty.bqd")});
  EXPECT_EQ(info.exitCode, 1);
  EXPECT_EQ(info.err, "Unexpected file format.\n");

  const CliRun convert = RunCli({"convert", Path("empty.bqd"), "-o", Path("out.bqd")});
  EXPECT_EQ(convert.exitCode, 1);
  // The input has to be read and accepted before the output is created, or a failed convert would
  // leave a file behind.
  EXPECT_FALSE(fs::exists(Path("out.bqd")));

  const CliRun missing = RunCli({"info", Path("none.bqd")});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find("none.bqd"), std::string::npos);
}

// Wrong usage: one line that names the option and the bad value, then where
// help is, exit 2. Without a verb, the whole usage text.
TEST_F(CliDocVerbs, WrongUsageSaysWhatIsWrongInOneLine) {
  // The .bqd files named here do not exist. Exit 2 therefore also shows that the words are checked
  // before a file is opened, since a missing file exits 1. A near miss such as --szie gets a
  // suggestion, while --bogus gets none.
  const struct {
    std::vector<std::string> args;
    const char* err;
  } cases[] = {
      {{"frobnicate"}, "bitquill-cli: unknown command frobnicate\nTry 'bitquill-cli help'.\n"},
      {{"info"}, "bitquill-cli: missing FILE.bqd\nTry 'bitquill-cli help info'.\n"},
      {{"info", "a.bqd", "b.bqd"},
       "bitquill-cli: unexpected argument b.bqd\nTry 'bitquill-cli help info'.\n"},
      {{"new", "--bogus"}, "bitquill-cli: unknown option --bogus\nTry 'bitquill-cli help new'.\n"},
      {{"new", "--szie", "8x8"},
       "bitquill-cli: unknown option --szie (did you mean --size?)\n"
       "Try 'bitquill-cli help new'.\n"},
      {{"new", "-o"}, "bitquill-cli: -o needs a value\nTry 'bitquill-cli help new'.\n"},
      {{"new", "--size", "8-16"},
       "bitquill-cli: --size: \"8-16\" is not WIDTHxHEIGHT\nTry 'bitquill-cli help new'.\n"},
      {{"convert", "a.bqd", "-o", "x", "-o", "y"},
       "bitquill-cli: -o is given twice\nTry 'bitquill-cli help convert'.\n"},
      {{"export", "a.bqd", "--fromat", "c"},
       "bitquill-cli: unknown option --fromat (did you mean --format?)\n"
       "Try 'bitquill-cli help export'.\n"},
      {{"export", "a.bqd", "--format", "c-text", "--scan", "tlh"},
       "bitquill-cli: --scan: \"tlh\" is not one of tl-h, tl-v, tr-h, tr-v, bl-h, bl-v, br-h, "
       "br-v, col-pages, col-pages-msb\nTry 'bitquill-cli help export'.\n"},
      {{"export", "a.bqd", "--format", "c-text", "--range"},
       "bitquill-cli: --range needs a value\nTry 'bitquill-cli help export'.\n"},
      {{"export", "a.bqd", "--header=1", "--format", "c-text"},
       "bitquill-cli: --header takes no value\nTry 'bitquill-cli help export'.\n"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.exitCode, 2) << testing::PrintToString(c.args);
    EXPECT_EQ(run.err, c.err) << testing::PrintToString(c.args);
  }
  const CliRun none = RunCli({});
  EXPECT_EQ(none.exitCode, 2);
  EXPECT_NE(none.err.find("Usage:"), std::string::npos);
}

// --opt=value is --opt value; --name sets the font's name as typed.
TEST_F(CliDocVerbs, AttachedValuesAndNames) {
  ASSERT_EQ(
      RunCli({"new", "--size=12x20", "--name=Caf\xc3\xa9 \"x\"", "-o", Path("n.bqd")}).exitCode, 0);
  const CliRun info = RunCli({"info", Path("n.bqd")});
  EXPECT_NE(info.out.find("cell: 12x20\n"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("name: Caf\xc3\xa9 \"x\"\n"), std::string::npos) << info.out;
  ASSERT_EQ(RunCli({"convert", Path("n.bqd"), "--name", "Other", "-o", Path("m.bqd")}).exitCode, 0);
  EXPECT_NE(RunCli({"info", Path("m.bqd")}).out.find("name: Other\n"), std::string::npos);
}

// The verbs that need no image open no Qt library; the image verbs load it on use.
TEST_F(CliDocVerbs, PlainVerbsLoadNoQt) {
  // With LD_DEBUG=libs the dynamic loader reports its library searches on standard error, and 2>&1
  // brings them into the pipe. The words go through a shell unquoted here, so the paths must hold
  // no spaces or shell characters.
  const auto librariesOpened = [](const std::string& words) {
    const std::string command = "LD_DEBUG=libs " BITQUILL_CLI " " + words + " 2>&1";
    FILE* run = popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    // A line longer than the buffer arrives in pieces that are joined again. If popen fails the
    // result is empty.
    while (run != nullptr && std::fgets(buffer, sizeof buffer, run) != nullptr) {
      output += buffer;
    }
    if (run != nullptr) {
      pclose(run);
    }
    return output;
  };
  EXPECT_EQ(librariesOpened("new -o " + Path("plain.bqd")).find("libQt6"), std::string::npos);
  EXPECT_NE(
      librariesOpened("sheet " + Path("plain.bqd") + " -o " + Path("plain.png")).find("libQt6"),
      std::string::npos);
  // The picture needs the font from the first run, so its presence proves that both commands
  // really ran; finding no "libQt6" would prove nothing about a program that never started.
  EXPECT_TRUE(fs::exists(Path("plain.png")));
}

// Without its image helper beside it, an image verb fails with a message and
// writes nothing; the other verbs still work.
TEST_F(CliDocVerbs, ImageVerbWithoutItsHelperFailsClearly) {
  const std::string alone = Path("bin/bitquill-cli");
  fs::create_directories(Path("bin"));
  // The copy goes into a folder of its own, so nothing the program looks for beside itself is
  // there.
  fs::copy_file(BITQUILL_CLI, alone);
  // Shows that the copy runs at all, and makes the input that the image verb needs to get as far
  // as its helper.
  ASSERT_EQ(RunProgram(alone, {"new", "-o", Path("n.bqd")}).exitCode, 0);
  const CliRun sheet = RunProgram(alone, {"sheet", Path("n.bqd"), "-o", Path("n.png")});
  EXPECT_EQ(sheet.exitCode, 1);
  EXPECT_NE(sheet.err.find("The image support cannot be loaded: "), std::string::npos) << sheet.err;
  EXPECT_NE(sheet.err.find("bitquill-cli-image: No such file or directory"), std::string::npos);
  EXPECT_FALSE(fs::exists(Path("n.png")));
}

}  // namespace
}  // namespace bitquill::test

namespace bitquill::test {
namespace {

class CliChars : public TempDirTest {};

// The slots' characters listed, set from a list or a code page, and the
// refusals: a character another slot holds, a list of the wrong length.
TEST_F(CliChars, ListsAndSetsTheSlotsCharacters) {
  ASSERT_EQ(RunCli({"new", "-o", Path("n.bqd")}).exitCode, 0);
  // The control character and the space are listed by code alone; 33 also shows its character.
  EXPECT_EQ(RunCli({"chars", Path("n.bqd"), "--range", "31-33"}).out,
            "31 U+001F\n32 U+0020\n33 U+0021 !\n");

  const CliRun set = RunCli({"chars", Path("n.bqd"), "--set", "U+0410-U+0412", "--range",
                             "0xC0-0xC2", "-o", Path("s.bqd")});
  ASSERT_EQ(set.exitCode, 0) << set.err;
  // The listing straddles the edge of the change: slot 191 keeps its character, while 192 and 193
  // have the first two of the list.
  EXPECT_EQ(RunCli({"chars", Path("s.bqd"), "--range", "191-193"}).out,
            "191 U+00BF \xC2\xBF\n192 U+0410 \xD0\x90\n193 U+0411 \xD0\x91\n");

  const CliRun page = RunCli(
      {"chars", Path("n.bqd"), "--codepage", "1251", "--range", "0x98-0xC0", "-o", Path("p.bqd")});
  ASSERT_EQ(page.exitCode, 0) << page.err;
  const CliRun listed = RunCli({"chars", Path("p.bqd"), "--range", "0x98-0x99"});
  EXPECT_EQ(listed.out, "153 U+2122 \xE2\x84\xA2\n");  // 0x98 is undefined in 1251: no character

  struct Refusal {
    std::vector<std::string> args;
    int exitCode;
    std::string err;
  };
  for (const Refusal& r : {
           // 'A' sits in slot 65, outside the range being set, and still blocks slot 66. The
           // second row repeats that clash but expects the count message, so the length of the
           // list is checked before the clash.
           Refusal{{"--set", "'A'", "--range", "66-66"}, 1, "A (U+0041) is held by slot 65.\n"},
           Refusal{{"--set", "'A','B'", "--range", "66-66"},
                   1,
                   "The list names 2 characters for 1 slot (66 to 66).\n"},
           Refusal{{"--set", "'A'", "--codepage", "1252"},
                   2,
                   "bitquill-cli: --set and --codepage cannot be given together\n"
                   "Try 'bitquill-cli help chars'.\n"},
       }) {
    std::vector<std::string> args = {"chars", Path("n.bqd")};
    args.insert(args.end(), r.args.begin(), r.args.end());
    args.insert(args.end(), {"-o", Path("r.bqd")});
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.exitCode, r.exitCode) << r.err;
    EXPECT_EQ(run.err, r.err);
  }
}

// The pages of a font and the characters each holds.
TEST_F(CliChars, PagesListsEachPage) {
  FontModel font = NewFont();
  // Without this slot 0 would hold U+0000; with it, page 1 counts 255 characters and starts at
  // U+0001.
  font.characters[0] = kNoCharacter;
  FontPage& cyrillic = font.morePages.emplace_back();
  for (int code = 0; code < kCharCount; ++code) {
    cyrillic.glyphs[code].Create(font.cellWidth, font.cellHeight, font.backColor);
    // Slot and character differ by 0x400, so slot 1 holds U+0401 and slot 2 holds U+0402, which
    // the export below relies on.
    cyrillic.characters[code] = static_cast<char32_t>(0x400 + code);
  }
  // Adding a page may move the earlier ones if the container stores them in one block, so the
  // reference to the page before must not be used from here on. This page gets glyphs but no
  // characters, and is listed as "3 - 0".
  FontPage& empty = font.morePages.emplace_back();
  for (GlyphImage& glyph : empty.glyphs) {
    glyph.Create(font.cellWidth, font.cellHeight, font.backColor);
  }
  std::vector<std::uint8_t> bytes;
  WriteDocument(font, bytes);
  std::ofstream(Path("p.bqd"), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  const CliRun run = RunCli({"pages", Path("p.bqd")});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "1 U+0001..U+00FF 255\n2 U+0400..U+04FF 256\n3 - 0\n");

  // The byte formats write one page: its slots, a character its slot there.
  const CliRun second = RunCli({"export", Path("p.bqd"), "--format", "c-text", "--page", "2",
                                "--range", "'\xD0\x81'-'\xD0\x82'"});
  EXPECT_EQ(second.exitCode, 0) << second.err;
  // The quoted range ends are U+0401 and U+0402, written out by their slots on page 2. The
  // carriage return ends the number, so "#1" cannot match "#10".
  EXPECT_NE(second.out.find(" //Character #1\r"), std::string::npos) << second.out;
  EXPECT_NE(second.out.find(" //Character #2\r"), std::string::npos);
  EXPECT_EQ(second.out.find(" //Character #3\r"), std::string::npos);
  // The empty third page counts as a page here, although convert drops it below.
  EXPECT_EQ(RunCli({"export", Path("p.bqd"), "--format", "c-text", "--page", "4"}).err,
            "The font has 3 pages.\n");
  EXPECT_EQ(RunCli({"export", Path("p.bqd"), "--format", "bdf", "--page", "2"}).exitCode, 2);

  // convert with a list splits: those characters alone, empty pages dropped.
  const CliRun split =
      RunCli({"convert", Path("p.bqd"), "--chars", "'A',U+0401,U+2603", "-o", Path("s.bqd")});
  EXPECT_EQ(split.exitCode, 0) << split.err;
  // A listed character that the font lacks is reported on standard error, yet the convert succeeds
  // with the rest.
  EXPECT_EQ(split.err, "1 listed character is not in the font: \xE2\x98\x83\n");
  // Each character stays on a page of its own as before, one on the first and one on the second;
  // they are not packed together.
  EXPECT_EQ(RunCli({"pages", Path("s.bqd")}).out, "1 U+0041..U+0041 1\n2 U+0401..U+0401 1\n");
}

// The option texts fit 80 columns, the names of the formats written in from
// their rows too; the list of formats names every --format.
TEST_F(CliDocVerbs, HelpTextsFitTheTerminal) {
  for (const char* verb : {"new", "info", "convert", "export", "import", "capture", "chars",
                           "merge", "pages", "fonts", "transform", "sheet"}) {
    const CliRun help = RunCli({"help", verb});
    ASSERT_EQ(help.exitCode, 0) << verb;
    // The check starts at the first blank line, so the text above it may be wider. Help without a
    // blank line makes substr throw, which fails the test.
    const std::size_t text = help.out.find("\n\n");
    std::istringstream lines(help.out.substr(text));
    for (std::string line; std::getline(lines, line);) {
      // The size is in bytes, so a character outside ASCII would count as more than one column.
      EXPECT_LE(line.size(), 80u) << verb << ": " << line;
      // A brace left in the output would be a place where a format's names were not filled in.
      EXPECT_EQ(line.find('{'), std::string::npos) << verb << ": " << line;
    }
  }
  const std::string exportHelp = RunCli({"help", "export"}).out;
  // The loop runs over the program's own table, so a format added there without its line in the
  // help fails here. The line break and fixed indent tie the name to the start of its entry.
  for (const ExportFormatRow& row : kExportFormats) {
    EXPECT_NE(exportHelp.find("\n                     " + std::string(row.cliName)),
              std::string::npos)
        << row.cliName;
  }
}

}  // namespace
}  // namespace bitquill::test
