/*
 * Recognises gzip data and inflates it in memory with zlib, 64 KiB at a time, into one growing
 * vector. One z_stream serves the whole input and is reset between members; once it is set up,
 * each way out of Gunzip must call inflateEnd to free it.
 */
#include "formats/common/gzip.h"

#include <zlib.h>

namespace bitquill {

bool IsGzip(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 2 && bytes[0] == 0x1F && bytes[1] == 0x8B;
}

Result<std::vector<std::uint8_t>> Gunzip(std::span<const std::uint8_t> bytes, std::size_t limit) {
  constexpr char kDamaged[] = "The compressed file is damaged.";
  z_stream stream{};
  // Adding 16 to the window bits makes zlib expect a gzip header and trailer.
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
    return Error{kDamaged};
  }
  std::vector<std::uint8_t> out;
  std::uint8_t chunk[1 << 16];
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  int status = Z_OK;
  for (;;) {
    if (status == Z_STREAM_END) {
      // Members follow one another, as gzip -d reads them; anything else ends the file.
      if (!IsGzip(std::span<const std::uint8_t>(stream.next_in, stream.avail_in)) ||
          inflateReset(&stream) != Z_OK) {
        break;
      }
      status = Z_OK;
    }
    stream.next_out = chunk;
    stream.avail_out = sizeof chunk;
    status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) {
      inflateEnd(&stream);
      return Error{kDamaged};
    }
    const std::size_t produced = sizeof chunk - stream.avail_out;
    // Tested before the append, so `out` never grows past `limit`; exactly `limit` bytes still
    // pass.
    if (out.size() + produced > limit) {
      inflateEnd(&stream);
      return Error{"The compressed file is too large."};
    }
    out.insert(out.end(), chunk, chunk + produced);
    // Input that runs out before any output can still give Z_OK; a call with nothing left gives
    // Z_BUF_ERROR, refused above.
    if (status == Z_OK && produced == 0 && stream.avail_in == 0) {
      inflateEnd(&stream);
      return Error{kDamaged};  // the stream ends before its end
    }
  }
  inflateEnd(&stream);
  return out;
}

}  // namespace bitquill
