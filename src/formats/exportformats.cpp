/*
 * Lists the command-line names of the format rows whose chosen bool member is true, in table
 * order; no match gives an empty string.
 */
#include "formats/exportformats.h"

#include <vector>

namespace bitquill {

std::string FormatNamesWhere(bool ExportFormatRow::*fact, bool andLast) {
  std::vector<std::string_view> names;
  for (const ExportFormatRow& row : kExportFormats) {
    if (row.*fact) {
      names.push_back(row.cliName);
    }
  }
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) {
      // With `andLast`, three names read "a, b and c", two "a and b".
      text += andLast && i + 1 == names.size() ? " and " : ", ";
    }
    text += names[i];
  }
  return text;
}

}  // namespace bitquill
