/*
 * Checks the arithmetic of balancing a register against a bank statement. The bank's balance is
 * validated as text and turned into signed cents, the register's cleared rows are summed, and the
 * two are compared to give a difference and the side of an adjustment row. Sums are whole cents
 * until they are shown or put in a row, so totals may outgrow the seven characters of an amount
 * field.
 */
#include "core/Reconciliation.h"

#include <gtest/gtest.h>

#include <string>

#include "Rows.h"

namespace penwick {
namespace {

using fixtures::CheckRow;
using fixtures::DepositRow;
using fixtures::OpenRegister;

TEST(ValidateBankBalance, TakesOneSignAndFiveIntegerDigitsWithTheAmountMessages) {
  struct Case {
    std::string Text;
    std::string_view Message;  // empty: accepted
  };
  // Form and characters are told apart: "1.2.34" holds only permitted characters in a wrong order,
  // while "5.00-" has its minus where none is permitted and counts as an invalid character.
  const Case cases[] = {
      {"0000.00", ""},
      {".03", ""},
      {"575.00", ""},
      {"12345.67", ""},
      {"-12345.67", ""},
      {"-.50", ""},
      {"-0.00", ""},
      {"123456.00", kFormatMessage},
      {"-123456.00", kFormatMessage},
      {"575", kFormatMessage},
      {"", kFormatMessage},
      {"-", kFormatMessage},
      {"1.2.34", kFormatMessage},
      {"--5.00", kInvalidCharacterMessage},
      {"5.00-", kInvalidCharacterMessage},
      {"+5.00", kInvalidCharacterMessage},
      {" 5.00", kInvalidCharacterMessage},
      {"12a.00", kInvalidCharacterMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.Text + "\"");
    const AmountVerdict verdict = ValidateBankBalance(c.Text);
    EXPECT_EQ(verdict.Accepted, c.Message.empty());
    EXPECT_EQ(verdict.Message, c.Message);
    if (c.Message == kFormatMessage) {
      EXPECT_EQ(verdict.Caption, kFormatCaption);
    } else if (c.Message == kInvalidCharacterMessage) {
      EXPECT_EQ(verdict.Caption, kInvalidCharacterCaption);
    }
  }
}

TEST(BankBalanceCents, KeepsTheSign) {
  EXPECT_EQ(BankBalanceCents("0000.00"), 0);
  EXPECT_EQ(BankBalanceCents("575.00"), 57500);
  EXPECT_EQ(BankBalanceCents(".03"), 3);
  EXPECT_EQ(BankBalanceCents("-12345.67"), -1234567);
  EXPECT_EQ(BankBalanceCents("-.50"), -50);
}

// A deposit the bank has not credited yet (its mark removed) counts no more
// than an uncleared check; the opening row counts, marked or not.
TEST(SumClearedBalance, CountsTheOpeningRowAndOnlyTheClearedRows) {
  Register reg = OpenRegister("500.00");
  reg.AppendRow(DepositRow("100.00"));
  RegisterRow cleared = CheckRow("25.00");
  cleared.Cleared = true;
  reg.AppendRow(cleared);
  reg.AppendRow(CheckRow("40.00", "102"));
  RegisterRow unclearedDeposit = DepositRow("7.00");
  unclearedDeposit.Cleared = false;
  reg.AppendRow(unclearedDeposit);
  // A row past the ones in use is not counted, whatever it holds.
  reg.Row(10) = DepositRow("9.00");
  reg.Row(10).InUse = false;

  const ClearedBalance balance = SumClearedBalance(reg);
  // The opening 500.00 and the cleared 100.00 make 600.00; the 7.00 without its mark and the 9.00
  // in the unused slot stay out. Less the cleared 25.00 check that leaves 575.00.
  EXPECT_EQ(balance.DepositsCents, 60000);
  EXPECT_EQ(balance.ClearedChecksCents, 2500);
  EXPECT_EQ(balance.Cents(), 57500);

  reg.Row(1).Cleared = false;
  EXPECT_EQ(SumClearedBalance(reg).Cents(), 57500);
}

// Seven-digit totals would drop the carry past 99999.99: these deposits sum
// to 109999.89 and would read as 9999.89, so a bank balance of 9999.89 would
// count as balanced though the register holds 100000.00 more. The checks'
// total passes the same size.
TEST(SumClearedBalance, StaysExactPastSevenDigits) {
  Register reg = OpenRegister("9999.99");
  for (int i = 0; i < 10; ++i) reg.AppendRow(DepositRow("9999.99"));
  const Comparison comparison =
      CompareBalances(SumClearedBalance(reg).Cents(), BankBalanceCents("9999.89"));
  EXPECT_FALSE(comparison.Balanced());
  // Eleven rows of 9999.99 make 10999989 cents, and 10999989 - 999989 = 10000000.
  EXPECT_EQ(comparison.DifferenceCents, 10000000);

  RegisterRow cleared = CheckRow("9999.99");
  cleared.Cleared = true;
  for (int i = 0; i < 10; ++i) reg.AppendRow(cleared);
  reg.AppendRow(CheckRow("9999.99"));  // not cleared
  const ClearedBalance balance = SumClearedBalance(reg);
  EXPECT_EQ(balance.DepositsCents, 10999989);
  EXPECT_EQ(balance.ClearedChecksCents, 9999990);
  // Ten cleared checks take 9999990 cents off, which leaves one row's 999999; the eleventh check
  // has no mark and changes nothing.
  EXPECT_EQ(balance.Cents(), 999999);
}

TEST(CompareBalances, TheSideOfTheAdjustmentFollowsTheSignedValues) {
  struct Case {
    std::int64_t RegisterCents, BankCents, Difference;
    bool Deposit;
  };
  // The difference has no sign; the side tells its direction. With the register at -5000 and the
  // bank at -2000 the bank holds 3000 more, so a deposit is needed, though both values are
  // negative.
  const Case cases[] = {
      {57500, 57500, 0, false},       {57500, 56000, 1500, false}, {57500, 58000, 500, true},
      {57500, -5000, 62500, false},   {-5000, -2000, 3000, true},  {-2000, -5000, 3000, false},
      {10999989, 0, 10999989, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.RegisterCents) + " against " + std::to_string(c.BankCents));
    const Comparison comparison = CompareBalances(c.RegisterCents, c.BankCents);
    EXPECT_EQ(comparison.DifferenceCents, c.Difference);
    EXPECT_EQ(comparison.Balanced(), c.Difference == 0);
    if (c.Difference) {
      EXPECT_EQ(comparison.AdjustmentIsDeposit, c.Deposit);
    }
  }
  // The limit is 9999.99, the largest amount with two decimals that seven characters hold; one
  // cent more no longer fits.
  EXPECT_TRUE(CompareBalances(999999, 0).AdjustmentFits());
  EXPECT_FALSE(CompareBalances(1000000, 0).AdjustmentFits());
}

TEST(DifferenceAndAdjustmentTexts, ShowTheAmountInTheirOwnForms) {
  struct Case {
    std::int64_t Cents;
    std::string Difference, Adjustment;
  };
  const Case cases[] = {
      {3, "0000.03", ".03"},      {50, "0000.50", ".50"},      {500, "0005.00", "5.00"},
      {1500, "0015.00", "15.00"}, {100, "0001.00", "1.00"},    {999999, "9999.99", "9999.99"},
      {1000000, "10000.00", ""},  {10000000, "100000.00", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Cents);
    EXPECT_EQ(DifferenceText(c.Cents), c.Difference);
    // An empty Adjustment marks an amount too large for a row, so its text is not asked for.
    if (!c.Adjustment.empty()) {
      EXPECT_EQ(AdjustmentAmountText(c.Cents), c.Adjustment);
    }
  }
}

TEST(AdjustmentRow, TakesTheSideAndPadsTheAmount) {
  // The register is 15.00 above the bank, so the row is a check. Its amount is filled up to seven
  // characters, and the unused side and the balance are seven blanks.
  const RegisterRow check = AdjustmentRow(CompareBalances(57500, 56000), "07/04/91");
  EXPECT_TRUE(check.InUse);
  EXPECT_FALSE(check.IsDeposit);
  EXPECT_TRUE(check.Cleared);
  EXPECT_EQ(check.Number, "XXX");
  EXPECT_EQ(check.Date, "07/04/91");
  EXPECT_EQ(check.Description, "Ballance Adjustment");
  EXPECT_EQ(check.CheckAmount, "15.00  ");
  EXPECT_EQ(check.DepositAmount, "       ");
  EXPECT_EQ(check.Balance, "       ");

  // Here the bank is 3 cents ahead, so the row is a deposit; its amount has no zero before the
  // point.
  const RegisterRow deposit = AdjustmentRow(CompareBalances(57497, 57500), "07/04/91");
  EXPECT_TRUE(deposit.IsDeposit);
  EXPECT_EQ(deposit.DepositAmount, ".03    ");
  EXPECT_EQ(deposit.CheckAmount, "       ");
}

}  // namespace
}  // namespace penwick
