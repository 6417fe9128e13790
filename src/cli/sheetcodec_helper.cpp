// bitquill-cli's codec: the image verbs run in the image helper, so every
// other verb starts without loading Qt.

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/sheetcodec.h"

namespace bitquill::cli {
namespace {

char** commandLine = nullptr;

std::string ProgramFolder() {
  char path[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) {
    return ".";
  }
  const std::string program(path, static_cast<std::size_t>(length));
  return program.substr(0, program.find_last_of('/'));
}

}  // namespace

void RememberCommandLine(char** argv) {
  commandLine = argv;
}

Result<const SheetImageCodec*> SheetCodec() {
  const std::string helper =
      ProgramFolder() + "/" BITQUILL_HELPER_RELATIVE_DIR "/bitquill-cli-image";
  if (commandLine == nullptr) {
    return Error{"The image support cannot be loaded: no command line."};
  }
  std::fflush(stdout);
  ::execv(helper.c_str(), commandLine);
  return Error{"The image support cannot be loaded: " + helper + ": " + std::strerror(errno)};
}

}  // namespace bitquill::cli
