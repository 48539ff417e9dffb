// What the safety nets cost on a full register: the undo step every change
// records (and the memory the history keeps), the recovery copy written
// after a change, and the backup a save takes of the file it replaces. Each
// is kept as a record; the recovery copy and the backup flush to disk, so
// their times are the disk's more than the program's.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "BenchFolder.h"
#include "BenchRegister.h"
#include "FloorReport.h"
#include "core/Balances.h"
#include "core/RegisterFile.h"
#include "document/History.h"
#include "storage/RecoveryCopy.h"
#include "storage/RegisterFileIo.h"
#include "storage/SaveBackup.h"

namespace penwick::bench {
namespace {

// A folder of the benchmark's own, also as the state folder, removed at exit.
struct OwnStateFolder {
  BenchFolder Folder;
  OwnStateFolder() { ::setenv("XDG_STATE_HOME", Folder.Path.c_str(), 1); }
};

const std::string& Folder() {
  static const OwnStateFolder kState;
  return kState.Folder.Path;
}

// The register after `n` changes of the last check's amount.
Register Changed(Register reg, int n) {
  reg.Row(kMaxRows).CheckAmount = std::to_string(n % 100) + ".00";
  if (RecomputeBalances(reg) != BalanceFit::Fits) std::abort();
  return reg;
}

// One change's undo step, as UndoableStep records it; the history full.
void BM_UndoStep(benchmark::State& state) {
  History history;
  Register reg = Changed(FullRegister(), 0);
  int n = 0;
  for (auto _ : state) {
    Register next = Changed(reg, ++n);
    history.Record("Edit Check", {reg, true}, {next, true});
    reg = next;
  }
  state.counters["kept_bytes_of_100_steps"] = static_cast<double>(history.KeptBytes());
}
BENCHMARK(BM_UndoStep);

// The recovery copy after a change: the file text, then the copy's file
// replaced whole and flushed.
void BM_RecoveryCopyAfterAChange(benchmark::State& state) {
  RecoveryCopy copy(Folder() + "/recovery");
  Register reg = FullRegister();
  int n = 0;
  for (auto _ : state) {
    reg = Changed(reg, ++n);
    if (!copy.Write(FormatRegisterFile(reg), "/home/u/house.pwk")) {
      state.SkipWithError("the recovery copy cannot be written");
      break;
    }
  }
  copy.Remove();
}
BENCHMARK(BM_RecoveryCopyAfterAChange);

// The backup a save takes: the old file read, compared, kept and pruned.
void BM_BackupBeforeASave(benchmark::State& state) {
  const std::string path = Folder() + "/house.pwk";
  Register reg = FullRegister();
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    reg = Changed(reg, ++n);
    if (!SaveRegisterFile(path, reg).Ok()) std::abort();
    const std::string next = FormatRegisterFile(Changed(reg, n + 1));
    state.ResumeTiming();
    if (!BackupBeforeReplacing(path, next, WallClock::now()).Ok()) {
      state.SkipWithError("the backup cannot be written");
      break;
    }
  }
}
BENCHMARK(BM_BackupBeforeASave);

const bool kReported[] = {
    KeepAsRecord("BM_UndoStep", "one undo step of a full register"),
    KeepAsRecord("BM_RecoveryCopyAfterAChange", "recovery copy of a full register"),
    KeepAsRecord("BM_BackupBeforeASave", "backup before a save of a full register"),
};

}  // namespace
}  // namespace penwick::bench

int main(int argc, char** argv) {
  return penwick::bench::RunBenchmarks(argc, argv);
}
