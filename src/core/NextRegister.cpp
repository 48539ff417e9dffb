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
  const std::string amount = AdjustmentAmountText(opening);
  RegisterRow first = BlankRow();
  first.InUse = first.IsDeposit = first.Cleared = true;
  first.Number = kNotACheckNumber;
  first.Date = today;
  first.Description = kOpeningDescription;
  first.DepositAmount = amount;
  first.Balance = amount;
  next.AppendRow(first);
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
    next.AppendRow(check);
  }
  if (RecomputeBalances(next) != BalanceFit::Fits) result.Verdict = NextRegisterVerdict::Overflow;
  return result;
}

}  // namespace penwick
