#pragma once

#include <zstd.h>

#include <cstdint>
#include <span>
#include <vector>

namespace bitquill {

// Compresses bytes handed over piece by piece into one zstd frame, appended
// to `out` as it comes: no buffer the size of the input is ever made.
class ZstdFrameWriter {
 public:
  // `size` is the exact count of bytes the pieces will add up to; it goes
  // into the frame, so the reader knows what it unpacks.
  ZstdFrameWriter(ZSTD_CCtx* context, int level, std::uint64_t size,
                  std::vector<std::uint8_t>& out);

  void Add(std::span<const std::uint8_t> piece);
  // Ends the frame; nothing may be added after it.
  void Finish();

 private:
  void Run(std::span<const std::uint8_t> piece, ZSTD_EndDirective mode);

  ZSTD_CCtx* context_;
  std::vector<std::uint8_t>& out_;
  std::vector<std::uint8_t> chunk_;
};

}  // namespace bitquill
