
#include "cli/cliargs.h"
#include "cli/clidocument.h"
#include "cli/clioutput.h"
#include "cli/verbs.h"
#include "font/fileio.h"
#include "formats/tableimport.h"

namespace bitquill::cli {
namespace {

// A whole number option within [low, high]; false for other text.
bool ReadNumber(const std::optional<std::string>& text, long long low, long long high,
                long long& value) {
  if (!text) {
    return true;
  }
  const std::optional<long long> number = ParseInteger(*text);
  if (!number || *number < low || *number > high) {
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
                                    "--count", "--skip", "--into", "-o"},
                                   {"--line-units", "--pad-first", "--width-table",
                                    "--offset-table", "--width-prefix", "--variable", "--header"});
  if (!args || args->positional.size() != 2 || !args->Value("-o") || !args->Value("--format")) {
    return UsageError();
  }
  TableLayout layout;
  if (!LookupChoice(kFormatChoices, args->Value("--format"), layout.options.exportFormat) ||
      !IsTableFormat(layout.options.exportFormat) ||
      !LookupChoice(kScanChoices, args->Value("--scan"), layout.options.scanDirection) ||
      !LookupChoice(kUnitChoices, args->Value("--unit"), layout.options.byteAlignment) ||
      !LookupChoice(kBitsPerPixelChoices, args->Value("--bpp"), layout.options.bitsPerPixel)) {
    return UsageError();
  }
  long long first = 0;
  long long count = 0;
  long long skip = 0;
  if (!ReadNumber(args->Value("--first"), 0, 255, first) ||
      !ReadNumber(args->Value("--count"), 1, 256, count) ||
      !ReadNumber(args->Value("--skip"), 0, 1LL << 40, skip)) {
    return UsageError();
  }
  layout.first = static_cast<int>(first);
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
  FontModel& font = starting.value();
  if (const auto size = args->Value("--size")) {
    const auto sides = SplitPair(*size, 'x');
    long long width = 0;
    long long height = 0;
    if (!sides || !ReadNumber(sides->first, 1, 128, width) ||
        !ReadNumber(sides->second, 1, 128, height)) {
      return UsageError();
    }
    layout.cellWidth = static_cast<int>(width);
    layout.cellHeight = static_cast<int>(height);
  } else if (args->Value("--into")) {
    layout.cellWidth = font.cellWidth;
    layout.cellHeight = font.cellHeight;
  } else if (!layout.options.includeHeader) {
    return UsageError();
  }

  const Result<std::vector<std::uint8_t>> input = ReadFileBytes(args->positional[1]);
  if (!input) {
    return Fail(input.message());
  }
  const Result<TableGlyphs> glyphs = ReadTableFile(layout, input.value());
  if (!glyphs) {
    return Fail(glyphs.message());
  }
  if (layout.options.includeHeader) {
    if (const auto conflict = HeaderConflict(*args, layout, glyphs->layout)) {
      return Fail(*conflict);
    }
  }
  if (const Status applied = ApplyTable(glyphs.value(), args->Value("--into").has_value(), font);
      !applied) {
    return Fail(applied.message());
  }
  if (glyphs->leftover > 0) {
    PrintErr(LeftoverMessage(glyphs.value()) + '\n');
  }
  return WriteDocumentTo(args->Value("-o"), font);
}

}  // namespace bitquill::cli
