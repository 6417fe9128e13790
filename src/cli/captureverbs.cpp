#include <algorithm>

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

constexpr char kIntegerMessage[] = "Enter an integer.";

// A number checked as the capture dialog checks its boxes.
Result<int> Number(const std::string& text, int low, int high) {
  const auto value = ParseInteger(text);
  if (!value) {
    return Error{kIntegerMessage};
  }
  if (*value < low || *value > high) {
    return Error{"Enter an integer between " + std::to_string(low) + " and " +
                 std::to_string(high) + "."};
  }
  return static_cast<int>(*value);
}

// Splits "A<sep>B" at the first separator after the first character.
std::optional<std::pair<std::string, std::string>> SplitPair(const std::string& text, char sep) {
  const std::size_t at = text.find(sep, 1);
  if (at == std::string::npos) {
    return std::nullopt;
  }
  return std::make_pair(text.substr(0, at), text.substr(at + 1));
}

bool IsItem(std::string_view text, const auto& items) {
  return std::find(items.begin(), items.end(), text) != items.end();
}

}  // namespace

int RunCapture(const std::vector<std::string>& words) {
  const auto args =
      ParseArguments(words,
                     {"--into", "-o", "--face", "--height", "--points", "--quality", "--weight",
                      "--codepage", "--range", "--size"},
                     {"--italic", "--underline", "--strikeout", "--variable", "--keep-size"});
  if (!args || !args->positional.empty() || !args->Value("-o") ||
      (args->Value("--height") && args->Value("--points")) ||
      (args->Value("--size") && args->Flag("--keep-size"))) {
    return UsageError();
  }
  CaptureSettings settings = InitialLastCapture();
  if (const auto quality = args->Value("--quality")) {
    if (!IsItem(*quality, kQualityItems)) {
      return UsageError();
    }
    settings.quality = *quality;
  }
  if (const auto weight = args->Value("--weight")) {
    if (!IsItem(*weight, kWeightItems)) {
      return UsageError();
    }
    settings.weight = *weight;
  }
  const auto range = args->Value("--range");
  const auto rangeEnds = range ? SplitPair(*range, '-') : std::nullopt;
  const auto size = args->Value("--size");
  const auto sizeSides = size ? SplitPair(*size, 'x') : std::nullopt;
  if ((range && !rangeEnds) || (size && !sizeSides)) {
    return UsageError();
  }
  const auto codePage = args->Value("--codepage");

  Result<FontModel> starting = StartingFont(args->Value("--into"));
  if (!starting) {
    return Fail(starting.message());
  }
  FontModel& doc = starting.value();
  settings.outputWidth = doc.cellWidth;
  settings.outputHeight = doc.cellHeight;

  // The dialog's reading order: output size, height, code page, face, points, range.
  if (sizeSides) {
    const Result<int> height = Number(sizeSides->second, kMinCellSize, kMaxCellSize);
    const Result<int> width = Number(sizeSides->first, kMinCellSize, kMaxCellSize);
    if (!height || !width) {
      return Fail(!height ? height.message() : width.message());
    }
    settings.outputHeight = height.value();
    settings.outputWidth = width.value();
  }
  settings.changeSize = !args->Flag("--keep-size");
  if (const auto height = args->Value("--height")) {
    const Result<int> value = Number(*height, kMinCellSize, kMaxCellSize);
    if (!value) {
      return Fail(value.message());
    }
    settings.pixelHeight = value.value();
    settings.sizeMode = 0;
  }
  if (codePage && *codePage == "default") {
    settings.codePageMode = CodePageMode::kDefault;
  } else if (codePage && *codePage == "parallax") {
    settings.codePageMode = CodePageMode::kParallax;
  } else if (codePage) {
    const Result<int> value = Number(*codePage, kMinCodePage, kMaxCodePage);
    if (!value) {
      return Fail(value.message());
    }
    settings.codePageMode = CodePageMode::kSpecific;
    settings.codePage = value.value();
  }
  if (const auto face = args->Value("--face")) {
    settings.faceName = Utf8ToUtf16(*face);
  }
  if (const auto points = args->Value("--points")) {
    const Result<int> value = Number(*points, kMinCellSize, kMaxCellSize);
    if (!value) {
      return Fail(value.message());
    }
    settings.pointSize = value.value();
    settings.sizeMode = 1;
  }
  settings.italic = args->Flag("--italic");
  settings.underline = args->Flag("--underline");
  settings.strikeOut = args->Flag("--strikeout");
  settings.variableWidth = args->Flag("--variable");
  if (rangeEnds) {
    const Result<int> start = Number(rangeEnds->first, kMinCharCode, kMaxCharCode);
    if (!start) {
      return Fail(start.message());
    }
    const Result<int> end = Number(rangeEnds->second, kMinCharCode, kMaxCharCode);
    if (!end) {
      return Fail(end.message());
    }
    settings.rangeStart = start.value();
    settings.rangeEnd = end.value();
  }

  const Status captured = CaptureSystemFont(settings, doc);
  if (!captured) {
    return Fail(captured.message());
  }
  return WriteDocumentTo(args->Value("-o"), doc);
}

}  // namespace bitquill::cli
