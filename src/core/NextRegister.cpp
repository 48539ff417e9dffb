/*
 * Builds the new register in memory: the opening amount is range-checked before it is written as
 * text, rows are appended in their old order, and balances come last because each builds on the
 * row before.
 */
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
  // RecomputeBalances returns Fits at once for a register that is not open, without computing
  // anything.
  next.SetRegisterOpen(true);

  for (int i = 1; i <= old.RowCount(); ++i) {
    const RegisterRow& row = old.Row(i);
    if (!row.InUse || row.IsDeposit || row.Cleared) continue;
    RegisterRow check = BlankRow();
    check.InUse = true;
    check.Number = row.Number;
    check.Date = row.Date;
    check.Description = row.Description;
    check.CheckAmount = row.CheckAmount;
    check.Memo = row.Memo;
    next.AppendRow(check);
  }
  if (RecomputeBalances(next) != BalanceFit::Fits) result.Verdict = NextRegisterVerdict::Overflow;
  return result;
}

}  // namespace penwick
