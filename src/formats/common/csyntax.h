#pragma once

#include <functional>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "font/result.h"

namespace bitquill {

// One value of a C initialiser as the firmware fonts' sources write them: a
// number (decimal, hex, octal or a character constant, with its sign), a
// name (an identifier, or a pointer to one: `&name`, a cast dropped), the
// bytes of a string literal (escapes decoded, adjacent literals joined), a
// braced list, or something else (an expression: kept as its tokens' text).
// A list's items may carry a designator (`.field = value`).
struct CValue {
  enum class Kind { kNumber, kName, kString, kList, kOther };
  Kind kind = Kind::kOther;
  long long number = 0;
  std::string text;  // a name, a string's bytes, another value's tokens
  std::vector<CValue> items;
  std::string field;  // the designator's field name, or empty

  // The item of a list named `.field`, or null.
  const CValue* Field(std::string_view name) const;
};

// A definition with an initialiser: `const GFXglyph NameGlyphs[] PROGMEM =
// {...};`: the words of its type (`const`, `GFXglyph`), its name and its
// value.
struct CDefinition {
  std::vector<std::string> type;
  std::string name;
  bool isArray = false;
  CValue value;

  bool HasType(std::string_view word) const;
};

// The definition of that name, or null.
const CDefinition* FindDefinition(const std::vector<CDefinition>& definitions,
                                  std::string_view name);
// Of the definitions `isFont` takes, the one named `symbol` (the first
// when it is empty), or null; the names of the others go to `others`.
const CDefinition* ChooseDefinition(const std::vector<CDefinition>& definitions,
                                    const std::function<bool(const CDefinition&)>& isFont,
                                    std::string_view symbol, std::vector<std::string>& others);
// A list's items as numbers, or nothing when one is not a number.
std::optional<std::vector<long long>> NumbersOf(const CValue& list);

// The definitions of a C source, in order. Comments are skipped, and
// preprocessor lines; of `#if` ... `#else` ... `#endif` the first branch is
// read. A name may hold a hyphen (`Final-Frontier28`). Declarations without
// an initialiser and function bodies are passed over. Refused, with the
// line, for an unterminated comment, string or list, and for lists nested
// deeper than 16.
Result<std::vector<CDefinition>> ParseCDefinitions(std::string_view source);

}  // namespace bitquill
