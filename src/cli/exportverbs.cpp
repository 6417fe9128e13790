#include <filesystem>
#include <iostream>
#include <map>

#include "cli/cliargs.h"
#include "cli/clidocument.h"
#include "cli/clioutput.h"
#include "cli/verbs.h"
#include "formats/binaryexport.h"
#include "formats/exporttext.h"
#include "formats/hirestext.h"
#include "formats/romfont.h"
#include "formats/textfile.h"
#include "formats/xmlfont.h"
#include "font/documentfile.h"
#include "font/fileio.h"
#include "font/textcodec.h"

namespace bitquill::cli {
namespace {

constexpr char kCharCodeMessage[] = "Enter an integer between 0 and 255.";
constexpr char kIntegerMessage[] = "Enter an integer.";

const std::map<std::string, ExportFormat> kFormats = {
    {"propeller-hex", ExportFormat::kPropellerHex},
    {"propeller-binary", ExportFormat::kPropellerBinary},
    {"c", ExportFormat::kCText},
    {"asm8088", ExportFormat::kAssembly8088},
    {"binary", ExportFormat::kBinaryFile},
};

const std::map<std::string, ScanDirection> kScans = {
    {"tl-h", ScanDirection::kTopLeftHorizontal},     {"tl-v", ScanDirection::kTopLeftVertical},
    {"tr-h", ScanDirection::kTopRightHorizontal},    {"tr-v", ScanDirection::kTopRightVertical},
    {"bl-h", ScanDirection::kBottomLeftHorizontal},  {"bl-v", ScanDirection::kBottomLeftVertical},
    {"br-h", ScanDirection::kBottomRightHorizontal}, {"br-v", ScanDirection::kBottomRightVertical},
};

const std::map<std::string, ByteAlignment> kUnits = {
    {"1", ByteAlignment::kByte},
    {"2", ByteAlignment::kWord},
    {"4", ByteAlignment::kLong},
};

const std::map<std::string, PresetType> kPresets = {
    {"hires", PresetType::kHiResText},
    {"xml", PresetType::kXmlFile},
    {"rom", PresetType::kRomFont},
};

// One end of --range, checked as the export dialog checks its Start and End boxes.
Result<int> ParseCharCode(const std::string& text) {
  const auto value = ParseInteger(text);
  if (!value) {
    return Error{kIntegerMessage};
  }
  if (*value < kMinCharCode || *value > kMaxCharCode) {
    return Error{kCharCodeMessage};
  }
  return static_cast<int>(*value);
}

int WriteText(const std::optional<std::string>& out, std::u16string_view text) {
  const Result<std::vector<std::uint8_t>> bytes = EncodeTextFile(text);
  if (!bytes) {
    return Fail(bytes.message());
  }
  const Status status = WriteOutput(out, bytes.value());
  return status ? kExitOk : Fail(status.message());
}

int WriteBytes(const std::optional<std::string>& out, const std::vector<std::uint8_t>& bytes) {
  const Status status = WriteOutput(out, bytes);
  return status ? kExitOk : Fail(status.message());
}

int RunPreset(const FontModel& font, PresetType preset, const std::optional<std::string>& out) {
  switch (preset) {
    case PresetType::kHiResText: {
      const Result<std::u16string> text = ExportHiResText(font);
      return text ? WriteText(out, text.value()) : Fail(text.message());
    }
    case PresetType::kXmlFile:
      return WriteText(out, WriteXmlFont(font));
    case PresetType::kRomFont: {
      const Result<std::vector<std::uint8_t>> bytes = ExportRomFont(font);
      return bytes ? WriteBytes(out, bytes.value()) : Fail(bytes.message());
    }
  }
  return kExitFailure;
}

template <class T>
bool Lookup(const std::map<std::string, T>& table, const std::optional<std::string>& key,
            T& value) {
  if (!key) {
    return true;
  }
  const auto it = table.find(*key);
  if (it == table.end()) {
    return false;
  }
  value = it->second;
  return true;
}

}  // namespace

int RunExport(const std::vector<std::string>& words) {
  const auto args = ParseArguments(
      words, {"--format", "--preset", "--scan", "--unit", "--range", "-o"},
      {"--header", "--width-table", "--offset-table", "--width-prefix", "--variable"});
  if (!args || args->positional.size() != 1 ||
      args->Value("--format").has_value() == args->Value("--preset").has_value()) {
    return UsageError();
  }
  ExportSettings settings;
  settings.usePreset = args->Value("--preset").has_value();
  if (!Lookup(kFormats, args->Value("--format"), settings.exportFormat) ||
      !Lookup(kPresets, args->Value("--preset"), settings.presetType) ||
      !Lookup(kScans, args->Value("--scan"), settings.scanDirection) ||
      !Lookup(kUnits, args->Value("--unit"), settings.byteAlignment)) {
    return UsageError();
  }
  const std::optional<std::string> range = args->Value("--range");
  const std::size_t dash = range ? range->find('-', 1) : std::string::npos;
  if (range && dash == std::string::npos) {
    return UsageError();
  }

  const std::string& path = args->positional[0];
  const Result<FontModel> font = LoadDocument(path);
  if (!font) {
    return Fail(font.message());
  }

  settings.startChar = font->firstChar;
  settings.endChar = font->lastChar;
  if (range) {
    const Result<int> start = ParseCharCode(range->substr(0, dash));
    if (!start) {
      return Fail(start.message());
    }
    const Result<int> end = ParseCharCode(range->substr(dash + 1));
    if (!end) {
      return Fail(end.message());
    }
    settings.startChar = start.value();
    settings.endChar = end.value();
  }
  settings.includeHeader = args->Flag("--header");
  settings.includeWidthTable = args->Flag("--width-table");
  settings.includeOffsetTable = args->Flag("--offset-table");
  settings.includeWidthPrefix = args->Flag("--width-prefix");
  settings.variableSize = args->Flag("--variable");

  const std::optional<std::string> out = args->Value("-o");
  if (settings.usePreset) {
    return RunPreset(font.value(), settings.presetType, out);
  }
  if (settings.exportFormat == ExportFormat::kBinaryFile) {
    return WriteBytes(out, BuildBinaryExport(font.value(), settings));
  }
  const std::u16string title = Utf8ToUtf16(std::filesystem::path(path).filename().string());
  return WriteText(out, BuildExportText(font.value(), title, settings));
}

}  // namespace bitquill::cli
