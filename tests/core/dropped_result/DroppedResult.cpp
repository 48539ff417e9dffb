// Built twice with the project's own flags: as it stands, every result is
// looked at and it builds; with PENWICK_DROP_RESULTS, a result and a verdict
// are dropped and the build must fail (tests/core/dropped_result/Check.cmake).

#include "core/Balances.h"
#include "core/Register.h"
#include "core/RegisterFile.h"

namespace penwick {

int LooksAtEveryResult(Register& reg) {
#ifdef PENWICK_DROP_RESULTS
  ParseRegisterFile("", reg);
  RecomputeBalances(reg);
  return 0;
#else
  const Result<> read = ParseRegisterFile("", reg);
  return read.Ok() && RecomputeBalances(reg) == BalanceFit::Fits ? 0 : 1;
#endif
}

}  // namespace penwick
