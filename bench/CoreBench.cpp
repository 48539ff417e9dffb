// The register core: recomputing every balance (done after every change of the
// register), kept as a record, and loading a full register file, against its
// floor.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchFolder.h"
#include "BenchRegister.h"
#include "FloorReport.h"
#include "core/Balances.h"
#include "core/RegisterFile.h"
#include "storage/RegisterFileIo.h"

namespace penwick::bench {
namespace {

void BM_RecomputeBalances(benchmark::State& state) {
  Register reg = FullRegister();
  if (RecomputeBalances(reg) != BalanceFit::Fits) {
    state.SkipWithError("the benchmark register overflows");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(RecomputeBalances(reg));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * (kMaxRows - 1));
}
BENCHMARK(BM_RecomputeBalances);

// What a command that changes the register pays in all: keep a copy, recompute.
void BM_SnapshotAndRecompute(benchmark::State& state) {
  Register reg = FullRegister();
  for (auto _ : state) {
    Register kept = reg;
    benchmark::DoNotOptimize(kept);
    benchmark::DoNotOptimize(RecomputeBalances(reg));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SnapshotAndRecompute);

void BM_ConstructRegister(benchmark::State& state) {
  for (auto _ : state) {
    Register reg;
    benchmark::DoNotOptimize(reg);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ConstructRegister);

// A full register saved to a file of its own, removed with its folder at exit.
struct TempRegisterFile {
  BenchFolder Folder;
  std::string Path = Folder.Path + "/full.pwk";
  TempRegisterFile() {
    Register reg = FullRegister();
    if (RecomputeBalances(reg) != BalanceFit::Fits) std::abort();
    if (!SaveRegisterFile(Path, reg).Ok()) std::abort();
  }
};

const std::string& FullRegisterFile() {
  static const TempRegisterFile kFile;
  return kFile.Path;
}

// The floor of loading: the same bytes read into memory, nothing made of them.
void BM_RawRead(benchmark::State& state) {
  const std::string& path = FullRegisterFile();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    std::string content;
    char buffer[65536];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
      content.append(buffer, static_cast<std::size_t>(got));
    ::close(fd);
    bytes += content.size();
    benchmark::DoNotOptimize(content);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_RawRead);

// What Open pays: an empty register, then the file read and parsed into it.
void BM_LoadRegister(benchmark::State& state) {
  const std::string& path = FullRegisterFile();
  for (auto _ : state) {
    Register reg;
    if (!LoadRegisterFile(path, reg).Ok()) {
      state.SkipWithError("the register file does not load");
      return;
    }
    benchmark::DoNotOptimize(reg);
  }
}
BENCHMARK(BM_LoadRegister);

void BM_FormatAndParseRegisterFile(benchmark::State& state) {
  Register reg = FullRegister();
  if (RecomputeBalances(reg) != BalanceFit::Fits) std::abort();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = FormatRegisterFile(reg);
    Register read;
    benchmark::DoNotOptimize(ParseRegisterFile(text, read));
    bytes += text.size();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_FormatAndParseRegisterFile);

// The recomputation has no goal: digit by digit on the stacks it takes some
// microseconds, which no user can feel beside the redraw that follows it.
const bool kReported[] = {
    CompareWithFloor("BM_LoadRegister", "BM_RawRead", "load / raw read of the same bytes"),
    KeepAsRecord("BM_RecomputeBalances", "recompute 199 rows"),
};

}  // namespace
}  // namespace penwick::bench

int main(int argc, char** argv) {
  return penwick::bench::RunBenchmarks(argc, argv);
}
