/*
 * Turns a register balance and a bank balance into one correcting row. SumClearedBalance gives the
 * register's side and BankBalanceCents the bank's, once ValidateBankBalance has accepted the text;
 * CompareBalances splits the gap into a size and a direction, from which AdjustmentRow builds the
 * row. Nothing is kept between calls, and amounts stay whole cents until they are formatted.
 */
#include "Reconciliation.h"

#include "Ascii.h"
#include "DigitStack.h"

namespace penwick {

AmountVerdict ValidateBankBalance(std::string_view text) {
  const std::string_view magnitude = text.starts_with('-') ? text.substr(1) : text;
  AmountVerdict verdict = ValidateAmount(magnitude);
  if (!verdict.Accepted) return verdict;
  // Accepted means the point stands third from the end.
  if (magnitude.size() - 3 > static_cast<std::size_t>(kBankBalanceMaxIntegerDigits))
    return AmountVerdict{false, std::string(kFormatMessage), std::string(kFormatCaption), {}};
  return verdict;
}

std::int64_t BankBalanceCents(std::string_view text) {
  const std::int64_t magnitude = AmountCents(text);  // LoadAmount skips the sign
  return text.starts_with('-') ? -magnitude : magnitude;
}

ClearedBalance SumClearedBalance(const Register& reg) {
  return SumClearedBalanceThrough(reg, kRowSlots);
}

ClearedBalance SumClearedBalanceThrough(const Register& reg, int lastRow) {
  ClearedBalance balance;
  // A lastRow past 200 stops at the last slot, so Row gets no index outside the table; zero or
  // less sums nothing.
  for (int i = 1; i <= lastRow && i <= kRowSlots; ++i) {
    const RegisterRow& row = reg.Row(i);
    if (!row.InUse) continue;
    // The opening balance is where the bank's account stood: it always counts.
    if (!row.Cleared && i != 1) continue;
    if (row.IsDeposit)
      balance.DepositsCents += AmountCents(row.DepositAmount);
    else
      balance.ClearedChecksCents += AmountCents(row.CheckAmount);
  }
  return balance;
}

Comparison CompareBalances(std::int64_t registerCents, std::int64_t bankCents) {
  // Register 10000 against bank 12500 gives -2500: a size of 2500, taken up by a deposit.
  const std::int64_t difference = registerCents - bankCents;
  return Comparison{difference < 0 ? -difference : difference, difference < 0};
}

std::string DifferenceText(std::int64_t cents) {
  const std::string dollars = std::to_string(cents / 100);
  // Tested before subtracting, since size_t would wrap at five or more digits. 1500 cents has two
  // digits, so two zeros lead: 0015.00.
  const std::size_t zeros = dollars.size() < 4 ? 4 - dollars.size() : 0;
  std::string text(zeros, '0');
  text += dollars;
  text += '.';
  text += TwoDigitText(static_cast<int>(cents % 100));
  return text;
}

std::string AdjustmentAmountText(std::int64_t cents) {
  std::string text = cents < 100 ? std::string() : std::to_string(cents / 100);
  text += '.';
  text += TwoDigitText(static_cast<int>(cents % 100));
  return text;
}

RegisterRow AdjustmentRow(const Comparison& comparison, std::string_view date) {
  RegisterRow row = BlankRow();
  row.InUse = true;
  row.IsDeposit = comparison.AdjustmentIsDeposit;
  // Without the mark SumClearedBalance would skip the row and the gap would stay open.
  row.Cleared = true;
  row.Number = kNotACheckNumber;
  row.Date = date;
  row.Description = kAdjustmentDescription;
  // Written over the blank field from its first character: the text, then
  // the blanks up to seven characters.
  std::string amount = AdjustmentAmountText(comparison.DifferenceCents);
  // 1500 cents gives 15.00 and two blanks; 999999 gives 9999.99, which fills the field exactly.
  if (amount.size() < 7) amount.append(7 - amount.size(), ' ');
  if (comparison.AdjustmentIsDeposit)
    row.DepositAmount = amount;
  else
    row.CheckAmount = amount;
  return row;
}

}  // namespace penwick
