// bitquill-cli: the font document, export, import and capture engines for build scripts.

#include <algorithm>
#include <cstdio>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "cli/cliargs.h"
#include "cli/clioutput.h"
#include "cli/help.h"
#include "cli/sheetcodec.h"
#include "cli/verbs.h"
#include "process/heaptuning.h"

int main(int argc, char** argv) {
  using namespace bitquill::cli;
  bitquill::KeepFreedMemoryForReuse();
  RememberCommandLine(argv);
  using Verb = int (*)(const std::vector<std::string>&);
  const std::map<std::string, Verb> verbs = {
      {"new", NewVerb},         {"info", InfoVerb},     {"convert", ConvertVerb},
      {"export", ExportVerb},   {"import", ImportVerb}, {"sheet", SheetVerb},
      {"capture", CaptureVerb}, {"fonts", FontsVerb},   {"transform", TransformVerb},
      {"chars", CharsVerb},     {"pages", PagesVerb},   {"merge", MergeVerb},
  };
  if (argc < 2) {
    return UsageError();
  }
  const std::string verb = argv[1];
  const std::vector<std::string> words(argv + 2, argv + argc);
  if (verb == "--help" || verb == "-h" || (verb == "help" && words.empty())) {
    PrintOut(UsageText());
    return kExitOk;
  }
  if (verb == "--manpage" && words.empty()) {
    PrintOut(ManPage());  // for the build, which installs it as bitquill-cli(1)
    return kExitOk;
  }
  // "help VERB" and "VERB --help": that verb's usage and options.
  const bool asksHelp = std::find(words.begin(), words.end(), "--help") != words.end();
  if ((verb == "help" && words.size() == 1) || asksHelp) {
    const std::optional<std::string> help = VerbHelp(verb == "help" ? words[0] : verb);
    if (!help) {
      return UsageError("unknown command " + (verb == "help" ? words[0] : verb));
    }
    PrintOut(*help);
    return kExitOk;
  }
  const auto it = verbs.find(verb);
  if (it == verbs.end()) {
    return UsageError("unknown command " + verb);
  }
  RememberVerb(verb);
  // Outputs are written through a temporary file and a rename: running out of
  // memory leaves them as they were.
  try {
    return it->second(words);
  } catch (const std::bad_alloc&) {
    return OutOfMemory();
  }
}
