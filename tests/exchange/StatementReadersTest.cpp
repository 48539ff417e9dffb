#include "exchange/StatementReaders.h"

#include <gtest/gtest.h>

namespace penwick {
namespace {

TEST(CsvStatement, ReadsAmountColumnsOrDepositAndWithdrawalInAnyOrderAndCase) {
  const Result<Statement> read = ReadCsvStatement(
      "\xEF\xBB\xBF"
      "amount,PAYEE,Check,Date,Memo\n"
      "-12.50,\"Grocer, \"\"Fresh\"\"\",0101,03/05/2024,x\n"
      "\n"
      "\"1,000.00\",Payroll,,2024-03-06,\n");
  ASSERT_TRUE(read.Ok()) << read.Error();
  ASSERT_EQ(read.Value().Entries.size(), 2u);
  const StatementEntry& check = read.Value().Entries[0];
  EXPECT_FALSE(check.IsDeposit);
  EXPECT_EQ(check.Cents, 1250);
  EXPECT_EQ(check.Number, "101");
  EXPECT_EQ(check.Description, "Grocer, \"Fresh\"");
  EXPECT_EQ(check.Date, (CivilDate{2024, 3, 5}));
  EXPECT_TRUE(read.Value().Entries[1].IsDeposit);
  EXPECT_EQ(read.Value().Entries[1].Cents, 100000);
  EXPECT_FALSE(read.Value().FromBank);

  const Result<Statement> split = ReadCsvStatement(
      "Date,Description,Deposit,Withdrawal,Cleared\r\n"
      "15/03/2024,Rent,,-600.00,yes\r\n"
      "16/03/2024,Refund,5.00,,no\r\n"
      "17/03/2024,Both,5.00,1.00,\r\n"
      "18/03/2024,Neither,,,\r\n"
      "13/45/24,Bad,abc,,\r\n");
  ASSERT_TRUE(split.Ok()) << split.Error();
  const auto& e = split.Value().Entries;
  ASSERT_EQ(e.size(), 5u);
  EXPECT_FALSE(e[0].IsDeposit);
  EXPECT_EQ(e[0].Cents, 60000);
  EXPECT_TRUE(e[0].Cleared);
  EXPECT_EQ(e[0].Date, (CivilDate{2024, 3, 15}));  // the file's dates are day first
  EXPECT_TRUE(e[1].IsDeposit && !e[1].Cleared && e[1].Problem.empty());
  EXPECT_EQ(e[2].Problem, "it has both a deposit and a withdrawal");
  EXPECT_EQ(e[3].Problem, "it has no amount");
  EXPECT_EQ(e[4].Problem, "the amount \"abc\" cannot be read");
  EXPECT_EQ(e[4].DateText, "13/45/24");
  EXPECT_FALSE(e[4].Date);
}

TEST(CsvStatement, AFileThatIsNotOneSaysWhy) {
  struct Case {
    const char* content;
    const char* error;
  };
  const Case cases[] = {
      {"", "The file is empty."},
      {"Number,Payee,Amount\n1,x,5.00\n", "The first line of a CSV file names its columns"},
      {"Date,Deposit\n2024-01-01,5.00\n", "The first line of a CSV file names its columns"},
      {"Date,Amount\n2024-01-01,\"5.00\n", "Line 2: a quoted field is not closed."},
      {"Date,Amount\n2024-01-01,\"5.00\"x\n",
       "Line 2: a quoted field goes on after its closing quote."},
      {"1\r\n1\r\n1\r\n1\r\nXXX\r\n", "The first line of a CSV file names its columns"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    const Result<Statement> read = ReadCsvStatement(c.content);
    EXPECT_FALSE(read.Ok());
    EXPECT_TRUE(read.Error().starts_with(c.error)) << read.Error();
  }
}

TEST(QifStatement, ReadsTheBankRecordsAndPassesOverTheRest) {
  const Result<Statement> read = ReadQifStatement(
      "!Option:AutoSwitch\r\n"
      "!Account\r\nNChecking\r\nTBank\r\n^\r\n"
      "!Type:Cat\r\nNFood\r\n^\r\n"
      "!Type:Bank\r\n"
      "D3/ 5'24\r\nT-1,012.50\r\nN0101\r\nPGrocer\r\nMweekly\r\nCX\r\nLFood\r\n^\r\n"
      "D3/6'24\r\nU25.00\r\nT25.00\r\nMTransfer in\r\n^\r\n"
      "!Type:Invst\r\nD3/7'24\r\nNBuy\r\nT-5.00\r\n^\r\n");
  ASSERT_TRUE(read.Ok()) << read.Error();
  ASSERT_EQ(read.Value().Entries.size(), 2u);
  const StatementEntry& check = read.Value().Entries[0];
  EXPECT_EQ(check.Date, (CivilDate{2024, 3, 5}));
  EXPECT_FALSE(check.IsDeposit);
  EXPECT_EQ(check.Cents, 101250);
  EXPECT_EQ(check.Number, "101");
  EXPECT_EQ(check.Description, "Grocer");
  EXPECT_TRUE(check.Cleared);
  const StatementEntry& deposit = read.Value().Entries[1];
  EXPECT_TRUE(deposit.IsDeposit);
  EXPECT_EQ(deposit.Cents, 2500);
  EXPECT_EQ(deposit.Description, "Transfer in");  // the memo, with no payee
  EXPECT_FALSE(deposit.Cleared);
}

TEST(QifStatement, AFileThatIsNotOneSaysWhy) {
  struct Case {
    const char* content;
    const char* error;
  };
  const Case cases[] = {
      {"Date,Amount\n", "A QIF file begins with a line such as \"!Type:Bank\"."},
      {"!Type:Invst\nD1/1/24\nT5\n^\n", "The file holds no bank account's transactions"},
      {"!Type:Bank\nD1/1/24\nT-5.00\n^\nD1/2/24\nT-1", "Line 5: the file ends inside a record"},
      {"!Type:Bank\nD1/1/24\nPNo amount\n^\n", "Line 2: a record has no amount (T line)."},
      {"!Type:Bank\nT-5.00\n^\n", "Line 2: a record has no date (D line)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    const Result<Statement> read = ReadQifStatement(c.content);
    EXPECT_FALSE(read.Ok());
    EXPECT_TRUE(read.Error().starts_with(c.error)) << read.Error();
  }
}

}  // namespace
}  // namespace penwick
