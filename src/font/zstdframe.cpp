/*
 * Streams data into and out of a single zstd frame, so neither side needs the whole plain data in
 * memory. The writer is given the total size at construction, takes pieces through Add and must be
 * closed with Finish; the reader hands out decompressed bytes on request until the frame ends.
 * Both borrow a context that the caller owns and can reuse for one frame after another.
 */
#include "font/zstdframe.h"

#include <new>

namespace bitquill {

ZstdFrameWriter::ZstdFrameWriter(ZSTD_CCtx* context, int level, std::uint64_t size,
                                 std::vector<std::uint8_t>& out)
    : context_(context), out_(out), chunk_(ZSTD_CStreamOutSize()) {
  // Drops what an unfinished earlier frame may have left in the shared context. The reset keeps
  // parameters, so the level is set anew each time.
  ZSTD_CCtx_reset(context_, ZSTD_reset_session_only);
  ZSTD_CCtx_setParameter(context_, ZSTD_c_compressionLevel, level);
  ZSTD_CCtx_setPledgedSrcSize(context_, size);
}

// zstd may hold input back in its own buffers, so the output is complete only after Finish.
void ZstdFrameWriter::Add(std::span<const std::uint8_t> piece) {
  Run(piece, ZSTD_e_continue);
}

void ZstdFrameWriter::Finish() {
  Run({}, ZSTD_e_end);
}

void ZstdFrameWriter::Run(std::span<const std::uint8_t> piece, ZSTD_EndDirective mode) {
  ZSTD_inBuffer in{piece.data(), piece.size(), 0};
  for (;;) {
    ZSTD_outBuffer out{chunk_.data(), chunk_.size(), 0};
    const std::size_t left = ZSTD_compressStream2(context_, &out, &in, mode);
    if (ZSTD_isError(left)) {
      // Only a failed allocation inside zstd, or pieces that do not add up
      // to the size given (a fault of the caller), get here.
      throw std::bad_alloc();
    }
    out_.insert(out_.end(), chunk_.data(), chunk_.data() + out.pos);
    // While pieces are added, the loop ends once the input is consumed. At the end it must go on
    // until zstd has nothing left to flush, which can take more than one chunk.
    if (mode == ZSTD_e_end ? left == 0 : in.pos == in.size) {
      return;
    }
  }
}

ZstdFrameReader::ZstdFrameReader(ZSTD_DCtx* context, std::span<const std::uint8_t> frame)
    : context_(context), in_{frame.data(), frame.size(), 0} {
  ZSTD_DCtx_reset(context_, ZSTD_reset_session_only);
  const unsigned long long size = ZSTD_getFrameContentSize(frame.data(), frame.size());
  // A frame need not record its plain size, so the size is passed on only when the header gives
  // one.
  if (size != ZSTD_CONTENTSIZE_ERROR && size != ZSTD_CONTENTSIZE_UNKNOWN) {
    SetSize(size);
  }
}

std::optional<std::size_t> ZstdFrameReader::ReadSome(std::uint8_t* out, std::size_t size,
                                                     std::string& failure) {
  while (!done_) {
    ZSTD_outBuffer target{out, size, 0};
    const std::size_t left = ZSTD_decompressStream(context_, &target, &in_);
    if (ZSTD_isError(left)) {
      failure = ZSTD_getErrorName(left);
      return std::nullopt;
    }
    // Remembered before returning, because the last bytes and the frame's end can arrive in the
    // same call; the next call then returns 0.
    done_ = left == 0;
    if (target.pos > 0) {
      return target.pos;
    }
    // zstd can take input without giving output, so an empty round is an error only when no input
    // remains and the frame is still open.
    if (!done_ && in_.pos == in_.size) {
      failure = "The packed data ends early.";
      return std::nullopt;
    }
  }
  return 0;
}

}  // namespace bitquill
