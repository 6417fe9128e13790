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

}  // namespace bitquill
