/*
 * Turns source text in one of several languages into the list of numbers in its data lines.
 * ReadTableNumbers runs a TableReader, which handles one line at a time: ScanLine cuts it into
 * tokens, then TakeCLine or TakeDirectiveLine decides which tokens are data and passes them on,
 * item by item, to TakeItem. TakeItem parses each word by the rules of the syntax and adds to the
 * result. Comment and brace depth carry over from line to line, so lines must be read in order.
 * The first bad item stops the reading with a message.
 */
#include "formats/tablesyntax.h"

#include <optional>
#include <string>

namespace bitquill {
namespace {

// Matched character for character, so a mark written with spaces after its commas is not
// recognised.
constexpr std::u16string_view kHeaderMark = u"'B','Q','D','1'";
// Held in 64 bits so that a value just past the limit can be compared before anything wraps.
constexpr std::uint64_t kLargest = 0xFFFFFFFFu;

// kMark covers all four quoted letters and their commas as one token, which keeps the mark from
// being split into skipped literals.
enum class TokenKind { kWord, kPunct, kLiteral, kMark };

// The text is a view into the source, not a copy, so the source must outlive the token. TakeItem
// also relies on this when it measures from one token to another.
struct Token {
  TokenKind kind;
  std::u16string_view text;
};

// The prefixes $ and %, and the dot of .byte, count as word characters so that a number or
// directive stays one token. The minus does not, so it arrives as punctuation before its number.
bool IsWordChar(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
         c == u'_' || c == u'$' || c == u'%' || c == u'.' || c == u'@' || c == u'?';
}

// LF is left out because it ends a line and must reach ScanLine. CR counts as space, so CR LF
// files read the same, and so does a byte order mark.
bool IsSpace(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\f' || c == u'\v' || c == 0xFEFF;
}

char16_t Lower(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// Only the first argument is folded, so the second must already be in lower case.
bool EqualsLower(std::u16string_view word, std::u16string_view lower) {
  if (word.size() != lower.size()) {
    return false;
  }
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (Lower(word[i]) != lower[i]) {
      return false;
    }
  }
  return true;
}

// Letters beyond F give 16 to 35 and other characters 99, all at or above the largest base used
// here, so one comparison in ParseDigits refuses them.
int DigitValue(char16_t c) {
  if (c >= u'0' && c <= u'9') {
    return c - u'0';
  }
  if (c >= u'a' && c <= u'z') {
    return c - u'a' + 10;
  }
  if (c >= u'A' && c <= u'Z') {
    return c - u'A' + 10;
  }
  return 99;
}

enum class Digits { kOk, kNotANumber, kTooLarge };

// The digits of `text` in `base`, `_` separators allowed where `underscores`.
Digits ParseDigits(std::u16string_view text, int base, bool underscores, std::uint64_t& value) {
  value = 0;
  bool any = false;
  for (const char16_t c : text) {
    // A separator counts only after a first digit: "1_000" is read as 1000, while "_1" is refused.
    if (c == u'_' && underscores && any) {
      continue;
    }
    const int digit = DigitValue(c);
    if (digit >= base) {
      return Digits::kNotANumber;
    }
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    // Checking after each digit keeps the product far inside 64 bits. For 4294967296, nine digits
    // give 429496729, and the tenth makes 4294967296, one above the limit. The return is
    // immediate, so characters after that point are not examined.
    if (value > kLargest) {
      return Digits::kTooLarge;
    }
    any = true;
  }
  // Without a single digit there is no number, which covers a bare prefix such as "$".
  return any ? Digits::kOk : Digits::kNotANumber;
}

bool AllBinary(std::u16string_view text) {
  for (const char16_t c : text) {
    if (c != u'0' && c != u'1') {
      return false;
    }
  }
  return !text.empty();
}

Digits ParseSpin(std::u16string_view word, bool bareBinary, int unitBytes, std::uint64_t& value) {
  // The longer prefix must be tested first, or the second % would be taken for a binary digit and
  // refused. "%%3210" is 3 * 64 + 2 * 16 + 1 * 4 + 0 = 228.
  if (word.starts_with(u"%%")) {
    return ParseDigits(word.substr(2), 4, true, value);
  }
  if (word.starts_with(u"%")) {
    return ParseDigits(word.substr(1), 2, true, value);
  }
  if (word.starts_with(u"$")) {
    return ParseDigits(word.substr(1), 16, true, value);
  }
  // Only a word of exactly the unit's width is taken as binary. With unitBytes 1, "00000101" is 5,
  // but "101" falls through and is decimal one hundred and one.
  if (bareBinary && AllBinary(word) && word.size() == static_cast<std::size_t>(8 * unitBytes)) {
    return ParseDigits(word, 2, false, value);
  }
  return ParseDigits(word, 10, true, value);
}

Digits ParseC(std::u16string_view word, std::uint64_t& value) {
  // Suffix letters come off in either case and any order, so "10UL" is 10. This is safe for hex
  // because neither U nor L is a hex digit.
  while (!word.empty() && (Lower(word.back()) == u'u' || Lower(word.back()) == u'l')) {
    word.remove_suffix(1);
  }
  if (word.size() > 2 && word[0] == u'0' && Lower(word[1]) == u'x') {
    return ParseDigits(word.substr(2), 16, false, value);
  }
  if (word.size() > 2 && word[0] == u'0' && Lower(word[1]) == u'b') {
    return ParseDigits(word.substr(2), 2, false, value);
  }
  // A leading zero means octal: "017" is 15 and "08" is refused. The length test lets a lone "0"
  // go on to the decimal case.
  if (word.size() > 1 && word[0] == u'0') {
    return ParseDigits(word.substr(1), 8, false, value);
  }
  return ParseDigits(word, 10, false, value);
}

Digits ParseAssembly(std::u16string_view word, std::uint64_t& value) {
  if (word.size() > 2 && word[0] == u'0' && Lower(word[1]) == u'x') {
    return ParseDigits(word.substr(2), 16, false, value);
  }
  if (word.size() > 1 && word[0] == u'$') {
    return ParseDigits(word.substr(1), 16, false, value);
  }
  // The first character must be a decimal digit, so "0FFh" is 255 but "FFh" is refused. This test
  // comes before the binary ones, so "0b1h" is hex B1, or 177.
  if (word.size() > 1 && Lower(word.back()) == u'h' && DigitValue(word[0]) < 10) {
    return ParseDigits(word.substr(0, word.size() - 1), 16, false, value);
  }
  // All characters before the suffix must be 0 or 1: "1010b" is 10, while "12b" falls through and
  // is refused as decimal.
  if (word.size() > 1 && Lower(word.back()) == u'b' && AllBinary(word.substr(0, word.size() - 1))) {
    return ParseDigits(word.substr(0, word.size() - 1), 2, false, value);
  }
  if (word.size() > 2 && word[0] == u'0' && Lower(word[1]) == u'b') {
    return ParseDigits(word.substr(2), 2, false, value);
  }
  // A leading zero has no meaning here, so "010" is ten, not eight as in C.
  return ParseDigits(word, 10, false, value);
}

// Keeps messages short and in ASCII: at most 40 characters, each one outside ASCII replaced by a
// question mark.
std::string Shown(std::u16string_view text) {
  std::string out;
  for (const char16_t c : text.substr(0, 40)) {
    out += c < 0x80 ? static_cast<char>(c) : '?';
  }
  return text.size() > 40 ? out + "..." : out;
}

// Any syntax but assembly gets the Spin list. C lines never come here, since Read sends them to
// TakeCLine.
bool IsDirective(TableSyntax syntax, std::u16string_view word) {
  static constexpr std::u16string_view kSpin[] = {u"byte", u"word", u"long"};
  static constexpr std::u16string_view kAssembly[] = {u"db",    u"dw",     u"dd",    u".byte",
                                                      u".word", u".short", u".long", u".int"};
  if (syntax == TableSyntax::kAssembly) {
    for (const std::u16string_view directive : kAssembly) {
      if (EqualsLower(word, directive)) {
        return true;
      }
    }
    return false;
  }
  for (const std::u16string_view directive : kSpin) {
    if (EqualsLower(word, directive)) {
      return true;
    }
  }
  return false;
}

// Reads one text in one syntax; state carries across lines.
class TableReader {
 public:
  // The reader keeps a view of the text, so the caller's text must stay alive until Read returns.
  TableReader(std::u16string_view text, TableSyntax syntax, int unitBytes)
      : text_(text), syntax_(syntax), unitBytes_(unitBytes) {}

  Result<TableNumbers> Read() {
    // Only a starting capacity, on the scale of "255," taking four characters for one number; the
    // vector still grows if needed.
    out_.numbers.reserve(text_.size() / 4);
    while (pos_ < text_.size()) {
      tokens_.clear();
      if (!ScanLine()) {
        return Error{error_};
      }
      if (!(syntax_ == TableSyntax::kC ? TakeCLine() : TakeDirectiveLine())) {
        return Error{error_};
      }
      // Counted after the line's tokens are taken, so a message from TakeItem names the line being
      // read. It holds only if ScanLine consumes exactly one LF a call.
      ++line_;
    }
    // The result is moved out, so a reader serves for one Read only.
    return std::move(out_);
  }

 private:
  // Cuts the line at pos_ into tokens, dropping comments and white space;
  // leaves pos_ after the line's LF.
  bool ScanLine() {
    const bool c = syntax_ == TableSyntax::kC;
    const bool spin = syntax_ == TableSyntax::kSpin || syntax_ == TableSyntax::kSpinBinary;
    // A C preprocessor line is no data.
    if (c && blockDepth_ == 0) {
      std::size_t first = pos_;
      while (first < text_.size() && IsSpace(text_[first])) {
        ++first;
      }
      if (first < text_.size() && text_[first] == u'#') {
        SkipToLineEnd();
        return true;
      }
    }
    while (pos_ < text_.size()) {
      const char16_t ch = text_[pos_];
      // Tested before the comment depth, so a comment over several lines still ends each of them
      // and the line count stays right.
      if (ch == u'\n') {
        ++pos_;
        return true;
      }
      if (blockDepth_ > 0) {
        SkipInBlock(spin);
        continue;
      }
      if (IsSpace(ch)) {
        ++pos_;
      } else if (ch == u'\'' && text_.substr(pos_, kHeaderMark.size()) == kHeaderMark) {
        tokens_.push_back({TokenKind::kMark, text_.substr(pos_, kHeaderMark.size())});
        pos_ += kHeaderMark.size();
      } else if (spin && ch == u'\'') {
        SkipToLineEnd();
        return true;
      } else if (spin && ch == u'{') {
        // The kind of block is fixed when it opens, because "{{" ends only at "}}" while a single
        // brace counts nested ones.
        docBlock_ = pos_ + 1 < text_.size() && text_[pos_ + 1] == u'{';
        pos_ += docBlock_ ? 2 : 1;
        blockDepth_ = 1;
      } else if (c && text_.substr(pos_, 2) == u"//") {
        SkipToLineEnd();
        return true;
      } else if (c && text_.substr(pos_, 2) == u"/*") {
        pos_ += 2;
        blockDepth_ = 1;
      } else if (syntax_ == TableSyntax::kAssembly && ch == u';') {
        SkipToLineEnd();
        return true;
      } else if (ch == u'"' || (!spin && ch == u'\'')) {
        // Backslash escapes are honoured only in C; in the other syntaxes a backslash is an
        // ordinary character.
        ScanLiteral(ch, c);
      } else if (IsWordChar(ch)) {
        const std::size_t begin = pos_;
        while (pos_ < text_.size() && IsWordChar(text_[pos_])) {
          ++pos_;
        }
        tokens_.push_back({TokenKind::kWord, text_.substr(begin, pos_ - begin)});
      } else {
        tokens_.push_back({TokenKind::kPunct, text_.substr(pos_, 1)});
        ++pos_;
      }
    }
    return true;
  }

  void SkipToLineEnd() {
    while (pos_ < text_.size() && text_[pos_] != u'\n') {
      ++pos_;
    }
    if (pos_ < text_.size()) {
      ++pos_;
    }
  }

  // Inside a block comment: up to its end or the line's end.
  void SkipInBlock(bool spin) {
    // Stops at the LF without consuming it, leaving ScanLine to end the line while blockDepth_
    // carries the comment on to the next.
    while (pos_ < text_.size() && text_[pos_] != u'\n') {
      if (!spin) {
        if (text_.substr(pos_, 2) == u"*/") {
          pos_ += 2;
          blockDepth_ = 0;
          return;
        }
      } else if (docBlock_) {
        if (text_.substr(pos_, 2) == u"}}") {
          pos_ += 2;
          blockDepth_ = 0;
          return;
        }
      } else if (text_[pos_] == u'{') {
        ++blockDepth_;
      } else if (text_[pos_] == u'}' && --blockDepth_ == 0) {
        ++pos_;
        return;
      }
      ++pos_;
    }
  }

  // A string or character literal, up to its closing quote or the line's end.
  void ScanLiteral(char16_t quote, bool escapes) {
    // Steps past the opening quote first, or it would be taken for the closing one.
    const std::size_t begin = pos_++;
    while (pos_ < text_.size() && text_[pos_] != u'\n') {
      // Skipping both characters keeps an escaped quote from ending the literal. A backslash right
      // before the LF is not skipped this way, so the line still ends there.
      if (escapes && text_[pos_] == u'\\' && pos_ + 1 < text_.size() && text_[pos_ + 1] != u'\n') {
        pos_ += 2;
        continue;
      }
      if (text_[pos_++] == quote) {
        break;
      }
    }
    tokens_.push_back({TokenKind::kLiteral, text_.substr(begin, pos_ - begin)});
  }

  static bool IsPunct(const Token& token, char16_t c) {
    return token.kind == TokenKind::kPunct && token.text[0] == c;
  }

  // Spin and assembly: [label[:]] directive items.
  bool TakeDirectiveLine() {
    std::size_t start = 0;
    const auto directiveAt = [this](std::size_t i) {
      return i < tokens_.size() && tokens_[i].kind == TokenKind::kWord &&
             IsDirective(syntax_, tokens_[i].text);
    };
    // The accepted shapes are "byte 1", "data byte 1", and "data: byte 1" or ":data byte 1", with
    // the items starting at token 1, 2 or 3. Any other line is passed over as no data, without an
    // error.
    if (directiveAt(0)) {
      start = 1;
    } else if (tokens_.size() > 1 && tokens_[0].kind == TokenKind::kWord && directiveAt(1)) {
      start = 2;
    } else if (tokens_.size() > 2 &&
               ((tokens_[0].kind == TokenKind::kWord && IsPunct(tokens_[1], u':')) ||
                (IsPunct(tokens_[0], u':') && tokens_[1].kind == TokenKind::kWord)) &&
               directiveAt(2)) {
      start = 3;
    } else {
      return true;
    }
    // "byte[address]" and the like are code, not data.
    if (start < tokens_.size() &&
        (IsPunct(tokens_[start], u'[') || IsPunct(tokens_[start], u'(') ||
         IsPunct(tokens_[start], u':') || IsPunct(tokens_[start], u'='))) {
      return true;
    }
    // From here on every item has to be valid, so a symbol name after a directive is an error. A
    // directive with nothing after it adds no numbers.
    return TakeItems(start, tokens_.size());
  }

  // C: the items of array initialisers, and lines "char|short|int values".
  bool TakeCLine() {
    if (initDepth_ == 0 && tokens_.size() > 1 && tokens_[0].kind == TokenKind::kWord &&
        (tokens_[0].text == u"char" || tokens_[0].text == u"short" || tokens_[0].text == u"int")) {
      const Token& next = tokens_[1];
      // The token after the type tells data from a declaration: "int 5, 6" is data, while "int x =
      // 5;" goes on to the brace search below.
      const bool value = next.kind == TokenKind::kLiteral || next.kind == TokenKind::kMark ||
                         IsPunct(next, u'-') ||
                         (next.kind == TokenKind::kWord && DigitValue(next.text[0]) < 10);
      if (value) {
        return TakeItems(1, tokens_.size());
      }
    }
    // Inside an initialiser left open by an earlier line, the first item starts at token 0. Items
    // do not continue across lines.
    std::size_t itemStart = 0;
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
      const Token& token = tokens_[i];
      if (initDepth_ == 0) {
        // Only a brace directly after an equals sign opens data, so function bodies and struct
        // definitions are passed over.
        if (IsPunct(token, u'{') && afterEquals_) {
          initDepth_ = 1;
          itemStart = i + 1;
        }
        afterEquals_ = IsPunct(token, u'=');
        continue;
      }
      // Braces separate items just as commas do. In "{ {1, 2}, 3 }" the depth goes 1, 2, 1, 0, and
      // the empty items beside the inner braces are accepted, leaving 1, 2 and 3.
      if (IsPunct(token, u'{') || IsPunct(token, u'}') || IsPunct(token, u',')) {
        if (!TakeItem(itemStart, i)) {
          return false;
        }
        itemStart = i + 1;
        if (IsPunct(token, u'{')) {
          ++initDepth_;
        } else if (IsPunct(token, u'}') && --initDepth_ == 0) {
          afterEquals_ = false;
        }
      }
    }
    // Takes a last number that has no comma after it on the line. Once the initialiser is closed,
    // what is left, such as the semicolon, is ignored.
    return initDepth_ == 0 || TakeItem(itemStart, tokens_.size());
  }

  // Comma-separated items of tokens [begin, end).
  bool TakeItems(std::size_t begin, std::size_t end) {
    std::size_t itemStart = begin;
    for (std::size_t i = begin; i < end; ++i) {
      if (IsPunct(tokens_[i], u',')) {
        if (!TakeItem(itemStart, i)) {
          return false;
        }
        itemStart = i + 1;
      }
    }
    // The part after the last comma is an item too, and it is empty when the line ends in a comma.
    return TakeItem(itemStart, end);
  }

  // One item: nothing, a literal (skipped), the header mark, or a number
  // with an optional minus.
  bool TakeItem(std::size_t begin, std::size_t end) {
    // Empty items must pass, since trailing commas and nested braces both produce them.
    if (begin == end) {
      return true;
    }
    const Token& first = tokens_[begin];
    if (end - begin == 1 && first.kind == TokenKind::kLiteral) {
      return true;
    }
    if (end - begin == 1 && first.kind == TokenKind::kMark) {
      // The count so far is the index the next number will get: after six numbers the mark is
      // stored as 6. A mark with no number after it equals the final count.
      out_.headerMarks.push_back(out_.numbers.size());
      return true;
    }
    const bool negative = IsPunct(first, u'-');
    const std::size_t wordAt = negative ? begin + 1 : begin;
    // Exactly one word may follow the optional minus, so "1 2", "1 + 2" and a lone minus are all
    // refused.
    if (end - wordAt != 1 || tokens_[wordAt].kind != TokenKind::kWord) {
      std::u16string_view shown = first.text;
      if (end - begin > 1) {
        const Token& last = tokens_[end - 1];
        // Both tokens view the same source, so the distance between them gives the item as
        // written, spaces included.
        shown = std::u16string_view(
            first.text.data(),
            static_cast<std::size_t>(last.text.data() - first.text.data()) + last.text.size());
      }
      error_ = "Line " + std::to_string(line_) + ": \"" + Shown(shown) + "\" is not a number.";
      return false;
    }
    const std::u16string_view word = tokens_[wordAt].text;
    std::uint64_t value = 0;
    Digits digits = Digits::kNotANumber;
    switch (syntax_) {
      case TableSyntax::kSpin:
      case TableSyntax::kSpinBinary:
        digits = ParseSpin(word, syntax_ == TableSyntax::kSpinBinary, unitBytes_, value);
        break;
      case TableSyntax::kC:
        digits = ParseC(word, value);
        break;
      case TableSyntax::kAssembly:
        digits = ParseAssembly(word, value);
        break;
    }
    if (digits == Digits::kNotANumber) {
      error_ = "Line " + std::to_string(line_) + ": \"" + Shown(word) + "\" is not a number.";
      return false;
    }
    if (digits == Digits::kTooLarge) {
      error_ = "Line " + std::to_string(line_) + ": the value " + Shown(word) + " is too large.";
      return false;
    }
    const std::int64_t signedValue = static_cast<std::int64_t>(value);
    out_.numbers.push_back({negative ? -signedValue : signedValue, line_});
    return true;
  }

  std::u16string_view text_;
  TableSyntax syntax_;
  int unitBytes_;
  std::size_t pos_ = 0;
  std::int32_t line_ = 1;
  int blockDepth_ = 0;     // inside a block comment
  bool docBlock_ = false;  // the block is Spin's {{ }}
  int initDepth_ = 0;      // C: inside an initialiser's braces
  // True while the last token seen outside an initialiser was an equals sign. It is a member so
  // that the opening brace may stand on a later line.
  bool afterEquals_ = false;
  std::vector<Token> tokens_;
  TableNumbers out_;
  // Set by TakeItem just before it returns false, and passed on by Read.
  std::string error_;
};

}  // namespace

Result<TableNumbers> ReadTableNumbers(std::u16string_view text, TableSyntax syntax, int unitBytes) {
  return TableReader(text, syntax, unitBytes).Read();
}

}  // namespace bitquill
