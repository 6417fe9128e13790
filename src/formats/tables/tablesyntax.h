#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "font/result.h"

namespace bitquill {

// The source languages a data table is read from.
enum class TableSyntax {
  kSpin,        // Propeller Spin: byte, word, long lines
  kSpinBinary,  // the same, bare strings of 0 and 1 read as binary
  kC,           // C: array initialisers and "char/short/int values" lines
  kAssembly,    // assembly: DB, DW, DD, .byte, .word, .short, .long, .int lines
};

// One number of a table, as written (a leading minus kept as the sign), and
// the line it stands on (1 for the first).
struct TableNumber {
  std::uint32_t magnitude;
  bool negative;
  std::int32_t line;

  std::int64_t Value() const {
    return negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  }
};

// Every number of a table's data lines, in order, and the places where a
// 'B','Q','D','1' header mark stood (each the index of the number after it).
struct TableNumbers {
  std::vector<TableNumber> numbers;
  std::vector<std::size_t> headerMarks;
};

// Reads the numbers out of a source text: comments, labels, directives,
// string and character literals and every line that is not data are skipped.
// A word in data that is not a number, or a number too large for 32 bits, is
// refused with a message naming its line. `unitBytes` says how many digits a
// bare binary string has under kSpinBinary.
Result<TableNumbers> ReadTableNumbers(std::u16string_view text, TableSyntax syntax, int unitBytes);

// The same for a text file's bytes, read as the import window loads a file:
// UTF-16 after the mark FF FE, otherwise 8-bit ISO-8859-1 text.
Result<TableNumbers> ReadTableNumbersFromFile(std::span<const std::uint8_t> bytes,
                                              TableSyntax syntax, int unitBytes);

}  // namespace bitquill
