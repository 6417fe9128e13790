/*
 * Checks that a ZstdFrameWriter and a ZstdFrameReader carry bytes through a Zstandard frame
 * unchanged, and that a broken frame ends in a failed status. Pack feeds the writer in pieces of
 * one size and Unpack reads in takes of another, so block borders on the two sides need not line
 * up. The reader's status is asked for last, once the whole frame has been read.
 */
#include "font/zstdframe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace bitquill {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Stretches of 1000 noisy bytes alternate with 1000 zeros, so the frame holds data that compresses
// badly as well as data that compresses well.
Bytes Pattern(std::size_t size) {
  Bytes bytes(size);
  std::uint32_t seed = 7;
  for (std::size_t i = 0; i < size; ++i) {
    seed = seed * 1103515245u + 12345u;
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
  // The last piece may be shorter: 1000 bytes in pieces of 7 end with one of 6. For empty input
  // nothing is added and Finish alone completes the frame.
  for (std::size_t at = 0; at < plain.size(); at += piece) {
    frame.Add(std::span(plain).subspan(at, std::min(piece, plain.size() - at)));
  }
  frame.Finish();
  return packed;
}

struct Unpacked {
  Bytes bytes;
  Status status;
};

// Reads a frame back in takes of `take` bytes, then the rest.
Unpacked Unpack(const Bytes& packed, std::size_t take) {
  const std::unique_ptr<ZSTD_DCtx, std::size_t (*)(ZSTD_DCtx*)> context(ZSTD_createDCtx(),
                                                                        ZSTD_freeDCtx);
  ZstdFrameReader reader(context.get(), packed);
  Unpacked out;
  const std::uint8_t* data = nullptr;
  // Only full takes are read here. With 1000 bytes and takes of 3, the loop copies 999 and
  // TakeRest delivers the last one. Damage makes the loop stop early, and the status then tells
  // why.
  while (reader.Has(take) && reader.Take(take, data)) {
    out.bytes.insert(out.bytes.end(), data, data + take);
  }
  Bytes rest;
  reader.TakeRest(rest);
  out.bytes.insert(out.bytes.end(), rest.begin(), rest.end());
  out.status = reader.ReadStatus();
  return out;
}

TEST(ZstdFrame, BytesComeBackWhateverThePiecesAndTakes) {
  struct Case {
    std::size_t size, piece, take;
  };
  for (const Case& c : {Case{0, 1, 1}, Case{1, 1, 1}, Case{1000, 7, 3}, Case{700000, 65544, 8},
                        Case{700000, 700000, 300000}, Case{700000, 8, 65544}}) {
    const Bytes plain = Pattern(c.size);
    const Unpacked back = Unpack(Pack(plain, c.piece), c.take);
    EXPECT_TRUE(back.status.ok()) << c.size << " " << c.piece << " " << c.take;
    EXPECT_TRUE(back.bytes == plain) << c.size << " " << c.piece << " " << c.take;
  }
}

TEST(ZstdFrame, ADamagedFrameIsAFailedReadWithAMessage) {
  const Bytes packed = Pack(Pattern(300000), 4096);
  Bytes cut(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(packed.size() / 2));
  Bytes garbled = packed;
  // The first 20 bytes stay intact, so the damage lies further inside the frame, unlike the
  // three-byte input, which is too short even for the magic number.
  for (std::size_t i = 20; i < garbled.size(); i += 3) {
    garbled[i] ^= 0x5A;
  }
  for (const Bytes& damaged : {cut, garbled, Bytes{1, 2, 3}}) {
    const Unpacked back = Unpack(damaged, 1000);
    ASSERT_FALSE(back.status.ok()) << damaged.size();
    EXPECT_FALSE(back.status.message().empty());
  }
}

}  // namespace
}  // namespace bitquill
