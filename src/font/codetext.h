#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "font/fontmodel.h"

namespace bitquill {

struct FieldError;

// The one grammar of a character code, for the command line and the
// dialogs' code fields alike: decimal, 0x hex, a quoted character ('A', 'é'
// in UTF-8) or U+00E9. A character is the slot that holds it among the
// document's characters (without a document, ISO-8859-1's: U+00E9 is 233).

// The code in decimal; other text (and a character outside the document's)
// comes back as it is, for the number checks to refuse.
std::string CodeText(std::string_view text, const SlotCharacters& characters);
std::string CodeText(std::string_view text);

// The two ends of a range "A-B" as written (one code: both ends); a quoted
// first character may itself be '-'.
std::pair<std::string, std::string> RangeEnds(std::string_view text);

// What is wrong with the codes of a range ("A-B") or a code given to
// `option`: a character outside the document's: `--range: "€" is not one of
// the document's characters.` (with " (ISO-8859-1)" for a document of those);
// nothing when none is.
std::optional<std::string> CodeProblem(const std::string& option, const std::string& text,
                                       const SlotCharacters& characters);
std::optional<std::string> CodeProblem(const std::string& option, const std::string& text);

// A dialog's code field: the text in any of the forms, then the field's
// integer and range check with its messages.
bool ReadCodeField(std::u16string_view text, int low, int high, int field, int& value,
                   FieldError& error, const SlotCharacters& characters = Latin1Characters());

}  // namespace bitquill
