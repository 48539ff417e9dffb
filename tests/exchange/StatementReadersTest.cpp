/*
 * Feeds small CSV and QIF texts to the readers and compares the entries or the refusal. Failure
 * has two levels: a text that is no statement fails the whole Result, while a CSV row with a bad
 * amount stays in as an entry whose Problem says why. Amounts become positive cents, with
 * IsDeposit for the direction, and slashed dates take one order for the whole file. A QIF text
 * with several account sections gives a statement for each in Accounts.
 */
#include "exchange/StatementReaders.h"

#include <gtest/gtest.h>

namespace penwick {
namespace {

TEST(CsvStatement, ReadsAmountColumnsOrDepositAndWithdrawalInAnyOrderAndCase) {
  // The byte-order mark is a literal of its own because \xBF would otherwise run on into the "a"
  // of amount as one hex escape. The reader has to drop the mark, or it would not know the first
  // column.
  const Result<StatementFile> read = ReadCsvStatement(
      "\xEF\xBB\xBF"
      "amount,PAYEE,Check,Date,Memo\n"
      "-12.50,\"Grocer, \"\"Fresh\"\"\",0101,03/05/2024,x\n"
      "\n"
      "\"1,000.00\",Payroll,,2024-03-06,\n");
  ASSERT_TRUE(read.Ok()) << read.Error();
  ASSERT_EQ(read.Value().First.Entries.size(), 2u);
  const StatementEntry& check = read.Value().First.Entries[0];
  EXPECT_FALSE(check.IsDeposit);
  EXPECT_EQ(check.Cents, 1250);
  EXPECT_EQ(check.Number, "101");
  EXPECT_EQ(check.Description, "Grocer, \"Fresh\"");
  EXPECT_EQ(check.Memo, "x");
  EXPECT_EQ(check.Date, (CivilDate{2024, 3, 5}));
  EXPECT_TRUE(read.Value().First.Entries[1].IsDeposit);
  EXPECT_EQ(read.Value().First.Entries[1].Cents, 100000);
  EXPECT_FALSE(read.Value().First.FromBank);

  // No month is 15, so the first date settles day first for the whole file.
  const Result<StatementFile> split = ReadCsvStatement(
      "Date,Description,Deposit,Withdrawal,Cleared\r\n"
      "15/03/2024,Rent,,-600.00,yes\r\n"
      "16/03/2024,Refund,5.00,,no\r\n"
      "17/03/2024,Both,5.00,1.00,\r\n"
      "18/03/2024,Neither,,,\r\n"
      "13/45/24,Bad,abc,,\r\n");
  ASSERT_TRUE(split.Ok()) << split.Error();
  const auto& e = split.Value().First.Entries;
  ASSERT_EQ(e.size(), 5u);
  EXPECT_FALSE(e[0].IsDeposit);
  // A minus in the Withdrawal column does not turn the amount into a deposit: -600.00 is 60000
  // cents out.
  EXPECT_EQ(e[0].Cents, 60000);
  EXPECT_TRUE(e[0].Cleared);
  EXPECT_EQ(e[0].Date, (CivilDate{2024, 3, 15}));  // the file's dates are day first
  EXPECT_TRUE(e[1].IsDeposit && !e[1].Cleared && e[1].Problem.empty());
  EXPECT_EQ(e[2].Problem, "it has both a deposit and a withdrawal");
  EXPECT_EQ(e[3].Problem, "it has no amount");
  EXPECT_EQ(e[4].Problem, "the amount \"abc\" cannot be read");
  EXPECT_EQ(e[4].DateText, "13/45/24");
  // Neither order makes 13/45 a date, so Date stays empty while DateText keeps what the file had.
  EXPECT_FALSE(e[4].Date);
}

// Only a file whose columns are not known is told apart: its columns can be chosen.
TEST(CsvStatement, AFileThatIsNotOneSaysWhy) {
  struct Case {
    const char* Content;
    const char* Error;
    bool ColumnsUnknown;
  };
  const Case cases[] = {
      {"", "The file is empty.", false},
      {"Number,Payee,Amount\n1,x,5.00\n", "The first line of a CSV file names its columns", true},
      {"Date,Deposit\n2024-01-01,5.00\n", "The first line of a CSV file names its columns", true},
      {"Date,Amount\n2024-01-01,\"5.00\n", "Line 2: a quoted field is not closed.", false},
      {"Date,Amount\n2024-01-01,\"5.00\"x\n",
       "Line 2: a quoted field goes on after its closing quote.", false},
      {"1\r\n1\r\n1\r\n1\r\nXXX\r\n", "The first line of a CSV file names its columns", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Content);
    const Result<StatementFile> read = ReadCsvStatement(c.Content);
    ASSERT_FALSE(read.Ok());
    EXPECT_TRUE(read.Error().starts_with(c.Error)) << read.Error();
    EXPECT_EQ(read.FailedWith(kColumnsUnknownCode), c.ColumnsUnknown);
  }
}

// Each form a bank writes, as a small file: the first line read and the
// whole file's decimal mark and date order.
TEST(CsvStatement, ReadsTheFormsBanksWrite) {
  struct Case {
    const char* What;
    const char* Content;
    StatementEntry First;  // Date, IsDeposit, Cents, Number, Description
    std::size_t Lines;
  };
  const auto line = [](CivilDate date, bool deposit, std::int64_t cents, const char* number,
                       const char* description) {
    StatementEntry entry;
    entry.Date = date;
    entry.IsDeposit = deposit;
    entry.Cents = cents;
    entry.Number = number;
    entry.Description = description;
    return entry;
  };
  // Signs and marks vary: -1.234,56 is 123456 cents out, and both the trailing minus of 1 234,50-
  // and the parentheses of ($1,012.50) mean money out. A 0.00 in the other column counts as empty,
  // not as a second amount. The CR and the LF inside quotes each become a blank, hence two of them
  // in the expected text. In the last file 25/03 must be day first, which makes 05/03 March 5.
  const Case cases[] = {
      {"Debit and Credit columns, a debit without a sign",
       "Posted Date,Payee,Debit,Credit,Balance\n03/05/2024,Grocer,12.50,,987.50\n"
       "03/06/2024,Payroll,,500.00,1487.50\n",
       line({2024, 3, 5}, false, 1250, "", "Grocer"), 2},
      {"a zero in the other column, a signed debit",
       "Date,Details,Money Out,Money In\n2024-03-05,Rent,-600.00,0.00\n",
       line({2024, 3, 5}, false, 60000, "", "Rent"), 1},
      {"semicolons with decimal commas, day first",
       "Buchungstag;Booking Date;Narrative;Amount\n;05.03.2024;Miete;-1.234,56\n;06.03.2024;Lohn;"
       "2.000,00\n",
       line({2024, 3, 5}, false, 123456, "", "Miete"), 2},
      {"blanks between thousands, a trailing minus",
       "Value Date;Description;Amount\n13/03/2024;Loyer;1 234,50-\n",
       line({2024, 3, 13}, false, 123450, "", "Loyer"), 1},
      {"Transaction Date, Details, Check or Slip #",
       "Details,Transaction Date,Description,Amount,Check or Slip #\n"
       "DEBIT,03/05/2024,CHECK 1016,-42.00,1016\n",
       line({2024, 3, 5}, false, 4200, "1016", "CHECK 1016"), 1},
      {"tab-separated, parentheses and a currency sign",
       "Date\tName\tAmount\tCheck No\n2024/03/05\tGrocer\t($1,012.50)\t0101\n",
       line({2024, 3, 5}, false, 101250, "101", "Grocer"), 1},
      {"a byte-order mark, quoted separators and line breaks, Memo as the description",
       "\xEF\xBB\xBF\"Date\",\"Memo\",\"Amount\"\r\n\"03/05/2024\",\"Two\r\nlines; a, "
       "b\",\"5.00\"\r\n",
       line({2024, 3, 5}, true, 500, "", "Two  lines; a, b"), 1},
      {"day first because one date tells",
       "Date,Description,Withdrawal,Deposit\n05/03/2024,Early,1.00,\n25/03/2024,Late,,2.00\n",
       line({2024, 3, 5}, false, 100, "", "Early"), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const Result<StatementFile> read = ReadCsvStatement(c.Content);
    ASSERT_TRUE(read.Ok()) << read.Error();
    ASSERT_EQ(read.Value().First.Entries.size(), c.Lines);
    const StatementEntry& e = read.Value().First.Entries.front();
    EXPECT_EQ(e.Problem, "");
    EXPECT_EQ(e.Date, c.First.Date);
    EXPECT_EQ(e.IsDeposit, c.First.IsDeposit);
    EXPECT_EQ(e.Cents, c.First.Cents);
    EXPECT_EQ(e.Number, c.First.Number);
    EXPECT_EQ(e.Description, c.First.Description);
  }
}

// When no date of the file tells, the locale's order reads them.
TEST(CsvStatement, DatesThatLeaveTheOrderOpenGoByTheLocale) {
  // Both dates are real either way round, so 05/03 may be May 3 or March 5.
  const char* csv = "Date,Description,Amount\n05/03/2024,A,1.00\n06/03/2024,B,2.00\n";
  // Sets LC_ALL for one read and clears it afterwards, so that later tests do not inherit it. The
  // two results differ within one process, so the reader cannot keep the locale of its first read.
  const auto firstDate = [&](const char* locale) {
    ::setenv("LC_ALL", locale, 1);
    const Result<StatementFile> read = ReadCsvStatement(csv);
    ::unsetenv("LC_ALL");
    return read.Value().First.Entries.at(0).Date;
  };
  EXPECT_EQ(firstDate("en_US.UTF-8"), (CivilDate{2024, 5, 3}));
  EXPECT_EQ(firstDate("en_GB.UTF-8"), (CivilDate{2024, 3, 5}));
}

TEST(CsvStatement, AChosenColumnSetReadsAnUnknownHeader) {
  const char* csv = "Wann;Was;Betrag\n05.03.2024;Miete;-600,00\n";
  const Result<StatementFile> unknown = ReadCsvStatement(csv);
  EXPECT_TRUE(unknown.FailedWith(kColumnsUnknownCode));
  const CsvHeader header = ReadCsvHeader(csv, 5);
  EXPECT_EQ(header.Names, (std::vector<std::string>{"Wann", "Was", "Betrag"}));
  ASSERT_EQ(header.Sample.size(), 1u);
  CsvColumns chosen;
  chosen.Date = 0;
  chosen.Description = 1;
  chosen.Amount = 2;
  // The chosen columns stand in for the header names alone; the semicolons, the decimal comma and
  // the dotted date are still worked out from the text.
  const Result<StatementFile> read = ReadCsvStatement(csv, &chosen);
  ASSERT_TRUE(read.Ok()) << read.Error();
  EXPECT_EQ(read.Value().First.Entries.at(0).Cents, 60000);
  EXPECT_EQ(CsvHeaderSignature(header.Names), "wann|was|betrag|");
}

TEST(QifStatement, ReadsTheBankRecordsAndPassesOverTheRest) {
  // A caret closes a record. Of the five records here the two under !Type:Bank count; the account,
  // the category and the investment are passed over. In D3/ 5'24 the blank pads the day and the
  // year is 2024. U and T repeat one amount, which is taken once.
  const Result<StatementFile> read = ReadQifStatement(
      "!Option:AutoSwitch\r\n"
      "!Account\r\nNChecking\r\nTBank\r\n^\r\n"
      "!Type:Cat\r\nNFood\r\n^\r\n"
      "!Type:Bank\r\n"
      "D3/ 5'24\r\nT-1,012.50\r\nN0101\r\nPGrocer\r\nMweekly\r\nCX\r\nLFood\r\n^\r\n"
      "D3/6'24\r\nU25.00\r\nT25.00\r\nMTransfer in\r\n^\r\n"
      "!Type:Invst\r\nD3/7'24\r\nNBuy\r\nT-5.00\r\n^\r\n");
  ASSERT_TRUE(read.Ok()) << read.Error();
  ASSERT_EQ(read.Value().First.Entries.size(), 2u);
  const StatementEntry& check = read.Value().First.Entries[0];
  EXPECT_EQ(check.Date, (CivilDate{2024, 3, 5}));
  EXPECT_FALSE(check.IsDeposit);
  EXPECT_EQ(check.Cents, 101250);
  EXPECT_EQ(check.Number, "101");
  EXPECT_EQ(check.Description, "Grocer");
  EXPECT_EQ(check.Memo, "weekly");
  EXPECT_TRUE(check.Cleared);
  const StatementEntry& deposit = read.Value().First.Entries[1];
  EXPECT_TRUE(deposit.IsDeposit);
  EXPECT_EQ(deposit.Cents, 2500);
  EXPECT_EQ(deposit.Description, "Transfer in");  // the memo, with no payee
  // The memo has moved into the description, so it does not appear twice.
  EXPECT_EQ(deposit.Memo, "");
  EXPECT_FALSE(deposit.Cleared);
}

TEST(QifStatement, AFileThatIsNotOneSaysWhy) {
  struct Case {
    const char* Content;
    const char* Error;
  };
  const Case cases[] = {
      {"Date,Amount\n", "A QIF file begins with a line such as \"!Type:Bank\"."},
      {"!Type:Invst\nD1/1/24\nT5\n^\n", kInvestmentRefusal},
      {"!Type:Cat\nNFood\n^\n", "The file holds no bank account's transactions"},
      {"!Type:Bank\nD1/1/24\nT-5.00\n^\nD1/2/24\nT-1", "Line 5: the file ends inside a record"},
      {"!Type:Bank\nD1/1/24\nPNo amount\n^\n", "Line 2: a record has no amount (T line)."},
      {"!Type:Bank\nT-5.00\n^\n", "Line 2: a record has no date (D line)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Content);
    const Result<StatementFile> read = ReadQifStatement(c.Content);
    ASSERT_FALSE(read.Ok());
    EXPECT_TRUE(read.Error().starts_with(c.Error)) << read.Error();
  }
}

TEST(QifStatement, EachAccountSectionIsAnAccountToChoose) {
  // The list after !Option:AutoSwitch names accounts without transactions and adds none to the
  // choice, so there are two and not four. Further down, an !Account block names the account for
  // the !Type section after it.
  const Result<StatementFile> read = ReadQifStatement(
      "!Option:AutoSwitch\n!Account\nNEveryday\nTBank\n^\nNVisa 9012\nTCCard\n^\n"
      "!Clear:AutoSwitch\n"
      "!Account\nNEveryday\nTBank\n^\n!Type:Bank\nD2021/01/05\nT-1.00\n^\nD2021/01/25\nT-2.00\n^\n"
      "!Account\nNVisa 9012\nTCCard\n^\n!Type:CCard\nD5.1.2021\nT-3.00\n^\n");
  ASSERT_TRUE(read.Ok()) << read.Error();
  ASSERT_EQ(read.Value().Accounts.size(), 2u);
  // Names are cut to their last four characters: Everyday shows as ...yday.
  EXPECT_EQ(AccountChoiceText(read.Value().Accounts[0]),
            "Bank ...yday, 2 transactions, 2021-01-05 to 2021-01-25");
  EXPECT_EQ(AccountHeading(read.Value().Accounts[1]), "Credit card ...9012");
  EXPECT_EQ(read.Value().Accounts[1].Entries.at(0).Date, (CivilDate{2021, 1, 5}));
}

TEST(QifStatement, SlashedDatesTakeTheOrderOfTheWholeFile) {
  // There is no month 25, so the file is day first and 05/01 is January 5. In 1/ 3' 5 blanks pad
  // the month and the year, giving March 1, 2005.
  const Result<StatementFile> read = ReadQifStatement(
      "!Type:Bank\nD05/01/2021\nT-1.00\n^\nD25/01/2021\nT-1.00\n^\nD1/ 3' 5\nT1\n^\n");
  ASSERT_TRUE(read.Ok()) << read.Error();
  const auto& e = read.Value().First.Entries;
  EXPECT_EQ(e.at(0).Date, (CivilDate{2021, 1, 5}));
  EXPECT_EQ(e.at(2).Date, (CivilDate{2005, 3, 1}));  // day first, as the file
}

}  // namespace
}  // namespace penwick
