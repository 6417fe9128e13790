/*
 * Folds two or more font documents into one. The first is loaded as the target, the others are
 * merged into it in command-line order, and the summed outcome goes to stderr before the result is
 * written. Any failure returns before the write.
 */
#include <string>

#include "cli/cliargs.h"
#include "cli/clidocument.h"
#include "cli/clioutput.h"
#include "cli/verbs.h"
#include "font/fontmerge.h"

namespace bitquill::cli {

int MergeVerb(const std::vector<std::string>& words) {
  const auto args = ParseArguments(words, {"-o"}, {"--replace"});
  if (!args) {
    return UsageError(args.message());
  }
  if (args->positional.size() < 2) {
    return UsageError(args->positional.empty() ? "missing FIRST.bqd" : "missing OTHER.bqd");
  }
  Result<FontModel> font = LoadDocument(args->positional[0]);
  if (!font) {
    return Fail(font.message());
  }
  MergeOutcome total;
  for (std::size_t i = 1; i < args->positional.size(); ++i) {
    const Result<FontModel> other = LoadDocument(args->positional[i]);
    if (!other) {
      return Fail(other.message());
    }
    // Each merge works on the result so far: with A B C, C meets A already merged with B.
    const Result<MergeOutcome> merged =
        MergeFonts(font.value(), other.value(), args->Flag("--replace"));
    if (!merged) {
      return Fail("\"" + args->positional[i] + "\": " + merged.message());
    }
    AddMergeOutcome(total, merged.value());
  }
  PrintErr(MergeMessage(total) + '\n');
  return WriteDocumentTo(args->Value("-o"), font.value());
}

}  // namespace bitquill::cli
