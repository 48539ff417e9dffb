#pragma once
// The arithmetic of reconciling the register with the bank's balance: the
// register's cleared balance, the bank text's rule and value, the difference
// and the adjustment row that takes it up. Every total is an exact count of
// cents, so no size of register can make two different balances compare
// equal. It shows nothing: the command shows the texts it gets here.

#include <cstdint>
#include <string>
#include <string_view>

#include "AmountRules.h"
#include "Register.h"

namespace penwick {

inline constexpr std::string_view kBankBalancePreset = "0000.00";
// A sign, five integer digits, the point and two decimals: every balance the
// register can hold.
inline constexpr int kBankBalanceMaxLength = 9;
inline constexpr int kBankBalanceMaxIntegerDigits = 5;
// The largest amount an amount field holds: four integer digits.
inline constexpr std::int64_t kLargestAdjustmentCents = 999999;

// The rules of ValidateAmount, with their messages, on the text after one
// optional leading minus sign; then a text with more than five integer digits
// gets the format refusal.
AmountVerdict ValidateBankBalance(std::string_view text);

// The cents of a text that ValidateBankBalance accepted; negative when it
// starts with a minus sign.
std::int64_t BankBalanceCents(std::string_view text);

struct ClearedBalance {
  // The opening row and the deposit rows in use with the cleared mark: a
  // deposit the bank has not credited yet (its mark removed) does not count.
  std::int64_t DepositsCents = 0;
  std::int64_t ClearedChecksCents = 0;  // the check rows in use with the cleared mark
  std::int64_t Cents() const { return DepositsCents - ClearedChecksCents; }
};

// Sums rows 1..200; the opening row is a deposit row and counts.
ClearedBalance SumClearedBalance(const Register& reg);
// The sum of rows 1..lastRow alone.
ClearedBalance SumClearedBalanceThrough(const Register& reg, int lastRow);

struct [[nodiscard]] Comparison {
  std::int64_t DifferenceCents = 0;  // never negative
  // The register holds less than the bank: the adjustment is a deposit.
  bool AdjustmentIsDeposit = false;
  bool Balanced() const { return DifferenceCents == 0; }
  bool AdjustmentFits() const { return DifferenceCents <= kLargestAdjustmentCents; }
};

Comparison CompareBalances(std::int64_t registerCents, std::int64_t bankCents);

// The difference as the question shows it: all its integer digits, at least
// four (leading zeros), a point and two decimals: 0015.00, 123456.78.
std::string DifferenceText(std::int64_t cents);

// The amount text of an adjustment (cents 1..kLargestAdjustmentCents): no
// zero before the point, as in .03, .50 and 15.00.
std::string AdjustmentAmountText(std::int64_t cents);

// The "Ballance Adjustment" row for a difference that fits, dated `date`:
// cleared, "XXX", the amount in DepositAmount for a deposit and in CheckAmount
// for a check, the other amount field and Balance blank.
RegisterRow AdjustmentRow(const Comparison& comparison, std::string_view date);

}  // namespace penwick
