#include "exchange/ImportPlan.h"

#include <gtest/gtest.h>

#include "Fixtures.h"
#include "StatementLines.h"
#include "core/Balances.h"
#include "core/Rows.h"
#include "exchange/Exports.h"
#include "exchange/OfxImport.h"
#include "exchange/StatementReaders.h"

namespace penwick {
namespace {

using fixtures::CheckRow;
using fixtures::DepositRow;
using fixtures::FixtureRegister;
using fixtures::OpenRegister;
using fixtures::ReadFixture;
using fixtures::StatementLine;

Statement Of(std::vector<StatementEntry> entries, bool fromBank = false) {
  return Statement{fromBank, std::move(entries), "", ""};
}

// A check of 12.50 numbered 101 on 07/04/91 after the opening row.
Register OneCheck() {
  Register reg = OpenRegister("100.00");
  reg.AppendRow(CheckRow("12.50", "101"));
  EXPECT_EQ(RecomputeBalances(reg), BalanceFit::Fits);
  return reg;
}

// Two equal checks on one day in the file are two rows: each row matches
// one transaction, and the second import of the same file adds nothing.
TEST(ImportPlan, EachRowMatchesOneTransactionSoTheSameFileTwiceAddsNothing) {
  const Statement twice = Of({StatementLine(false, 300, {1991, 7, 5}, "", "Coffee"),
                              StatementLine(false, 300, {1991, 7, 5}, "", "Coffee"),
                              StatementLine(false, 1250, {1991, 7, 5}, "101")});
  const ImportPlan first = PlanImport(OneCheck(), twice);
  EXPECT_EQ(first.Summary.Matched, 1);
  EXPECT_EQ(first.Summary.Added, 2);
  const ImportPlan second = PlanImport(first.After, twice);
  EXPECT_EQ(SummaryText(second.Summary), "Added 0, matched 3 (0 marked cleared), refused 0");
  EXPECT_EQ(second.After, first.After);
}

TEST(ImportPlan, AddsInDateOrderAsAddCheckAndAddDepositDo) {
  const ImportPlan plan = PlanImport(
      OneCheck(), Of({StatementLine(true, 100000, {1991, 7, 9}, "", ""),
                      StatementLine(false, 250, {1991, 7, 6}, "7",
                                    "A payee of more than forty characters, cut"),
                      StatementLine(false, 99, {1991, 7, 7}, "", "Fee", std::string(65, 'm'))}));
  const Register& reg = plan.After;
  ASSERT_EQ(reg.RowCount(), 5);
  EXPECT_EQ(reg.Row(3).Date, "07/06/91");
  EXPECT_EQ(reg.Row(3).Number, "7");
  EXPECT_EQ(reg.Row(3).CheckAmount, "2.50");
  EXPECT_EQ(reg.Row(3).Description, "A payee of more than forty characters, c");
  EXPECT_FALSE(reg.Row(3).Cleared);
  EXPECT_EQ(reg.Row(4).CheckAmount, "0.99");
  EXPECT_EQ(reg.Row(4).Number, "");
  EXPECT_EQ(reg.Row(4).Memo, std::string(60, 'm'));  // cut to a memo's 60 characters
  EXPECT_EQ(reg.Row(3).Memo, "");
  const RegisterRow& deposit = reg.Row(5);
  EXPECT_TRUE(deposit.IsDeposit && deposit.Cleared);
  EXPECT_EQ(deposit.Number, "XXX");
  EXPECT_EQ(deposit.Description, "Deposit");
  EXPECT_EQ(deposit.DepositAmount, "1000.00");
  EXPECT_EQ(deposit.Balance, "1084.01");
  EXPECT_EQ(SummaryText(plan.Summary),
            "Added 3, matched 0 (0 marked cleared), refused 0\r\n"
            "1 description was cut to 40 characters");
}

TEST(ImportPlan, RefusesWhatDoesNotFitWholeAndListsIt) {
  StatementEntry unread = StatementLine(false, 0, {1991, 7, 5}, "", "Unread");
  unread.Problem = "the amount \"x\" cannot be read";
  StatementEntry noDate = StatementLine(false, 100, {1991, 7, 5}, "", "Undated");
  noDate.Date.reset();
  noDate.DateText = "soon";
  const ImportPlan plan =
      PlanImport(OneCheck(), Of({StatementLine(false, 1000000, {1991, 7, 5}, "", "Car"), unread,
                                 noDate, StatementLine(false, 100, {1960, 1, 1}, "", "Old"),
                                 StatementLine(false, 100, {1991, 7, 5}, "12345"),
                                 StatementLine(true, 999999, {1991, 7, 6}, "", "Fits")}));
  EXPECT_EQ(plan.After.RowCount(), 3);
  EXPECT_EQ(SummaryText(plan.Summary),
            "Added 1, matched 0 (0 marked cleared), refused 5\r\n"
            "1991-07-05 -10000.00 Car: the amount is over 9999.99\r\n"
            "1991-07-05 Unread: the amount \"x\" cannot be read\r\n"
            "soon -1.00 Undated: its date is not a date\r\n"
            "1960-01-01 -1.00 Old: its year is outside 1969-2068\r\n"
            "1991-07-05 -1.00 Payee: its check number has more than 4 digits");
}

TEST(ImportPlan, StopsAtTheRegistersRoomAndAtBalancesThatWouldNotFit) {
  Register nearlyFull = OpenRegister("100.00");
  while (nearlyFull.RowCount() < kMaxRows - 1) nearlyFull.AppendRow(DepositRow("1.00"));
  EXPECT_EQ(RecomputeBalances(nearlyFull), BalanceFit::Fits);
  const ImportPlan full =
      PlanImport(nearlyFull, Of({StatementLine(false, 200, {1991, 7, 6}, "", "Second"),
                                 StatementLine(false, 100, {1991, 7, 5}, "", "First")}));
  EXPECT_EQ(full.After.RowCount(), kMaxRows);
  EXPECT_EQ(full.After.Row(kMaxRows).Description, "First");
  EXPECT_EQ(full.Summary.RefusedLines,
            std::vector<std::string>{"1991-07-06 -2.00 Second: the register is full"});

  // Two checks of 9999.99 below an opening of 9999.99 reach -9999.99; a
  // third would need a fifth integer digit, and the deposit after it fits.
  Register deep = OpenRegister("9999.99");
  std::vector<StatementEntry> checks(3, StatementLine(false, 999999, {1991, 7, 5}));
  checks.push_back(StatementLine(true, 999999, {1991, 8, 1}));
  const ImportPlan overflow = PlanImport(deep, Of(checks));
  EXPECT_EQ(overflow.Summary.Added, 3);
  EXPECT_EQ(
      overflow.Summary.RefusedLines,
      std::vector<std::string>{"1991-07-05 -9999.99 Payee: its running balance would not fit"});
  EXPECT_EQ(overflow.After.Row(4).IsDeposit, true);
  EXPECT_EQ(overflow.After.Row(4).Balance, "0.00");
}

class StatementImport : public fixtures::InTimeZone {};

// The bank's statement: check 101 and the deposit are in the register (the
// check gets the cleared mark); the autopay of 80.00 carries no number, so
// it is not check 102 and comes in beside it with two new lines; the car is
// too large and the interest unreadable.
TEST_F(StatementImport, MatchesMarksAndAddsTheBanksTransactions) {
  const Result<StatementFile> read = ReadOfxStatement(ReadFixture("statement.ofx"));
  ASSERT_TRUE(read.Ok()) << read.Error();
  const ImportPlan plan = PlanImport(FixtureRegister("before_statement.pwk"), read.Value().First);
  EXPECT_EQ(SummaryText(plan.Summary),
            "Added 3, matched 2 (1 marked cleared), refused 2\r\n"
            "2024-03-13 -12000.00 Used car: the amount is over 9999.99\r\n"
            "2024-03-14 Interest: the amount is 0 or cannot be read");
  const Register& reg = plan.After;
  ASSERT_EQ(reg.RowCount(), 7);
  EXPECT_TRUE(reg.Row(2).Cleared);
  EXPECT_FALSE(reg.Row(3).Cleared);
  EXPECT_EQ(reg.Row(5).Description, "POWER CO AUTOPAY");
  EXPECT_EQ(reg.Row(6).Description, "Coffee & Cake");
  EXPECT_EQ(reg.Row(6).Date, "03/11/24");
  EXPECT_TRUE(reg.Row(6).Cleared);
  EXPECT_EQ(reg.Row(7).Number, "103");
  EXPECT_EQ(reg.Row(7).Balance, "1277.75");
  EXPECT_EQ(plan.RowOfLine, (std::vector<int>{7, 2, 5, 4, 6, 0, 0}));

  const ImportPlan again = PlanImport(reg, read.Value().First);
  EXPECT_EQ(again.Summary.Added, 0);
  EXPECT_EQ(again.Summary.Matched, 5);
  EXPECT_EQ(again.Summary.MarkedCleared, 0);
  EXPECT_EQ(again.After, reg);
}

// What Export writes, CSV and QIF, reads back into the same register as every
// row matched; in journal_texts.pwk the opening row stands months after the
// first rows, where the QIF dates it.
TEST(ImportPlan, AnExportedFileMatchesEveryRowOfItsRegister) {
  for (const char* name : {"mixed.pwk", "full.pwk", "twelve.pwk", "journal_texts.pwk"}) {
    SCOPED_TRACE(name);
    const Register reg = FixtureRegister(name);
    for (const Result<StatementFile>& read :
         {ReadCsvStatement(ExportCsv(reg)), ReadQifStatement(ExportQif(reg))}) {
      ASSERT_TRUE(read.Ok()) << read.Error();
      const ImportPlan plan = PlanImport(reg, read.Value().First);
      EXPECT_EQ(plan.Summary.Matched, reg.RowCount());
      EXPECT_EQ(plan.Summary.Added + plan.Summary.Refused, 0);
      EXPECT_EQ(plan.After, reg);
    }
  }
}

}  // namespace
}  // namespace penwick
