// The printed register's lines, built from the register as stored.
#include <gtest/gtest.h>

#include "printerlayer/TextColumns.h"

#include "print/RegisterListing.h"

namespace penwick {
namespace {

RegisterRow OpeningRow() {
  RegisterRow row;
  row.InUse = true;
  row.IsDeposit = true;
  row.Cleared = true;
  row.Number = "XXX";
  row.Date = "07/04/91";
  row.Description = "Opening Ballance";
  row.DepositAmount = "100.00";
  row.Balance = "100.00";
  return row;
}

TEST(RegisterListing, HeadingLinesAndTheirColumns) {
  const std::vector<std::string> heading = RegisterHeading();
  ASSERT_EQ(heading.size(), 6u);
  EXPECT_EQ(heading[0], " ");
  EXPECT_EQ(heading[1], " ");
  EXPECT_EQ(heading[2], std::string(39, ' ') + "Penwick");
  EXPECT_EQ(heading[3], std::string(31, ' ') + "Version 0.9");
  EXPECT_EQ(heading[4], " ");
  const std::string& header = heading[5];
  EXPECT_EQ(header.find("NUM"), 0u);
  EXPECT_EQ(header.find("DATE"), 8u);
  EXPECT_EQ(header.find("DESCRIPTION"), 19u);
  EXPECT_EQ(header.find("DEP"), 56u);
  EXPECT_EQ(header.find("WITH"), 65u);
  EXPECT_EQ(header.find("BAL"), 75u);
}

TEST(RegisterListing, EmptyRegisterPrintsTheHeadingOnly) {
  Register reg;
  EXPECT_EQ(RegisterListing(reg), RegisterHeading());
}

TEST(RegisterListing, OpeningRowOnly) {
  Register reg;
  reg.AppendRow(OpeningRow());
  const std::vector<std::string> lines = RegisterListing(reg);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[6], " XXX 07/04/91 Opening Ballance" + std::string(25, ' ') + "100.00  X " +
                          std::string(10, ' ') + "100.00");
  // The columns of a row with a three-character number.
  EXPECT_EQ(lines[6].find("XXX"), 1u);
  EXPECT_EQ(lines[6].find("07/04/91"), 5u);
  EXPECT_EQ(lines[6].find("Opening"), 14u);
  EXPECT_EQ(lines[6].find("100.00"), 55u);
  EXPECT_EQ(lines[6].find('X', 5), 63u);
  EXPECT_EQ(lines[6].rfind("100.00"), 75u);
}

TEST(RegisterListing, RowLinesPieceByPiece) {
  struct Case {
    const char* What;
    RegisterRow Row;
    std::string Line;
  };
  RegisterRow check;
  check.InUse = true;
  check.Number = "1234";
  check.Date = "12/31/99";
  check.Description = "";
  check.CheckAmount = "9999.99";
  check.Balance = "-1234.56";

  RegisterRow deposit = OpeningRow();
  deposit.Description = "Deposit";
  deposit.DepositAmount = "05.00";
  deposit.Balance = "105.00 ";  // stored with its blank, printed as stored

  RegisterRow uncleared = check;
  uncleared.Number = "7";
  uncleared.Description = std::string(40, 'D');
  uncleared.CheckAmount = "1.00";
  uncleared.DepositAmount = "55.55";  // a check's deposit amount is never printed
  uncleared.Balance = "0.00";

  const Case cases[] = {
      // An empty description is still 41 columns; the longest line is 84 characters.
      {"check with 4-digit number and 8-character balance", check,
       " 1234 12/31/99 " + std::string(41, ' ') + std::string(8, ' ') + "  " + "9999.99   " +
           "-1234.56"},
      // A deposit's blank check amount (seven blanks) and three more.
      {"deposit", deposit,
       " XXX 07/04/91 Deposit" + std::string(34, ' ') + "05.00   " + "X " + std::string(10, ' ') +
           "105.00 "},
      // Number is not padded, so a short one shifts the rest of the line.
      {"one-character number, full description, not cleared", uncleared,
       " 7 12/31/99 " + std::string(40, 'D') + " " + std::string(8, ' ') + "  " + "1.00      " +
           "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_EQ(RegisterLine(c.Row), c.Line);
  }
  EXPECT_EQ(RegisterLine(check).size(), 84u);
}

// A description of wide characters is cut at its 41 columns (one that would
// end past them leaves its column blank), so that every field after it
// stands at its column.
TEST(RegisterListing, WideDescriptionsEndAtTheirColumn) {
  std::string cjk, hangul, emoji, mixed = "a";
  for (int i = 0; i < 40; ++i) cjk += "\u6771";
  for (int i = 0; i < 21; ++i) hangul += "\uD55C";
  for (int i = 0; i < 30; ++i) emoji += "\u2B50";
  for (int i = 0; i < 20; ++i) mixed += i % 2 ? "\u4EAC" : "\U0001F468\u200D\U0001F469";
  for (const std::string& description : {cjk, hangul, emoji, mixed}) {
    RegisterRow row;
    row.InUse = true;
    row.IsDeposit = true;
    row.Cleared = true;
    row.Number = "XXX";
    row.Date = "01/02/91";
    row.Description = description;
    row.DepositAmount = "12.50";
    row.Balance = "100.00";
    const std::string line = RegisterLine(row);
    const std::size_t deposit = line.find("12.50");
    ASSERT_NE(deposit, std::string::npos);
    // " XXX 01/02/91 " is 14 columns, the description 41.
    EXPECT_EQ(printer::TextColumns(line.substr(0, deposit)), 14 + 41);
    EXPECT_EQ(line.substr(deposit), "12.50   X " + std::string(10, ' ') + "100.00");
  }
}

TEST(RegisterListing, EveryRowInRegisterOrderUnfiltered) {
  Register reg;
  reg.AppendRow(OpeningRow());
  for (int i = 2; i <= kMaxRows; ++i) {
    RegisterRow row;
    row.InUse = i % 2 == 0;  // the listing goes by RowCount, not by the in-use mark
    row.Number = std::to_string(i);
    row.Date = "01/02/91";
    row.Description = "Payee " + std::to_string(i);
    row.CheckAmount = "1.00";
    row.Balance = "1.00";
    reg.AppendRow(row);
  }
  const std::vector<std::string> lines = RegisterListing(reg);
  ASSERT_EQ(lines.size(), 6u + kMaxRows);
  for (int i = 2; i <= kMaxRows; ++i) {
    std::string start = " ";
    start += std::to_string(i);
    start += ' ';
    EXPECT_EQ(lines[5 + i].substr(0, start.size()), start) << "row " << i;
  }
}

}  // namespace
}  // namespace penwick
