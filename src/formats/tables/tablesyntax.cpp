/*
 * Extracts the numbers of data tables from Spin, C or assembly source text. TableReader works line
 * by line: ScanLine cuts a line into tokens, TakeCLine or TakeDirectiveLine finds the data items
 * among them, and TakeItem passes each number to the parser for its syntax. Block comments and C
 * braces may span lines, so their depths are members that outlive a line. Each number keeps its
 * sign and line, and header marks are kept as positions between numbers. The first item that is
 * not a number or is too large ends the reading with a message naming its line.
 */
#include "formats/tables/tablesyntax.h"

#include <array>
#include <optional>
#include <string>
#include <type_traits>

#include "formats/presets/importtext.h"

namespace bitquill {
namespace {

constexpr std::string_view kHeaderMark = "'B','Q','D','1'";
// Numbers are limited to 32 bits here; whether one fits its unit is tested later, when the table
// is read.
constexpr std::uint64_t kLargest = 0xFFFFFFFFu;

enum class TokenKind { kWord, kPunct, kLiteral, kMark };

// A token of a line; commas are not kept as tokens but mark the token after them.
template <class CharT>
struct Token {
  TokenKind kind;
  // Since commas are just this flag, empty items vanish: "1,,2" and "1,2," both give two numbers.
  bool afterComma;
  // A view into the source text, which must outlive the token.
  std::basic_string_view<CharT> text;
};

// What each 8-bit character is to the scanner; wider characters are punctuation.
enum CharClass : std::uint8_t { kOther, kSpaceChar, kWordChar, kLineEnd };

constexpr std::array<CharClass, 256> MakeClasses() {
  // Zero-initialised, so any character not set below is kOther.
  std::array<CharClass, 256> classes{};
  for (int c = '0'; c <= '9'; ++c) {
    classes[c] = kWordChar;
  }
  for (int c = 'a'; c <= 'z'; ++c) {
    classes[c] = kWordChar;
    classes[c - 'a' + 'A'] = kWordChar;
  }
  // These belong to words so that "$FF", "%%0123" and ".byte" each arrive as one token. The minus
  // is left out, so "-5" is two tokens, which TakeItem joins.
  for (const char c : {'_', '$', '%', '.', '@', '?'}) {
    classes[static_cast<unsigned char>(c)] = kWordChar;
  }
  // The CR counts as space, so a line ending in CR LF simply ends at its LF.
  for (const char c : {' ', '\t', '\r', '\f', '\v'}) {
    classes[static_cast<unsigned char>(c)] = kSpaceChar;
  }
  classes['\n'] = kLineEnd;
  return classes;
}
constexpr std::array<CharClass, 256> kClasses = MakeClasses();

template <class CharT>
CharClass ClassOf(CharT c) {
  // Plain char may be signed; without the cast a byte above 0x7F could index before the table.
  if constexpr (sizeof(CharT) == 1) {
    return kClasses[static_cast<unsigned char>(c)];
  } else {
    if (c < 256) {
      return kClasses[c];
    }
    return c == 0xFEFF ? kSpaceChar : kOther;  // a byte-order mark is white space
  }
}

template <class CharT>
bool IsWordChar(CharT c) {
  return ClassOf(c) == kWordChar;
}
template <class CharT>
bool IsSpace(CharT c) {
  return ClassOf(c) == kSpaceChar;
}

// Whether `text` starts with the ASCII `prefix`.
template <class CharT>
bool HasPrefix(std::basic_string_view<CharT> text, std::string_view prefix) {
  if (text.size() < prefix.size()) {
    return false;
  }
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (text[i] != static_cast<CharT>(static_cast<unsigned char>(prefix[i]))) {
      return false;
    }
  }
  return true;
}

template <class CharT>
CharT Lower(CharT c) {
  return c >= 'A' && c <= 'Z' ? static_cast<CharT>(c - 'A' + 'a') : c;
}

template <class CharT>
bool EqualsLower(std::basic_string_view<CharT> word, std::string_view lower) {
  // Only `word` is folded to lower case, so `lower` must already be written that way.
  if (word.size() != lower.size()) {
    return false;
  }
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (Lower(word[i]) != static_cast<CharT>(lower[i])) {
      return false;
    }
  }
  return true;
}

constexpr std::array<std::uint8_t, 256> MakeDigitValues() {
  std::array<std::uint8_t, 256> values{};
  // 99 lies above every base in use, so the `digit >= base` test in ParseDigits turns such
  // characters away without a special case.
  values.fill(99);
  for (int c = '0'; c <= '9'; ++c) {
    values[c] = static_cast<std::uint8_t>(c - '0');
  }
  for (int c = 'a'; c <= 'z'; ++c) {
    values[c] = static_cast<std::uint8_t>(c - 'a' + 10);
    values[c - 'a' + 'A'] = static_cast<std::uint8_t>(c - 'a' + 10);
  }
  return values;
}
constexpr std::array<std::uint8_t, 256> kDigitValues = MakeDigitValues();

// A digit's value in any base up to 36; 99 for other characters.
template <class CharT>
int DigitValue(CharT c) {
  const auto code = static_cast<std::make_unsigned_t<CharT>>(c);
  return code < 256 ? kDigitValues[code] : 99;
}

enum class Digits { kOk, kNotANumber, kTooLarge };

// The digits of `text` in `base`, `_` separators allowed where `underscores`.
template <class CharT>
Digits ParseDigits(std::basic_string_view<CharT> text, int base, bool underscores,
                   std::uint64_t& value) {
  value = 0;
  bool any = false;
  for (const CharT c : text) {
    // A separator needs a digit before it: "1_000" is 1000, while "_1" is not a number.
    if (underscores && c == '_' && any) {
      continue;
    }
    const int digit = DigitValue(c);
    if (digit >= base) {
      return Digits::kNotANumber;
    }
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    // Tested after each digit, so the value before the next multiplication is at most 32 bits and
    // the 64-bit product cannot overflow, however long the text.
    if (value > kLargest) {
      return Digits::kTooLarge;
    }
    any = true;
  }
  // A prefix without digits, such as a lone "$", ends here as not a number.
  return any ? Digits::kOk : Digits::kNotANumber;
}

template <class CharT>
bool AllBinary(std::basic_string_view<CharT> text) {
  for (const CharT c : text) {
    if (c != '0' && c != '1') {
      return false;
    }
  }
  return !text.empty();
}

template <class CharT>
Digits ParseSpin(std::basic_string_view<CharT> word, bool bareBinary, int unitBytes,
                 std::uint64_t& value) {
  // Has to be tested before "%", which would match as well. "%%123" is base 4: 16 + 8 + 3 = 27.
  if (HasPrefix(word, "%%")) {
    return ParseDigits(word.substr(2), 4, true, value);
  }
  if (HasPrefix(word, "%")) {
    return ParseDigits(word.substr(1), 2, true, value);
  }
  if (HasPrefix(word, "$")) {
    return ParseDigits(word.substr(1), 16, true, value);
  }
  // Bare digits are binary only at exactly the unit's width: with one-byte units "00010000" is 16,
  // but "100" falls through to decimal 100.
  if (bareBinary && AllBinary(word) && word.size() == static_cast<std::size_t>(8 * unitBytes)) {
    return ParseDigits(word, 2, false, value);
  }
  return ParseDigits(word, 10, true, value);
}

template <class CharT>
Digits ParseC(std::basic_string_view<CharT> word, std::uint64_t& value) {
  // Strips suffixes in any order or number, so "0x1FUL" is read as 0x1F, 31.
  while (!word.empty() && (Lower(word.back()) == 'u' || Lower(word.back()) == 'l')) {
    word.remove_suffix(1);
  }
  if (word.size() > 2 && word[0] == '0' && Lower(word[1]) == 'x') {
    return ParseDigits(word.substr(2), 16, false, value);
  }
  if (word.size() > 2 && word[0] == '0' && Lower(word[1]) == 'b') {
    return ParseDigits(word.substr(2), 2, false, value);
  }
  // A leading zero means octal: "010" is 8 and "08" is refused. The 0x and 0b forms must be tried
  // before this, and a single "0" goes on to the decimal case.
  if (word.size() > 1 && word[0] == '0') {
    return ParseDigits(word.substr(1), 8, false, value);
  }
  // Arduino's binary constants, B0 to B11111111.
  if (word.size() > 1 && word.size() <= 9 && word[0] == 'B' && AllBinary(word.substr(1))) {
    return ParseDigits(word.substr(1), 2, false, value);
  }
  return ParseDigits(word, 10, false, value);
}

template <class CharT>
Digits ParseAssembly(std::basic_string_view<CharT> word, std::uint64_t& value) {
  if (word.size() > 2 && word[0] == '0' && Lower(word[1]) == 'x') {
    return ParseDigits(word.substr(2), 16, false, value);
  }
  if (word.size() > 1 && word[0] == '$') {
    return ParseDigits(word.substr(1), 16, false, value);
  }
  // The first character must be a decimal digit, so a name that ends in h is not taken for a
  // number. This comes before the binary forms so that "0Bh" reads as hexadecimal 11.
  if (word.size() > 1 && Lower(word.back()) == 'h' && DigitValue(word[0]) < 10) {
    return ParseDigits(word.substr(0, word.size() - 1), 16, false, value);
  }
  // "101b" is 5. The digits are checked first, so a word like "12b" falls through and is refused
  // as decimal.
  if (word.size() > 1 && Lower(word.back()) == 'b' && AllBinary(word.substr(0, word.size() - 1))) {
    return ParseDigits(word.substr(0, word.size() - 1), 2, false, value);
  }
  if (word.size() > 2 && word[0] == '0' && Lower(word[1]) == 'b') {
    return ParseDigits(word.substr(2), 2, false, value);
  }
  // Unlike in C, a leading zero changes nothing: "010" is 10.
  return ParseDigits(word, 10, false, value);
}

template <class CharT>
std::string Shown(std::basic_string_view<CharT> text) {
  std::string out;
  // Messages quote at most 40 characters, with "?" for anything outside ASCII, so a long or odd
  // token cannot swamp them.
  for (const CharT c : text.substr(0, 40)) {
    out += static_cast<unsigned>(c) < 0x80 ? static_cast<char>(c) : '?';
  }
  return text.size() > 40 ? out + "..." : out;
}

template <class CharT>
bool IsDirective(TableSyntax syntax, std::basic_string_view<CharT> word) {
  static constexpr std::string_view kSpin[] = {"byte", "word", "long"};
  static constexpr std::string_view kAssembly[] = {"db",    "dw",     "dd",    ".byte",
                                                   ".word", ".short", ".long", ".int"};
  // A quick way out for most words: the shortest directive is "db" and the longest ".short".
  if (word.size() < 2 || word.size() > 6) {
    return false;
  }
  if (syntax == TableSyntax::kAssembly) {
    for (const std::string_view directive : kAssembly) {
      if (EqualsLower(word, directive)) {
        return true;
      }
    }
    return false;
  }
  for (const std::string_view directive : kSpin) {
    if (EqualsLower(word, directive)) {
      return true;
    }
  }
  return false;
}

// Reads one text in one syntax; state carries across lines.
template <class CharT>
class TableReader {
 public:
  using View = std::basic_string_view<CharT>;

  // If neither c_ nor spin_ is set, the syntax is assembly; several branches below rely on that.
  TableReader(View text, TableSyntax syntax, int unitBytes)
      : text_(text),
        syntax_(syntax),
        unitBytes_(unitBytes),
        c_(syntax == TableSyntax::kC),
        spin_(syntax == TableSyntax::kSpin || syntax == TableSyntax::kSpinBinary) {}

  Result<TableNumbers> Read() {
    out_.numbers.reserve(text_.size() / 6);  // a data line spends about six characters a value
    // ScanLine consumes exactly one line per pass, comment and blank lines included, which keeps
    // line_ right for the messages.
    while (pos_ < text_.size()) {
      tokens_.clear();
      ScanLine();
      if (!(c_ ? TakeCLine() : TakeDirectiveLine())) {
        return Error{error_};
      }
      ++line_;
    }
    // Moves the result out, so a reader is good for one Read.
    return std::move(out_);
  }

 private:
  using Tok = Token<CharT>;

  // Returns 0 past the end, so the look-ahead at pos_ + 1 needs no bounds check.
  CharT At(std::size_t i) const { return i < text_.size() ? text_[i] : CharT{0}; }

  // Cuts the line at pos_ into tokens, dropping comments and white space;
  // leaves pos_ after the line's LF.
  void Push(TokenKind kind, View text) {
    // Takes over the pending comma and clears it, so the flag marks just the first token after a
    // comma.
    tokens_.push_back({kind, afterComma_, text});
    afterComma_ = false;
  }

  void ScanLine() {
    afterComma_ = false;
    // A C preprocessor line is no data.
    if (c_ && blockDepth_ == 0) {
      // Looks for "#" after leading space, and only outside a block comment, where the same
      // character would be plain comment text.
      std::size_t first = pos_;
      while (first < text_.size() && IsSpace(text_[first])) {
        ++first;
      }
      if (At(first) == '#') {
        SkipToLineEnd();
        return;
      }
    }
    const std::size_t size = text_.size();
    while (pos_ < size) {
      if (blockDepth_ > 0) {
        SkipInBlock();
        // With the comment still open the line ends here but blockDepth_ stays set, so the next
        // ScanLine goes on inside the comment.
        if (pos_ < size && text_[pos_] == '\n') {
          ++pos_;
          return;
        }
        continue;
      }
      const CharT ch = text_[pos_];
      switch (ClassOf(ch)) {
        case kLineEnd:
          ++pos_;
          return;
        case kSpaceChar:
          ++pos_;
          continue;
        case kWordChar: {
          const std::size_t begin = pos_;
          while (pos_ < size && IsWordChar(text_[pos_])) {
            ++pos_;
          }
          Push(TokenKind::kWord, text_.substr(begin, pos_ - begin));
          continue;
        }
        case kOther:
          // Leaves the switch, not the loop; the chain below sorts out the remaining characters.
          break;
      }
      if (ch == ',') {
        afterComma_ = true;
        // Must come before the comment and literal tests, since an apostrophe opens a comment in
        // Spin and a character literal in the others. The match is exact: with spaces after the
        // commas it is no mark.
        ++pos_;
      } else if (ch == '\'' && HasPrefix(text_.substr(pos_), kHeaderMark)) {
        Push(TokenKind::kMark, text_.substr(pos_, kHeaderMark.size()));
        pos_ += kHeaderMark.size();
      } else if ((spin_ && ch == '\'') || (c_ && ch == '/' && At(pos_ + 1) == '/') ||
                 (syntax_ == TableSyntax::kAssembly && ch == ';')) {
        SkipToLineEnd();
        return;
      } else if (spin_ && ch == '{') {
        docBlock_ = At(pos_ + 1) == '{';
        pos_ += docBlock_ ? 2 : 1;
        blockDepth_ = 1;
      } else if (c_ && ch == '/' && At(pos_ + 1) == '*') {
        pos_ += 2;
        blockDepth_ = 1;
      } else if (ch == '"' || (!spin_ && ch == '\'')) {
        // In Spin only the double quote gets here, because the apostrophe was taken as a comment
        // above.
        ScanLiteral(ch);
      } else {
        Push(TokenKind::kPunct, text_.substr(pos_, 1));
        ++pos_;
      }
    }
  }

  void SkipToLineEnd() {
    while (pos_ < text_.size() && text_[pos_] != '\n') {
      ++pos_;
    }
    // Passes the LF too, because ScanLine returns right after this call.
    if (pos_ < text_.size()) {
      ++pos_;
    }
  }

  // Inside a block comment: up to its end or the line's end.
  void SkipInBlock() {
    // Stops in front of the LF and leaves it to ScanLine, which ends the line there.
    while (pos_ < text_.size() && text_[pos_] != '\n') {
      const CharT ch = text_[pos_];
      if (!spin_) {
        if (ch == '*' && At(pos_ + 1) == '/') {
          pos_ += 2;
          blockDepth_ = 0;
          return;
        }
      } else if (docBlock_) {
        // A {{ block ends at the first "}}"; single braces inside it are not counted.
        if (ch == '}' && At(pos_ + 1) == '}') {
          pos_ += 2;
          blockDepth_ = 0;
          return;
        }
      } else if (ch == '{') {
        // Single-brace comments nest: in "{a {b} c}" the depth goes 1, 2, 1, 0, and the comment
        // ends at the last brace.
        ++blockDepth_;
      } else if (ch == '}' && --blockDepth_ == 0) {
        ++pos_;
        return;
      }
      ++pos_;
    }
  }

  // A string or character literal, up to its closing quote or the line's end.
  void ScanLiteral(CharT quote) {
    const std::size_t begin = pos_++;
    while (pos_ < text_.size() && text_[pos_] != '\n') {
      // An escaped quote does not close the literal. A backslash before the LF is not treated as
      // an escape, since jumping over the LF would merge two lines and upset the line count.
      if (c_ && text_[pos_] == '\\' && At(pos_ + 1) != '\n' && pos_ + 1 < text_.size()) {
        pos_ += 2;
        continue;
      }
      // Assemblers write a quote inside a string as two.
      if (syntax_ == TableSyntax::kAssembly && text_[pos_] == quote && At(pos_ + 1) == quote) {
        pos_ += 2;
        continue;
      }
      if (text_[pos_++] == quote) {
        break;
      }
    }
    // A literal left open at the line's end is still pushed as one.
    Push(TokenKind::kLiteral, text_.substr(begin, pos_ - begin));
  }

  static bool IsPunct(const Tok& token, char c) {
    return token.kind == TokenKind::kPunct && token.text[0] == static_cast<CharT>(c);
  }

  bool DirectiveAt(std::size_t i) const {
    return i < tokens_.size() && tokens_[i].kind == TokenKind::kWord &&
           IsDirective(syntax_, tokens_[i].text);
  }

  // Spin and assembly: [label[:]] directive items.
  bool TakeDirectiveLine() {
    std::size_t start = 0;
    // Accepts "byte 1,2", "font byte 1,2", "font: db 1,2" and ":font byte 1,2". A line of another
    // shape gives no numbers and is no error, hence the true.
    if (DirectiveAt(0)) {
      start = 1;
    } else if (tokens_.size() > 1 && tokens_[0].kind == TokenKind::kWord && DirectiveAt(1)) {
      start = 2;
    } else if (tokens_.size() > 2 &&
               ((tokens_[0].kind == TokenKind::kWord && IsPunct(tokens_[1], ':')) ||
                (IsPunct(tokens_[0], ':') && tokens_[1].kind == TokenKind::kWord)) &&
               DirectiveAt(2)) {
      start = 3;
    } else {
      return true;
    }
    // "byte[address]" and the like are code, not data.
    if (start < tokens_.size() && (IsPunct(tokens_[start], '[') || IsPunct(tokens_[start], '(') ||
                                   IsPunct(tokens_[start], ':') || IsPunct(tokens_[start], '='))) {
      return true;
    }
    return TakeItems(start, tokens_.size());
  }

  static bool IsCType(View word) {
    for (const std::string_view type : {"char", "short", "int"}) {
      if (word.size() == type.size() && HasPrefix(word, type)) {
        return true;
      }
    }
    return false;
  }

  // C: the items of array initialisers, and lines "char|short|int values".
  bool TakeCLine() {
    if (initDepth_ == 0 && tokens_.size() > 1 && tokens_[0].kind == TokenKind::kWord &&
        IsCType(tokens_[0].text)) {
      const Tok& next = tokens_[1];
      // The second token tells data from a declaration: "int 5, 6" is taken, while "int main" and
      // "char font[]" are not.
      const bool value = next.kind == TokenKind::kLiteral || next.kind == TokenKind::kMark ||
                         IsPunct(next, '-') ||
                         (next.kind == TokenKind::kWord && DigitValue(next.text[0]) < 10);
      if (value) {
        return TakeItems(1, tokens_.size());
      }
    }
    std::size_t itemStart = 0;
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
      const Tok& token = tokens_[i];
      if (initDepth_ == 0) {
        // Only a brace directly after "=" opens an initialiser, so function bodies are passed
        // over. afterEquals_ is a member, so the "=" may end one line and the brace start the
        // next.
        if (IsPunct(token, '{') && afterEquals_) {
          initDepth_ = 1;
          itemStart = i + 1;
        }
        afterEquals_ = IsPunct(token, '=');
        continue;
      }
      // The second test covers a token that already starts the item, as the 5 in "}, 5" does.
      if (token.afterComma && i > itemStart) {
        if (!TakeItem(itemStart, i)) {
          return false;
        }
        itemStart = i;
      }
      // Either brace ends the item before it, so "{{1,2},{3}}" gives 1, 2, 3 with the nesting
      // dropped. Code after the outermost closing brace is searched for another initialiser.
      if (IsPunct(token, '{') || IsPunct(token, '}')) {
        if (!TakeItem(itemStart, i)) {
          return false;
        }
        itemStart = i + 1;
        if (IsPunct(token, '{')) {
          ++initDepth_;
        } else if (--initDepth_ == 0) {
          afterEquals_ = false;
        }
      }
    }
    // The end of a line also ends an item inside braces, so a number need not have a comma after
    // it there, but a minus and its digits must share a line.
    return initDepth_ == 0 || TakeItem(itemStart, tokens_.size());
  }

  // Comma-separated items of tokens [begin, end).
  bool TakeItems(std::size_t begin, std::size_t end) {
    std::size_t itemStart = begin;
    // Starts one token on, because the first token belongs to the first item whether or not a
    // comma came before it.
    for (std::size_t i = begin + 1; i < end; ++i) {
      if (tokens_[i].afterComma) {
        if (!TakeItem(itemStart, i)) {
          return false;
        }
        itemStart = i;
      }
    }
    return TakeItem(itemStart, end);
  }

  bool Refuse(std::string message) {
    // Returning false lets callers write `return Refuse(...)`; the false then passes up to Read,
    // which stops.
    error_ = "Line " + std::to_string(line_) + ": " + std::move(message);
    return false;
  }

  // One item: nothing, a literal (skipped), the header mark, or a number
  // with an optional minus.
  bool TakeItem(std::size_t begin, std::size_t end) {
    if (begin == end) {
      return true;
    }
    const Tok& first = tokens_[begin];
    if (end - begin == 1 && first.kind == TokenKind::kWord) {
      return TakeNumber(first.text, false);
    }
    if (end - begin == 1 && first.kind == TokenKind::kLiteral) {
      return true;
    }
    if (end - begin == 1 && first.kind == TokenKind::kMark) {
      // Records the index the next number will get, which is what TextSource::TakeHeaderMark
      // compares with its own position.
      out_.headerMarks.push_back(out_.numbers.size());
      return true;
    }
    const bool negative = IsPunct(first, '-');
    const std::size_t wordAt = negative ? begin + 1 : begin;
    // Exactly one word may follow the optional minus, so "1 2" and "W*2" are refused; expressions
    // are not evaluated.
    if (end - wordAt != 1 || tokens_[wordAt].kind != TokenKind::kWord) {
      const Tok& last = tokens_[end - 1];
      // Token views all point into text_, so the span from the first to the last one shows the
      // item as it was written, spaces included.
      const View shown(
          first.text.data(),
          static_cast<std::size_t>(last.text.data() - first.text.data()) + last.text.size());
      return Refuse("\"" + Shown(shown) + "\" is not a number.");
    }
    return TakeNumber(tokens_[wordAt].text, negative);
  }

  bool TakeNumber(View word, bool negative) {
    std::uint64_t value = 0;
    Digits digits = Digits::kNotANumber;
    if (spin_) {
      digits = ParseSpin(word, syntax_ == TableSyntax::kSpinBinary, unitBytes_, value);
    } else if (c_) {
      digits = ParseC(word, value);
    } else {
      digits = ParseAssembly(word, value);
    }
    if (digits == Digits::kNotANumber) {
      return Refuse("\"" + Shown(word) + "\" is not a number.");
    }
    if (digits == Digits::kTooLarge) {
      return Refuse("the value " + Shown(word) + " is too large.");
    }
    // The cast loses nothing, as ParseDigits stops above 32 bits. "-0" is stored as a plain zero,
    // so a negative number always has a magnitude of at least 1.
    out_.numbers.push_back({static_cast<std::uint32_t>(value), negative && value != 0, line_});
    return true;
  }

  View text_;
  TableSyntax syntax_;
  int unitBytes_;
  bool c_;
  bool spin_;
  std::size_t pos_ = 0;
  std::int32_t line_ = 1;
  int blockDepth_ = 0;     // inside a block comment
  bool docBlock_ = false;  // the block is Spin's {{ }}
  int initDepth_ = 0;      // C: inside an initialiser's braces
  bool afterEquals_ = false;
  bool afterComma_ = false;  // a comma came after the last token
  std::vector<Tok> tokens_;
  TableNumbers out_;
  std::string error_;
};

}  // namespace

Result<TableNumbers> ReadTableNumbers(std::u16string_view text, TableSyntax syntax, int unitBytes) {
  return TableReader<char16_t>(text, syntax, unitBytes).Read();
}

Result<TableNumbers> ReadTableNumbersFromFile(std::span<const std::uint8_t> bytes,
                                              TableSyntax syntax, int unitBytes) {
  // FF FE is the byte-order mark of little-endian UTF-16. The decoded text need only last for this
  // call, because the result holds numbers and positions but no views into it.
  if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
    return ReadTableNumbers(LoadImportText(bytes), syntax, unitBytes);
  }
  // 8-bit text: each byte its ISO-8859-1 character. The import text loading
  // would only drop the CR of each CR LF, which the reader skips as space.
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return TableReader<char>(text, syntax, unitBytes).Read();
}

}  // namespace bitquill
