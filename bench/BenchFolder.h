#pragma once
// A folder of a benchmark's own under /tmp, removed with everything in it
// when the benchmark ends.

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace penwick::bench {

struct BenchFolder {
  std::string Path = "/tmp/penwick-bench-XXXXXX";
  BenchFolder() {
    if (!mkdtemp(Path.data())) std::abort();
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Path, ignored);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
};

}  // namespace penwick::bench
