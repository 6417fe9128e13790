/*
 * Turns a font document into firmware data or a font file, from the command line's words to the
 * bytes written. ExportVerb gathers the options into one ExportSettings, loads the font, and puts
 * the range into the text fields that CheckExportFields takes. ReadFormatOptions and
 * CheckAndWriteExport stand apart from it so that another verb can share them. Refusals that need
 * only the words come before the document is read, those that depend on its pages after. Notes go
 * to standard error and do not stop the export.
 */
#include <filesystem>

#include "cli/cliargs.h"
#include "cli/clichars.h"
#include "cli/clidocument.h"
#include "cli/clioutput.h"
#include "cli/exportoptions.h"
#include "cli/verbs.h"
#include "font/documentfile.h"
#include "font/fileio.h"
#include "font/textcodec.h"
#include "formats/common/textfile.h"
#include "formats/exportcheck.h"
#include "formats/exportdoor.h"
#include "formats/presets/hirestext.h"
#include "formats/presets/romfont.h"
#include "formats/tables/exporttext.h"

namespace bitquill::cli {
namespace {

int WriteText(const std::optional<std::string>& out, std::u16string_view text,
              const std::u16string& fontName) {
  // Encoded in full before anything is written, so text that cannot be encoded leaves the output
  // untouched.
  const Result<std::vector<std::uint8_t>> bytes = EncodeTextFile(text);
  if (!bytes) {
    // The file name's characters are written as '?': the font name is the cause.
    if (!EncodeTextFile(fontName)) {
      std::string message = kFontNameNotLatin1;
      // The message must hold "%1": without it find gives npos, and replace throws.
      message.replace(message.find("%1"), 2, Utf16ToUtf8(fontName));
      return Fail(message);
    }
    return Fail(bytes.message());
  }
  const Status status = WriteOutput(out, bytes.value());
  return status ? kExitOk : Fail(status.message());
}

// What a preset leaves out of the font, said before it writes: the hi-res
// text holds codes 0..127 of 8 x 12 pixels, the ROM font 16 x 32 pixels.
std::optional<std::string> PresetDropsNote(const FontModel& font, PresetType preset) {
  // Puts the shared head and tail round the middle, giving for instance "--preset rom keeps rows
  // 0..31 and columns 0..15 of each glyph."
  const auto keeps = [](const std::string& what) {
    return std::optional<std::string>("--preset " + what + " of each glyph.");
  };
  // One limit passed is enough: an 8 x 16 cell with last code 127 gets the note for its height
  // alone. Last code 128 passes the code limit, 127 does not.
  if (preset == PresetType::kHiResText &&
      (font.lastChar >= kHiResChars || font.cellWidth > kHiResCellWidth ||
       font.cellHeight > kHiResCellHeight)) {
    return keeps("hires keeps codes 0.." + std::to_string(kHiResChars - 1) + ", rows 0.." +
                 std::to_string(kHiResCellHeight - 1) + " and columns 0.." +
                 std::to_string(kHiResCellWidth - 1));
  }
  if (preset == PresetType::kRomFont &&
      (font.cellWidth > kRomCellWidth || font.cellHeight > kRomCellHeight)) {
    return keeps("rom keeps rows 0.." + std::to_string(kRomCellHeight - 1) + " and columns 0.." +
                 std::to_string(kRomCellWidth - 1));
  }
  // Reached by a font that fits and by the XML preset, for which no limit is tested here.
  return std::nullopt;
}

int WriteBytes(const std::optional<std::string>& out, const std::vector<std::uint8_t>& bytes) {
  const Status status = WriteOutput(out, bytes);
  return status ? kExitOk : Fail(status.message());
}

}  // namespace

std::optional<int> ReadFormatOptions(const Arguments& args, bool variableIsExports,
                                     ExportSettings& settings) {
  std::string problem;
  // The chain stops at the first lookup that fails, so problem holds one message. These choices
  // are read first because the checks below depend on the format they select.
  if (!LookupChoice(kFormatChoices, args, "--format", settings.exportFormat, problem) ||
      !LookupChoice(kPresetChoices, args, "--preset", settings.presetType, problem) ||
      !LookupChoice(kScanChoices, args, "--scan", settings.scanDirection, problem) ||
      !LookupChoice(kUnitChoices, args, "--unit", settings.byteAlignment, problem) ||
      !LookupChoice(kBitsPerPixelChoices, args, "--bpp", settings.bitsPerPixel, problem)) {
    return UsageError(problem);
  }
  // A font file's layout is its format's own: data layout options are refused.
  if (!settings.usePreset && IsFontFileFormat(settings.exportFormat)) {
    std::vector<std::string> refused = {"--scan",         "--unit",        "--label",
                                        "--header",       "--width-table", "--offset-table",
                                        "--width-prefix", "--line-units",  "--pad-first"};
    // With false, the caller gives --variable a meaning of its own, so it is not refused for a
    // font file.
    if (variableIsExports) {
      refused.push_back("--variable");
    }
    if (!UsesSymbol(settings.exportFormat)) {
      refused.push_back("--symbol");
    }
    if (!UsesCodePage(settings.exportFormat)) {
      refused.push_back("--codepage");
    }
    if (!IsLvglFormat(settings.exportFormat)) {
      refused.push_back("--bpp");
    }
    for (const std::string& option : refused) {
      // The list mixes options with values and plain flags, so both kinds are asked.
      if (args.Value(option) || args.Flag(option)) {
        // Reading --format without a test relies on it being present whenever usePreset is false;
        // ExportVerb makes sure of that with its either-or check.
        return UsageError(option + " does not apply to --format " + *args.Value("--format"));
      }
    }
  }
  for (const char* option : {"--hmap", "--vmap", "--reverse"}) {
    // A preset is ruled out first, since exportFormat does not describe the output then.
    if (args.Flag(option) && (settings.usePreset || !RowOf(settings.exportFormat).mapping)) {
      return UsageError(std::string(option) + " applies to --format " +
                        FormatNamesWhere(&ExportFormatRow::mapping, true) + " only");
    }
  }
  if (args.Flag("--hmap") && args.Flag("--vmap")) {
    return UsageError("give either --hmap or --vmap");
  }
  if (args.Flag("--compress") && (settings.usePreset || !IsLvglFormat(settings.exportFormat))) {
    return UsageError("--compress applies to --format " +
                      FormatNamesWhere(&ExportFormatRow::lvgl, true) + " only");
  }
  settings.includeHeader = args.Flag("--header");
  settings.includeWidthTable = args.Flag("--width-table");
  settings.includeOffsetTable = args.Flag("--offset-table");
  settings.includeWidthPrefix = args.Flag("--width-prefix");
  settings.variableSize = args.Flag("--variable");
  settings.lineUnits = args.Flag("--line-units");
  settings.padFirst = args.Flag("--pad-first");
  settings.compress = args.Flag("--compress");
  // Only --vmap is stored: --hmap names the default, so it needs no setting of its own.
  settings.verticalMap = args.Flag("--vmap");
  settings.reverseBits = args.Flag("--reverse");
  settings.symbol = args.Value("--symbol").value_or("");
  settings.label = args.Value("--label").value_or("");
  // value_or makes a missing symbol and an empty one look alike, so the option is asked again: an
  // absent optional does not equal "", and only a symbol given empty is refused.
  if (args.Value("--symbol") == "") {
    return Fail("The symbol \"\" is not a C identifier.");
  }
  return std::nullopt;
}

int CheckAndWriteExport(const FontModel& font, const std::u16string& title,
                        const ExportFields& fields, const std::optional<std::string>& out) {
  const FieldCheck<ExportSettings> checked = CheckExportFields(fields);
  if (!checked.ok()) {
    return Fail(checked.error.message);
  }
  const ExportSettings& settings = *checked.value;
  if (!settings.usePreset) {
    // An empty range is said, and the export still runs.
    SayIfEmpty(settings.startChar, settings.endChar);
  }
  const Result<ExportOutput> output = RunExport(font, title, settings);
  if (!output) {
    return Fail(output.message());
  }
  if (!output->note.empty()) {
    PrintErr(output->note + '\n');
  }
  if (settings.usePreset) {
    // The drop note waits until RunExport has succeeded, so a failed preset export prints only its
    // error.
    if (const auto note = PresetDropsNote(font, settings.presetType)) {
      PrintErr(*note + '\n');
    }
  }
  // The kind tells which member carries the result: text still has to be encoded, bytes go out as
  // they are.
  return output->kind == ExportOutput::Kind::kText ? WriteText(out, output->text, font.fontName)
                                                   : WriteBytes(out, output->bytes);
}

int ExportVerb(const std::vector<std::string>& words) {
  // Copies, because the shared option sets are const and the options added here are this verb's
  // own.
  std::set<std::string> values = kFormatValueOptions;
  values.insert(
      {"--preset", "--range", "--codepage", "-o", "--chars", "--text", "--text-file", "--page"});
  std::set<std::string> flags = kFormatFlagOptions;
  flags.insert("--variable");
  const auto args = ParseArguments(words, values, flags);
  if (!args) {
    return UsageError(args.message());
  }
  if (const auto problem = PositionalProblem(*args, {"FILE.bqd"})) {
    return UsageError(*problem);
  }
  // Equal means that both are given or that neither is.
  if (args->Value("--format").has_value() == args->Value("--preset").has_value()) {
    return UsageError("give either --format or --preset");
  }
  ExportSettings settings;
  settings.usePreset = args->Value("--preset").has_value();
  if (const std::optional<int> refused = ReadFormatOptions(*args, true, settings)) {
    return *refused;
  }
  if (const auto codePage = args->Value("--codepage")) {
    settings.codePage = ParseFontCodePage(*codePage);
    if (!settings.codePage) {
      return UsageError("--codepage: \"" + *codePage + "\" is not a code page");
    }
  }
  ListedCharacters listed = ReadListedCharacters(*args);
  if (listed.exitCode) {
    return *listed.exitCode;
  }
  if (listed.characters && (settings.usePreset || !IsFontFileFormat(settings.exportFormat))) {
    return UsageError("a character list applies to the font file formats (" +
                      FormatNamesWhere(&ExportFormatRow::fontFile) +
                      "); the data formats take --range");
  }
  settings.characters = std::move(listed.characters);
  if (const std::optional<int> refused = ReadPageNumber(*args, settings.page)) {
    return *refused;
  }
  if (args->Value("--page") && WritesEveryPage(settings)) {
    return UsageError("--page does not apply to --format " + *args->Value("--format") +
                      ": it writes every page");
  }
  const std::optional<std::string> range = args->Value("--range");
  if (range && range->empty()) {
    return UsageError("--range needs a value");
  }

  const std::string& path = args->positional[0];
  // Refused before loading, so the input is neither read nor replaced.
  if (const auto out = args->Value("-o"); out && IsSameFile(path, *out)) {
    return Fail(kOutputReplacesInput);
  }
  const Result<FontModel> font = LoadDocument(path);
  if (!font) {
    return Fail(font.message());
  }
  // ReadPageNumber could only test 1 to 65536; the real upper limit is known once the font is
  // loaded.
  if (settings.page > font->PageCount()) {
    return Fail("The font has " + std::to_string(font->PageCount()) +
                (font->PageCount() == 1 ? " page." : " pages."));
  }
  // The page written: its slots are the range's, its characters the range's characters.
  const FontModel page = PageAsFont(font.value(), settings.page - 1);
  // PageAsFont counts pages from 0 and --page from 1, so page 1 is index 0. Only the range and the
  // characters come from this one-page font; the export gets the whole font, with the page number
  // in the settings.
  const auto ends = range ? SplitRange(*range, page.characters) : std::nullopt;
  if (range) {
    if (const std::optional<int> refused = RefuseRange(*range, *ends, page.characters)) {
      return *refused;
    }
  }
  // The range fills the dialog's Start and End boxes; without it they hold the font's range.
  const ExportFields fields{
      settings, ends ? Utf8ToUtf16(ends->first) : Utf8ToUtf16(std::to_string(page.firstChar)),
      ends ? Utf8ToUtf16(ends->second) : Utf8ToUtf16(std::to_string(page.lastChar)),
      page.characters};
  // The title is the file name without its directories: fonts/a.bqd gives a.bqd.
  const std::u16string title = Utf8ToUtf16(std::filesystem::path(path).filename().string());
  return CheckAndWriteExport(font.value(), title, fields, args->Value("-o"));
}

}  // namespace bitquill::cli
