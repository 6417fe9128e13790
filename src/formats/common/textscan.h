#pragma once

#include <cstdint>
#include <string_view>

namespace bitquill {

// Walks the pieces of a text cut at delimiter characters: a run of
// delimiters makes one cut, cuts at the very start are skipped, and no piece
// is empty. Pieces are views into the text; nothing is copied.
template <class IsDelimiter>
class PieceCursor {
 public:
  PieceCursor(std::u16string_view text, IsDelimiter isDelimiter)
      : text_(text), isDelimiter_(isDelimiter) {}

  // The next piece, or false at the end of the text.
  bool Next(std::u16string_view& piece) {
    while (pos_ < text_.size() && isDelimiter_(text_[pos_])) {
      ++pos_;
    }
    if (pos_ == text_.size()) {
      return false;
    }
    const std::size_t begin = pos_;
    while (pos_ < text_.size() && !isDelimiter_(text_[pos_])) {
      ++pos_;
    }
    piece = text_.substr(begin, pos_ - begin);
    return true;
  }

  // The text after the last piece handed out.
  std::u16string_view Rest() const { return text_.substr(pos_); }

 private:
  std::u16string_view text_;
  IsDelimiter isDelimiter_;
  std::size_t pos_ = 0;
};

template <class IsDelimiter>
PieceCursor<IsDelimiter> Pieces(std::u16string_view text, IsDelimiter isDelimiter) {
  return PieceCursor<IsDelimiter>(text, isDelimiter);
}

inline bool StartsWith(std::u16string_view text, std::u16string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// A decimal integer read from the start of `text` as atoi reads it: optional
// white space, an optional sign, then digits up to the first non-digit; 0
// without digits. Values beyond 32 bits saturate.
std::int32_t LeadingDecimal(std::u16string_view text);

// A hexadecimal field: the digits (either case) from the start of `text` up
// to the first character that is not one; 0 when it does not start with one.
std::uint32_t LeadingHex(std::u16string_view text);

}  // namespace bitquill
