#include "font/undo.h"

#include <zstd.h>

#include <cassert>
#include <memory>
#include <new>

namespace bitquill {
namespace {

// Level 1 compresses a font state about 165 : 1 in a few milliseconds.
constexpr int kCompressionLevel = 1;

}  // namespace

// The zstd contexts, made once for the history's life.
struct CUndo::Codec {
  Codec() : compressor(ZSTD_createCCtx()), decompressor(ZSTD_createDCtx()) {
    if (compressor == nullptr || decompressor == nullptr) {
      throw std::bad_alloc();
    }
  }
  ~Codec() {
    ZSTD_freeCCtx(compressor);
    ZSTD_freeDCtx(decompressor);
  }
  Codec(const Codec&) = delete;
  Codec& operator=(const Codec&) = delete;

  ZSTD_CCtx* compressor;
  ZSTD_DCtx* decompressor;
};

CUndo::CUndo(int limit) : undoLimit(limit), codec(std::make_unique<Codec>()) {}

CUndo::~CUndo() = default;

std::size_t CUndo::HistoryBytes() const {
  std::size_t total = 0;
  for (const State& state : undoList) {
    total += state.packed.capacity();
  }
  for (const State& state : redoList) {
    total += state.packed.capacity();
  }
  return total;
}

void CUndo::TakeSnapshot() {
  std::vector<std::uint8_t> plain;
  StoreState(plain);
  TakeSnapshotOf(plain);
}

void CUndo::TakeSnapshotOf(std::span<const std::uint8_t> plain) {
  // zstd's worst case is as large as the state; left uninitialised, only the
  // pages it writes are ever touched.
  const std::size_t bound = ZSTD_compressBound(plain.size());
  const auto packed = std::make_unique_for_overwrite<std::uint8_t[]>(bound);
  const std::size_t size = ZSTD_compressCCtx(codec->compressor, packed.get(), bound, plain.data(),
                                             plain.size(), kCompressionLevel);
  if (ZSTD_isError(size)) {
    throw std::bad_alloc();  // only a failed allocation inside zstd can get here
  }
  PushUndo(State{std::vector<std::uint8_t>(packed.get(), packed.get() + size)});
  redoList.clear();
}

void CUndo::PushUndo(State state) {
  if (undoList.size() > static_cast<std::size_t>(undoLimit)) {
    undoList.pop_back();
  }
  undoList.push_front(std::move(state));
}

void CUndo::Undo() {
  if (!CanUndo()) {
    return;
  }
  redoList.push_front(std::move(undoList.front()));
  undoList.pop_front();
  Restore(undoList.front());
}

void CUndo::Redo() {
  if (!CanRedo()) {
    return;
  }
  State state = std::move(redoList.front());
  redoList.pop_front();
  PushUndo(std::move(state));
  Restore(undoList.front());
}

void CUndo::Restore(const State& state) {
  const unsigned long long plainSize =
      ZSTD_getFrameContentSize(state.packed.data(), state.packed.size());
  assert(plainSize != ZSTD_CONTENTSIZE_ERROR && plainSize != ZSTD_CONTENTSIZE_UNKNOWN);
  std::vector<std::uint8_t> plain(static_cast<std::size_t>(plainSize));
  const std::size_t size = ZSTD_decompressDCtx(codec->decompressor, plain.data(), plain.size(),
                                               state.packed.data(), state.packed.size());
  if (ZSTD_isError(size)) {
    throw std::bad_alloc();  // states are our own frames; only memory can fail here
  }
  plain.resize(size);
  LoadState(plain);
}

}  // namespace bitquill
