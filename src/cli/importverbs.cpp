#include <iostream>

#include "cli/cliargs.h"
#include "cli/clidocument.h"
#include "cli/clioutput.h"
#include "cli/verbs.h"
#include "font/documentfile.h"
#include "font/fileio.h"
#include "image/sheetimage.h"
#include "import/hirestext.h"
#include "import/importtext.h"
#include "import/rgbmatrix.h"
#include "import/xmlfont.h"

namespace bitquill::cli {
namespace {

// Runs one text reader on the import text; a refused text changes nothing.
Status ImportText(const std::string& mode, const std::u16string& text, FontModel& font) {
  if (mode == "hires") {
    const Result<HiResLongs> longs = ParseHiResText(text);
    if (!longs) {
      return Error{longs.message()};
    }
    ApplyHiResText(longs.value(), font);
    std::cout << kImportComplete << '\n';
  } else if (mode == "xml") {
    const Result<XmlFontImport> xml = ParseXmlFont(text);
    if (!xml) {
      return Error{xml.message()};
    }
    ApplyXmlFont(xml.value(), font);
    std::cout << kImportComplete << '\n';
  } else {
    const Result<RgbMatrixImport> matrix = ParseRgbMatrix(text);
    if (!matrix) {
      return Error{matrix.message()};
    }
    ApplyRgbMatrix(matrix.value(), font);
  }
  return Status::Ok();
}

Status ImportSheet(std::span<const std::uint8_t> bytes, FontModel& font) {
  PrepareSheetLoad(font);
  Result<SheetImport> sheet = ReadSheetImage(bytes);
  if (!sheet) {
    return Error{sheet.message()};
  }
  ApplySheetImage(std::move(sheet.value()), font);
  return Status::Ok();
}

}  // namespace

int RunImport(const std::vector<std::string>& words) {
  const auto args = ParseArguments(words, {"--into", "-o"}, {});
  if (!args || args->positional.size() != 2 || !args->Value("-o")) {
    return UsageError();
  }
  const std::string& mode = args->positional[0];
  if (mode != "hires" && mode != "xml" && mode != "rgb" && mode != "sheet") {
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
  const Status imported = mode == "sheet" ? ImportSheet(input.value(), doc)
                                          : ImportText(mode, LoadImportText(input.value()), doc);
  if (!imported) {
    return Fail(imported.message());
  }
  return WriteDocumentTo(args->Value("-o"), doc);
}

int RunSheet(const std::vector<std::string>& words) {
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
