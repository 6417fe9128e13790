/*
 * Turns the words of a capture command into a bitmap font drawn with an installed face or a font
 * file, and lists the installed font families. The options are gathered as the text fields of the
 * capture dialog, so one check of those fields yields the settings the drawing uses. The font
 * drawn into is loaded before the range is read, because a character in the range stands for a
 * slot of that font. Glyphs are drawn into this loaded model in memory, and the result is then
 * written as a document or, with a format, handed to the export.
 */
#include <charconv>
#include <cmath>
#include <filesystem>
#include <set>

#include "capture/capturecheck.h"
#include "capture/capturesettings.h"
#include "capture/fontfamilies.h"
#include "capture/rasteriser.h"
#include "cli/cliargs.h"
#include "cli/clichars.h"
#include "cli/clidocument.h"
#include "cli/clioutput.h"
#include "cli/exportoptions.h"
#include "cli/verbs.h"
#include "font/charmap.h"
#include "font/fileio.h"
#include "font/textcodec.h"

namespace bitquill::cli {
namespace {

// The capture fields hold text, as a dialog does, so a number has to become UTF-16 text before it
// can stand beside what the user typed.
std::u16string Number(int value) {
  return Utf8ToUtf16(std::to_string(value));
}

// A weight as the list gives it ("700 - Bold"), as its number (700) or as its
// name ("bold", "Extra Light", "extra-light"), in any case.
std::optional<int> WeightOf(const std::string& text) {
  // Drops spaces and hyphens and lowers ASCII letters, so that "Extra Light", "extra-light" and
  // "EXTRALIGHT" all become "extralight" and compare equal.
  const auto squeezed = [](std::string_view name) {
    std::string out;
    for (const char c : name) {
      if (c != ' ' && c != '-') {
        // In ASCII a lower-case letter lies 32 above its capital: 'B' is 66 and 'b' is 98. Other
        // bytes pass through unchanged.
        out += c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
      }
    }
    return out;
  };
  for (const auto& choice : kWeightChoices) {
    // The name is what follows the three characters of " - ": in "700 - Bold" the separator is at
    // 3, so the name starts at 6. A choice without the separator would break this arithmetic, so
    // new entries of the table must keep that form.
    const std::string_view name = choice.text.substr(choice.text.find(" - ") + 3);
    if (EqualsIgnoringCase(choice.text, text) || text == std::to_string(choice.value) ||
        squeezed(name) == squeezed(text)) {
      return choice.value;
    }
  }
  return std::nullopt;
}

}  // namespace

// Refuses wrong usage step by step, then loads the font, checks the fields, draws and writes. A
// return before the last step leaves the output unwritten, since drawing changes only the model in
// memory.
int CaptureVerb(const std::vector<std::string>& words) {
  // With --format the captured glyphs are written as that export, not as a document.
  std::set<std::string> values = {"--into",     "-o",       "--face",      "--font-file",
                                  "--height",   "--points", "--quality",   "--weight",
                                  "--codepage", "--range",  "--size",      "--name",
                                  "--chars",    "--text",   "--text-file", "--preset"};
  // The export options are accepted by the parser even without --format, so that they can be
  // refused further down with a message that says what they need, not as unknown options.
  values.insert(kFormatValueOptions.begin(), kFormatValueOptions.end());
  std::set<std::string> flags = {"--italic", "--underline", "--strikeout", "--variable",
                                 "--keep-size"};
  flags.insert(kFormatFlagOptions.begin(), kFormatFlagOptions.end());
  const auto args = ParseArguments(words, values, flags);
  if (!args) {
    return UsageError(args.message());
  }
  // --preset is among the accepted options only so that it gets this explanation.
  if (args->Value("--preset")) {
    return UsageError("--preset does not apply to capture: give --format, or capture and export");
  }
  std::optional<ExportSettings> exporting;
  if (args->Value("--format")) {
    exporting.emplace();
    exporting->usePreset = false;
    // A value here is the exit code to return at once; nothing means the options were read into
    // the export settings.
    if (const std::optional<int> refused = ReadFormatOptions(*args, false, *exporting)) {
      return *refused;
    }
    // The capture's --variable: each glyph's data only as wide as its advance.
    exporting->variableSize =
        args->Flag("--variable") && !IsFontFileFormat(exporting->exportFormat);
  } else {
    for (const std::string& option : kFormatValueOptions) {
      if (args->Value(option)) {
        return UsageError(option + " applies with --format");
      }
    }
    for (const std::string& option : kFormatFlagOptions) {
      if (args->Flag(option)) {
        return UsageError(option + " applies with --format");
      }
    }
  }
  // An empty list of names means that a word which is neither an option nor an option's value is
  // refused.
  if (const auto problem = PositionalProblem(*args, {})) {
    return UsageError(*problem);
  }
  // Each name is looked up both as a value and as a flag, because the pairs mix the two kinds:
  // --size takes a value while --keep-size is a flag.
  for (const auto& [one, other] :
       {std::pair{"--height", "--points"}, std::pair{"--face", "--font-file"},
        std::pair{"--size", "--keep-size"}}) {
    if ((args->Value(one) || args->Flag(one)) && (args->Value(other) || args->Flag(other))) {
      return UsageError(std::string(one) + " and " + other + " cannot be given together");
    }
  }
  if (!args->Value("-o")) {
    return UsageError("-o is required");
  }
  // The options fill the capture dialog's fields; what is not given keeps
  // the dialog's first-time value (the output size: the font's cell).
  CaptureFields fields;
  CaptureSettings& choices = fields.choices;
  // Start from the first-time values, then overwrite just what the command line gives; the order
  // matters, as this assignment replaces the whole struct.
  choices = InitialLastCapture();
  std::string problem;
  Quality quality{};
  if (!LookupChoice(kQualityChoices, *args, "--quality", quality, problem)) {
    return UsageError(problem);
  }
  // LookupChoice also succeeds when the option is absent and then leaves `quality` as it was, so
  // the default text may be replaced only when the option was given.
  if (args->Value("--quality")) {
    choices.quality = TextOf(kQualityChoices, quality);
  }
  if (const auto weight = args->Value("--weight")) {
    const std::optional<int> value = WeightOf(*weight);
    if (!value) {
      return UsageError("--weight: \"" + *weight +
                        "\" is not a weight: 0 to 900 in steps of 100, or a name such as bold");
    }
    choices.weight = TextOf(kWeightChoices, *value);
  }
  const auto range = args->Value("--range");
  const ListedCharacters listed = ReadListedCharacters(*args);
  if (listed.exitCode) {
    return *listed.exitCode;
  }
  if (listed.characters && args->Value("--codepage")) {
    return UsageError("--codepage and a character list cannot be given together");
  }
  // With --size, only the exact word "auto" fits the cell: "8x16" does not. Without --size, a new
  // font is fitted unless --keep-size is given, and a font from --into is not.
  const auto size = args->Value("--size");
  // Into a new font without a size, the cell fits the face.
  const bool fitted = size ? *size == "auto" : !args->Value("--into") && !args->Flag("--keep-size");
  // SplitRange gives nothing for an empty text, and the ends are dereferenced below, so an empty
  // range has to stop here.
  if (range && range->empty()) {
    return UsageError("--range needs a value");
  }
  std::optional<std::pair<long long, long long>> sizeSides;
  if (size && !fitted) {
    const auto sides = ParseCellSize("--size", *size);
    if (!sides) {
      return UsageError(sides.message() + " or auto");
    }
    // ParseCellSize holds both sides to -1..1000, so the casts to int below lose nothing, and a
    // side out of range still reaches the field check as out of range.
    sizeSides = sides.value();
  }

  Result<FontModel> starting = StartingFont(args->Value("--into"));
  if (!starting) {
    return Fail(starting.message());
  }
  // A reference into `starting`, not a copy: the capture, the naming and the writing below all
  // work on this one model.
  FontModel& doc = starting.value();
  // A character in the range is the slot of the font drawn into that holds it.
  const auto rangeEnds = range ? SplitRange(*range, doc.characters) : std::nullopt;
  if (range) {
    if (const std::optional<int> refused = RefuseRange(*range, *rangeEnds, doc.characters)) {
      return *refused;
    }
  }
  fields.outputWidth =
      sizeSides ? Number(static_cast<int>(sizeSides->first)) : Number(doc.cellWidth);
  fields.outputHeight =
      sizeSides ? Number(static_cast<int>(sizeSides->second)) : Number(doc.cellHeight);
  choices.changeSize = !args->Flag("--keep-size");
  const auto height = args->Value("--height");
  if (height) {
    if (const auto malformed = NumberProblem("--height", *height)) {
      return UsageError(*malformed);
    }
  }
  // The typed text itself goes into the field once it is known to be a number; its range is left
  // to the field check.
  fields.pixelHeight = height ? Utf8ToUtf16(*height) : Number(choices.pixelHeight);
  const auto points = args->Value("--points");
  // Points may have decimals here: the dialog's check sees them rounded.
  std::optional<double> exactPoints;
  if (points) {
    double value = 0;
    const char* end = points->data() + points->size();
    // The whole text must be used up, so "12pt" is refused. The finite test is needed because
    // from_chars also reads "inf" and "nan".
    const auto [ptr, ec] = std::from_chars(points->data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
      return UsageError("--points: \"" + *points + "\" is not a number.");
    }
    // The exact value is compared, before rounding, so a value just past a limit cannot be rounded
    // back into the range.
    if (value < kMinCellSize || value > kMaxCellSize) {  // the dialog's range for points
      return Fail(EnterAnIntegerBetween(kMinCellSize, kMaxCellSize));
    }
    exactPoints = value;
  }
  // With 12.5 points the field gets "13", as lround rounds halves away from zero, while the exact
  // 12.5 is put into the settings after the check.
  fields.pointSize = exactPoints ? Utf8ToUtf16(std::to_string(std::lround(*exactPoints)))
                                 : Number(choices.pointSize);
  choices.sizeMode = points ? 1 : 0;
  fields.codePage = Number(choices.codePage);
  if (const auto codePage = args->Value("--codepage")) {
    // A name from the table picks a mode; other text is taken as a specific code page and goes
    // into the field as typed for the check to judge.
    if (const auto mode = ValueOfCliName(kCodePageModeChoices, *codePage)) {
      choices.codePageMode = *mode;
    } else {
      choices.codePageMode = CodePageMode::kSpecific;
      fields.codePage = Utf8ToUtf16(*codePage);
    }
  }
  if (const auto face = args->Value("--face")) {
    // fontconfig draws any name with some face: a name that is no installed
    // family (nor a metric-compatible alias of one) is refused.
    if (!FamilyIsInstalled(*face)) {
      std::string message = "No installed font family is named \"" + *face + "\".";
      const std::vector<std::string> like = FamiliesNamedLike(*face, 5);
      for (std::size_t i = 0; i < like.size(); ++i) {
        message += (i == 0 ? "\nInstalled families with similar names: " : ", ") + like[i];
      }
      return Fail(message);
    }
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
  // Set after the check, because the fields carry only the rounded points. Zero stands for no
  // --points given.
  settings.exactPointSize = exactPoints.value_or(0);
  std::optional<SlotAssignment> assignment;
  if (listed.characters) {
    // The loaded font is passed only with --into; for a new font the null pointer says that there
    // are no earlier slots of the user's to take into account.
    Result<SlotAssignment> assigned =
        AssignSlots(*listed.characters, args->Value("--into") ? &doc : nullptr);
    if (!assigned) {
      return Fail(assigned.message());
    }
    assignment = std::move(assigned.value());
    settings.listedSlots = assignment->characters;
    if (settings.listedSlots.empty()) {
      PrintErr("The list names no character: nothing is captured.\n");
      return WriteDocumentTo(args->Value("-o"), doc);
    }
  } else {
    SayIfEmpty(settings.rangeStart, settings.rangeEnd);
  }
  // The fitted capture takes the settings by value, so `settings` still holds what was checked
  // when the title and the export range are read from it below.
  const Result<CaptureOutcome> captured =
      fitted ? CaptureFittedFont(settings, doc) : CaptureSystemFont(settings, doc);
  if (!captured) {
    return Fail(captured.message());
  }
  // Lost ink and moved characters are reported on the error output and do not fail the verb: the
  // font is still written.
  if (!captured->clippedCodes.empty()) {
    PrintErr(ClippedInkMessage(captured->clippedCodes) + '\n');
  }
  if (assignment && !assignment->moved.empty()) {
    PrintErr(MovedCharactersText(*assignment) + '\n');
  }
  ApplyName(*args, doc);
  if (exporting) {
    // The captured characters: a list's alone in the font files, else the range.
    if (assignment && IsFontFileFormat(exporting->exportFormat)) {
      // The optional has to hold a vector before characters are appended; the slots are dropped,
      // since the export takes the characters alone.
      exporting->characters = std::vector<char32_t>{};
      for (const auto& [slot, character] : assignment->characters) {
        exporting->characters->push_back(character);
      }
    }
    // The title is the last part of the path, "Foo.ttf" for "fonts/Foo.ttf", or the face's name
    // when no font file was given.
    const std::u16string title =
        Utf8ToUtf16(std::filesystem::path(settings.fontFile.empty() ? Utf16ToUtf8(settings.faceName)
                                                                    : settings.fontFile)
                        .filename()
                        .string());
    // Listed characters sit in the slots assigned to them, which the range in the settings does
    // not describe, so the font's own first and last codes bound the export.
    const bool listedSlots = assignment.has_value();
    const ExportFields exportFields{
        *exporting, Number(listedSlots ? doc.firstChar : settings.rangeStart),
        Number(listedSlots ? doc.lastChar : settings.rangeEnd), doc.characters};
    return CheckAndWriteExport(doc, title, exportFields, args->Value("-o"));
  }
  return WriteDocumentTo(args->Value("-o"), doc);
}

// Takes neither options nor arguments. The list is built whole and printed once, one family a
// line; with no families it prints nothing and still succeeds.
int FontsVerb(const std::vector<std::string>& words) {
  const auto args = ParseArguments(words, {}, {});
  if (!args) {
    return UsageError(args.message());
  }
  if (const auto problem = PositionalProblem(*args, {})) {
    return UsageError(*problem);
  }
  std::string list;
  for (const std::string& family : InstalledFamilies()) {
    list += family + '\n';
  }
  PrintOut(list);
  return kExitOk;
}

}  // namespace bitquill::cli
