#include "core/DigitStack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace penwick {
namespace {

std::vector<int> Cells(const DigitStack& stack) {
  return std::vector<int>(stack.Cells.begin(), stack.Cells.begin() + stack.Count);
}

// The digits in the order they pop off, which is reading order for a result.
std::vector<int> PopAll(DigitStack& stack) {
  std::vector<int> digits;
  while (!StackEmpty(stack)) digits.push_back(PopDigit(stack));
  return digits;
}

TEST(DigitStack, HoldsAtMostSevenDigits) {
  DigitStack stack;
  EXPECT_TRUE(StackEmpty(stack));
  for (std::int16_t d = 1; d <= 7; ++d) {
    EXPECT_FALSE(StackFull(stack));
    PushDigit(stack, d);
  }
  EXPECT_TRUE(StackFull(stack));
  PushDigit(stack, 8);  // dropped without notice
  EXPECT_EQ(Cells(stack), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(PopDigit(stack), 7);
  EXPECT_EQ(stack.Count, 6);
  ClearStack(stack);
  EXPECT_TRUE(StackEmpty(stack));
}

TEST(DigitStack, PopFromEmptyGivesZeroAndStaysEmpty) {
  DigitStack stack;
  EXPECT_EQ(PopDigit(stack), 0);
  EXPECT_EQ(PopDigit(stack), 0);
  EXPECT_TRUE(StackEmpty(stack));
  EXPECT_EQ(stack.Count, 0);
}

TEST(DigitStack, StackValueIsExactCentsAndLeavesTheStackAlone) {
  DigitStack stack;
  EXPECT_EQ(StackValue(stack), 0);
  for (const int d : {1, 2, 3, 4, 5}) PushDigit(stack, static_cast<std::int16_t>(d));
  EXPECT_EQ(StackValue(stack), 12345);  // 123.45
  EXPECT_EQ(stack.Count, 5);

  DigitStack five;
  LoadAmount("05.00", five);
  EXPECT_EQ(StackValue(five), 500);

  DigitStack largest;
  LoadAmount("99999.99", largest);
  EXPECT_EQ(StackValue(largest), 9999999);
}

TEST(LoadAmount, PushesIntegerDigitsThenTwoDecimals) {
  struct Case {
    std::string Text;
    std::vector<int> Cells;  // bottom first
  };
  const Case cases[] = {
      {"123.45", {1, 2, 3, 4, 5}},
      {"-12.34", {1, 2, 3, 4}},  // the sign is skipped
      {".50", {5, 0}},           // no integer digit
      {"05.00", {0, 5, 0, 0}},
      {"0.00", {0, 0, 0}},
      {"70.00  ", {7, 0, 0, 0}},             // a balance with its trailing blanks
      {"-5.00   ", {5, 0, 0}},               // a negative balance
      {"10000.00", {1, 0, 0, 0, 0, 0, 0}},   // five integer digits fill the stack
      {"123456.78", {1, 2, 3, 4, 5, 6, 7}},  // too many: the last ones are lost
      {"", {}},
      // Damaged texts give some digits and nothing worse.
      {"       ", {0, 0, 0, 0, 0, 0, 0}},
      {"ab.cd", {0, 0, 0, 0}},
      {"5.", {5, 0, 0}},
      {"5.5", {5, 5, 0}},
      {"-", {}},
      {"1.2.34", {1, 2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.Text + "\"");
    DigitStack stack;
    LoadAmount(c.Text, stack);
    EXPECT_EQ(Cells(stack), c.Cells);
  }
}

TEST(LoadAmount, DoesNotClearTheStackFirst) {
  DigitStack stack;
  PushDigit(stack, 9);
  LoadAmount("1.00", stack);
  EXPECT_EQ(Cells(stack), (std::vector<int>{9, 1, 0, 0}));
}

struct ArithmeticCase {
  std::string First, Second;
  int IntegerDigits;
  std::vector<int> Digits;  // as they pop off the result: most significant first
};

TEST(AddDigits, SumsDigitByDigit) {
  const ArithmeticCase cases[] = {
      {"99.99", "0.01", 3, {1, 0, 0, 0, 0}},   // 100.00
      {".50", ".60", 1, {1, 1, 0}},            // 1.10
      {"000.00", "5.00", 3, {0, 0, 5, 0, 0}},  // the longer operand's zeros stay
      {"5.00", "000.00", 3, {0, 0, 5, 0, 0}},  // whichever operand it is
      {"70.00", "12.50", 2, {8, 2, 5, 0}},
      {".05", ".05", 0, {1, 0}},
      // Eight digits do not fit: the top one is lost while the count keeps it.
      {"99999.99", "0.01", 6, {0, 0, 0, 0, 0, 0, 0}},
  };
  for (const ArithmeticCase& c : cases) {
    SCOPED_TRACE(c.First + " + " + c.Second);
    DigitStack a, b, result;
    LoadAmount(c.First, a);
    LoadAmount(c.Second, b);
    EXPECT_EQ(AddDigits(a, b, result), c.IntegerDigits);
    EXPECT_TRUE(StackEmpty(a));
    EXPECT_TRUE(StackEmpty(b));
    EXPECT_EQ(PopAll(result), c.Digits);
  }
}

TEST(SubtractDigits, SubtractsAndDropsOneLeadingZero) {
  const ArithmeticCase cases[] = {
      {"10.00", "9.00", 1, {1, 0, 0}},
      {".55", ".50", 0, {0, 5}},             // decimals keep their zeros
      {"100.00", "99.50", 2, {0, 0, 5, 0}},  // one of three leading zeros goes
      {"1.00", "0.50", 0, {5, 0}},
      {"005.00", "1.00", 2, {0, 4, 0, 0}},
      {"100.00", "30.00", 2, {7, 0, 0, 0}},
      {"15.00", "10.00", 1, {5, 0, 0}},
      {"1234.56", "0.01", 4, {1, 2, 3, 4, 5, 5}},
  };
  for (const ArithmeticCase& c : cases) {
    SCOPED_TRACE(c.First + " - " + c.Second);
    DigitStack larger, smaller, result;
    LoadAmount(c.First, larger);
    LoadAmount(c.Second, smaller);
    EXPECT_EQ(SubtractDigits(larger, smaller, result), c.IntegerDigits);
    EXPECT_TRUE(StackEmpty(larger));
    EXPECT_TRUE(StackEmpty(smaller));
    EXPECT_EQ(PopAll(result), c.Digits);
  }
}

TEST(SubtractDigits, LeavesNothingOnALongerSmallerOperand) {
  DigitStack larger, smaller, result;
  LoadAmount("5.00", larger);
  LoadAmount("0001.00", smaller);  // more digits, smaller value
  EXPECT_EQ(SubtractDigits(larger, smaller, result), 1);
  EXPECT_TRUE(StackEmpty(smaller));
  EXPECT_EQ(PopAll(result), (std::vector<int>{4, 0, 0}));
}

}  // namespace
}  // namespace penwick
