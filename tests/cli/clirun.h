#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace bitquill::test {

struct CliRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs `program` with `args` (no shell), stdin from /dev/null, and collects both streams.
CliRun RunProgram(const std::string& program, const std::vector<std::string>& args);

// RunProgram for the bitquill-cli under test.
CliRun RunCli(const std::vector<std::string>& args);

std::string ReadText(const std::string& path);

// A test with a fresh folder of its own for the files it writes.
class TempDirTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string Path(const std::string& name) const { return dir / name; }

  std::filesystem::path dir;
};

}  // namespace bitquill::test
