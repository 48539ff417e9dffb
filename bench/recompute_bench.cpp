// Cost of the work done after every change of the register (recomputing all
// balances) and of a save and read of a full register in memory.
#include <benchmark/benchmark.h>

#include <string>

#include "core/Balances.h"
#include "core/RegisterFile.h"

namespace {

// An opening balance and 198 rows, every third one a deposit; the balance
// swings above and below zero so that every branch of the recomputation runs,
// and stays well inside the balance field.
penwick::Register FullRegister() {
  penwick::Register reg;
  reg.SetRegisterOpen(true);
  penwick::RegisterRow opening;
  opening.InUse = opening.IsDeposit = opening.Cleared = true;
  opening.Number = penwick::kNotACheckNumber;
  opening.Date = "07/04/91";
  opening.Description = penwick::kOpeningDescription;
  opening.DepositAmount = "100.00";
  opening.Balance = "100.00";
  reg.AppendRow(opening);
  for (int i = 2; i <= penwick::kMaxRows; ++i) {
    penwick::RegisterRow row;
    row.InUse = true;
    row.Date = "07/05/91";
    if (i % 3 == 0) {
      row.IsDeposit = true;
      row.Number = penwick::kNotACheckNumber;
      row.Description = penwick::kDepositDescription;
      row.DepositAmount = "430.00";
    } else {
      row.Number = std::to_string(100 + i);
      row.Description = "Grocer";
      row.CheckAmount = "212.34";
    }
    reg.AppendRow(row);
  }
  return reg;
}

void BM_RecomputeBalances(benchmark::State& state) {
  penwick::Register reg = FullRegister();
  if (penwick::RecomputeBalances(reg) != penwick::BalanceFit::Fits) {
    state.SkipWithError("the benchmark register overflows");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(penwick::RecomputeBalances(reg));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * (penwick::kMaxRows - 1));
}
BENCHMARK(BM_RecomputeBalances);

// What a command that changes the register pays in all: keep a copy, recompute.
void BM_SnapshotAndRecompute(benchmark::State& state) {
  penwick::Register reg = FullRegister();
  for (auto _ : state) {
    penwick::Register kept = reg;
    benchmark::DoNotOptimize(kept);
    benchmark::DoNotOptimize(penwick::RecomputeBalances(reg));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SnapshotAndRecompute);

void BM_FormatAndParseRegisterFile(benchmark::State& state) {
  penwick::Register reg = FullRegister();
  penwick::RecomputeBalances(reg);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = penwick::FormatRegisterFile(reg);
    penwick::Register read;
    benchmark::DoNotOptimize(penwick::ParseRegisterFile(text, read));
    bytes += text.size();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_FormatAndParseRegisterFile);

}  // namespace
