#pragma once
// A stack of at most 7 decimal digits and the digit-by-digit arithmetic on
// amount text: no amount is ever held as a binary number, except that
// StackValue yields exact cents for comparisons and totals.

#include <array>
#include <cstdint>
#include <string_view>

#include "Assert.h"

namespace penwick {

struct DigitStack {
  static constexpr int kMaxDigits = 7;
  std::array<std::int16_t, kMaxDigits> Cells{};  // bottom first
  std::uint8_t Count = 0;
};

// The stack operations are inline: the recomputation runs them some forty
// times a row.
inline void ClearStack(DigitStack& stack) {
  stack.Count = 0;
}
// The depth never passes kMaxDigits; >= rather than == keeps a release build
// that breached it from pushing past Cells.
inline bool StackFull(const DigitStack& stack) {
  PENWICK_ASSERT(stack.Count <= DigitStack::kMaxDigits);
  return stack.Count >= DigitStack::kMaxDigits;
}
inline bool StackEmpty(const DigitStack& stack) {
  return stack.Count == 0;
}
// Dropped without notice when the stack is full (a damaged file's balance may
// hold more digits than the stack).
inline void PushDigit(DigitStack& stack, std::int16_t digit) {
  if (StackFull(stack)) return;
  stack.Cells[stack.Count] = digit;
  ++stack.Count;
}
// 0 from an empty stack, which stays empty.
inline std::int16_t PopDigit(DigitStack& stack) {
  PENWICK_ASSERT(stack.Count <= DigitStack::kMaxDigits);
  if (StackEmpty(stack)) return 0;
  if (stack.Count > DigitStack::kMaxDigits) stack.Count = DigitStack::kMaxDigits;
  --stack.Count;
  return stack.Cells[stack.Count];
}
// The amount the digits stand for, in whole cents: the top digit is the
// hundredths, the next the tenths, and so on. The stack is not changed.
inline std::int64_t StackValue(const DigitStack& stack) {
  std::int64_t sum = 0;
  std::int64_t factor = 1;
  PENWICK_ASSERT(stack.Count <= DigitStack::kMaxDigits);
  const int count = stack.Count < DigitStack::kMaxDigits ? stack.Count : DigitStack::kMaxDigits;
  for (int i = count - 1; i >= 0; --i) {
    sum += stack.Cells[static_cast<std::size_t>(i)] * factor;
    factor *= 10;
  }
  return sum;
}

// Pushes the digits of an amount or balance text, most significant first: an
// optional leading '-' is skipped, then every character up to the first point,
// then the two characters after it. Does not clear the stack first. Any
// character that is not a digit (a blank, a letter, a missing decimal) counts
// as the digit 0, so a damaged text yields some digits and nothing worse.
void LoadAmount(std::string_view text, DigitStack& stack);
// The cents an amount text stands for: LoadAmount onto an empty stack, then
// StackValue (the sign is not kept).
std::int64_t AmountCents(std::string_view text);

// Digit-wise sum of two loaded stacks onto `result`, hundredths first; returns
// the number of integer digits of the result. Empties both operands.
int AddDigits(DigitStack& first, DigitStack& second, DigitStack& result);
// Digit-wise difference larger - smaller (the caller has compared them);
// drops one leading zero of the integer part. Returns the number of integer
// digits of the result. Empties both operands.
int SubtractDigits(DigitStack& larger, DigitStack& smaller, DigitStack& result);

}  // namespace penwick
