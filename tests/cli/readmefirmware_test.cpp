// The README's "Firmware" commands work as written: each runs, writes its
// file, and the formats Bitquill reads come back with the document's glyphs.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cli/clirun.h"

namespace bitquill::test {
namespace {

class ReadmeFirmware : public TempDirTest {};

// The indented bitquill-cli lines of the README's Firmware section.
std::vector<std::vector<std::string>> FirmwareCommands() {
  // If the README can't be opened, the loop ends at once and the list is empty, which the caller's
  // minimum count turns into a failure.
  std::ifstream readme(BITQUILL_README);
  std::vector<std::vector<std::string>> commands;
  bool inSection = false;
  for (std::string line; std::getline(readme, line);) {
    if (line.starts_with("## ")) {
      // Any other "## " heading ends the section, but a "### " one does not match the prefix and
      // stays inside it.
      inSection = line == "## Firmware";
      continue;
    }
    if (inSection && line.starts_with("    bitquill-cli ")) {
      std::istringstream words(line);
      std::vector<std::string> command;
      // Words split on whitespace with no shell quoting, so quote marks stay in the word and an
      // argument can't contain a space.
      for (std::string word; words >> word;) {
        command.push_back(word);
      }
      commands.push_back(command);
    }
  }
  return commands;
}

TEST_F(ReadmeFirmware, EveryCommandWorksAsWritten) {
  const auto commands = FirmwareCommands();
  // Without a minimum, a renamed heading would leave nothing to loop over and the test would pass.
  ASSERT_GE(commands.size(), 8u);
  // A document of 8 x 16 cells with ink in 'A'.
  ASSERT_EQ(RunCli({"new", "--size", "8x16", "-o", Path("font.bqd")}).exitCode, 0);
  ASSERT_EQ(RunCli({"transform", Path("font.bqd"), "invert", "--range", "'A'-'A'", "-o",
                    Path("font.bqd")})
                .exitCode,
            0);
  // Maps an export format to the importer that reads it back; u8x8 goes through u8g2 and vlw-h
  // through vlw. Formats not listed skip the import.
  const std::map<std::string, std::string> readers = {{"gfx", "gfx"},   {"u8g2", "u8g2"},
                                                      {"u8x8", "u8g2"}, {"lvgl", "lvgl"},
                                                      {"vlw", "vlw"},   {"vlw-h", "vlw"}};
  for (std::vector<std::string> command : commands) {
    command.erase(command.begin());  // bitquill-cli
    std::string format;
    std::string output;
    // Stopping one word early keeps command[i + 1] in range. A path already replaced no longer
    // equals "font.bqd", so it isn't prefixed twice.
    for (std::size_t i = 0; i + 1 < command.size(); ++i) {
      if (command[i] == "--format") {
        format = command[i + 1];
      } else if (command[i] == "-o") {
        command[i + 1] = output = Path(command[i + 1]);
      } else if (command[i] == "--font-file") {
        command[i + 1] = BITQUILL_DEJAVU_SANS;
      } else if (command[i] == "font.bqd") {
        command[i] = Path("font.bqd");
      }
    }
    // The loop doesn't test the last word, so a two-word command naming the document is handled
    // here.
    if (command.size() > 1 && command[1] == "font.bqd") {
      command[1] = Path("font.bqd");
    }
    const CliRun run = RunCli(command);
    ASSERT_EQ(run.exitCode, 0) << format << ": " << run.err;
    ASSERT_FALSE(ReadText(output).empty()) << format;
    if (format == "micropython") {
      // The import needs the README to write myfont.py. get_ch() returns data, height and width,
      // so [2] is the width, 8.
      const CliRun python = RunProgram(
          BITQUILL_PYTHON3, {"-c",
                             "import sys; sys.path.insert(0, sys.argv[1]); import myfont; "
                             "print(myfont.height(), myfont.get_ch('A')[2])",
                             dir.string()});
      EXPECT_EQ(python.out, "16 8\n") << python.err;
    }
    const auto reader = readers.find(format);
    // The import back is only for export commands; others end with the checks above.
    if (reader != readers.end() && command[0] == "export") {
      const CliRun back = RunCli({"import", reader->second, output, "-o", Path("back.bqd")});
      ASSERT_EQ(back.exitCode, 0) << format << ": " << back.err;
      const CliRun chars = RunCli({"chars", Path("back.bqd"), "--range", "'A'-'A'"});
      EXPECT_NE(chars.out.find("U+0041"), std::string::npos) << format << ": " << chars.out;
    }
  }
}

}  // namespace
}  // namespace bitquill::test
