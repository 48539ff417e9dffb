#include "core/Balances.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>
#include <vector>

#include "Rows.h"
#include "core/DigitStack.h"

namespace penwick {
namespace {

using testing::CheckRow;
using testing::DepositRow;
using testing::OpenRegister;

struct Entry {
  bool deposit;
  std::string amount;
};
Entry Check(std::string amount) {
  return {false, std::move(amount)};
}
Entry Deposit(std::string amount) {
  return {true, std::move(amount)};
}

Register Build(const std::string& opening, const std::vector<Entry>& entries) {
  Register reg = OpenRegister(opening);
  for (const Entry& e : entries)
    reg.AppendRow(e.deposit ? DepositRow(e.amount) : CheckRow(e.amount));
  return reg;
}

// Balances of rows 2.. after recomputation, with their trailing blanks.
std::vector<std::string> Balances(const std::string& opening, const std::vector<Entry>& entries) {
  Register reg = Build(opening, entries);
  EXPECT_EQ(RecomputeBalances(reg), BalanceFit::Fits);
  std::vector<std::string> balances;
  for (int i = 2; i <= reg.RowCount(); ++i) balances.push_back(reg.Row(i).Balance.Str());
  return balances;
}

TEST(RecomputeBalances, WritesEveryBalanceForm) {
  struct Case {
    std::string opening;
    std::vector<Entry> entries;
    std::vector<std::string> balances;
  };
  const Case cases[] = {
      {"100.00", {Check("30.00")}, {"70.00  "}},
      {"10.00", {Check("15.00"), Deposit("5.00")}, {"-5.00   ", "0.00"}},
      // From "0.00" down, then an equal check on a negative balance adds up.
      {"2.50", {Check("2.50"), Check("2.50"), Check("2.50")}, {"0.00", "-2.50   ", "-5.00   "}},
      {"2.50", {Check("5.00"), Deposit("10.00")}, {"-2.50   ", "7.50   "}},
      {"2.50", {Check("12.50"), Deposit("2.50")}, {"-10.00  ", "-7.50   "}},
      {"000.00", {Deposit("5.00"), Check("1.00")}, {"005.00 ", "04.00  "}},
      {"100.00", {Check("99.50")}, {"00.50  "}},
      {"1.00", {Check("0.50")}, {".50    "}},
      {"100.00", {Check("12.50")}, {"87.50  "}},
      // Four integer digits fill the seven characters; five take all eight.
      {"9000.00", {Deposit("999.99"), Deposit("0.01")}, {"9999.99", "10000.00"}},
      {"10.00", {Check("9999.99")}, {"-9989.99"}},
      {".50", {Deposit(".60")}, {"1.10   "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("opening " + c.opening);
    EXPECT_EQ(Balances(c.opening, c.entries), c.balances);
  }
}

TEST(RecomputeBalances, BlanksTheDepositAmountOfEveryCheck) {
  Register reg = Build("100.00", {Check("30.00"), Deposit("5.00")});
  reg.Row(2).DepositAmount = "999.99";
  reg.Row(3).CheckAmount = "1.00";  // a deposit keeps the check amount it has
  ASSERT_EQ(RecomputeBalances(reg), BalanceFit::Fits);
  EXPECT_EQ(reg.Row(2).DepositAmount, "       ");
  EXPECT_EQ(reg.Row(2).Balance, "70.00  ");
  EXPECT_EQ(reg.Row(3).CheckAmount, "1.00");
  EXPECT_EQ(reg.Row(3).Balance, "75.00  ");
}

TEST(RecomputeBalances, AShorterBalanceLeavesNothingOfTheOldOne) {
  Register reg = Build("100.00", {Deposit("900.00"), Deposit("5.57")});
  ASSERT_EQ(RecomputeBalances(reg), BalanceFit::Fits);
  ASSERT_EQ(reg.Row(3).Balance, "1005.57");
  reg.DeleteRow(2);
  ASSERT_EQ(RecomputeBalances(reg), BalanceFit::Fits);
  EXPECT_EQ(reg.Row(2).Balance, "105.57 ");
}

TEST(RecomputeBalances, ChangesNothingElse) {
  // Only the opening row; a closed register; rows not in use, including
  // row 200 even when a damaged file marked it in use.
  Register opening = OpenRegister("000.00");
  Register before = opening;
  EXPECT_EQ(RecomputeBalances(opening), BalanceFit::Fits);
  EXPECT_EQ(opening, before);

  Register closed = Build("100.00", {Check("30.00")});
  closed.SetRegisterOpen(false);
  before = closed;
  EXPECT_EQ(RecomputeBalances(closed), BalanceFit::Fits);
  EXPECT_EQ(closed, before);

  Register gaps = Build("100.00", {Check("30.00")});
  gaps.Row(3) = CheckRow("1.00");
  gaps.Row(3).InUse = false;
  gaps.Row(3).Balance = "junk";
  gaps.Row(200) = DepositRow("5.00");
  gaps.Row(200).Balance = "junk";
  ASSERT_EQ(RecomputeBalances(gaps), BalanceFit::Fits);
  EXPECT_EQ(gaps.Row(2).Balance, "70.00  ");
  EXPECT_EQ(gaps.Row(3).Balance, "junk");
  EXPECT_EQ(gaps.Row(200).Balance, "junk");
}

TEST(RecomputeBalances, TellsWhenABalanceWouldNotFit) {
  struct Case {
    const char* what;
    std::string previous;  // row 1's balance
    Entry entry;
  };
  const Case cases[] = {
      {"positive, six integer digits", "99999.99", Deposit("0.01")},
      {"positive, a carry into a sixth digit", "95000.00", Deposit("9999.99")},
      {"negative, five integer digits", "-9000.00", Check("1000.00")},
      {"negative, from a damaged check amount", "0.00", Check("99999.9")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Register reg = Build("0.00", {c.entry, Check("1.00")});
    reg.Row(1).Balance = c.previous;
    reg.Row(3).Balance = "unset";
    EXPECT_EQ(RecomputeBalances(reg), BalanceFit::Overflow);
    EXPECT_EQ(reg.Row(2).Balance, "       ");  // never a wrong number
    EXPECT_EQ(reg.Row(3).Balance, "unset");
  }
  // The one case above that does fit, for contrast.
  Register fits = Build("0.00", {Check("9999.99")});
  EXPECT_EQ(RecomputeBalances(fits), BalanceFit::Fits);
  EXPECT_EQ(fits.Row(2).Balance, "-9999.99");
}

TEST(RecomputeBalances, OverflowsWhenDepositsBuildUpPastTheField) {
  // Opening 9999.99 and nine more deposits of it make 99999.90; the tenth
  // would need a sixth integer digit.
  std::vector<Entry> entries(9, Deposit("9999.99"));
  Register reg = Build("9999.99", entries);
  ASSERT_EQ(RecomputeBalances(reg), BalanceFit::Fits);
  EXPECT_EQ(reg.Row(10).Balance, "99999.90");
  reg.AppendRow(DepositRow("9999.99"));
  EXPECT_EQ(RecomputeBalances(reg), BalanceFit::Overflow);
}

// One of the forms a computed balance takes: "0.00", a positive text padded
// to 7 characters (8 with five integer digits), or '-' and a padded positive
// text of at most four integer digits.
bool IsBalanceForm(const std::string& text) {
  static const std::regex padded(R"([0-9]{0,4}\.[0-9]{2} *)");
  static const std::regex full(R"([0-9]{5}\.[0-9]{2})");
  const auto isPadded = [](const std::string& t) {
    return t.size() == 7 && std::regex_match(t, padded);
  };
  if (text == "0.00") return true;
  if (!text.empty() && text[0] == '-') return isPadded(text.substr(1));
  return isPadded(text) || std::regex_match(text, full);
}

// A damaged file can put anything into the amount and balance texts: the
// recomputation still writes only proper balance forms, and on overflow the
// row that does not fit is blank and the rows after it are not reached.
TEST(RecomputeBalances, DamagedTextsGiveProperFormsOrAnOverflow) {
  std::mt19937 random(7);
  const std::string pieces[] = {"", " ", "-", ".", "..", "1", "5", "a", "\xC3\xA9", "\xFF", "0"};
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
  const auto junk = [&] {
    std::string text;
    for (int i = 0; i < 5; ++i) text += pieces[pick(random)];
    return text;
  };
  int overflows = 0;
  for (int round = 0; round < 60; ++round) {
    Register reg = OpenRegister("0.00");
    reg.Row(1).Balance = junk();
    for (int i = 2; i <= kMaxRows; ++i) {
      RegisterRow row = (i % 2) ? CheckRow(junk()) : DepositRow(junk());
      row.Balance = "unset";
      reg.AppendRow(row);
    }
    const BalanceFit fit = RecomputeBalances(reg);
    int i = 2;
    for (; i <= kMaxRows && reg.Row(i).Balance != "       "; ++i) {
      ASSERT_TRUE(IsBalanceForm(reg.Row(i).Balance.Str()))
          << "row " << i << ": \"" << reg.Row(i).Balance.Str() << "\"";
    }
    if (fit == BalanceFit::Fits) {
      ASSERT_GT(i, kMaxRows);
    } else {
      ++overflows;
      for (++i; i <= kMaxRows; ++i) ASSERT_EQ(reg.Row(i).Balance, "unset");
    }
  }
  EXPECT_GT(overflows, 0);  // the junk does reach the overflow path
  EXPECT_LT(overflows, 60);
}

// The recomputation step by step with the three digit stacks, as the stack
// rules (with their own tables in DigitStackTest) define it: the fast
// recomputation must give the same texts to the character.
BalanceFit StackByStack(Register& reg) {
  if (!reg.RegisterOpen()) return BalanceFit::Fits;
  DigitStack stackA, stackB, stackC;
  for (int i = 2; i <= kMaxRows; ++i) {
    RegisterRow& row = reg.Row(i);
    if (!row.InUse) continue;
    const std::string previous = reg.Row(i - 1).Balance.Str();
    const bool previousNegative = !previous.empty() && previous[0] == '-';
    if (!row.IsDeposit) row.DepositAmount = "       ";
    ClearStack(stackA);
    ClearStack(stackB);
    ClearStack(stackC);
    LoadAmount(previous, stackA);
    LoadAmount(row.IsDeposit ? row.DepositAmount.View() : row.CheckAmount.View(), stackB);
    row.Balance = "       ";
    const auto a = StackValue(stackA), b = StackValue(stackB);
    int n = 0;
    bool negative = false;
    if (row.IsDeposit ? !previousNegative : previousNegative) {
      n = AddDigits(stackA, stackB, stackC);
      negative = previousNegative;
    } else if (a == b) {
      row.Balance = "0.00";
      continue;
    } else if (a > b) {
      n = SubtractDigits(stackA, stackB, stackC);
      negative = previousNegative;
    } else {
      n = SubtractDigits(stackB, stackA, stackC);
      negative = !previousNegative;
    }
    if (n > (negative ? 4 : 5)) return BalanceFit::Overflow;
    std::string text = negative ? "-" : "";
    for (int k = 0; k < n + 2; ++k) {
      if (k == n) text += '.';
      text += static_cast<char>('0' + PopDigit(stackC));
    }
    const std::size_t width = negative ? 8 : 7;  // blanks after it, never cut
    if (text.size() < width) text.append(width - text.size(), ' ');
    row.Balance = text;
  }
  return BalanceFit::Fits;
}

TEST(RecomputeBalances, SameTextsAsTheStackRulesGive) {
  std::mt19937 random(2024);
  // Proper amounts of every length, leading zeros, and damaged texts: long
  // ones, a second point, a sign, letters, blanks, missing decimals.
  const std::string amounts[] = {
      ".50",         "0.50",    "5.00",    "05.00",  "12.34", "99.99",    "100.00",     "999.99",
      "1000.00",     "9999.99", "0000.00", "000.00", ".01",   "1.2.34",   "12.",        "12",
      "-5.00",       " 1.00",   "1 .00",   "abc",    "",      "12345678", "1234567.89", "0.5",
      "\xC3\xA9.00", "7777.77", "1.00 ",   "-",      ".",     "3.3x"};
  std::uniform_int_distribution<std::size_t> pick(0, std::size(amounts) - 1);
  std::uniform_int_distribution<int> kind(0, 9);
  for (int round = 0; round < 300; ++round) {
    Register reg = OpenRegister(amounts[pick(random)]);
    const int rows = 2 + round % kMaxRows;
    for (int i = 2; i <= rows; ++i) {
      const int k = kind(random);
      RegisterRow row = k < 5 ? CheckRow(amounts[pick(random)]) : DepositRow(amounts[pick(random)]);
      row.Balance = amounts[pick(random)];
      if (k == 9) row.InUse = false;  // a damaged file can leave a gap
      reg.AppendRow(row);
    }
    Register expected = reg;
    const BalanceFit expectedFit = StackByStack(expected);
    ASSERT_EQ(RecomputeBalances(reg), expectedFit) << "round " << round;
    for (int i = 1; i <= kRowSlots; ++i) {
      ASSERT_EQ(reg.Row(i), expected.Row(i))
          << "round " << round << ", row " << i << ": \"" << reg.Row(i).Balance.Str()
          << "\" where the stacks give \"" << expected.Row(i).Balance.Str() << "\"";
    }
  }
}

}  // namespace
}  // namespace penwick
