// bitquill-cli: the font document, export, import and capture engines for build scripts.

#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "cli/cliargs.h"
#include "cli/clioutput.h"
#include "cli/verbs.h"
#include "process/heaptuning.h"

int main(int argc, char** argv) {
  using namespace bitquill::cli;
  bitquill::KeepFreedMemoryForReuse();
  using Verb = int (*)(const std::vector<std::string>&);
  const std::map<std::string, Verb> verbs = {
      {"new", NewVerb},         {"info", InfoVerb},     {"convert", ConvertVerb},
      {"export", ExportVerb},   {"import", ImportVerb}, {"sheet", SheetVerb},
      {"capture", CaptureVerb},
  };
  if (argc < 2) {
    return UsageError();
  }
  const std::string verb = argv[1];
  if (verb == "--help" || verb == "-h" || verb == "help") {
    std::cout << UsageText();
    return kExitOk;
  }
  const auto it = verbs.find(verb);
  if (it == verbs.end()) {
    return UsageError();
  }
  return it->second(std::vector<std::string>(argv + 2, argv + argc));
}
