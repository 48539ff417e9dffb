#include "Balances.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "DigitStack.h"

namespace penwick {

namespace {

constexpr std::string_view kSevenBlanks = "       ";
// Unpadded, unlike every other positive balance: register files hold it so.
constexpr std::string_view kZeroBalance = "0.00";
// A positive balance is padded with blanks to 7 characters, a negative one
// to 8 (the sign and the 7 of its positive text).
constexpr std::size_t kPaddedWidth = 7;
// Integer digits that fit the 8-character field: five for a positive balance
// (no blank after it), four for a negative one (the sign takes a character).
constexpr int kMaxPositiveIntegerDigits = 5;
constexpr int kMaxNegativeIntegerDigits = 4;

// The balance text of a result stack holding `n` integer digits and two
// decimals, most significant on top: the integer digits, a point, the
// decimals, blanks up to 7 characters, and a sign before it all when
// negative. The leading zeros the digit rules leave stay ("005.00 ", "00.50  ",
// "-001.00 "): the balances of every register file have these forms, and a
// recomputed register must read as it did. False, with `balance` untouched, when the text would not
// fit its field; the full stack has then dropped a digit of a positive result, or a negative one
// has no room for its sign.
bool WriteBalanceText(DigitStack& result, int n, bool negative, FixedText<8>& balance) {
  if (n > (negative ? kMaxNegativeIntegerDigits : kMaxPositiveIntegerDigits)) return false;
  std::string text = negative ? "-" : "";
  for (int k = 0; k < n + 2; ++k) {
    if (k == n) text += '.';
    text += static_cast<char>('0' + PopDigit(result));
  }
  const std::size_t width = kPaddedWidth + (negative ? 1 : 0);
  if (text.size() < width) text.append(width - text.size(), ' ');
  balance = text;
  return true;
}

}  // namespace

BalanceFit RecomputeBalances(Register& reg) {
  if (!reg.RegisterOpen()) return BalanceFit::Fits;
  DigitStack stackA;  // the previous row's balance, without its sign
  DigitStack stackB;  // this row's amount
  DigitStack stackC;  // the result
  // Row 1 is the opening row, whose balance is its amount as typed; row 200
  // never comes into use.
  for (int i = 2; i <= kMaxRows; ++i) {
    RegisterRow& row = reg.Row(i);
    if (!row.InUse) continue;
    const std::string_view previous = reg.Row(i - 1).Balance;
    const bool previousNegative = previous.starts_with('-');

    if (!row.IsDeposit) row.DepositAmount = kSevenBlanks;
    row.Balance = kSevenBlanks;
    ClearStack(stackA);
    ClearStack(stackB);
    ClearStack(stackC);
    LoadAmount(previous, stackA);
    LoadAmount(row.IsDeposit ? row.DepositAmount : row.CheckAmount, stackB);
    const std::int64_t a = StackValue(stackA);
    const std::int64_t b = StackValue(stackB);

    // A check takes its amount off the balance, a deposit adds it; so the
    // magnitudes add for a check on a negative balance and for a deposit on
    // one that is not negative, and otherwise the smaller comes off the
    // larger, whose sign the result takes.
    const bool magnitudesAdd = row.IsDeposit ? !previousNegative : previousNegative;
    int n = 0;
    bool negative = false;
    if (magnitudesAdd) {
      n = AddDigits(stackA, stackB, stackC);
      negative = previousNegative;
    } else if (a == b) {
      row.Balance = kZeroBalance;
      continue;
    } else if (a > b) {
      n = SubtractDigits(stackA, stackB, stackC);
      negative = previousNegative;
    } else {
      n = SubtractDigits(stackB, stackA, stackC);
      negative = !previousNegative;
    }
    // The row keeps its blank balance, never a wrong number.
    if (!WriteBalanceText(stackC, n, negative, row.Balance)) return BalanceFit::Overflow;
  }
  return BalanceFit::Fits;
}

}  // namespace penwick
