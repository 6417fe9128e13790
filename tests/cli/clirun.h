#pragma once

#include <string>
#include <vector>

namespace bitquill::test {

struct CliRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs bitquill-cli with `args` (no shell), stdin from /dev/null, and collects both streams.
CliRun RunCli(const std::vector<std::string>& args);

std::string ReadText(const std::string& path);

}  // namespace bitquill::test
