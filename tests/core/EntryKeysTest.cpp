/*
 * Checks what the plus and minus keys make of a number or date field. The highest check number in
 * the register feeds the number step, which falls back on it when the field is empty; the date
 * step falls back on today's date in the same way.
 */
#include "core/EntryKeys.h"

#include <gtest/gtest.h>

#include "Rows.h"

namespace penwick {
namespace {

using fixtures::CheckRow;
using fixtures::DepositRow;
using fixtures::OpenRegister;

TEST(EntryKeys, TheHighestCheckNumberCountsChecksOfDigitsOnly) {
  Register reg = OpenRegister("100.00");
  EXPECT_EQ(HighestCheckNumber(reg), 0);
  reg.AppendRow(CheckRow("1.00", "0998"));
  reg.AppendRow(CheckRow("1.00", "ATM"));
  reg.AppendRow(CheckRow("1.00", "1002"));
  // Placed after 1002 and smaller in value, though greater as text, so neither the last number nor
  // a text comparison would give 1002.
  reg.AppendRow(CheckRow("1.00", "999"));
  RegisterRow deposit = DepositRow("1.00");
  deposit.Number = "5000";  // a deposit's number is no check's
  reg.AppendRow(deposit);
  EXPECT_EQ(HighestCheckNumber(reg), 1002);
}

TEST(EntryKeys, PlusAndMinusStepTheNumber) {
  struct Case {
    const char* Text;
    int Step;
    std::optional<std::string> Result;
  };
  // Stepping stops at 0 and 9999 instead of wrapping, and "0099" loses its leading zero on the way
  // to "100".
  const Case cases[] = {
      {"", 1, "1003"},     {"", -1, "1003"},  // an empty field takes the next number
      {"101", 1, "102"},   {"101", -1, "100"},       {"0099", 1, "100"},      {"0", -1, "0"},
      {"9999", 1, "9999"}, {"XXX", 1, std::nullopt}, {"1a", 1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Text) + (c.Step > 0 ? " +" : " -"));
    EXPECT_EQ(SteppedNumber(c.Text, c.Step, 1002), c.Result);
  }
  EXPECT_EQ(SteppedNumber("", 1, 9999), "9999");
}

TEST(EntryKeys, PlusAndMinusStepTheDateByADay) {
  const CivilDate today{2005, 3, 9};
  struct Case {
    const char* Text;
    int Days;
    const char* Result;
  };
  // A stepped date comes back in the eight-character form, but one that cannot step keeps its text
  // as typed. Going back from 01/01/69 would need 1968, whose "68" reads as 2068.
  const Case cases[] = {
      {"03/09/05", 1, "03/10/05"},     {"03/09/05", -1, "03/08/05"}, {"3/31/2005", 1, "04/01/05"},
      {"04/01/05", -1, "03/31/05"},    {"12/31/99", 1, "01/01/00"},  {"01/01/00", -1, "12/31/99"},
      {"02/28/00", 1, "02/29/00"},     {"03/01/01", -1, "02/28/01"}, {"", 1, "03/10/05"},
      {"garbage", -1, "03/08/05"},      // from today
      {"12/31/2068", 1, "12/31/2068"},  // past the two-digit years: left alone
      {"01/01/69", -1, "01/01/69"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Text) + (c.Days > 0 ? " +" : " -"));
    EXPECT_EQ(SteppedDate(c.Text, c.Days, today), c.Result);
  }
}

}  // namespace
}  // namespace penwick
