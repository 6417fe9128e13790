#include <iostream>

#include "cli/cliargs.h"
#include "cli/clidocument.h"
#include "cli/clioutput.h"
#include "cli/verbs.h"
#include "font/documentfile.h"
#include "font/fileio.h"
#include "formats/importdoor.h"
#include "formats/importtext.h"
#include "image/sheetimage.h"

namespace bitquill::cli {
namespace {

// Runs one text reader on the import text; a refused text changes nothing.
Status ImportText(ImportMode mode, const std::u16string& text, FontModel& font) {
  const Result<ImportOutcome> outcome = RunImport(mode, text, font);
  if (!outcome) {
    return Error{outcome.message()};
  }
  if (outcome->reportsComplete) {
    std::cout << kImportComplete << '\n';
  }
  return Status::Ok();
}

Status ImportSheet(std::span<const std::uint8_t> bytes, FontModel& font) {
  Result<SheetImport> sheet = ReadSheetImage(bytes);
  if (!sheet) {
    return Error{sheet.message()};
  }
  ApplySheetImage(std::move(sheet.value()), font);
  return Status::Ok();
}

}  // namespace

int ImportVerb(const std::vector<std::string>& words) {
  const auto args = ParseArguments(words, {"--into", "-o"}, {});
  if (!args || args->positional.size() != 2 || !args->Value("-o")) {
    return UsageError();
  }
  const std::string& mode = args->positional[0];
  const std::optional<ImportMode> textMode = ValueOfCliName(kImportModeChoices, mode);
  if (!textMode && mode != "sheet") {
    return UsageError();
  }
  Result<FontModel> starting = StartingFont(args->Value("--into"));
  if (!starting) {
    return Fail(starting.message());
  }
  FontModel& doc = starting.value();

  const Result<std::vector<std::uint8_t>> input = ReadFileBytes(args->positional[1]);
  if (!input) {
    return Fail(mode == "sheet" ? input.message() : std::string(kFailedToOpenFilename));
  }
  const Status imported = mode == "sheet"
                              ? ImportSheet(input.value(), doc)
                              : ImportText(*textMode, LoadImportText(input.value()), doc);
  if (!imported) {
    return Fail(imported.message());
  }
  return WriteDocumentTo(args->Value("-o"), doc);
}

int SheetVerb(const std::vector<std::string>& words) {
  const auto args = ParseArguments(words, {"-o"}, {});
  if (!args || args->positional.size() != 1 || !args->Value("-o")) {
    return UsageError();
  }
  const std::string out = *args->Value("-o");
  const std::optional<std::string> format = SheetFormatForPath(out);
  if (!format) {
    return Fail(kSheetNeedsImageExtension);
  }
  const Result<FontModel> font = LoadDocument(args->positional[0]);
  if (!font) {
    return Fail(font.message());
  }
  const Result<std::vector<std::uint8_t>> image = EncodeSheetImage(font.value(), *format);
  if (!image) {
    return Fail(image.message());
  }
  const Status written = WriteOutput(out, image.value());
  return written ? kExitOk : Fail(written.message());
}

}  // namespace bitquill::cli
