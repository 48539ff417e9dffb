/*
 * Adds and subtracts amounts column by column, as on paper. Loading pushes the most significant
 * digit first, so popping starts at the cents; result digits are pushed in that order and end with
 * the most significant on top. The arithmetic uses up its operands and returns the count of
 * integer digits, which tells the caller where the point goes.
 */
#include "DigitStack.h"

#include "Ascii.h"

namespace penwick {

namespace {

std::int16_t DigitOf(char c) {
  return IsAsciiDigit(c) ? static_cast<std::int16_t>(c - '0') : std::int16_t{0};
}

// One column of the sum: a + b + carry, keeping the carry for the next column.
std::int16_t AddColumn(std::int16_t a, std::int16_t b, int& carry) {
  int d = a + b + carry;
  carry = 0;
  if (d > 9) {
    d -= 10;
    carry = 1;
  }
  return static_cast<std::int16_t>(d);
}

std::int16_t SubtractColumn(std::int16_t a, std::int16_t b, int& borrow) {
  int d = a - b - borrow;
  borrow = 0;
  if (d < 0) {
    d += 10;
    borrow = 1;
  }
  return static_cast<std::int16_t>(d);
}

}  // namespace

// The sign is skipped, so the caller must track it. Blanks count as zeros, and a point is followed
// by exactly two decimals: "-5.5" pushes 5, 5, 0.
void LoadAmount(std::string_view text, DigitStack& stack) {
  std::size_t pos = 0;
  if (!text.empty() && text[0] == '-') pos = 1;
  while (pos < text.size() && text[pos] != '.') {
    PushDigit(stack, DigitOf(text[pos]));
    ++pos;
  }
  if (pos < text.size()) {  // at the point
    for (std::size_t i = pos + 1; i <= pos + 2; ++i) {
      PushDigit(stack, i < text.size() ? DigitOf(text[i]) : std::int16_t{0});
    }
  }
}

std::int64_t AmountCents(std::string_view text) {
  DigitStack stack;
  ClearStack(stack);
  LoadAmount(text, stack);
  return StackValue(stack);
}

// For 9.50 + 0.75 the cents give 5, then 2 with a carry; 9 + 0 + 1 gives 0 with a carry, pushed as
// a final 1, so the digits read 10.25 and n is 2.
int AddDigits(DigitStack& first, DigitStack& second, DigitStack& result) {
  int carry = 0;
  for (int i = 0; i < 2; ++i) {
    const std::int16_t a = PopDigit(first);
    PushDigit(result, AddColumn(a, PopDigit(second), carry));
  }
  int n = 0;
  while (!StackEmpty(first)) {
    ++n;
    const std::int16_t a = PopDigit(first);
    PushDigit(result, AddColumn(a, PopDigit(second), carry));
  }
  while (!StackEmpty(second)) {
    ++n;
    PushDigit(result, AddColumn(0, PopDigit(second), carry));
  }
  if (carry == 1) {
    PushDigit(result, 1);
    ++n;
  }
  return n;
}

// The first operand must not be the smaller in value: a borrow left after the last column is
// dropped.
int SubtractDigits(DigitStack& larger, DigitStack& smaller, DigitStack& result) {
  int borrow = 0;
  for (int i = 0; i < 2; ++i) {
    const std::int16_t a = PopDigit(larger);
    PushDigit(result, SubtractColumn(a, PopDigit(smaller), borrow));
  }
  int n = 0;
  std::int16_t last = 0;
  while (!StackEmpty(larger)) {
    ++n;
    const std::int16_t a = PopDigit(larger);
    last = SubtractColumn(a, PopDigit(smaller), borrow);
    PushDigit(result, last);
  }
  // Once only: 100.00 - 99.50 keeps the integer digits 0 and 0.
  if (n >= 1 && last == 0) {
    PopDigit(result);
    --n;
  }
  // A smaller operand that was in fact longer must not leave digits behind.
  ClearStack(smaller);
  return n;
}

}  // namespace penwick
