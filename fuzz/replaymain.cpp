// Replays every file of the given corpus folders through a fuzz target, so the
// test run checks the seeds and every crash input kept beside them.

#include <sys/resource.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::size_t count = 0;
  for (int i = 1; i < argc; ++i) {
    for (const auto& entry : fs::recursive_directory_iterator(argv[i])) {
      if (!entry.is_regular_file()) {
        continue;
      }
      std::ifstream in(entry.path(), std::ios::binary);
      const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                            std::istreambuf_iterator<char>());
      LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
      ++count;
    }
  }
  // As the fuzzing runs do (-rss_limit_mb=512): no input may make a reader
  // take more, sanitizers' own memory included.
  constexpr long kRssLimitKb = 512L * 1024;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::cout << "replayed " << count << " inputs, peak " << usage.ru_maxrss / 1024 << " MB\n";
  if (usage.ru_maxrss > kRssLimitKb) {
    std::cout << "more than the 512 MB limit\n";
    return 1;
  }
  return count > 0 ? 0 : 1;
}
