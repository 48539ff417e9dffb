/*
 * Checks the payee list drawn from a register, the merging of two such lists and the tab-separated
 * text they are kept in. A payee is a name, an amount as text and a flag that is true for
 * deposits. Lists are compared whole, so the order of entries counts too.
 */
#include "core/Payees.h"

#include <gtest/gtest.h>

#include "Rows.h"

namespace penwick {
namespace {

using fixtures::CheckRow;
using fixtures::DepositRow;
using fixtures::OpenRegister;

TEST(Payees, MostRecentFirstEachOnceWithItsLastAmount) {
  Register reg = OpenRegister("900.00");
  reg.AppendRow(CheckRow("450.00", "101", "Landlord"));
  reg.AppendRow(CheckRow("12.50", "102", "Grocer"));
  reg.AppendRow(CheckRow("   ", "103", "   "));  // no payee
  RegisterRow pay = DepositRow("1200.00");
  pay.Description = "Payroll";
  reg.AppendRow(pay);
  reg.AppendRow(DepositRow("5.00"));  // the fixed description is no payee
  reg.AppendRow(CheckRow("475.00", "104", "LANDLORD"));
  const std::vector<PayeeAmount> expected = {
      {"LANDLORD", "475.00", false},
      {"Payroll", "1200.00", true},
      {"Grocer", "12.50", false},
  };
  // Names match without regard to case, and the later row wins: "LANDLORD" at 475.00 stands for
  // both Landlord checks and comes first.
  EXPECT_EQ(RegisterPayees(reg), expected);
}

TEST(Payees, MergedKeepsTheFirstAndKindsApart) {
  const std::vector<PayeeAmount> mine = {{"Grocer", "12.50", false}};
  const std::vector<PayeeAmount> earlier = {
      {"grocer", "9.00", false}, {"Grocer", "3.00", true}, {"Garage", "80.00", false}};
  const std::vector<PayeeAmount> expected = {
      {"Grocer", "12.50", false}, {"Grocer", "3.00", true}, {"Garage", "80.00", false}};
  EXPECT_EQ(MergedPayees(mine, earlier, 10), expected);
  EXPECT_EQ(MergedPayees(mine, earlier, 2).size(), 2u);
}

TEST(Payees, TheFileTextReadsBackAndPassesOverWhatNoRowHolds) {
  const std::vector<PayeeAmount> payees = {{"Caf\xC3\xA9 M\xC3\xBCller", "4.20", false},
                                           {"Payroll", "1200.00", true}};
  EXPECT_EQ(FormatPayees(payees), "C\t4.20\tCaf\xC3\xA9 M\xC3\xBCller\nD\t1200.00\tPayroll\n");
  EXPECT_EQ(ParsePayees(FormatPayees(payees)), payees);
  // Each line but the last breaks one rule: kind, decimals, size, empty name, 41 characters, bytes
  // that are not UTF-8, a missing field. The last one reads without a line end.
  const std::string bad =
      "X\t1.00\tKind\n"
      "C\t1.0\tAmount\n"
      "C\t12345.00\tLarge\n"
      "C\t1.00\t\n" +
      std::string("C\t1.00\t") + std::string(41, 'x') + "\n" + "C\t1.00\t\xFF\n" + "C\t1.00\n" +
      "C\t2.00\tGood";
  EXPECT_EQ(ParsePayees(bad), (std::vector<PayeeAmount>{{"Good", "2.00", false}}));
}

}  // namespace
}  // namespace penwick
