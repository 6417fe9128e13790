/*
 * Feeds test data to ZstdFrameWriter in pieces of various sizes and decompresses the result with
 * the zstd library, so the frames are judged by an independent reader.
 */
#include "font/zstdframe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace bitquill {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Pattern(std::size_t size) {
  Bytes bytes(size);
  std::uint32_t seed = 7;
  for (std::size_t i = 0; i < size; ++i) {
    seed = seed * 1103515245u + 12345u;
    // Runs of 1000 noisy bytes alternate with 1000 zeros, so a frame meets data that packs badly
    // and data that packs well.
    bytes[i] = (i / 1000) % 2 == 0 ? static_cast<std::uint8_t>(seed >> 24) : 0;
  }
  return bytes;
}

// A frame written in pieces of `piece` bytes.
Bytes Pack(const Bytes& plain, std::size_t piece) {
  const std::unique_ptr<ZSTD_CCtx, std::size_t (*)(ZSTD_CCtx*)> context(ZSTD_createCCtx(),
                                                                        ZSTD_freeCCtx);
  Bytes packed;
  ZstdFrameWriter frame(context.get(), 1, plain.size(), packed);
  // Empty input skips this loop, so Finish alone must produce a valid frame.
  for (std::size_t at = 0; at < plain.size(); at += piece) {
    frame.Add(std::span(plain).subspan(at, std::min(piece, plain.size() - at)));
  }
  frame.Finish();
  return packed;
}

TEST(ZstdFrame, ZstdReadsBackWhateverThePieces) {
  struct Case {
    std::size_t size, piece;
  };
  for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{1000, 7}, Case{700000, 65544},
                        Case{700000, 700000}, Case{700000, 8}}) {
    const Bytes plain = Pattern(c.size);
    const Bytes packed = Pack(plain, c.piece);
    EXPECT_EQ(ZSTD_getFrameContentSize(packed.data(), packed.size()), c.size);
    // The spare byte gives empty input a real buffer and leaves room for one byte too many to show
    // up.
    Bytes back(c.size + 1);
    const std::size_t size =
        ZSTD_decompress(back.data(), back.size(), packed.data(), packed.size());
    ASSERT_FALSE(ZSTD_isError(size)) << c.size << " " << c.piece;
    back.resize(size);
    EXPECT_TRUE(back == plain) << c.size << " " << c.piece;
  }
}

}  // namespace
}  // namespace bitquill
