#include "NextRegister.h"

#include "Balances.h"
#include "Reconciliation.h"

namespace penwick {

NextRegister MakeNextRegister(const Register& old, std::string_view today) {
  NextRegister result;
  const std::int64_t opening = SumClearedBalance(old).Cents();
  if (opening < 0 || opening > kLargestAdjustmentCents) {
    result.Verdict = NextRegisterVerdict::BalanceDoesNotFit;
    return result;
  }
  Register& next = result.Next;
  next.AppendRow(OpeningRow(AdjustmentAmountText(opening), today));
  next.SetRegisterOpen(true);

  for (int i = 1; i <= old.RowCount(); ++i) {
    const RegisterRow& row = old.Row(i);
    if (!row.InUse || row.Cleared || i == 1) continue;
    // A check the bank has not paid, or a deposit it has not credited: as it
    // stands, uncleared, its balance recomputed.
    RegisterRow carried = row;
    carried.Balance = BlankRow().Balance;
    next.AppendRow(carried);
  }
  if (RecomputeBalances(next) != BalanceFit::Fits) result.Verdict = NextRegisterVerdict::Overflow;
  return result;
}

}  // namespace penwick
