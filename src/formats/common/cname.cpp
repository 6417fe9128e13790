/*
 * Makes symbols and comment texts that generated C source can hold, and tests symbols against C's
 * rules. Font names may contain any character, so DefaultSymbol and CommentText replace what does
 * not fit, unit by unit, and return plain ASCII. FontNoticeComment passes the font's properties
 * through CommentText before it adds the comment delimiters.
 */
#include "formats/common/cname.h"

#include "font/textcodec.h"

#include <algorithm>
#include <array>

namespace bitquill {
namespace {

// C11 and C++20 keywords, and the alternative operator tokens of C++.
constexpr std::array<std::string_view, 103> kKeywords = {
    "_Alignas",
    "_Alignof",
    "_Atomic",
    "_Bool",
    "_Complex",
    "_Generic",
    "_Imaginary",
    "_Noreturn",
    "_Static_assert",
    "_Thread_local",
    "alignas",
    "alignof",
    "and",
    "and_eq",
    "asm",
    "auto",
    "bitand",
    "bitor",
    "bool",
    "break",
    "case",
    "catch",
    "char",
    "char16_t",
    "char32_t",
    "char8_t",
    "class",
    "co_await",
    "co_return",
    "co_yield",
    "compl",
    "concept",
    "const",
    "const_cast",
    "consteval",
    "constexpr",
    "constinit",
    "continue",
    "decltype",
    "default",
    "delete",
    "do",
    "double",
    "dynamic_cast",
    "else",
    "enum",
    "explicit",
    "export",
    "extern",
    "false",
    "float",
    "for",
    "friend",
    "goto",
    "if",
    "inline",
    "int",
    "long",
    "mutable",
    "namespace",
    "new",
    "noexcept",
    "not",
    "not_eq",
    "nullptr",
    "operator",
    "or",
    "or_eq",
    "private",
    "protected",
    "public",
    "register",
    "reinterpret_cast",
    "requires",
    "restrict",
    "return",
    "short",
    "signed",
    "sizeof",
    "static",
    "static_assert",
    "static_cast",
    "struct",
    "switch",
    "template",
    "this",
    "thread_local",
    "throw",
    "true",
    "try",
    "typedef",
    "typeid",
    "typename",
    "union",
    "unsigned",
    "using",
    "virtual",
    "void",
    "volatile",
    "wchar_t",
    "while",
    "xor",
    "xor_eq",
};

bool IsLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

}  // namespace

bool IsCIdentifier(std::string_view text) {
  if (text.empty() || !IsLetter(static_cast<unsigned char>(text[0]))) {
    return false;
  }
  const bool word = std::all_of(text.begin(), text.end(), [](char c) {
    return IsLetter(static_cast<unsigned char>(c)) || IsDigit(static_cast<unsigned char>(c));
  });
  // Whole words are compared, with case: "int" is refused, "Int" is accepted.
  return word && std::find(kKeywords.begin(), kKeywords.end(), text) == kKeywords.end();
}

// "9x15 B" with height 15 gives "Font_9x15_B15px". The ending also keeps a font named "int" from
// yielding a keyword: at height 8 it becomes "int8px".
std::string DefaultSymbol(std::u16string_view fontName, int height) {
  std::string out;
  for (const char16_t c : fontName) {
    // One '_' for each UTF-16 unit, so a character outside the basic plane gives two.
    out += IsLetter(c) || IsDigit(c) ? static_cast<char>(c) : '_';
  }
  if (out.empty() || IsDigit(static_cast<unsigned char>(out[0]))) {
    out.insert(0, "Font_");
  }
  return out + std::to_string(height) + "px";
}

std::string CommentText(std::u16string_view name) {
  std::string out;
  for (const char16_t c : name) {
    if (c >= 0x80) {
      out += '?';
    } else if (c < 0x20 || c == 0x7F) {
      out += ' ';
    } else if ((c == u'/' && !out.empty() && out.back() == '*') ||
               (c == u'*' && !out.empty() && out.back() == '/')) {
      out += ' ';  // neither closes nor opens a comment
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(c);
    }
  }
  // A backslash that ends a line joins the next line to it. The loop is needed because removing
  // one may uncover another.
  while (!out.empty() && out.back() == '\\') {
    out.pop_back();
  }
  return out;
}

std::string FontNoticeComment(const FontProperties& properties) {
  std::string text;
  for (const char* name : {"FAMILY_NAME", "COPYRIGHT"}) {
    if (const std::string* value = FindProperty(properties, name)) {
      // The ". " between the two texts also keeps a '*' that ends the first from meeting a '/'
      // that starts the second.
      text += (text.empty() ? "" : ". ") + CommentText(Utf8ToUtf16(*value));
    }
  }
  return text.empty() ? std::string() : "/* " + text + " */\n";
}

}  // namespace bitquill
