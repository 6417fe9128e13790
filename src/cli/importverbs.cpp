
/*
 * Turns a foreign file into a font document, and a font document into a sheet image. An import
 * goes one of four ways, chosen by its first word: the table verb, a bitmap font file that becomes
 * a new font, a sheet image read through the codec, or a text format. The last two change a
 * starting font in memory, and the document is written only as the final step, so an earlier
 * failure returns before any output. Bad command lines end in UsageError, while failures in the
 * work itself end in Fail.
 */
#include "cli/cliargs.h"
#include "cli/clichars.h"
#include "cli/clidocument.h"
#include "cli/clioutput.h"
#include "cli/sheetcodec.h"
#include "cli/verbs.h"
#include "font/documentfile.h"
#include "font/fileio.h"
#include "formats/fontfiledoor.h"
#include "formats/importdoor.h"
#include "formats/presets/importtext.h"
#include "formats/presets/sheetlayout.h"

namespace bitquill::cli {
namespace {

// Runs one text reader on the import text; a refused text changes nothing.
Status ImportText(ImportMode mode, const std::u16string& text, FontModel& font) {
  const Result<ImportOutcome> outcome = RunImport(mode, text, font);
  if (!outcome) {
    return Error{outcome.message()};
  }
  if (outcome->reportsComplete) {
    PrintOut(std::string(kImportComplete) + '\n');
  }
  // A note does not make the import fail: it goes to stderr and the result is still Ok, so the
  // caller goes on to write the document.
  if (!outcome->note.empty()) {
    PrintErr(outcome->note + '\n');
  }
  return Status::Ok();
}

Status ImportSheet(const SheetImageCodec& codec, std::span<const std::uint8_t> bytes,
                   FontModel& font) {
  // The image is decoded in full before the font is touched, so a refused sheet leaves the font as
  // it was.
  Result<SheetImport> sheet = codec.read(bytes);
  if (!sheet) {
    return Error{sheet.message()};
  }
  ApplySheetImage(std::move(sheet.value()), font);
  return Status::Ok();
}

// A bitmap font file made into a new font; glyphs without a slot are counted on stderr.
int ImportFontFileVerb(FontFileKind kind, const Arguments& args) {
  // The default is filled in here, so later checks must ask args again to learn whether the user
  // gave a code page.
  const std::string codePageName = args.Value("--codepage").value_or("latin1");
  const std::optional<FontCodePage> codePage = ParseFontCodePage(codePageName);
  if (!codePage) {
    return UsageError("--codepage: \"" + codePageName + "\" is not a code page");
  }
  // The parser accepts --into for every kind, so it has to be turned down here.
  if (args.Value("--into")) {
    return UsageError("--into does not apply to a font file: it makes a new font");
  }
  const std::string& path = args.positional[1];
  RememberInput(path);
  const Result<std::vector<std::uint8_t>> input = ReadFileBytes(path);
  if (!input) {
    return Fail(input.message());
  }
  const std::string symbol = args.Value("--symbol").value_or("");
  if (!symbol.empty() && kind != FontFileKind::kGfx && kind != FontFileKind::kLvgl &&
      kind != FontFileKind::kU8g2) {
    return UsageError("--symbol applies only to the fonts of C sources (gfx, lvgl, u8g2)");
  }
  const Result<BitmapFont> bitmap =
      ParseFontFile(kind, input.value(), FontFileBaseName(path), symbol);
  if (!bitmap) {
    return Fail(bitmap.message());
  }
  const ListedCharacters listed = ReadListedCharacters(args);
  // A set exit code means the command ends here with that code, passed on unchanged.
  if (listed.exitCode) {
    return *listed.exitCode;
  }
  // Tests the option itself, not codePageName, which is "latin1" even when nothing was given and
  // would make every character list a conflict.
  if (listed.characters && args.Value("--codepage")) {
    return UsageError("--codepage and a character list cannot be given together");
  }
  // The third value records whether --codepage was given, which the name alone cannot tell: an
  // explicit latin1 and the default look the same.
  FontFileImportRequest request{*codePage, codePageName, args.Value("--codepage").has_value(), {}};
  if (listed.characters) {
    Result<SlotAssignment> assigned = AssignSlots(*listed.characters);
    if (!assigned) {
      return Fail(assigned.message());
    }
    request.listed = std::move(assigned.value());
  }
  Result<FontFileImport> imported = RunFontFileImport(bitmap.value(), request);
  if (!imported) {
    return Fail(imported.message());
  }
  // Notes are printed before the write, so they appear even when writing the output then fails.
  for (const std::string& note : imported->notes) {
    PrintErr(note + '\n');
  }
  FontModel& font = imported->font;
  ApplyName(args, font);
  return WriteDocumentTo(args.Value("-o"), font);
}

}  // namespace

int ImportVerb(const std::vector<std::string>& words) {
  // Checked before parsing, because the table verb receives the raw words and this option list
  // would otherwise be applied to them.
  if (!words.empty() && words[0] == "table") {
    return ImportTableVerb(words);
  }
  const auto args = ParseArguments(
      words,
      {"--into", "-o", "--codepage", "--name", "--chars", "--text", "--text-file", "--symbol"}, {});
  if (!args) {
    return UsageError(args.message());
  }
  if (const auto problem = PositionalProblem(*args, {"KIND", "FILE"})) {
    return UsageError(*problem);
  }
  if (!args->Value("-o")) {
    return UsageError("-o is required");
  }
  const std::string& mode = args->positional[0];
  // Font file kinds branch off before the loop below, which rejects the options only they accept.
  if (const auto kind = ValueOfCliName(kFontFileChoices, mode)) {
    return ImportFontFileVerb(*kind, *args);
  }
  for (const char* option : {"--codepage", "--chars", "--text", "--text-file", "--symbol"}) {
    if (args->Value(option)) {
      return UsageError(std::string(option) +
                        " applies only to the font files (bdf, pcf, psf, gfx, lvgl, lvgl-bin)");
    }
  }
  const std::optional<ImportMode> textMode = ValueOfCliName(kImportModeChoices, mode);
  // Past this check, either textMode holds a value or mode is "sheet"; the dereferences of
  // textMode and of the codec further down rely on it.
  if (!textMode && mode != "sheet") {
    std::string kinds;
    for (const auto& choice : kImportModeChoices) {
      kinds += std::string(choice.cliName) + ", ";
    }
    for (const auto& choice : kFontFileChoices) {
      kinds += std::string(choice.cliName) + ", ";
    }
    return UsageError("\"" + mode + "\" is not one of " + kinds + "sheet, table");
  }
  // Before any file is read: in bitquill-cli this hands the command to the image helper.
  const Result<const SheetImageCodec*> codec =
      mode == "sheet"
          ? SheetCodec()
          : Result<const SheetImageCodec*>(static_cast<const SheetImageCodec*>(nullptr));
  // For a text mode the codec is a successful result holding a null pointer, so it passes here;
  // only the sheet branch may dereference it.
  if (!codec) {
    return Fail(codec.message());
  }
  Result<FontModel> starting = StartingFont(args->Value("--into"));
  if (!starting) {
    return Fail(starting.message());
  }
  FontModel& doc = starting.value();

  RememberInput(args->positional[1]);
  Status imported = Status::Ok();
  if (mode == "sheet") {
    const Result<std::vector<std::uint8_t>> input = ReadFileBytes(args->positional[1]);
    if (!input) {
      return Fail(input.message());
    }
    imported = ImportSheet(*codec.value(), input.value(), doc);
  } else {
    // The text is decoded as the file is read: a large input is in memory once, as text.
    FileByteReader file;
    if (!file.Open(args->positional[1])) {
      return Fail(kFailedToOpenFilename);
    }
    // The size only serves as a hint when it is known; 0 stands for unknown.
    const Result<std::u16string> text = LoadImportText(file, file.KnownSize().value_or(0));
    if (!text) {
      return Fail(kFailedToOpenFilename);
    }
    imported = ImportText(*textMode, text.value(), doc);
  }
  if (!imported) {
    return Fail(imported.message());
  }
  // The name is applied after the import, so it acts on the imported font rather than the starting
  // one.
  ApplyName(*args, doc);
  return WriteDocumentTo(args->Value("-o"), doc);
}

int SheetVerb(const std::vector<std::string>& words) {
  const auto args = ParseArguments(words, {"-o"}, {});
  if (!args) {
    return UsageError(args.message());
  }
  if (const auto problem = PositionalProblem(*args, {"FILE.bqd"})) {
    return UsageError(*problem);
  }
  if (!args->Value("-o")) {
    return UsageError("-o is required");
  }
  const std::string out = *args->Value("-o");
  // The output path alone decides the image format, so an unsuitable name fails before the codec
  // is requested or the document loaded.
  const std::optional<std::string> format = SheetFormatForPath(out);
  if (!format) {
    return Fail(kSheetNeedsImageExtension);
  }
  // Before any file is read: in bitquill-cli this hands the command to the image helper.
  const Result<const SheetImageCodec*> codec = SheetCodec();
  if (!codec) {
    return Fail(codec.message());
  }
  const Result<FontModel> font = LoadDocument(args->positional[0]);
  if (!font) {
    return Fail(font.message());
  }
  const Result<std::vector<std::uint8_t>> image = codec.value()->encode(font.value(), *format);
  if (!image) {
    return Fail(image.message());
  }
  const Status written = WriteOutput(out, image.value());
  return written ? kExitOk : Fail(written.message());
}

}  // namespace bitquill::cli
