/*
 * Feeds OFX text to ReadOfxStatement, from fixture files and from small statements put together
 * here, and checks the entries, accounts or error that come back. BankStatement and CardStatement
 * wrap the lines from Transactions, and Ofx puts the header and sign-on around one or more of
 * them. A file with one usable statement gives it in First and leaves Accounts empty; with
 * several, Accounts holds each of them. Time zones matter throughout, because the dates must not
 * shift with the zone of the process.
 */
#include "exchange/OfxImport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "Fixtures.h"

namespace penwick {
namespace {

using fixtures::ReadFixture;

// The fixtures' times are noon: the same calendar day in every zone within
// twelve hours of theirs.
class OfxImport : public fixtures::InTimeZone {
 protected:
  OfxImport() : InTimeZone("America/New_York") {}
};

// Entries keep the file's order. Cents is held without a sign and IsDeposit gives the direction,
// so the 45.00 paid out is 4500 with IsDeposit false.
TEST_F(OfxImport, ReadsEveryTransactionOfAStatement) {
  const Result<StatementFile> read = ReadOfxStatement(ReadFixture("statement.ofx"));
  ASSERT_TRUE(read.Ok()) << read.Error();
  EXPECT_TRUE(read.Value().First.FromBank);
  const auto& e = read.Value().First.Entries;
  ASSERT_EQ(e.size(), 7u);
  EXPECT_EQ(e[0].Date, (CivilDate{2024, 3, 12}));
  EXPECT_EQ(e[0].DateText, "2024-03-12");
  EXPECT_FALSE(e[0].IsDeposit);
  EXPECT_EQ(e[0].Cents, 4500);
  EXPECT_EQ(e[0].Number, "103");
  EXPECT_EQ(e[0].Description, "Hardware");
  EXPECT_TRUE(e[0].Cleared);
  EXPECT_TRUE(e[3].IsDeposit);
  EXPECT_EQ(e[3].Cents, 50000);
  EXPECT_EQ(e[3].Number, "");
  EXPECT_EQ(e[4].Description, "Coffee & Cake");
  EXPECT_EQ(e[4].Memo, "Card 1234");  // beside the name: the row's memo
  EXPECT_EQ(e[0].Memo, "");
  // 12,000.00 is more than a register row can hold, yet the reader reports no problem: the limit
  // is PlanImport's to apply.
  EXPECT_EQ(e[5].Cents, 1200000);
  EXPECT_TRUE(e[5].Problem.empty());
  // A transaction with a bad amount keeps its place in the list with a Problem text, so the import
  // can name it among the refused lines and the rest of the file is still read.
  EXPECT_EQ(e[6].Problem, "the amount is 0 or cannot be read");
}

TEST_F(OfxImport, ReadsTheXmlFormWithItsCharacters) {
  const Result<StatementFile> read = ReadOfxStatement(ReadFixture("statement2.qfx"));
  ASSERT_TRUE(read.Ok()) << read.Error();
  const auto& e = read.Value().First.Entries;
  ASSERT_EQ(e.size(), 3u);
  // Descriptions come out as UTF-8: the two accented letters are two bytes each.
  EXPECT_EQ(e[0].Description, "Caf\xC3\xA9 Cr\xC3\xA8me");
  EXPECT_EQ(e[0].Cents, 325);
  // All 48 characters are kept; cutting to the register's 40 is left to PlanImport.
  EXPECT_EQ(e[1].Description, "THE NORTHERN COUNTIES HARDWARE AND GARDEN SUPPLY");
  EXPECT_EQ(e[2].Description, "Branch deposit");  // the memo, with no name
  // A memo that stands in for the name is not repeated as the row's memo.
  EXPECT_EQ(e[2].Memo, "");
  EXPECT_EQ(e[2].Date, (CivilDate{2024, 4, 5}));
}

TEST_F(OfxImport, AFileThatIsNotAWholeStatementSaysWhy) {
  // The 15 is the length of the closing tag </BANKMSGSRSV1>, so the cut takes the whole bank
  // message and leaves a well-ended OFX file with nothing but its sign-on.
  std::string noStatement = ReadFixture("statement.ofx");
  noStatement.replace(noStatement.find("<BANKMSGSRSV1>"),
                      noStatement.find("</BANKMSGSRSV1>") + 15 - noStatement.find("<BANKMSGSRSV1>"),
                      "");
  struct Case {
    const char* Name;
    std::string Content;
    const char* Error;
  };
  // Error is the start of the message: the bad date's text ends at an open bracket because what
  // follows depends on the file.
  const Case cases[] = {
      {"cut short", ReadFixture("cut.ofx"),
       "The file ends before its statement does (there is no </OFX> at its end)."},
      {"a date that is no date", ReadFixture("baddate.ofx"),
       "A date in the statement cannot be read ("},
      {"CSV", "Date,Amount\n2024-01-01,5.00\n", "The file is not an OFX or QFX file."},
      {"empty", "", "The file is not an OFX or QFX file."},
      {"no statement", noStatement, "The file holds no bank statement."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const Result<StatementFile> read = ReadOfxStatement(c.Content);
    // The error is read below, so a file that was accepted has to end the test here.
    ASSERT_FALSE(read.Ok());
    EXPECT_TRUE(read.Error().starts_with(c.Error)) << read.Error();
  }
}

// Small statements written here: a bank's, a card's and an investment's,
// each transaction as TRNTYPE, DTPOSTED, TRNAMT, FITID and NAME.
struct Line {
  const char* Posted;
  // The amount is text, so a test can write signs and separators just as a bank would.
  const char* Amount;
  const char* Id;
};
// This is the SGML form of OFX, where a value has no closing tag and ends at the next tag or line
// break.
std::string Transactions(const std::vector<Line>& lines) {
  // The list's own span is fixed to the whole of March 2024. The account texts give a narrower
  // one, so they must take it from the transactions.
  std::string text = "<BANKTRANLIST><DTSTART>20240301<DTEND>20240331\n";
  for (const Line& line : lines)
    text += std::string("<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>") + line.Posted + "<TRNAMT>" +
            line.Amount + "<FITID>" + line.Id + "<NAME>Line " + line.Id + "\n</STMTTRN>\n";
  return text + "</BANKTRANLIST>\n";
}
// The type is the OFX word, such as SAVINGS, which the account texts show as Savings.
std::string BankStatement(const char* type, const char* id, const std::vector<Line>& lines) {
  return std::string(
             "<BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS>"
             "<STMTRS><CURDEF>USD<BANKACCTFROM><BANKID>121000358<ACCTID>") +
         id + "<ACCTTYPE>" + type + "</BANKACCTFROM>\n" + Transactions(lines) +
         "<LEDGERBAL><BALAMT>0<DTASOF>20240331</LEDGERBAL></STMTRS></STMTTRNRS></BANKMSGSRSV1>\n";
}
// A card's account block has no bank id and no account type, so its heading can come just from the
// kind of message.
std::string CardStatement(const char* id, const std::vector<Line>& lines) {
  return std::string(
             "<CREDITCARDMSGSRSV1><CCSTMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO"
             "</STATUS><CCSTMTRS><CURDEF>USD<CCACCTFROM><ACCTID>") +
         id + "</CCACCTFROM>\n" + Transactions(lines) +
         "<LEDGERBAL><BALAMT>0<DTASOF>20240331</LEDGERBAL></CCSTMTRS></CCSTMTTRNRS>"
         "</CREDITCARDMSGSRSV1>\n";
}
// The blank line ends the header block. Messages may be several statements joined, since each
// brings its own outer tags.
std::string Ofx(const std::string& messages) {
  return "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nSECURITY:NONE\nENCODING:USASCII\n"
         "CHARSET:1252\nCOMPRESSION:NONE\nOLDFILEUID:NONE\nNEWFILEUID:NONE\n\n<OFX>\n"
         "<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS><DTSERVER>20240331"
         "<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1>\n" +
         messages + "</OFX>\n";
}

// The date is the one the digits write, in any zone and whatever zone the file names.
TEST(OfxDates, AreTheCalendarDatesTheFileWrites) {
  // Converting to UTC would move the first two: 23:59:59 at -8 is already 7 March there, and
  // 00:00:01 at +14 is still 6 March. The third has no time at all.
  const std::string file = Ofx(BankStatement("CHECKING", "1234567",
                                             {{"20240306235959.000[-8:PST]", "-1.00", "a"},
                                              {"20240307000001[+14:LINT]", "-2.00", "b"},
                                              {"20240308", "-3.00", "c"}}));
  // The zones run from fourteen hours ahead of UTC to eight behind, so a shift in either direction
  // would show.
  for (const char* zone : {"Pacific/Kiritimati", "America/Los_Angeles", "UTC"}) {
    SCOPED_TRACE(zone);
    ::setenv("TZ", zone, 1);
    ::tzset();
    // The zone is put back straight after the read, before the assertions: one that fails leaves
    // the test at once and would leave the zone set for the tests after it.
    const Result<StatementFile> read = ReadOfxStatement(file);
    ::unsetenv("TZ");
    ::tzset();
    ASSERT_TRUE(read.Ok()) << read.Error();
    ASSERT_EQ(read.Value().First.Entries.size(), 3u);
    EXPECT_EQ(read.Value().First.Entries[0].DateText, "2024-03-06");
    EXPECT_EQ(read.Value().First.Entries[1].DateText, "2024-03-07");
    EXPECT_EQ(read.Value().First.Entries[2].DateText, "2024-03-08");
    EXPECT_EQ(read.Value().First.Entries[0].BankId, "a");
  }
}

// Commas are dropped and the point marks the cents: -1,234.00 is 123400 cents paid out. In
// 1,234,567.5 the single digit after the point means 50 cents, so it gives 123456750.
TEST(OfxAmounts, AThousandsSeparatorIsReadAsOne) {
  const Result<StatementFile> read = ReadOfxStatement(Ofx(BankStatement(
      "CHECKING", "1", {{"20240305", "-1,234.00", "a"}, {"20240305", "1,234,567.5", "b"}})));
  ASSERT_TRUE(read.Ok()) << read.Error();
  ASSERT_EQ(read.Value().First.Entries.size(), 2u);
  EXPECT_EQ(read.Value().First.Entries[0].Problem, "");
  EXPECT_EQ(read.Value().First.Entries[0].Cents, 123400);
  EXPECT_FALSE(read.Value().First.Entries[0].IsDeposit);
  EXPECT_EQ(read.Value().First.Entries[1].Cents, 123456750);
}

TEST(OfxAccounts, EachStatementOfAFileIsAnAccountToChoose) {
  const Result<StatementFile> read =
      ReadOfxStatement(Ofx(BankStatement("CHECKING", "0001234567", {{"20240305", "-1.00", "a"}}) +
                           BankStatement("SAVINGS", "0009998888",
                                         {{"20240306", "2.00", "b"}, {"20240310", "3.00", "c"}}) +
                           CardStatement("4111000011119012", {{"20240307", "-4.00", "d"}})));
  ASSERT_TRUE(read.Ok()) << read.Error();
  // The accounts stand in the file's order, two from separate bank messages and one from a card
  // message.
  ASSERT_EQ(read.Value().Accounts.size(), 3u);
  // Just the last four characters of the account id are shown, and a count of one takes the
  // singular.
  EXPECT_EQ(AccountChoiceText(read.Value().Accounts[0]),
            "Checking ...4567, 1 transaction, 2024-03-05 to 2024-03-05");
  EXPECT_EQ(AccountChoiceText(read.Value().Accounts[1]),
            "Savings ...8888, 2 transactions, 2024-03-06 to 2024-03-10");
  EXPECT_EQ(AccountHeading(read.Value().Accounts[2]), "Credit card ...9012");
  EXPECT_EQ(AccountLastFour(read.Value().Accounts[2]), "9012");
  // A card's charge is money out, as a check is.
  EXPECT_FALSE(read.Value().Accounts[2].Entries.at(0).IsDeposit);
  EXPECT_TRUE(read.Value().Accounts[2].FromBank);

  const Result<StatementFile> card =
      ReadOfxStatement(Ofx(CardStatement("9012", {{"20240307", "-4.00", "d"}})));
  ASSERT_TRUE(card.Ok()) << card.Error();
  // One statement leaves nothing to choose, so Accounts is empty and the card is in First, with
  // the same heading as before.
  EXPECT_TRUE(card.Value().Accounts.empty());
  EXPECT_EQ(AccountHeading(card.Value().First), "Credit card ...9012");
}

TEST(OfxAccounts, AnInvestmentStatementIsRefused) {
  // The investment holds a cash movement written as an ordinary STMTTRN of 5 March, so a reader
  // that took every such block would import it.
  const std::string investment =
      "<INVSTMTMSGSRSV1><INVSTMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS>"
      "<INVSTMTRS><DTASOF>20240331<CURDEF>USD<INVACCTFROM><BROKERID>broker.example"
      "<ACCTID>555</INVACCTFROM><INVTRANLIST><DTSTART>20240301<DTEND>20240331"
      "<INVBANKTRAN><STMTTRN><TRNTYPE>CREDIT<DTPOSTED>20240305<TRNAMT>10.00<FITID>i1"
      "</STMTTRN><SUBACCTFUND>CASH</INVBANKTRAN></INVTRANLIST></INVSTMTRS></INVSTMTTRNRS>"
      "</INVSTMTMSGSRSV1>\n";
  const Result<StatementFile> read = ReadOfxStatement(Ofx(investment));
  ASSERT_FALSE(read.Ok());
  EXPECT_EQ(read.Error(), kInvestmentRefusal);
  // Beside a bank's statement the investment is passed over.
  const Result<StatementFile> both = ReadOfxStatement(
      Ofx(BankStatement("CHECKING", "1", {{"20240309", "-1.00", "a"}}) + investment));
  ASSERT_TRUE(both.Ok()) << both.Error();
  // The investment does not count as an account, so there is no choice to offer. The one entry is
  // the bank's of 9 March, not the investment's of 5 March.
  EXPECT_TRUE(both.Value().Accounts.empty());
  ASSERT_EQ(both.Value().First.Entries.size(), 1u);
  EXPECT_EQ(both.Value().First.Entries[0].DateText, "2024-03-09");
}

// The library's time grows with the square of the transactions: a file over
// the bound is refused before the library reads it, naming the bound.
TEST(OfxBounds, AFileOfTooManyTransactionsIsRefused) {
  // One more than the bound, all with the same id: repeated transactions count towards it too.
  std::vector<Line> lines(kLargestOfxTransactions + 1, Line{"20240305", "-1.00", "x"});
  const Result<StatementFile> read = ReadOfxStatement(Ofx(BankStatement("CHECKING", "1", lines)));
  ASSERT_FALSE(read.Ok());
  EXPECT_EQ(read.Error(),
            "The file holds 12001 transactions; an OFX file of more than 12,000 is "
            "not read (a year of one account is a few thousand).");
}

}  // namespace
}  // namespace penwick
