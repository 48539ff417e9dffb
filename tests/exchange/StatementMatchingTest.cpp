/*
 * Tests how statement lines find their register rows, from one pair up to a whole import.
 * MatchDistance decides whether a row and a line may be the same transaction and gives the days
 * between them. BestPairing applies that rule to a whole statement: its result holds, for each
 * line, the row it goes with, counted from 1, or 0 for none. PlanImport then gives the register as
 * it would be afterwards, with matched rows cleared and new ones added.
 */
#include "exchange/StatementMatching.h"

#include <gtest/gtest.h>

#include <random>

#include "StatementLines.h"
#include "core/Balances.h"
#include "core/Reconciliation.h"
#include "core/Rows.h"
#include "exchange/ImportPlan.h"
#include "exchange/TextRules.h"

namespace penwick {
namespace {

using fixtures::CheckRow;
using fixtures::OpenRegister;
using fixtures::StatementLine;

RegisterRow Check(std::string_view amount, std::string_view number, std::string_view date) {
  RegisterRow row = CheckRow(amount, number);
  row.Date = date;
  return row;
}

// Inverts DayNumber by trying the real dates from 1969 to 2068; days may be negative. From
// 2024-03-05, 180 days give 2024-09-01 and -5 give 2024-02-29. IsRealDate comes first so that
// DayNumber is not asked about 31 February. A target outside those years returns the date
// unchanged.
CivilDate After(CivilDate date, int days) {
  for (int year = 1969; year <= 2068; ++year)
    for (int month = 1; month <= 12; ++month)
      for (int day = 1; day <= 31; ++day)
        if (IsRealDate(year, month, day) && DayNumber({year, month, day}) == DayNumber(date) + days)
          return {year, month, day};
  return date;
}

TEST(StatementMatching, ChecksMatchAsTheyClear) {
  const CivilDate written{2024, 3, 5};
  struct Case {
    const char* What;
    const char* RowNumber;
    StatementEntry Line;
    bool Matches;
  };
  // With equal numbers the line may lie from 4 days before the row's date to 180 days after it. If
  // the row has no number, the window shrinks to 4 days, whether or not the line has one. "XXX",
  // "ATM" and "0" count as no number, while a row with a real number refuses a line without one.
  const Case cases[] = {
      {"posted 5 days after it was written", "1016",
       StatementLine(false, 4200, After(written, 5), "1016"), true},
      {"posted 120 days after", "1016", StatementLine(false, 4200, After(written, 120), "1016"),
       true},
      {"posted 180 days after", "1016", StatementLine(false, 4200, After(written, 180), "1016"),
       true},
      {"posted 181 days after", "1016", StatementLine(false, 4200, After(written, 181), "1016"),
       false},
      {"posted 4 days before", "1016", StatementLine(false, 4200, After(written, -4), "1016"),
       true},
      {"posted 5 days before", "1016", StatementLine(false, 4200, After(written, -5), "1016"),
       false},
      {"leading zeros are the same number", "1016", StatementLine(false, 4200, written, "01016"),
       true},
      {"another number", "1016", StatementLine(false, 4200, written, "1017"), false},
      {"a numberless withdrawal is not a numbered check", "1016",
       StatementLine(false, 4200, written), false},
      {"a numbered line, a numberless row, 4 days", "",
       StatementLine(false, 4200, After(written, 4), "77"), true},
      {"a numbered line, a numberless row, 5 days", "",
       StatementLine(false, 4200, After(written, 5), "77"), false},
      {"neither numbered, 4 days before", "XXX", StatementLine(false, 4200, After(written, -4)),
       true},
      {"neither numbered, 5 days after", "ATM", StatementLine(false, 4200, After(written, 5)),
       false},
      {"\"0\" is no number", "0", StatementLine(false, 4200, written), true},
      {"another amount", "1016", StatementLine(false, 4201, written, "1016"), false},
      {"money in is no check", "1016", StatementLine(true, 4200, written, "1016"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const std::optional<std::int64_t> distance =
        MatchDistance(Check("42.00", c.RowNumber, "03/05/24"), c.Line);
    EXPECT_EQ(distance.has_value(), c.Matches);
    if (distance) {
      EXPECT_EQ(*distance, std::abs(DayNumber(*c.Line.Date) - DayNumber(written)));
    }
  }
}

// Nearest first would give the 03/08 line to the 03/10 check and leave the
// 03/12 line without one: the best pairing matches both.
TEST(StatementMatching, TwoEqualChecksBothMatch) {
  Register reg = OpenRegister("100.00", "03/01/24");
  reg.AppendRow(Check("10.00", "", "03/05/24"));
  reg.AppendRow(Check("10.00", "", "03/10/24"));
  const Statement statement{
      true,
      {StatementLine(false, 1000, {2024, 3, 8}), StatementLine(false, 1000, {2024, 3, 12})},
      "",
      ""};
  EXPECT_EQ(BestPairing(reg, statement), (std::vector<int>{2, 3}));
  const ImportPlan plan = PlanImport(reg, statement);
  EXPECT_EQ(SummaryCounts(plan.Summary), "Added 0, matched 2 (2 marked cleared), refused 0");
}

// The most pairs first, then the smallest sum of distances, over every pairing.
struct Best {
  int Pairs = 0;
  // Days summed over the pairs. It decides between equal counts alone, so two pairs costing 9 days
  // beat one pair costing 0.
  std::int64_t Cost = 0;
};
// Goes through the lines in order, carrying the pairing so far, and compares it with best after
// the last line. The work grows steeply, so the test stays within 7 lines and 7 rows, the opening
// row included.
void Search(const std::vector<std::vector<std::optional<std::int64_t>>>& d, std::size_t line,
            std::vector<bool>& used, int pairs, std::int64_t cost, Best& best) {
  if (line == d.size()) {
    if (pairs > best.Pairs || (pairs == best.Pairs && cost < best.Cost)) best = {pairs, cost};
    return;
  }
  // Leaving a line without a row is tried even when one fits, since a later line may need that
  // row.
  Search(d, line + 1, used, pairs, cost, best);
  for (std::size_t r = 0; r < used.size(); ++r)
    if (!used[r] && d[line][r]) {
      used[r] = true;
      Search(d, line + 1, used, pairs + 1, cost + *d[line][r], best);
      // Freed again, so that the next choice for this line starts from the same rows.
      used[r] = false;
    }
}

TEST(StatementMatching, BestPairingAgreesWithTryingEveryPairing) {
  // A fixed seed makes the engine give the same numbers on each run, so the round in a failure
  // message can be found again.
  std::mt19937 random(28);
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  const char* numbers[] = {"", "", "101", "102", "XXX"};
  for (int round = 0; round < 2000; ++round) {
    Register reg = OpenRegister("100.00", "03/01/24");
    const int rows = pick(0, 6), lines = pick(0, 7);
    for (int r = 0; r < rows; ++r) {
      const int day = pick(1, 28);
      reg.AppendRow(Check(pick(0, 1) != 0 ? "10.00" : "20.00", numbers[pick(0, 4)],
                          (day < 10 ? "03/0" : "03/") + std::to_string(day) + "/24"));
    }
    Statement statement;
    for (int l = 0; l < lines; ++l)
      statement.Entries.push_back(StatementLine(false, pick(0, 1) != 0 ? 1000 : 2000,
                                                {2024, pick(3, 4), pick(1, 28)},
                                                numbers[pick(0, 3)]));
    std::vector<std::vector<std::optional<std::int64_t>>> d(static_cast<std::size_t>(lines));
    for (int l = 0; l < lines; ++l)
      for (int r = 1; r <= reg.RowCount(); ++r)
        d[static_cast<std::size_t>(l)].push_back(
            MatchDistance(reg.Row(r), statement.Entries[static_cast<std::size_t>(l)]));
    Best best;
    std::vector<bool> used(static_cast<std::size_t>(reg.RowCount()), false);
    Search(d, 0, used, 0, 0, best);

    const std::vector<int> pairing = BestPairing(reg, statement);
    ASSERT_EQ(pairing.size(), statement.Entries.size());
    Best found;
    std::vector<bool> taken(static_cast<std::size_t>(reg.RowCount()) + 1, false);
    for (std::size_t l = 0; l < pairing.size(); ++l) {
      if (pairing[l] == 0) continue;
      const auto r = static_cast<std::size_t>(pairing[l]);
      ASSERT_FALSE(taken[r]) << "round " << round << ": a row paired twice";
      taken[r] = true;
      ASSERT_TRUE(d[l][r - 1]) << "round " << round << ": a pair the rules do not allow";
      ++found.Pairs;
      found.Cost += *d[l][r - 1];
    }
    // Totals are compared, not the pairings themselves, because two pairings can tie, as when two
    // rows are alike.
    ASSERT_EQ(found.Pairs, best.Pairs) << "round " << round;
    ASSERT_EQ(found.Cost, best.Cost) << "round " << round;
  }
}

// The month of a new user's statement: check 1016 written 03/04 posted
// 03/09, an ATM withdrawal of 60.00 with no number on 03/15 and check 1019
// of 60.00 written 03/19 and not yet cashed. The check matches, the ATM line
// is added, 1019 stays uncleared, and the statement's balance reconciles.
TEST(StatementMatching, TheMonthOfTheStatementReconciles) {
  Register reg = OpenRegister("500.00", "03/01/24");
  reg.AppendRow(Check("42.00", "1016", "03/04/24"));
  reg.AppendRow(Check("60.00", "1019", "03/19/24"));
  ASSERT_EQ(RecomputeBalances(reg), BalanceFit::Fits);
  const Statement statement{true,
                            {StatementLine(false, 4200, {2024, 3, 9}, "1016", "Check 1016"),
                             StatementLine(false, 6000, {2024, 3, 15}, "", "ATM withdrawal")},
                            "checking",
                            "12344567"};
  const ImportPlan plan = PlanImport(reg, statement);
  // The ATM line has the amount of check 1019 and lies 4 days before it, inside the window; what
  // keeps them apart is the check's number, which the line lacks. So it becomes a new row, 4,
  // after the opening row and the two checks.
  EXPECT_EQ(plan.RowOfLine, (std::vector<int>{2, 4}));
  EXPECT_EQ(SummaryCounts(plan.Summary), "Added 1, matched 1 (1 marked cleared), refused 0");
  EXPECT_TRUE(plan.After.Row(2).Cleared);
  EXPECT_FALSE(plan.After.Row(3).Cleared);
  EXPECT_EQ(plan.After.Row(4).Description, "ATM withdrawal");
  // The bank's balance: 500.00 - 42.00 - 60.00.
  const Comparison comparison =
      CompareBalances(SumClearedBalance(plan.After).Cents(), BankBalanceCents("398.00"));
  EXPECT_TRUE(comparison.Balanced()) << comparison.DifferenceCents;
  // Importing the same statement again changes nothing: the lines find the rows they matched or
  // added the first time.
  EXPECT_EQ(PlanImport(plan.After, statement).After, plan.After);
}

}  // namespace
}  // namespace penwick
