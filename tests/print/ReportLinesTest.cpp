/*
 * Checks the text of the register report line by line: headings, the checks and deposits sections,
 * column positions, date range and totals. The tests build a register with an opening row, append
 * rows stamped with a date, and compare what ReportLines returns for a from and a to date. Two
 * helpers cut the checks and the deposits out of the result by its fixed layout, so a change to
 * the headings or titles affects them as well as the expected texts. The total line is also tested
 * by itself, from an amount in cents.
 */
#include "print/ReportLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Register.h"
#include "core/Rows.h"

namespace penwick {
namespace {

using fixtures::CheckRow;
using fixtures::DepositRow;
using fixtures::OpenRegister;

// Takes the row by value, so a fixture's temporary can be stamped and passed straight to
// AppendRow.
RegisterRow Dated(RegisterRow row, std::string_view date) {
  row.Date = date;
  return row;
}

// The report's check lines (between the column header and the first total).
std::vector<std::string> CheckLines(const std::vector<std::string>& lines) {
  std::vector<std::string> checks;
  for (std::size_t i = 8; i < lines.size() && lines[i].find("TOTAL") == std::string::npos; ++i)
    checks.push_back(lines[i]);
  return checks;
}

// The report's deposit lines (after the deposits title, before the last total).
std::vector<std::string> DepositLines(const std::vector<std::string>& lines) {
  std::vector<std::string> deposits;
  std::size_t i = 0;
  while (i < lines.size() && lines[i] != "*****  Deposits  *****") ++i;
  // The first increment steps over the title, and the bound i + 1 leaves out the closing total. If
  // the title is missing, i is already past the end and the result is empty.
  for (++i; i + 1 < lines.size(); ++i) deposits.push_back(lines[i]);
  return deposits;
}

TEST(ReportLines, PrintsHeadingSectionsAndTotalsLineByLine) {
  Register reg = OpenRegister("500.00");
  reg.AppendRow(Dated(CheckRow("10.05", "101", "Grocer"), "01/06/91"));
  reg.AppendRow(Dated(DepositRow("250.00"), "01/07/91"));
  reg.AppendRow(Dated(CheckRow("20.10", "1002", "Power and Light"), "01/08/91"));

  // The number is not padded: 1002 is one digit longer than 101 and moves the rest of its line one
  // column right. Check amounts carry a dollar sign and deposit amounts do not. The totals are
  // 10.05 + 20.10 = 30.15 and 250.00, without the opening 500.00.
  const std::vector<std::string> expected = {
      "                                       Penwick",
      "                               Version 0.9",
      "                              Report from 01/05/91 to 01/10/91",
      " ",
      " ",
      " ",
      "*****  Checks  *****",
      "NUM     DATE       DESCRIPTION                                    AMOUNT",
      " 101    01/06/91     Grocer                                        $10.05",
      " 1002    01/08/91     Power and Light                               $20.10",
      "                                  TOTAL      $30.15",
      " ",
      " ",
      "*****  Deposits  *****",
      " 01/07/91     Deposit                                       250.00",
      "                                  TOTAL      $250.00",
  };
  EXPECT_EQ(ReportLines(reg, "01/05/91", "01/10/91"), expected);
}

TEST(ReportLines, PutsEachFieldAtItsColumn) {
  Register reg = OpenRegister("500.00");
  reg.AppendRow(Dated(CheckRow("10.05", "101", "Grocer"), "01/06/91"));
  reg.AppendRow(Dated(DepositRow("250.00"), "01/07/91"));
  const std::vector<std::string> lines = ReportLines(reg, "01/01/91", "12/31/91");

  // Columns count from 0. The texts under the header do not line up with it exactly: the
  // description starts at 21 under a heading at 19, and a three-digit number is needed for the
  // date to fall at 8.
  const std::string& header = lines[7];
  EXPECT_EQ(header.find("DATE"), 8u);
  EXPECT_EQ(header.find("DESCRIPTION"), 19u);
  EXPECT_EQ(header.find("AMOUNT"), 66u);

  // at(0) throws when the section is empty, which fails the test instead of reading past the end.
  const std::string check = CheckLines(lines).at(0);
  EXPECT_EQ(check.find("101"), 1u);
  EXPECT_EQ(check.find("01/06/91"), 8u);
  EXPECT_EQ(check.find("Grocer"), 21u);
  EXPECT_EQ(check.find("$10.05"), 67u);

  const std::string deposit = DepositLines(lines).at(0);
  EXPECT_EQ(deposit.find("01/07/91"), 1u);
  EXPECT_EQ(deposit.find("Deposit"), 14u);
  EXPECT_EQ(deposit.find("250.00"), 60u);

  const std::string& total = lines.back();
  EXPECT_EQ(total.find("TOTAL"), 34u);
  EXPECT_EQ(total.find('$'), 45u);
}

// The payee is 40 characters but 45 bytes in UTF-8, so cutting it at 40 bytes would lose its tail.
// Its literal is split before the "e" because a hex escape takes in every hex digit that follows.
TEST(ReportLines, PadsDescriptionsByCharactersAndKeepsLongOnesWhole) {
  Register reg = OpenRegister("500.00");
  // 40 characters, the field's capacity, some of them outside ASCII.
  const std::string payee =
      "Caf\xC3\xA9 M\xC3\xBCller & S\xC3\xB6hne, Stra\xC3\x9F"
      "e 12, K\xC3\xB6ln 506";
  reg.AppendRow(Dated(CheckRow("1.00", "7", payee), "01/06/91"));
  const std::string line = CheckLines(ReportLines(reg, "01/01/91", "12/31/91")).at(0);
  EXPECT_EQ(line, " 7    01/06/91     " + payee + "      $1.00");
}

// Dates must be ordered by year, then month, then day: compared as text, 12/01/91 would come after
// 01/31/92 and that range would be empty.
TEST(ReportLines, SelectsRowsFromTheStartToTheEndBothIncluded) {
  Register reg = OpenRegister("500.00", "01/01/91");
  for (const char* date : {"01/05/91", "01/06/91", "01/10/91", "01/11/91", "12/01/91", "12/02/91",
                           "01/31/92", "02/01/92", "02/28/92", "03/01/92"})
    reg.AppendRow(Dated(CheckRow("1.00", "101", "x"), date));

  struct Case {
    const char* From;
    const char* To;
    std::vector<std::string> Dates;
  };
  const Case cases[] = {
      {"01/05/91", "01/10/91", {"01/05/91", "01/06/91", "01/10/91"}},  // both ends in
      {"12/01/91", "01/31/92", {"12/01/91", "12/02/91", "01/31/92"}},  // across the year's turn
      {"01/06/91", "01/06/91", {"01/06/91"}},                          // one day
      {"02/01/92", "02/31/92", {"02/01/92", "02/28/92"}},              // February 31 ends February
      {"02/31/92", "12/31/92", {"03/01/92"}},                          // and starts after all of it
      {"01/10/91", "01/05/91", {}},                                    // start after the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.From) + " to " + c.To);
    std::vector<std::string> dates;
    // The date is the eight characters after the first run of four spaces: in " 101    01/05/91"
    // the run starts at 4 and the date at 8.
    for (const std::string& line : CheckLines(ReportLines(reg, c.From, c.To)))
      dates.push_back(line.substr(line.find("    ") + 4, 8));
    EXPECT_EQ(dates, c.Dates);
  }
}

TEST(ReportLines, EmptySectionsStillPrintTheirTitlesAndZeroTotals) {
  Register reg = OpenRegister("500.00", "01/07/91");
  reg.AppendRow(Dated(CheckRow("10.00"), "01/07/91"));
  // The range is reversed around the row's date, so a report that swapped the ends would print the
  // check. The 13 lines are eight of heading, a total, two blanks, the deposits title and its
  // total.
  const std::vector<std::string> lines = ReportLines(reg, "01/10/91", "01/05/91");
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[7], "NUM     DATE       DESCRIPTION                                    AMOUNT");
  EXPECT_EQ(lines[8], "                                  TOTAL      $.00");
  EXPECT_EQ(lines[11], "*****  Deposits  *****");
  EXPECT_EQ(lines[12], "                                  TOTAL      $.00");
}

TEST(ReportLines, DepositsIncludeAdjustmentsButNeverTheOpeningRowOrUnusedRows) {
  // The opening row is dated inside the range and still not reported.
  Register reg = OpenRegister("500.00", "01/07/91");
  reg.AppendRow(Dated(DepositRow("100.00"), "01/07/91"));
  RegisterRow adjustment = Dated(DepositRow("2.50"), "01/08/91");
  adjustment.Description = kAdjustmentDescription;
  reg.AppendRow(adjustment);
  RegisterRow checkAdjustment = Dated(CheckRow("1.25", "XXX", "Ballance Adjustment"), "01/08/91");
  reg.AppendRow(checkAdjustment);
  // A row past RowCount that still holds texts is not in use.
  RegisterRow stale = Dated(DepositRow("999.00"), "01/08/91");
  stale.InUse = false;
  reg.Row(10) = stale;

  const std::vector<std::string> lines = ReportLines(reg, "01/01/91", "12/31/91");
  const std::vector<std::string> deposits = {
      " 01/07/91     Deposit                                       100.00",
      " 01/08/91     Ballance Adjustment                           2.50",
  };
  EXPECT_EQ(DepositLines(lines), deposits);
  // 100.00 + 2.50: neither the opening 500.00, the unused 999.00 nor the check adjustment of 1.25
  // is counted.
  EXPECT_EQ(lines.back(), "                                  TOTAL      $102.50");
  ASSERT_EQ(CheckLines(lines).size(), 1u);
  EXPECT_EQ(CheckLines(lines)[0].find("Ballance Adjustment"), 21u);
}

TEST(ReportTotalLine, PutsThePointBeforeTwoDigitsAndKeepsEveryDigit) {
  struct Case {
    std::int64_t Cents;
    const char* Total;
  };
  const Case cases[] = {
      {0, "$.00"},
      {5, "$.05"},
      {45, "$.45"},
      {100, "$1.00"},
      {3015, "$30.15"},
      {12345, "$123.45"},
      {9999999, "$99999.99"},    // seven digits, the most the classic layout held
      {11999988, "$119999.88"},  // past seven digits: all of them
  };
  // The dollar sign falls at column 34 + 5 + 6 = 45, whatever the amount's length.
  const std::string prefix = std::string(34, ' ') + "TOTAL" + std::string(6, ' ');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Cents);
    EXPECT_EQ(ReportTotalLine(c.Cents), prefix + c.Total);
  }
}

TEST(ReportLines, TotalsEveryReportedAmountInCents) {
  Register reg = OpenRegister("500.00", "01/01/91");
  // Twelve checks of 9999.99 need eight digits of cents.
  for (int i = 0; i < 12; ++i) reg.AppendRow(Dated(CheckRow("9999.99"), "01/02/91"));
  reg.AppendRow(Dated(DepositRow(".05"), "01/02/91"));
  const std::vector<std::string> lines = ReportLines(reg, "01/01/91", "01/31/91");
  // The total follows the twelve check lines, and 12 x 999999 cents is 11999988.
  EXPECT_EQ(lines[8 + 12], "                                  TOTAL      $119999.88");
  EXPECT_EQ(lines.back(), "                                  TOTAL      $.05");
}

}  // namespace
}  // namespace penwick
