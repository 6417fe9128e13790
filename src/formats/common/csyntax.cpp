/*
 * Reads the initialised definitions of a C source, such as font tables, without a compiler. The
 * Lexer turns the whole text into tokens, dropping comments and preprocessor lines; the Parser
 * then walks the tokens, splits each definition into type words, name and value, and passes over
 * declarations without a value and bodies in braces. Values become trees of CValue, with
 * expressions kept as text and not computed. The first error ends the reading and carries its line
 * number. The functions at the end search the parsed result.
 */
#include "formats/common/csyntax.h"

#include <algorithm>
#include <array>
#include <climits>

namespace bitquill {
namespace {

// Value calls itself for each nested list, so this bounds the call stack. The outermost value has
// depth 0, and one at depth 17 is an error.
constexpr int kMaxDepth = 16;

// Tokens own their text, so they do not depend on the source staying alive. A character constant
// is stored as a number, and `line` is the line where the token starts.
struct Token {
  enum class Kind { kName, kNumber, kString, kPunct };
  Kind kind = Kind::kPunct;
  std::string text;  // a name, a string's bytes, the punctuation
  long long number = 0;
  int line = 1;
};

bool IsNameStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsNameChar(char c) {
  return IsNameStart(c) || (c >= '0' && c <= '9');
}
// The value of a hexadecimal digit. Any other character gives 99, which is above every base in
// use, so a test like `DigitValue(c) < base` also ends a number.
int DigitValue(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return 99;
}

Error Damaged(int line, std::string_view what) {
  return Error{"The C source cannot be read: " + std::string(what) + " (line " +
               std::to_string(line) + ")."};
}

// Scans the source once with `pos_` and counts newlines in `line_`. Each helper that may cross a
// newline has to count it itself, or later error messages name the wrong line.
class Lexer {
 public:
  explicit Lexer(std::string_view source) : s_(source) {}

  Result<std::vector<Token>> Run() {
    std::vector<Token> tokens;
    // True while only blanks and comments have been seen on the line; a '#' starts a directive
    // only then.
    bool lineStart = true;
    while (pos_ < s_.size()) {
      const char c = s_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
        lineStart = true;
        continue;
      }
      if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
        ++pos_;
        continue;
      }
      if (c == '/' && Peek(1) == '/') {
        // Stops at the newline, which the loop above then counts.
        SkipLine();
        continue;
      }
      if (c == '/' && Peek(1) == '*') {
        // Kept because the comment moves `line_` on, while the error should name where it began.
        const int start = line_;
        if (!SkipBlockComment()) {
          return Damaged(start, "a comment does not end");
        }
        continue;
      }
      // Comments and directives are handled before the test for a skipped branch: otherwise the
      // #else or #endif that ends the branch would be missed, or one inside a comment would count.
      if (c == '#' && lineStart) {
        Directive();
        continue;
      }
      lineStart = false;
      if (Skipping()) {
        SkipToken();
        continue;
      }
      Token token;
      token.line = line_;
      if (IsNameStart(c)) {
        const std::size_t begin = pos_;
        // A hyphen between name characters belongs to the name.
        while (pos_ < s_.size() &&
               (IsNameChar(s_[pos_]) || (s_[pos_] == '-' && pos_ > begin &&
                                         IsNameChar(s_[pos_ - 1]) && IsNameChar(Peek(1))))) {
          ++pos_;
        }
        token.kind = Token::Kind::kName;
        token.text = std::string(s_.substr(begin, pos_ - begin));
      } else if (c >= '0' && c <= '9') {
        token.kind = Token::Kind::kNumber;
        token.number = Number();
      } else if (c == '\'') {
        token.kind = Token::Kind::kNumber;
        std::string bytes;
        if (!Quoted('\'', bytes) || bytes.empty()) {
          return Damaged(line_, "a character constant does not end");
        }
        // Only the first byte counts, taken as unsigned: '\xFF' is 255, not -1.
        token.number = static_cast<unsigned char>(bytes[0]);
      } else if (c == '"') {
        token.kind = Token::Kind::kString;
        if (!Quoted('"', token.text)) {
          return Damaged(line_, "a string does not end");
        }
      } else {
        // Punctuation is one character per token, so << arrives as two tokens.
        token.text = std::string(1, c);
        ++pos_;
      }
      tokens.push_back(std::move(token));
    }
    return tokens;
  }

 private:
  // Gives '\0' past the end, which matches none of the characters it is compared with, so callers
  // need no bounds check.
  char Peek(std::size_t ahead) const { return pos_ + ahead < s_.size() ? s_[pos_ + ahead] : '\0'; }

  void SkipLine() {
    while (pos_ < s_.size() && s_[pos_] != '\n') {
      ++pos_;
    }
  }

  bool SkipBlockComment() {
    pos_ += 2;
    while (pos_ + 1 < s_.size() && !(s_[pos_] == '*' && s_[pos_ + 1] == '/')) {
      line_ += s_[pos_] == '\n' ? 1 : 0;
      ++pos_;
    }
    if (pos_ + 1 >= s_.size()) {
      return false;
    }
    pos_ += 2;
    return true;
  }

  // A preprocessor line (continued by a backslash at its end). Of a
  // conditional, the first branch is read and the others skipped.
  void Directive() {
    // Leaves `pos_` on the newline that ends the directive, so that Run counts it. Newlines after
    // a backslash are counted here.
    ++pos_;
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) {
      ++pos_;
    }
    const std::size_t begin = pos_;
    while (pos_ < s_.size() && IsNameChar(s_[pos_])) {
      ++pos_;
    }
    const std::string_view word = s_.substr(begin, pos_ - begin);
    while (pos_ < s_.size() && s_[pos_] != '\n') {
      if (s_[pos_] == '\\' && Peek(1) == '\n') {
        ++line_;
        ++pos_;
      }
      ++pos_;
    }
    if (word == "if" || word == "ifdef" || word == "ifndef") {
      // The condition itself is not evaluated. The entry remembers whether the surrounding code
      // was already skipped, so a conditional nested in a skipped branch stays skipped from its
      // first line to its #endif.
      branches_.push_back({Skipping(), false});
    } else if ((word == "else" || word == "elif") && !branches_.empty()) {
      branches_.back().later = true;  // the first branch was read
    } else if (word == "endif" && !branches_.empty()) {
      branches_.pop_back();
    }
  }

  bool Skipping() const {
    return !branches_.empty() && (branches_.back().inSkipped || branches_.back().later);
  }

  // Passes over one token of a skipped branch.
  void SkipToken() {
    const char c = s_[pos_];
    if (c == '"' || c == '\'') {
      std::string ignored;
      if (!Quoted(c, ignored)) {
        pos_ = s_.size();
      }
      return;
    }
    ++pos_;
  }

  // Reads hexadecimal, octal or decimal by the prefix: 0x10 is 16, 010 is 8. A number too large
  // for long long becomes LLONG_MAX, so the result is not negative and the Parser can negate it
  // without overflow.
  long long Number() {
    int base = 10;
    if (s_[pos_] == '0' && (Peek(1) == 'x' || Peek(1) == 'X')) {
      base = 16;
      pos_ += 2;
    } else if (s_[pos_] == '0') {
      base = 8;
    }
    unsigned long long value = 0;
    bool overflow = false;
    while (pos_ < s_.size() && DigitValue(s_[pos_]) < base) {
      const unsigned long long digit = static_cast<unsigned long long>(DigitValue(s_[pos_]));
      // Tested before the multiplication, since an unsigned value would wrap and look valid
      // afterwards.
      overflow = overflow || value > (ULLONG_MAX - digit) / static_cast<unsigned>(base);
      value = value * static_cast<unsigned>(base) + digit;
      ++pos_;
    }
    while (pos_ < s_.size() && IsNameChar(s_[pos_])) {
      ++pos_;  // suffixes: u, l, ul, ...
    }
    return overflow || value > static_cast<unsigned long long>(LLONG_MAX)
               ? LLONG_MAX
               : static_cast<long long>(value);
  }

  // A quoted string or character constant, escapes decoded into `bytes`.
  bool Quoted(char quote, std::string& bytes) {
    // Starts on the opening quote and ends just past the closing one. A bare newline or the end of
    // the source gives false, with the bytes read so far left in `bytes`.
    ++pos_;
    while (pos_ < s_.size() && s_[pos_] != quote) {
      char c = s_[pos_];
      if (c == '\n') {
        return false;
      }
      ++pos_;
      if (c != '\\') {
        bytes += c;
        continue;
      }
      if (pos_ >= s_.size()) {
        return false;
      }
      c = s_[pos_++];
      static constexpr std::string_view kSimple = "abfnrtv";
      static constexpr std::string_view kSimpleValues = "\a\b\f\n\r\t\v";
      // The two strings run in parallel: 'n' is at index 3 of the first, and the newline at index
      // 3 of the second.
      if (const std::size_t at = kSimple.find(c); at != std::string_view::npos) {
        bytes += kSimpleValues[at];
      } else if (c >= '0' && c <= '7') {
        int value = c - '0';
        // At most three octal digits in all: \101 is 'A', and in \1012 the '2' is a character of
        // its own.
        for (int i = 0; i < 2 && pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '7'; ++i) {
          value = value * 8 + (s_[pos_++] - '0');
        }
        bytes += static_cast<char>(value & 0xFF);
      } else if (c == 'x') {
        int value = 0;
        while (pos_ < s_.size() && DigitValue(s_[pos_]) < 16) {
          // Takes as many hexadecimal digits as follow. Masking at each step keeps the low byte
          // and prevents overflow: \x141 gives 0x41.
          value = (value * 16 + DigitValue(s_[pos_++])) & 0xFF;
        }
        bytes += static_cast<char>(value);
      } else if (c == '\n') {
        ++line_;  // a continued line
      } else {
        bytes += c;  // \\ \" \' \?
      }
    }
    if (pos_ >= s_.size()) {
      return false;
    }
    ++pos_;
    return true;
  }

  std::string_view s_;
  std::size_t pos_ = 0;
  int line_ = 1;
  // Each open conditional: whether it sits in a skipped branch, and whether
  // its first branch has ended.
  struct Branch {
    bool inSkipped;
    bool later;
  };
  std::vector<Branch> branches_;
};

// Walks the tokens with `pos_`, which the methods share. Run finds the end of a definition's head,
// Header reads the tokens before it without moving `pos_`, and Value moves past the value but
// leaves the separator after it. The token vector is held by reference and must outlive the
// parser.
class Parser {
 public:
  explicit Parser(const std::vector<Token>& tokens) : t_(tokens) {}

  Result<std::vector<CDefinition>> Run() {
    std::vector<CDefinition> definitions;
    while (pos_ < t_.size()) {
      const std::size_t start = pos_;
      // An "=", ";" or "{" inside parentheses or brackets does not end the head.
      int parens = 0;
      while (pos_ < t_.size()) {
        const std::string& p = Punct(pos_);
        if (p == "(" || p == "[") {
          ++parens;
        } else if (p == ")" || p == "]") {
          parens = std::max(0, parens - 1);
        } else if (parens == 0 && (p == "=" || p == ";" || p == "{")) {
          break;
        }
        ++pos_;
      }
      if (pos_ == t_.size()) {
        break;
      }
      const std::string& end = Punct(pos_);
      // A declaration without a value, such as a prototype, is dropped.
      if (end == ";") {
        ++pos_;
        continue;
      }
      if (end == "{") {
        // A function body or a type's: passed over.
        if (!SkipBraces()) {
          return Damaged(t_.back().line, "a list does not end");
        }
        continue;
      }
      CDefinition definition = Header(start, pos_);
      ++pos_;
      Result<CValue> value = Value(0);
      if (!value) {
        return Error{value.message()};
      }
      definition.value = std::move(value.value());
      // Header leaves the name empty for a form it does not read. The value was still parsed, so
      // that `pos_` moved past it.
      if (!definition.name.empty()) {
        definitions.push_back(std::move(definition));
      }
      // Past the declaration's end (further declarators are not kept).
      while (pos_ < t_.size() && Punct(pos_) != ";") {
        if (Punct(pos_) == "{" && !SkipBraces()) {
          return Damaged(t_.back().line, "a list does not end");
        }
        ++pos_;
      }
      ++pos_;
    }
    return definitions;
  }

 private:
  // Gives an empty string for other tokens and past the end. Callers can therefore look ahead
  // freely, and a string literal holding "{" is not taken for a brace. The static string gives the
  // returned reference something lasting to refer to.
  const std::string& Punct(std::size_t at) const {
    static const std::string none;
    return at < t_.size() && t_[at].kind == Token::Kind::kPunct ? t_[at].text : none;
  }
  bool IsName(std::size_t at) const { return at < t_.size() && t_[at].kind == Token::Kind::kName; }

  // Expects `pos_` on the opening brace and leaves it just past the matching one. False means that
  // the tokens ran out first.
  bool SkipBraces() {
    int depth = 0;
    for (; pos_ < t_.size(); ++pos_) {
      if (Punct(pos_) == "{") {
        ++depth;
      } else if (Punct(pos_) == "}" && --depth == 0) {
        ++pos_;
        return true;
      }
    }
    return false;
  }

  // Attribute macros (`PROGMEM`, `LV_ATTRIBUTE_LARGE_CONST`) are not type words.
  bool IsAttribute(std::size_t at) const {
    // Reads the token without checking its kind or the range, so callers test IsName first.
    const std::string& word = t_[at].text;
    return word == "PROGMEM" || word.find("ATTR") != std::string::npos ||
           word.ends_with("_SECTION");
  }

  // The type words and the name of the tokens before `=`.
  CDefinition Header(std::size_t begin, std::size_t end) const {
    // These words may come before the type's own name. The first word outside the list completes
    // the type: static const uint8_t PROGMEM bits[] gives the type words static, const and
    // uint8_t, and the name bits.
    static constexpr std::array<std::string_view, 8> kQualifiers = {
        "const", "static", "extern", "volatile", "struct", "unsigned", "signed", "register"};
    CDefinition definition;
    std::size_t at = begin;
    for (; at < end; ++at) {
      if (!IsName(at) || IsAttribute(at)) {
        continue;
      }
      definition.type.push_back(t_[at].text);
      if (std::find(kQualifiers.begin(), kQualifiers.end(), t_[at].text) == kQualifiers.end()) {
        ++at;
        break;
      }
    }
    for (; at < end && (!IsName(at) || IsAttribute(at)); ++at) {
      // Only stars and attribute macros may stand between type and name; anything else returns an
      // empty name, which Run drops.
      if (!IsName(at) && Punct(at) != "*") {
        return definition;  // not a definition this reads
      }
    }
    if (at < end) {
      definition.name = t_[at].text;
      definition.isArray = Punct(at + 1) == "[";
    }
    return definition;
  }

  // A designator: `.field =`.
  bool AtDesignator() const {
    return Punct(pos_) == "." && IsName(pos_ + 1) && Punct(pos_ + 2) == "=";
  }

  // The end of a value; a designator right after one ends it too, as when a
  // conditional branch read left out the comma before it (lv_font_conv's
  // `#if LVGL_VERSION_MAJOR == 8 .cache = &cache #endif .stride = 16`).
  bool AtValueEnd() const {
    const std::string& p = Punct(pos_);
    return pos_ >= t_.size() || p == "," || p == "}" || p == ";" || AtDesignator();
  }

  // A parenthesised type before a value: `(uint8_t *)`, `(const void *)`.
  bool SkipCast() {
    // Accepts only names and stars up to the closing parenthesis, and leaves `pos_` alone when it
    // finds anything else. A parenthesised constant such as (SIZE) passes for a cast as well;
    // Value then finds nothing after it and rereads it as an expression.
    std::size_t at = pos_ + 1;
    while (IsName(at) || Punct(at) == "*") {
      ++at;
    }
    if (at == pos_ + 1 || Punct(at) != ")") {
      return false;
    }
    pos_ = at + 1;
    return true;
  }

  // Parses one value and leaves `pos_` on the token that ends it. A list recurses for each item.
  // Anything else is first tried as a single number, string or name; if that does not reach the
  // item's end, the same tokens are read again as an expression.
  Result<CValue> Value(int depth) {
    if (depth > kMaxDepth) {
      return Damaged(Line(), "lists nested too deep");
    }
    CValue value;
    if (Punct(pos_) == "{") {
      value.kind = CValue::Kind::kList;
      ++pos_;
      while (Punct(pos_) != "}") {
        // At the end of the tokens Punct is empty and never equals "}", so without this test an
        // unclosed list would not stop.
        if (pos_ >= t_.size()) {
          return Damaged(t_.back().line, "a list does not end");
        }
        std::string field;
        if (AtDesignator()) {
          field = t_[pos_ + 1].text;
          // Past the dot, the name and the "=".
          pos_ += 3;
        }
        Result<CValue> item = Value(depth + 1);
        if (!item) {
          return item;
        }
        item->field = std::move(field);
        value.items.push_back(std::move(item.value()));
        // A comma before the closing brace adds no item: {1, 2,} has two.
        if (Punct(pos_) == ",") {
          ++pos_;
        } else if (Punct(pos_) != "}" && !AtDesignator()) {
          return Damaged(Line(), "a list item does not end");
        }
      }
      ++pos_;
      return value;
    }
    const std::size_t start = pos_;
    while (Punct(pos_) == "(" && SkipCast()) {
    }
    // The address operator is dropped, so &cache and cache both give the name cache.
    if (Punct(pos_) == "&") {
      ++pos_;
    }
    bool negative = false;
    while (Punct(pos_) == "-" || Punct(pos_) == "+") {
      // Each minus flips the sign, so - -5 is 5.
      negative = negative != (Punct(pos_) == "-");
      ++pos_;
    }
    if (pos_ < t_.size()) {
      const Token& token = t_[pos_];
      if (token.kind == Token::Kind::kNumber) {
        value.kind = CValue::Kind::kNumber;
        value.number = negative ? -token.number : token.number;
        ++pos_;
      } else if (token.kind == Token::Kind::kString && !negative) {
        value.kind = CValue::Kind::kString;
        // Adjacent string literals are joined, as C does.
        while (pos_ < t_.size() && t_[pos_].kind == Token::Kind::kString) {
          value.text += t_[pos_++].text;
        }
      } else if (token.kind == Token::Kind::kName && !negative) {
        value.kind = CValue::Kind::kName;
        value.text = token.text;
        ++pos_;
      }
    }
    // In 8 * 2 the number 8 is followed by "*", not by the item's end, so it is not accepted here
    // and the whole item becomes the text "8*2".
    if (AtValueEnd() && pos_ > start && value.kind != CValue::Kind::kOther) {
      return value;
    }
    // Anything else: an expression, kept as text, up to the item's end.
    pos_ = start;
    value = CValue{};
    int parens = 0;
    bool afterOperand = false;
    // Inside parentheses a comma does not end the item, so SIZE(1, 2) stays one item.
    while (pos_ < t_.size() && (parens > 0 || !AtValueEnd())) {
      const std::string& p = Punct(pos_);
      if (p == "{") {
        // Otherwise the inner list's closing brace would be taken for the end of the outer one.
        return Damaged(Line(), "a list inside an expression");
      }
      // Two operands in a row outside parentheses: a list without its comma.
      const bool operand = t_[pos_].kind != Token::Kind::kPunct;
      if (operand && afterOperand && parens == 0) {
        return Damaged(Line(), "a list item does not end");
      }
      afterOperand = operand;
      parens += p == "(" ? 1 : p == ")" ? -1 : 0;
      // Numbers are written back in decimal and blanks are gone: 0x10 + 1 becomes "16+1".
      value.text +=
          t_[pos_].kind == Token::Kind::kNumber ? std::to_string(t_[pos_].number) : t_[pos_].text;
      ++pos_;
    }
    return value;
  }

  // Once the tokens have run out, the last token's line stands in.
  int Line() const { return pos_ < t_.size() ? t_[pos_].line : (t_.empty() ? 1 : t_.back().line); }

  const std::vector<Token>& t_;
  std::size_t pos_ = 0;
};

}  // namespace

// The first item with that designator, or null. The pointer refers into `items` and is valid only
// as long as the list is unchanged.
const CValue* CValue::Field(std::string_view name) const {
  for (const CValue& item : items) {
    if (item.field == name) {
      return &item;
    }
  }
  return nullptr;
}

const CDefinition* FindDefinition(const std::vector<CDefinition>& definitions,
                                  std::string_view name) {
  for (const CDefinition& definition : definitions) {
    if (definition.name == name) {
      return &definition;
    }
  }
  return nullptr;
}

// Picks the first font named `symbol`, or the first font at all when `symbol` is empty. The names
// of all other fonts go to `others`, even when nothing is chosen, so null with names in `others`
// means the symbol did not match.
const CDefinition* ChooseDefinition(const std::vector<CDefinition>& definitions,
                                    const std::function<bool(const CDefinition&)>& isFont,
                                    std::string_view symbol, std::vector<std::string>& others) {
  const CDefinition* chosen = nullptr;
  for (const CDefinition& definition : definitions) {
    if (!isFont(definition)) {
      continue;
    }
    if (chosen == nullptr && (symbol.empty() || definition.name == symbol)) {
      chosen = &definition;
    } else {
      others.push_back(definition.name);
    }
  }
  return chosen;
}

// One item that is not a plain number, such as an expression or a nested list, rejects the whole
// list. An empty list is valid and gives an empty vector, not nullopt.
std::optional<std::vector<long long>> NumbersOf(const CValue& list) {
  if (list.kind != CValue::Kind::kList) {
    return std::nullopt;
  }
  std::vector<long long> numbers;
  numbers.reserve(list.items.size());
  for (const CValue& item : list.items) {
    if (item.kind != CValue::Kind::kNumber) {
      return std::nullopt;
    }
    numbers.push_back(item.number);
  }
  return numbers;
}

bool CDefinition::HasType(std::string_view word) const {
  return std::find(type.begin(), type.end(), word) != type.end();
}

// `tokens` has to stay alive until the Parser's Run returns, since the Parser only refers to it.
Result<std::vector<CDefinition>> ParseCDefinitions(std::string_view source) {
  Result<std::vector<Token>> tokens = Lexer(source).Run();
  if (!tokens) {
    return Error{tokens.message()};
  }
  return Parser(tokens.value()).Run();
}

}  // namespace bitquill
