#include "core/NextRegister.h"

#include <gtest/gtest.h>

#include "Rows.h"
#include "core/Balances.h"

namespace penwick {
namespace {

using fixtures::CheckRow;
using fixtures::DepositRow;
using fixtures::OpenRegister;

RegisterRow Cleared(RegisterRow row) {
  row.Cleared = true;
  return row;
}

// Opening 500.00, a deposit of 100.00, a cleared check of 25.00, two
// uncleared checks and a deposit of 60.00 the bank has not credited: the
// cleared balance is 575.00, the new register carries the uncleared rows, and
// it ends where the old one does.
TEST(NextRegister, OpensWithTheClearedBalanceAndCarriesTheUnclearedRows) {
  Register old = OpenRegister("500.00");
  old.AppendRow(Cleared(DepositRow("100.00")));
  old.AppendRow(CheckRow("40.00", "102", "Plumber"));
  old.AppendRow(Cleared(CheckRow("25.00", "101", "Grocer")));
  RegisterRow late = CheckRow("7.25", "103", "Caf\xC3\xA9");
  late.Date = "07/09/91";
  late.Memo = "cake for the office";
  old.AppendRow(late);
  RegisterRow inTransit = DepositRow("60.00");
  inTransit.Cleared = false;
  inTransit.Date = "07/10/91";
  old.AppendRow(inTransit);
  ASSERT_EQ(RecomputeBalances(old), BalanceFit::Fits);
  const Register before = old;

  const NextRegister made = MakeNextRegister(old, "08/01/91");
  ASSERT_EQ(made.Verdict, NextRegisterVerdict::Made);
  const Register& next = made.Next;
  EXPECT_EQ(old, before);
  EXPECT_TRUE(next.RegisterOpen());
  ASSERT_EQ(next.RowCount(), 4);

  const RegisterRow& opening = next.Row(1);
  EXPECT_TRUE(opening.InUse && opening.IsDeposit && opening.Cleared);
  EXPECT_EQ(opening.Number, "XXX");
  EXPECT_EQ(opening.Date, "08/01/91");
  EXPECT_EQ(opening.Description, "Opening Ballance");
  EXPECT_EQ(opening.DepositAmount, "575.00");
  EXPECT_EQ(opening.Balance, "575.00");

  const RegisterRow& plumber = next.Row(2);
  EXPECT_FALSE(plumber.IsDeposit || plumber.Cleared);
  EXPECT_EQ(plumber.Number, "102");
  EXPECT_EQ(plumber.Date, "07/04/91");
  EXPECT_EQ(plumber.Description, "Plumber");
  EXPECT_EQ(plumber.CheckAmount, "40.00");
  EXPECT_EQ(next.Row(3).Description, "Caf\xC3\xA9");
  EXPECT_EQ(next.Row(3).Date, "07/09/91");
  EXPECT_EQ(next.Row(3).Memo, "cake for the office");  // the memo goes with its check
  EXPECT_EQ(plumber.Memo, "");
  EXPECT_EQ(next.Row(3).Balance, "527.75 ");
  const RegisterRow& carried = next.Row(4);
  EXPECT_TRUE(carried.IsDeposit);
  EXPECT_FALSE(carried.Cleared);
  EXPECT_EQ(carried.Date, "07/10/91");
  EXPECT_EQ(carried.DepositAmount, "60.00");
  EXPECT_EQ(carried.Balance, old.Row(old.RowCount()).Balance);
  EXPECT_EQ(carried.Balance, "587.75 ");
}

TEST(NextRegister, WritesTheOpeningAmountWithoutLeadingZeros) {
  struct Case {
    const char* Opening;
    const char* ClearedCheck;
    const char* Amount;
  };
  const Case cases[] = {
      {"000.50", nullptr, ".50"},
      {"0032.75", nullptr, "32.75"},
      {"10.00", "10.00", ".00"},
      {"9999.99", nullptr, "9999.99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Opening);
    Register old = OpenRegister(c.Opening);
    if (c.ClearedCheck) old.AppendRow(Cleared(CheckRow(c.ClearedCheck)));
    const NextRegister made = MakeNextRegister(old, "08/01/91");
    ASSERT_EQ(made.Verdict, NextRegisterVerdict::Made);
    EXPECT_EQ(made.Next.Row(1).DepositAmount, c.Amount);
    EXPECT_EQ(made.Next.RowCount(), 1);
  }
}

TEST(NextRegister, RefusesABalanceThatNoOpeningBalanceCanHold) {
  // 10.00 - 10.01 falls one cent below zero, and 9999.99 + .01 = 10000.00 needs a fifth integer
  // digit.
  Register negative = OpenRegister("10.00");
  negative.AppendRow(Cleared(CheckRow("10.01")));
  Register large = OpenRegister("9999.99");
  large.AppendRow(DepositRow(".01"));
  for (const Register& old : {negative, large})
    EXPECT_EQ(MakeNextRegister(old, "08/01/91").Verdict, NextRegisterVerdict::BalanceDoesNotFit);
}

// A register read from a file carries its balances as written: the uncleared
// checks alone may take the new one below what a balance can hold.
TEST(NextRegister, RefusesARegisterWhoseBalancesWouldNotFit) {
  // The cleared balance of 9999.99 fits as an opening amount. The twelve checks then take it to
  // 9999.99 - 12 x 9999.99 = -109999.89, hence the other verdict.
  Register old = OpenRegister("9999.99");
  for (int i = 0; i < 12; ++i) old.AppendRow(CheckRow("9999.99"));
  EXPECT_EQ(MakeNextRegister(old, "08/01/91").Verdict, NextRegisterVerdict::Overflow);
}

}  // namespace
}  // namespace penwick
