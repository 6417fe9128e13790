/*
 * Loads, names and writes the font document a verb works on, turning a failed write into a printed
 * message and an exit code.
 */
#include "cli/clidocument.h"

#include <vector>

#include "cli/cliargs.h"
#include "cli/clioutput.h"
#include "font/documentfile.h"
#include "font/fileio.h"
#include "font/textcodec.h"

namespace bitquill::cli {

Result<FontModel> LoadDocument(const std::string& path) {
  // Recorded before the read, so that OutOfMemory can name the file if memory runs out during it.
  RememberInput(path);
  return ReadDocumentFile(path);
}

Result<FontModel> StartingFont(const std::optional<std::string>& into) {
  if (into) {
    return LoadDocument(*into);
  }
  return NewFont();
}

int WriteDocumentTo(const std::optional<std::string>& out, const FontModel& font) {
  std::vector<std::uint8_t> bytes;
  WriteDocument(font, bytes);
  const Status status = WriteOutput(out, bytes);
  return status ? kExitOk : Fail(status.message());
}

void ApplyName(const Arguments& args, FontModel& font) {
  if (const auto name = args.Value("--name")) {
    font.fontName = Utf8ToUtf16(*name);
  }
}

}  // namespace bitquill::cli
