#include "Balances.h"

#include <optional>
#include <string>

#include "DigitStack.h"

namespace penwick {

namespace {

constexpr std::string_view kSevenBlanks = "       ";
constexpr std::string_view kZeroBalance = "0.00";
constexpr int kPaddedWidth = 7;
// Integer digits that fit the 8-character field: five for a positive balance
// (no blank after it), four for a negative one (the sign takes a character).
constexpr int kMaxPositiveIntegerDigits = 5;
constexpr int kMaxNegativeIntegerDigits = 4;

// The result stack holds its most significant digit on top; `n` of its digits
// are the integer part. Empty when the result does not fit the field (more
// digits than the stack could hold were counted, or a sign leaves no room).
std::optional<std::string> ResultText(DigitStack& result, int n, bool negative) {
  if (n > (negative ? kMaxNegativeIntegerDigits : kMaxPositiveIntegerDigits)) return std::nullopt;
  std::string text;
  if (negative) text += '-';
  for (int k = 0; k < n + 2; ++k) {
    if (k == n) text += '.';
    text += static_cast<char>('0' + PopDigit(result));
  }
  const std::size_t width = kPaddedWidth + (negative ? 1 : 0);
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

}  // namespace

BalanceFit RecomputeBalances(Register& reg) {
  if (!reg.RegisterOpen()) return BalanceFit::Fits;
  DigitStack stackA, stackB, stackC;
  for (int i = 2; i <= kMaxRows; ++i) {
    RegisterRow& row = reg.Row(i);
    if (!row.InUse) continue;
    const FixedText<8>& previous = reg.Row(i - 1).Balance;
    const bool previousNegative = previous.First() == '-';

    if (!row.IsDeposit) row.DepositAmount = kSevenBlanks;
    const std::string_view amount =
        row.IsDeposit ? row.DepositAmount.View() : row.CheckAmount.View();
    ClearStack(stackA);
    ClearStack(stackB);
    ClearStack(stackC);
    LoadAmount(previous.View(), stackA);
    LoadAmount(amount, stackB);
    row.Balance = kSevenBlanks;

    const std::int64_t a = StackValue(stackA);
    const std::int64_t b = StackValue(stackB);
    // For a check the amount moves the balance down, for a deposit up; with a
    // negative previous balance the magnitudes add for a check and offset for
    // a deposit.
    const bool magnitudesAdd = row.IsDeposit ? !previousNegative : previousNegative;
    bool negative = false;
    int n = 0;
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
    const std::optional<std::string> text = ResultText(stackC, n, negative);
    if (!text) return BalanceFit::Overflow;
    row.Balance = *text;
  }
  return BalanceFit::Fits;
}

}  // namespace penwick
