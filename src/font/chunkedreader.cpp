/*
 * Serves a byte stream of known or unknown size from one buffer: Take and TakeRest call Fill,
 * which pulls pieces from ReadSome until enough bytes wait between begin_ and end_. The end of the
 * data and a read error are both remembered, and ReadSome is not called after either.
 */
#include "font/chunkedreader.h"

#include <algorithm>

namespace bitquill {

bool ChunkedByteReader::Has(std::size_t count) const {
  // With no known size the answer is yes, and only Take finds out; the first comparison keeps the
  // unsigned subtraction from wrapping.
  return !size_ || (taken_ < *size_ && *size_ - taken_ >= count);
}

bool ChunkedByteReader::Fill(std::size_t count) {
  if (end_ - begin_ >= count) {
    return true;
  }
  // What is left moves to the front; the buffer grows only for a read
  // larger than it.
  std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(begin_),
            buffer_.begin() + static_cast<std::ptrdiff_t>(end_), buffer_.begin());
  end_ -= begin_;
  begin_ = 0;
  if (buffer_.size() < std::max(count, kChunkSize)) {
    buffer_.resize(std::max(count, kChunkSize));
  }
  while (end_ < count && !ended_ && !error_) {
    std::string failure;
    const std::optional<std::size_t> n =
        ReadSome(buffer_.data() + end_, buffer_.size() - end_, failure);
    if (!n) {
      error_ = failure;
    } else if (*n == 0) {
      ended_ = true;
    } else {
      end_ += *n;
    }
  }
  return end_ >= count;
}

bool ChunkedByteReader::Take(std::size_t count, const std::uint8_t*& data) {
  if (!Fill(count)) {
    return false;
  }
  // Points into the buffer, which the next Fill may shift or reallocate, so the data must be used
  // before reading on.
  data = buffer_.data() + begin_;
  begin_ += count;
  taken_ += count;
  return true;
}

bool ChunkedByteReader::TakeRest(std::vector<std::uint8_t>& out) {
  out.clear();
  if (size_ && *size_ > taken_) {
    out.reserve(static_cast<std::size_t>(*size_ - taken_));
  }
  while (Fill(1)) {
    out.insert(out.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(begin_),
               buffer_.begin() + static_cast<std::ptrdiff_t>(end_));
    taken_ += end_ - begin_;
    begin_ = end_ = 0;
  }
  // Fill(1) fails at the end and on an error alike; bytes read before an error stay in out.
  return !error_;
}

Status ChunkedByteReader::ReadStatus() const {
  if (error_) {
    return Error{*error_};
  }
  return Status::Ok();
}

}  // namespace bitquill
