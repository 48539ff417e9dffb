#include "core/Balances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "Rows.h"

namespace penwick {
namespace {

using fixtures::CheckRow;
using fixtures::DepositRow;
using fixtures::OpenRegister;

struct Entry {
  bool Deposit;
  std::string Amount;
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
    reg.AppendRow(e.Deposit ? DepositRow(e.Amount) : CheckRow(e.Amount));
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
    std::string Opening;
    std::vector<Entry> Entries;
    std::vector<std::string> Balances;
  };
  const Case cases[] = {
      {"100.00", {Check("30.00")}, {"70.00  "}},
      {"10.00", {Check("15.00"), Deposit("5.00")}, {"-5.00   ", "0.00"}},
      // From "0.00" down, then an equal check on a negative balance adds up.
      {"2.50", {Check("2.50"), Check("2.50"), Check("2.50")}, {"0.00", "-2.50   ", "-5.00   "}},
      {"2.50", {Check("5.00"), Deposit("10.00")}, {"-2.50   ", "7.50   "}},
      {"2.50", {Check("12.50"), Deposit("2.50")}, {"-10.00  ", "-7.50   "}},
      {"000.00", {Deposit("5.00"), Check("1.00")}, {"005.00 ", "04.00  "}},
      {"0.50", {Check("1.00"), Check("000.50")}, {"-.50    ", "-001.00 "}},
      {"100.00", {Check("99.50")}, {"00.50  "}},
      {"1.00", {Check("0.50")}, {".50    "}},
      {"100.00", {Check("12.50")}, {"87.50  "}},
      // Four integer digits fill the seven characters; five take all eight.
      {"9000.00", {Deposit("999.99"), Deposit("0.01")}, {"9999.99", "10000.00"}},
      {"10.00", {Check("9999.99")}, {"-9989.99"}},
      {".50", {Deposit(".60")}, {"1.10   "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("opening " + c.Opening);
    EXPECT_EQ(Balances(c.Opening, c.Entries), c.Balances);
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
    const char* What;
    std::string Previous;  // row 1's balance
    Entry Given;
  };
  const Case cases[] = {
      {"positive, six integer digits", "99999.99", Deposit("0.01")},
      {"positive, a carry into a sixth digit", "95000.00", Deposit("9999.99")},
      {"negative, five integer digits", "-9000.00", Check("1000.00")},
      {"negative, from a damaged check amount", "0.00", Check("99999.9")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Register reg = Build("0.00", {c.Given, Check("1.00")});
    reg.Row(1).Balance = c.Previous;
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
  static const std::regex kPadded(R"([0-9]{0,4}\.[0-9]{2} *)");
  static const std::regex kFull(R"([0-9]{5}\.[0-9]{2})");
  const auto isPadded = [](const std::string& t) {
    return t.size() == 7 && std::regex_match(t, kPadded);
  };
  if (text == "0.00") return true;
  if (!text.empty() && text[0] == '-') return isPadded(text.substr(1));
  return isPadded(text) || std::regex_match(text, kFull);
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

// An amount or balance as the balance rules see it: its value in whole
// cents, its sign, and how many integer digits its text has (leading zeros
// count: the results keep them, as "005.00 " shows).
struct Exact {
  std::int64_t Cents = 0;
  bool Negative = false;
  int IntegerDigits = 0;
};

// Reads a proper amount or balance text: an optional '-', digits, a point,
// two digits, blanks.
Exact Read(std::string_view text) {
  Exact value;
  if (text.starts_with('-')) {
    value.Negative = true;
    text.remove_prefix(1);
  }
  while (text.ends_with(' ')) text.remove_suffix(1);
  value.IntegerDigits = static_cast<int>(text.size()) - 3;
  for (const char c : text)
    if (c != '.') value.Cents = value.Cents * 10 + (c - '0');
  return value;
}

std::int64_t PowerOfTen(int exponent) {
  std::int64_t power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

// The balance text of a result with `integerDigits` digits before the point,
// or nothing when it does not fit the 8-character field.
std::optional<std::string> Text(const Exact& result) {
  if (result.IntegerDigits > (result.Negative ? 4 : 5)) return std::nullopt;
  std::string digits = std::to_string(result.Cents);
  const std::size_t width = static_cast<std::size_t>(result.IntegerDigits) + 2;
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  std::string text = digits.substr(0, width - 2) + "." + digits.substr(width - 2);
  if (text.size() < 7) text.append(7 - text.size(), ' ');
  return result.Negative ? "-" + text : text;
}

// The recomputation in plain integer arithmetic: a sum has as many integer
// digits as the longer operand, one more when it carries out of them; a
// difference as many as the larger operand, one fewer when its first digit is
// a zero (once only).
BalanceFit ExactRecompute(Register& reg) {
  for (int i = 2; i <= kMaxRows; ++i) {
    RegisterRow& row = reg.Row(i);
    if (!row.InUse) continue;
    const Exact previous = Read(reg.Row(i - 1).Balance);
    if (!row.IsDeposit) row.DepositAmount = "       ";
    const Exact amount = Read(row.IsDeposit ? row.DepositAmount : row.CheckAmount);
    Exact result;
    const bool magnitudesAdd =
        (row.IsDeposit && !previous.Negative) || (!row.IsDeposit && previous.Negative);
    if (magnitudesAdd) {
      result.Cents = previous.Cents + amount.Cents;
      result.Negative = previous.Negative;
      result.IntegerDigits = std::max(previous.IntegerDigits, amount.IntegerDigits);
      if (result.Cents >= PowerOfTen(result.IntegerDigits + 2)) ++result.IntegerDigits;
    } else if (previous.Cents == amount.Cents) {
      row.Balance = "0.00";
      continue;
    } else {
      const bool previousLarger = previous.Cents > amount.Cents;
      const Exact& larger = previousLarger ? previous : amount;
      result.Cents = previousLarger ? previous.Cents - amount.Cents : amount.Cents - previous.Cents;
      result.Negative = previousLarger ? previous.Negative : !previous.Negative;
      result.IntegerDigits = larger.IntegerDigits;
      if (result.IntegerDigits >= 1 && result.Cents < PowerOfTen(result.IntegerDigits + 1))
        --result.IntegerDigits;
    }
    const std::optional<std::string> text = Text(result);
    row.Balance = text.value_or("       ");
    if (!text) return BalanceFit::Overflow;
  }
  return BalanceFit::Fits;
}

// An amount as a user may type it: up to four integer digits, leading zeros
// allowed, a point and two decimals.
std::string RandomAmount(std::mt19937& random, int maxIntegerDigits) {
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> length(0, maxIntegerDigits);
  std::string text;
  for (int i = length(random); i > 0; --i) text += static_cast<char>('0' + digit(random));
  text += '.';
  text += static_cast<char>('0' + digit(random));
  text += static_cast<char>('0' + digit(random));
  return text;
}

// Random registers of proper amounts, with now and then an amount equal to
// the balance before it and a row out of use whose stored balance the next
// row starts from: every balance text and the verdict as the exact rules give.
TEST(RecomputeBalances, GivesTheTextsOfExactArithmetic) {
  std::mt19937 random(2024);
  std::uniform_int_distribution<int> percent(0, 99);
  const std::string storedBalances[] = {"0.00",     "-5.00   ", "000.00",   "12.34  ",
                                        "-0.50   ", ".50    ",  "99999.99", "-9999.99"};
  int overflows = 0;
  int zeros = 0;
  for (int round = 0; round < 400; ++round) {
    const int maxIntegerDigits = round % 5;
    const int depositPercent = 20 + 30 * (round % 3);
    Register reg = OpenRegister(RandomAmount(random, maxIntegerDigits));
    std::int64_t running = Read(reg.Row(1).Balance).Cents;
    const int rows = 2 + round % kMaxRows;
    for (int i = 2; i <= rows; ++i) {
      const bool deposit = percent(random) < depositPercent;
      std::string amount = RandomAmount(random, maxIntegerDigits);
      const std::int64_t magnitude = running < 0 ? -running : running;
      if (percent(random) < 5 && magnitude < 1000000) amount = Text({magnitude, false, 4}).value();
      RegisterRow row = deposit ? DepositRow(amount) : CheckRow(amount);
      row.Balance = "unset";
      if (percent(random) < 3) {
        row.InUse = false;
        row.Balance = storedBalances[static_cast<std::size_t>(percent(random)) % 8];
        const Exact stored = Read(row.Balance);
        running = stored.Negative ? -stored.Cents : stored.Cents;
      } else {
        running += deposit ? Read(amount).Cents : -Read(amount).Cents;
      }
      reg.AppendRow(row);
    }
    Register expected = reg;
    const BalanceFit expectedFit = ExactRecompute(expected);
    ASSERT_EQ(RecomputeBalances(reg), expectedFit) << "round " << round;
    for (int i = 1; i <= kRowSlots; ++i) {
      ASSERT_EQ(reg.Row(i), expected.Row(i))
          << "round " << round << ", row " << i << ": \"" << reg.Row(i).Balance.Str()
          << "\" where exact arithmetic gives \"" << expected.Row(i).Balance.Str() << "\"";
      if (reg.Row(i).InUse && i > 1 && reg.Row(i).Balance == "0.00") ++zeros;
    }
    if (expectedFit == BalanceFit::Overflow) ++overflows;
  }
  // The rounds do reach the overflow and the exact zero.
  EXPECT_GT(overflows, 0);
  EXPECT_LT(overflows, 400);
  EXPECT_GT(zeros, 0);
}

}  // namespace
}  // namespace penwick
