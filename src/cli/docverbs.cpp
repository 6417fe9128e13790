#include <cstdio>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "cli/cliargs.h"
#include "cli/clidocument.h"
#include "cli/clioutput.h"
#include "cli/verbs.h"
#include "font/documentfile.h"
#include "font/fieldcheck.h"
#include "font/fileio.h"
#include "font/textcodec.h"

namespace bitquill::cli {
namespace {

std::string HexColor(Color color) {
  std::ostringstream text;
  text << "0x" << std::uppercase << std::hex << std::setw(6) << std::setfill('0') << color;
  return text.str();
}

}  // namespace

int NewVerb(const std::vector<std::string>& words) {
  const auto args = ParseArguments(words, {"--size", "-o"}, {});
  if (!args || !args->positional.empty()) {
    return UsageError();
  }
  FontModel doc = NewFont();
  if (const auto size = args->Value("--size")) {
    const std::size_t x = size->find('x');
    if (x == std::string::npos) {
      return UsageError();
    }
    const auto width = ParseInteger(size->substr(0, x));
    const auto height = ParseInteger(size->substr(x + 1));
    if (!width || !height) {
      return Fail(kEnterAnInteger);
    }
    const auto inCellRange = [](long long side) {
      return side >= kMinCellSize && side <= kMaxCellSize;
    };
    if (!inCellRange(*width) || !inCellRange(*height)) {
      return Fail(EnterAnIntegerBetween(kMinCellSize, kMaxCellSize));
    }
    doc.InitBlankFont(static_cast<int>(*width), static_cast<int>(*height));
  }
  return WriteDocumentTo(args->Value("-o"), doc);
}

int InfoVerb(const std::vector<std::string>& words) {
  const auto args = ParseArguments(words, {}, {});
  if (!args || args->positional.size() != 1) {
    return UsageError();
  }
  const Result<FontModel> font = LoadDocument(args->positional[0]);
  if (!font) {
    return Fail(font.message());
  }
  std::cout << "version: " << font->formatVersion << '\n'
            << "cell: " << font->cellWidth << 'x' << font->cellHeight << '\n'
            << "range: " << font->firstChar << '-' << font->lastChar << '\n'
            << "name: " << Utf16ToUtf8(font->fontName) << '\n'
            << "pitch: " << (font->variablePitch ? "variable" : "fixed") << '\n'
            << "background: " << HexColor(font->backColor) << '\n'
            << "foreground: " << HexColor(font->foreColor) << '\n';
  return std::cout.flush() ? kExitOk : kExitFailure;
}

int ConvertVerb(const std::vector<std::string>& words) {
  const auto args = ParseArguments(words, {"-o"}, {});
  if (!args || args->positional.size() != 1) {
    return UsageError();
  }
  const Result<FontModel> font = LoadDocument(args->positional[0]);
  if (!font) {
    return Fail(font.message());
  }
  return WriteDocumentTo(args->Value("-o"), font.value());
}

}  // namespace bitquill::cli
