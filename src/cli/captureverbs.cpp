#include "capture/capturecheck.h"
#include "capture/capturesettings.h"
#include "capture/rasteriser.h"
#include "cli/cliargs.h"
#include "cli/clidocument.h"
#include "cli/clioutput.h"
#include "cli/verbs.h"
#include "font/fileio.h"
#include "font/textcodec.h"

namespace bitquill::cli {
namespace {

std::u16string Number(int value) {
  return Utf8ToUtf16(std::to_string(value));
}

}  // namespace

int CaptureVerb(const std::vector<std::string>& words) {
  const auto args =
      ParseArguments(words,
                     {"--into", "-o", "--face", "--font-file", "--height", "--points", "--quality",
                      "--weight", "--codepage", "--range", "--size"},
                     {"--italic", "--underline", "--strikeout", "--variable", "--keep-size"});
  if (!args || !args->positional.empty() || !args->Value("-o") ||
      (args->Value("--height") && args->Value("--points")) ||
      (args->Value("--face") && args->Value("--font-file")) ||
      (args->Value("--size") && args->Flag("--keep-size"))) {
    return UsageError();
  }
  // The options fill the capture dialog's fields; what is not given keeps
  // the dialog's first-time value (the output size: the font's cell).
  CaptureFields fields;
  CaptureSettings& choices = fields.choices;
  choices = InitialLastCapture();
  if (const auto quality = args->Value("--quality")) {
    if (!ValueOfCliName(kQualityChoices, *quality)) {
      return UsageError();
    }
    choices.quality = *quality;
  }
  if (const auto weight = args->Value("--weight")) {
    if (!ValueOfCliName(kWeightChoices, *weight)) {
      return UsageError();
    }
    choices.weight = *weight;
  }
  const auto range = args->Value("--range");
  const auto rangeEnds = range ? SplitPair(*range, '-') : std::nullopt;
  const auto size = args->Value("--size");
  // Into a new font without a size, the cell fits the face.
  const bool fitted = size ? *size == "auto" : !args->Value("--into") && !args->Flag("--keep-size");
  const auto sizeSides = size && !fitted ? SplitPair(*size, 'x') : std::nullopt;
  if ((range && !rangeEnds) || (size && !fitted && !sizeSides)) {
    return UsageError();
  }

  Result<FontModel> starting = StartingFont(args->Value("--into"));
  if (!starting) {
    return Fail(starting.message());
  }
  FontModel& doc = starting.value();
  fields.outputWidth = sizeSides ? Utf8ToUtf16(sizeSides->first) : Number(doc.cellWidth);
  fields.outputHeight = sizeSides ? Utf8ToUtf16(sizeSides->second) : Number(doc.cellHeight);
  choices.changeSize = !args->Flag("--keep-size");
  const auto height = args->Value("--height");
  fields.pixelHeight = height ? Utf8ToUtf16(*height) : Number(choices.pixelHeight);
  const auto points = args->Value("--points");
  fields.pointSize = points ? Utf8ToUtf16(*points) : Number(choices.pointSize);
  choices.sizeMode = points ? 1 : 0;
  fields.codePage = Number(choices.codePage);
  if (const auto codePage = args->Value("--codepage")) {
    if (const auto mode = ValueOfCliName(kCodePageModeChoices, *codePage)) {
      choices.codePageMode = *mode;
    } else {
      choices.codePageMode = CodePageMode::kSpecific;
      fields.codePage = Utf8ToUtf16(*codePage);
    }
  }
  if (const auto face = args->Value("--face")) {
    choices.faceName = Utf8ToUtf16(*face);
  }
  choices.fontFile = args->Value("--font-file").value_or("");
  choices.italic = args->Flag("--italic");
  choices.underline = args->Flag("--underline");
  choices.strikeOut = args->Flag("--strikeout");
  choices.variableWidth = args->Flag("--variable");
  fields.rangeStart = rangeEnds ? Utf8ToUtf16(rangeEnds->first) : Number(choices.rangeStart);
  fields.rangeEnd = rangeEnds ? Utf8ToUtf16(rangeEnds->second) : Number(choices.rangeEnd);

  const FieldCheck<CaptureSettings> checked = CheckCaptureFields(fields);
  if (!checked.ok()) {
    return Fail(checked.error.message);
  }
  CaptureSettings settings = *checked.value;
  if (fitted) {
    const Result<FittedCell> cell = FitCellToFace(settings);
    if (!cell) {
      return Fail(cell.message());
    }
    settings.changeSize = true;
    settings.outputWidth = cell->width;
    settings.outputHeight = cell->height;
    settings.originColumn = cell->originColumn;
    settings.originRow = cell->originRow;
  }
  const Result<CaptureOutcome> captured = CaptureSystemFont(settings, doc);
  if (!captured) {
    return Fail(captured.message());
  }
  if (!captured->clippedCodes.empty()) {
    PrintErr(ClippedInkMessage(captured->clippedCodes) + '\n');
  }
  return WriteDocumentTo(args->Value("-o"), doc);
}

}  // namespace bitquill::cli
