
/*
 * Builds a font from a raw data table: the command line becomes a TableLayout, the layout steers
 * the reading of the file, and the glyphs read go into a new or an existing font that is then
 * written out. Choices and numbers are checked before the starting font is loaded; the cell size
 * comes after it, because that font may supply the size. The reader returns a layout of its own,
 * so what was asked can still be compared with what a header gave. The font changes only after
 * that comparison passes.
 */
#include "cli/cliargs.h"
#include "cli/clidocument.h"
#include "cli/clioutput.h"
#include "cli/verbs.h"
#include "font/fileio.h"
#include "formats/tables/tableimport.h"

namespace bitquill::cli {
namespace {

// A whole number option within [low, high]; false for other text.
// Reads an option's number (a code may be hex or a quoted character); a
// value that is none, or out of low..high, sets `problem`.
bool ReadNumber(const Arguments& args, const std::string& option, long long low, long long high,
                long long& value, std::string& problem) {
  const std::optional<std::string> text = args.Value(option);
  // An option that is absent is no error: `value` keeps what the caller put there and `problem`
  // stays untouched.
  if (!text) {
    return true;
  }
  // This goes before the parsing so that its more specific message wins over the general range
  // message below.
  if (const auto character = CodeProblem(option, *text)) {
    problem = *character;
    return false;
  }
  const std::optional<long long> number = ParseInteger(CodeText(*text));
  // Both bounds are allowed: for --count, with 1 to 256, the text "256" passes while "0" and "257"
  // are refused. `value` is written only after this test.
  if (!number || *number < low || *number > high) {
    problem = option + ": \"" + *text + "\" is not a number from " + std::to_string(low) + " to " +
              std::to_string(high);
    return false;
  }
  value = *number;
  return true;
}

// What the header gave against what the command line asked for: a message
// when an option given differs from the header's number.
std::optional<std::string> HeaderConflict(const Arguments& args, const TableLayout& asked,
                                          const TableLayout& read) {
  const auto differs = [](const char* what, const std::string& header, const std::string& given) {
    return "The table's header gives the " + std::string(what) + " " + header +
           "; the command line gives " + given + ".";
  };
  // Every comparison first asks whether the option was given. Without that, a default in `asked`,
  // or a cell size taken from the --into font, would be reported as a conflict the user never
  // typed.
  if (args.Value("--size") &&
      (asked.cellWidth != read.cellWidth || asked.cellHeight != read.cellHeight)) {
    return differs("cell", std::to_string(read.cellWidth) + "x" + std::to_string(read.cellHeight),
                   *args.Value("--size"));
  }
  if (args.Value("--unit") && asked.options.byteAlignment != read.options.byteAlignment) {
    return differs("unit size", std::to_string(NBytesOut(read.options.byteAlignment)),
                   *args.Value("--unit"));
  }
  if (args.Value("--bpp") && asked.options.bitsPerPixel != read.options.bitsPerPixel) {
    return differs("bits per pixel", std::to_string(read.options.bitsPerPixel),
                   *args.Value("--bpp"));
  }
  if (args.Value("--first") && asked.first != read.first) {
    return differs("first code", std::to_string(read.first), *args.Value("--first"));
  }
  if (args.Value("--count") && asked.count != read.count) {
    return differs("count", std::to_string(*read.count), *args.Value("--count"));
  }
  // The flags conflict in one direction only: a flag given that the header denies. A flag left out
  // says nothing, so a header that turns the feature on is accepted.
  if (args.Flag("--variable") && !read.options.variableSize) {
    return std::string("The table's header says the data is not variable-size.");
  }
  if (args.Flag("--offset-table") && !read.options.includeOffsetTable) {
    return std::string("The table's header says there is no offset table.");
  }
  return std::nullopt;
}

}  // namespace

int ImportTableVerb(const std::vector<std::string>& words) {
  const auto args = ParseArguments(words,
                                   {"--format", "--size", "--scan", "--unit", "--bpp", "--first",
                                    "--count", "--skip", "--into", "-o", "--name"},
                                   {"--line-units", "--pad-first", "--width-table",
                                    "--offset-table", "--width-prefix", "--variable", "--header"});
  if (!args) {
    return UsageError(args.message());
  }
  if (const auto problem = PositionalProblem(*args, {"table", "FILE"})) {
    return UsageError(*problem);
  }
  // With both options missing, the message names -o; --format is named only when -o is there.
  if (!args->Value("-o") || !args->Value("--format")) {
    return UsageError(args->Value("-o") ? "--format is required" : "-o is required");
  }
  TableLayout layout;
  std::string problem;
  // The chain stops at the first choice that fails, so `problem` holds that option's message and
  // no later lookup can replace it.
  if (!LookupChoice(kFormatChoices, *args, "--format", layout.options.exportFormat, problem) ||
      !LookupChoice(kScanChoices, *args, "--scan", layout.options.scanDirection, problem) ||
      !LookupChoice(kUnitChoices, *args, "--unit", layout.options.byteAlignment, problem) ||
      !LookupChoice(kBitsPerPixelChoices, *args, "--bpp", layout.options.bitsPerPixel, problem)) {
    return UsageError(problem);
  }
  // A name can be a known format and still not be a table, so the lookup above is not enough.
  if (!IsTableFormat(layout.options.exportFormat)) {
    return UsageError("--format " + *args->Value("--format") + " is not a data table");
  }
  // These zeros are what remains when an option is absent. The zero in `count` lies outside the
  // option's own range and never reaches the layout.
  long long first = 0;
  long long count = 0;
  long long skip = 0;
  if (!ReadNumber(*args, "--first", 0, 255, first, problem) ||
      !ReadNumber(*args, "--count", 1, 256, count, problem) ||
      !ReadNumber(*args, "--skip", 0, 1LL << 40, skip, problem)) {
    return UsageError(problem);
  }
  layout.first = static_cast<int>(first);
  // The layout's count stays unset unless the option was given, which keeps "not asked" apart from
  // any number.
  if (args->Value("--count")) {
    layout.count = static_cast<int>(count);
  }
  layout.skip = static_cast<std::size_t>(skip);
  layout.options.lineUnits = args->Flag("--line-units");
  layout.options.padFirst = args->Flag("--pad-first");
  layout.options.includeWidthTable = args->Flag("--width-table");
  layout.options.includeOffsetTable = args->Flag("--offset-table");
  layout.options.includeWidthPrefix = args->Flag("--width-prefix");
  layout.options.variableSize = args->Flag("--variable");
  layout.options.includeHeader = args->Flag("--header");

  Result<FontModel> starting = StartingFont(args->Value("--into"));
  if (!starting) {
    return Fail(starting.message());
  }
  // A reference into `starting`, so the edits below change the font held there and `starting` has
  // to outlive them.
  FontModel& font = starting.value();
  // An explicit --size wins, then the cell of the --into font. With neither, the size can come
  // only from the file's header, so --header is then required.
  if (const auto size = args->Value("--size")) {
    const auto sides = ParseCellSize("--size", *size);
    if (!sides) {
      return UsageError(sides.message());
    }
    // Out of range: the import's own check says it, as the panel does.
    layout.cellWidth = static_cast<int>(sides->first);
    layout.cellHeight = static_cast<int>(sides->second);
  } else if (args->Value("--into")) {
    layout.cellWidth = font.cellWidth;
    layout.cellHeight = font.cellHeight;
  } else if (!layout.options.includeHeader) {
    return UsageError("the cell size is needed: give --size, --into or --header");
  }

  RememberInput(args->positional[1]);
  const Result<std::vector<std::uint8_t>> input = ReadFileBytes(args->positional[1]);
  if (!input) {
    return Fail(input.message());
  }
  const Result<TableGlyphs> glyphs = ReadTableFile(layout, input.value());
  if (!glyphs) {
    return Fail(glyphs.message());
  }
  // The check runs before ApplyTable, so a table that contradicts the command line leaves the font
  // unchanged and nothing is written.
  if (layout.options.includeHeader) {
    if (const auto conflict = HeaderConflict(*args, layout, glyphs->layout)) {
      return Fail(*conflict);
    }
  }
  // The flag passed tells ApplyTable whether the font came from --into or was started afresh.
  if (const Status applied = ApplyTable(glyphs.value(), args->Value("--into").has_value(), font);
      !applied) {
    return Fail(applied.message());
  }
  // Bytes left over do not fail the import: the message goes out and the document is still
  // written.
  if (glyphs->leftover > 0) {
    PrintErr(LeftoverMessage(glyphs.value()) + '\n');
  }
  ApplyName(*args, font);
  return WriteDocumentTo(args->Value("-o"), font);
}

}  // namespace bitquill::cli
