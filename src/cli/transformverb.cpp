/*
 * Applies one operation to a chosen set of glyphs in a font document and writes the result. The
 * operation is settled first, because it decides how many words are expected and which options are
 * allowed. Options and scope are then checked without touching the font; only the page's existence
 * and the slot range have to wait until the document is loaded. TransformSettings carries the
 * numbers and TransformScope the choice of glyphs, and both meet in TransformInScope.
 */
#include <map>
#include <utility>

#include "cli/cliargs.h"
#include "cli/clichars.h"
#include "cli/clidocument.h"
#include "cli/clioutput.h"
#include "cli/verbs.h"
#include "font/transformscope.h"

namespace bitquill::cli {
namespace {

// The options each operation takes besides --range and -o.
const std::map<TransformOp, std::set<std::string>> kOwnOptions = {
    {TransformOp::kShift, {"--by", "--wrap"}},
    {TransformOp::kItalic, {"--slant"}},
    {TransformOp::kFitWidths, {"--spacing"}},
    {TransformOp::kResizeCell, {"--anchor"}},
};

// The settings' numbers as the options give them; a problem is a usage error.
std::optional<std::string> ReadOptions(const Arguments& args, TransformSettings& settings) {
  // Each part may run from -kMaxCellSize to kMaxCellSize, so the casts to int below lose nothing.
  if (const auto by = args.Value("--by")) {
    const auto pair = ParseIntegerPair(*by, ',');
    if (!pair || std::abs(pair->first) > kMaxCellSize || std::abs(pair->second) > kMaxCellSize) {
      return "--by: \"" + *by + "\" is not DX,DY";
    }
    settings.dx = static_cast<int>(pair->first);
    // Only shift insists on --by; for other operations a missing pair leaves dx and dy at their
    // defaults.
    settings.dy = static_cast<int>(pair->second);
  } else if (settings.op == TransformOp::kShift) {
    return "shift needs --by DX,DY";
  }
  settings.wrap = args.Flag("--wrap");
  // Pairing each option with the address of its setting lets both share one check, 0 to
  // kMaxCellSize. A setting whose option is absent is not written.
  for (const auto& [option, value] :
       {std::pair{"--slant", &settings.slant}, std::pair{"--spacing", &settings.spacing}}) {
    if (const auto text = args.Value(option)) {
      const auto number = ParseInteger(*text);
      if (!number || *number < 0 || *number > kMaxCellSize) {
        return std::string(option) + ": \"" + *text + "\" is not a number";
      }
      *value = static_cast<int>(*number);
    }
  }
  std::string problem;
  if (!LookupChoice(kAnchorChoices, args, "--anchor", settings.anchor, problem)) {
    return problem;
  }
  return std::nullopt;
}

}  // namespace

int TransformVerb(const std::vector<std::string>& words) {
  const auto args = ParseArguments(words,
                                   {"--by", "--slant", "--spacing", "--anchor", "--range", "--page",
                                    "-o", "--chars", "--text", "--text-file"},
                                   {"--wrap", "--all-pages"});
  if (!args) {
    return UsageError(args.message());
  }
  // Only the minimum is checked here, since resize takes a third word and the operation is not
  // known yet. The exact count is checked once it is.
  if (args->positional.size() < 2) {
    return UsageError(args->positional.empty() ? "missing FILE.bqd" : "missing OP");
  }
  TransformSettings settings;
  {
    // LookupChoice reads named options, not positional words, so the operation is handed over in a
    // temporary Arguments under the name "OP".
    Arguments opArgs;
    opArgs.values["OP"] = args->positional[1];
    std::string problem;
    if (!LookupChoice(kTransformChoices, opArgs, "OP", settings.op, problem)) {
      return UsageError(problem);
    }
  }
  const bool resize = settings.op == TransformOp::kResizeCell;
  if (const auto problem =
          PositionalProblem(*args, resize ? std::vector<std::string>{"FILE.bqd", "OP", "WxH"}
                                          : std::vector<std::string>{"FILE.bqd", "OP"})) {
    return UsageError(*problem);
  }
  const auto own = kOwnOptions.find(settings.op);
  // The list mixes options with values and plain flags, so each is tried as both. An operation
  // without an entry in kOwnOptions refuses all five; italic, for one, accepts --slant but refuses
  // --wrap.
  for (const std::string option : {"--by", "--wrap", "--slant", "--spacing", "--anchor"}) {
    const bool given = args->Value(option).has_value() || args->Flag(option);
    if (given && (own == kOwnOptions.end() || own->second.count(option) == 0)) {
      return UsageError(option + " does not apply to " + args->positional[1]);
    }
  }
  const ListedCharacters listed = ReadListedCharacters(*args);
  if (listed.exitCode) {
    return *listed.exitCode;
  }
  // One scope: a page's range (the first page unless --page), every page, or a list.
  const int scopes = (args->Value("--range") || args->Value("--page") ? 1 : 0) +
                     (args->Flag("--all-pages") ? 1 : 0) + (listed.characters ? 1 : 0);
  // This stands before the general resize test, which would also catch --range but with a message
  // that does not mention it.
  if (resize && args->Value("--range")) {
    return UsageError("--range does not apply to resize: it changes every glyph");
  }
  if (resize && scopes > 0) {
    return UsageError(
        "--page, --all-pages and a character list do not apply to resize: it changes every glyph");
  }
  // --range and --page count as one scope because the range lies within the page. So --page with
  // --range gives 1 and passes, while --page with --all-pages gives 2 and is refused.
  if (scopes > 1) {
    return UsageError("choose one of --range (with --page), --all-pages and a character list");
  }
  TransformScope scope;
  int pageNumber = 1;
  if (const std::optional<int> refused = ReadPageNumber(*args, pageNumber)) {
    return *refused;
  }
  // Pages count from 1 on the command line and from 0 in the scope: --page 2 becomes 1.
  scope.page = pageNumber - 1;
  if (args->Flag("--all-pages")) {
    scope.kind = TransformScope::Kind::kAllPages;
  } else if (listed.characters) {
    scope.kind = TransformScope::Kind::kCharacters;
    scope.characters = *listed.characters;
  }
  // ReadOptions looks at settings.op to decide whether --by is required, so the operation must be
  // set by now.
  if (const auto problem = ReadOptions(*args, settings)) {
    return UsageError(*problem);
  }
  if (resize) {
    const auto size = ParseCellSize("", args->positional[2]);
    if (!size) {
      return UsageError(size.message());
    }
    settings.width = static_cast<int>(size->first);
    settings.height = static_cast<int>(size->second);
  }

  Result<FontModel> font = LoadDocument(args->positional[0]);
  if (!font) {
    return Fail(font.message());
  }
  // The message uses pageNumber, the number as the user counts it, not the index in the scope.
  if (scope.page >= font->PageCount()) {
    return Fail("The font has no page " + std::to_string(pageNumber) + ".");
  }
  // as_const selects the read-only access to the page; the slots are needed here only to work out
  // the range.
  const ConstPageSlots page = std::as_const(font.value()).Page(scope.page);
  // These are the limits when no range is given: the page's own first and last slot, or every slot
  // for resize. ReadSlotRange receives them as its starting values.
  settings.first = resize ? 0 : page.firstChar;
  settings.last = resize ? kCharCount - 1 : page.lastChar;
  if (const std::optional<int> refused =
          ReadSlotRange(*args, page.characters, settings.first, settings.last)) {
    return *refused;
  }
  // The document is written only after this succeeds, so a refused operation leaves the output
  // untouched.
  const Result<TransformOutcome> outcome = TransformInScope(font.value(), settings, scope);
  if (!outcome) {
    return Fail(outcome.message());
  }
  PrintErr(TransformMessage(outcome.value()) + '\n');
  return WriteDocumentTo(args->Value("-o"), font.value());
}

}  // namespace bitquill::cli
