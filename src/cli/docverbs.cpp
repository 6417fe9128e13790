/*
 * Runs the verbs that make a blank document, print a document's facts and rewrite a document. They
 * share one course: parse the words, refuse wrong usage, make or load the font, then write the
 * result. Wrong words are refused through UsageError, and values or files that cannot be used
 * through Fail, which give different exit codes.
 */
#include <cstdio>

#include "cli/cliargs.h"
#include "cli/clichars.h"
#include "cli/clidocument.h"
#include "cli/clioutput.h"
#include "cli/verbs.h"
#include "font/charmap.h"
#include "font/documentfile.h"
#include "font/fieldcheck.h"
#include "font/fileio.h"
#include "font/fontmerge.h"
#include "font/textcodec.h"

namespace bitquill::cli {
namespace {

std::string HexColor(Color color) {
  char text[16];
  // At least six digits with leading zeros, so 255 prints as 0x0000FF; even eight digits fit the
  // 16 bytes.
  std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(color));
  return text;
}

}  // namespace

int NewVerb(const std::vector<std::string>& words) {
  const auto args = ParseArguments(words, {"--size", "-o", "--name"}, {});
  if (!args) {
    return UsageError(args.message());
  }
  if (const auto problem = PositionalProblem(*args, {})) {
    return UsageError(*problem);
  }
  FontModel doc = NewFont();
  if (const auto size = args->Value("--size")) {
    const auto sides = ParseCellSize("--size", *size);
    if (!sides) {
      return UsageError(sides.message());
    }
    const auto [width, height] = sides.value();
    const auto inCellRange = [](long long side) {
      return side >= kMinCellSize && side <= kMaxCellSize;
    };
    // Checked before the casts to int below, so an oversized number is refused and not cut down to
    // a valid one.
    if (!inCellRange(width) || !inCellRange(height)) {
      return Fail(EnterAnIntegerBetween(kMinCellSize, kMaxCellSize));
    }
    doc.InitBlankFont(static_cast<int>(width), static_cast<int>(height));
  }
  // Comes after InitBlankFont so that the typed name stands whatever the blanking sets.
  ApplyName(*args, doc);
  return WriteDocumentTo(args->Value("-o"), doc);
}

int InfoVerb(const std::vector<std::string>& words) {
  const auto args = ParseArguments(words, {}, {});
  if (!args) {
    return UsageError(args.message());
  }
  if (const auto problem = PositionalProblem(*args, {"FILE.bqd"})) {
    return UsageError(*problem);
  }
  const Result<FontModel> font = LoadDocument(args->positional[0]);
  if (!font) {
    return Fail(font.message());
  }
  const auto number = [](auto value) { return std::to_string(value); };
  PrintOut("version: " + number(font->formatVersion) + "\ncell: " + number(font->cellWidth) + 'x' +
           number(font->cellHeight) + "\nrange: " + number(font->firstChar) + '-' +
           number(font->lastChar) + "\nname: " + Utf16ToUtf8(font->fontName) +
           "\npitch: " + (font->variablePitch ? "variable" : "fixed") + "\nbackground: " +
           HexColor(font->backColor) + "\nforeground: " + HexColor(font->foreColor) + '\n');
  // PrintOut drops write errors, so the stream is asked here: fflush pushes out what is buffered,
  // and ferror recalls a failure of an earlier write.
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? kExitOk : kExitFailure;
}

int ConvertVerb(const std::vector<std::string>& words) {
  const auto args = ParseArguments(words, {"-o", "--name", "--chars", "--text", "--text-file"}, {});
  if (!args) {
    return UsageError(args.message());
  }
  if (const auto problem = PositionalProblem(*args, {"FILE"})) {
    return UsageError(*problem);
  }
  // Read before the document, so a bad list is refused without loading the font.
  const ListedCharacters listed = ReadListedCharacters(*args);
  if (listed.exitCode) {
    return *listed.exitCode;
  }
  Result<FontModel> font = LoadDocument(args->positional[0]);
  if (!font) {
    return Fail(font.message());
  }
  // A list splits: the listed characters alone.
  if (listed.characters) {
    const std::vector<char32_t> missing = KeepOnlyCharacters(font.value(), *listed.characters);
    if (!missing.empty()) {
      // Characters reported missing are only named on standard error; the document is still
      // written, and the verb succeeds if the write does.
      PrintErr(MissingCharactersText(missing) + '\n');
    }
  }
  ApplyName(*args, font.value());
  return WriteDocumentTo(args->Value("-o"), font.value());
}

}  // namespace bitquill::cli
