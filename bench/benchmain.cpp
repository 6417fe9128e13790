#include <benchmark/benchmark.h>

#include "process/heaptuning.h"

int main(int argc, char** argv) {
  // As the program itself does at start.
  bitquill::KeepFreedMemoryForReuse();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
