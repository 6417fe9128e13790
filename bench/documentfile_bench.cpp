// Saving and loading a 128 x 128 font against writing and reading the same bytes raw.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "benchfont.h"
#include "font/documentfile.h"
#include "font/fileio.h"

namespace bitquill::bench {
namespace {

std::string BenchPath(const char* name) {
  return std::string("/tmp/bitquill-bench-") + std::to_string(::getpid()) + "-" + name;
}

// The stroke font written as a document file; returns its size.
std::size_t WriteStrokeDocument(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  WriteDocument(StrokeFont(), bytes);
  (void)WriteFileAtomically(path, bytes);
  return bytes.size();
}

// Baseline: one write() of the whole file's bytes into a fresh file.
void BM_BulkWrite(benchmark::State& state) {
  std::vector<std::uint8_t> bytes;
  WriteDocument(StrokeFont(), bytes);
  const std::string path = BenchPath("bulk");
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::close(fd);
  }
  ::unlink(path.c_str());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_BulkWrite)->Unit(benchmark::kMillisecond);

// Save: serialise into a reused buffer, write a temporary file, rename it into place.
void BM_SaveDocument(benchmark::State& state) {
  std::vector<std::uint8_t> bytes;
  const std::string path = BenchPath("save");
  for (auto _ : state) {
    WriteDocument(StrokeFont(), bytes);
    if (!WriteFileAtomically(path, bytes)) {
      state.SkipWithError("save failed");
    }
  }
  ::unlink(path.c_str());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond);

// Baseline: the file read whole into memory.
void BM_ReadWhole(benchmark::State& state) {
  const std::string path = BenchPath("readwhole");
  const std::size_t size = WriteStrokeDocument(path);
  for (auto _ : state) {
    auto read = ReadFileBytes(path);
    benchmark::DoNotOptimize(read.value().data());
  }
  ::unlink(path.c_str());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_ReadWhole)->Unit(benchmark::kMillisecond);

// Baseline for the open: the file read whole and parsed into a new font model.
void BM_LoadDocumentReadWhole(benchmark::State& state) {
  const std::string path = BenchPath("load");
  const std::size_t size = WriteStrokeDocument(path);
  for (auto _ : state) {
    auto read = ReadFileBytes(path);
    auto font = ReadDocument(read.value());
    benchmark::DoNotOptimize(font.ok());
  }
  ::unlink(path.c_str());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_LoadDocumentReadWhole)->Unit(benchmark::kMillisecond);

// Open: the file read in pieces into a new font model.
void BM_LoadDocument(benchmark::State& state) {
  const std::string path = BenchPath("pieces");
  const std::size_t size = WriteStrokeDocument(path);
  for (auto _ : state) {
    auto font = ReadDocumentFile(path);
    benchmark::DoNotOptimize(font.ok());
  }
  ::unlink(path.c_str());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_LoadDocument)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bitquill::bench
