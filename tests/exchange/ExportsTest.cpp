/*
 * Exports small registers built in memory and compares the text with literals: CSV, QIF and
 * journal in full or by their opening lines. The CSV tests also close the loop: ReadCsvStatement
 * reads the text back and PlanImport lays it against the same register, which must come out
 * unchanged. RecomputeBalances runs after the last row is appended, since the CSV carries a
 * running balance on each line. Rows count from 1 with the opening row first, while the entries
 * read back count from 0.
 */
#include "exchange/Exports.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/Balances.h"
#include "core/Rows.h"
#include "exchange/ImportPlan.h"
#include "exchange/StatementReaders.h"

namespace penwick {
namespace {

using fixtures::CheckRow;
using fixtures::DepositRow;
using fixtures::OpenRegister;

// The opening row, a check whose date text is no date and whose payee and
// memo need quoting, and a deposit.
Register SmallRegister() {
  // The row fixtures fill in 07/04/91 where no other date is set, which the CSV shows as
  // 1991-07-04.
  Register reg = OpenRegister("100.00");
  RegisterRow check = CheckRow("12.50", "0101", "A, \"B\"\tC");
  // Month 13 and day 45 give no calendar date: CSV and QIF pass the text on as it stands, and the
  // journal has to find another date for the row.
  check.Date = "13/45/91";
  check.Memo = "Rent, \"Dec\"\tpaid";
  reg.AppendRow(check);
  // The leading zero tells the formats apart: CSV writes the stored text 05.00, while QIF and the
  // journal write the amount as 5.00.
  RegisterRow deposit = DepositRow("05.00");
  deposit.Date = "07/06/91";
  reg.AppendRow(deposit);
  // The balances run 100.00, then 100.00 - 12.50 = 87.50, then 87.50 + 5.00 = 92.50, as the CSV's
  // Balance column shows.
  EXPECT_EQ(RecomputeBalances(reg), BalanceFit::Fits);
  return reg;
}

// A field with a comma or a quote is wrapped in quotes and its inner quotes are doubled; a tab
// becomes a space. Lines end in CR LF, the last one too.
TEST(Exports, CsvHasTheHeaderAndOneQuotedLineARow) {
  EXPECT_EQ(ExportCsv(SmallRegister()),
            "Number,Date,Description,Deposit,Withdrawal,Cleared,Balance,Memo\r\n"
            "XXX,1991-07-04,Opening Ballance,100.00,,yes,100.00,\r\n"
            "0101,13/45/91,\"A, \"\"B\"\" C\",,12.50,no,87.50,\"Rent, \"\"Dec\"\" paid\"\r\n"
            "XXX,1991-07-06,Deposit,05.00,,yes,92.50,\r\n");
  // An empty register still gives the header line.
  EXPECT_EQ(ExportCsv(Register()),
            "Number,Date,Description,Deposit,Withdrawal,Cleared,Balance,Memo\r\n");
}

// Text a spreadsheet would run as a formula is written after an apostrophe,
// which Import takes away again; a quote alone is quoted; amounts and
// balances are written as they are, a negative balance a number still.
TEST(Exports, CsvKeepsFormulasFromSpreadsheetsAndReadsBackWhole) {
  // Written is the whole field as the file holds it: the apostrophe goes in front of the text, and
  // quoting wraps the result. 'Tis gets a second apostrophe, because reading takes one away and
  // would otherwise lose the payee's own. In "a = b + c" the signs are not at the front, so
  // nothing is added.
  const struct {
    const char* Description;
    const char* Written;
  } cases[] = {
      {"=HYPERLINK(\"http://x.test\")", "\"'=HYPERLINK(\"\"http://x.test\"\")\""},
      {"=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
      {"+1", "'+1"},
      {"-73.25 refund", "'-73.25 refund"},
      {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
      {"'Tis the season", "''Tis the season"},
      {"Say \"cheese\"", "\"Say \"\"cheese\"\"\""},
      {"a = b + c", "a = b + c"},
  };
  Register reg = OpenRegister("10.00");
  for (const auto& c : cases) reg.AppendRow(CheckRow("100.00", "101", c.Description));
  // The check number is guarded as the description is. Its balance follows the eight checks: 10 -
  // 800 - 1 = -791.00.
  RegisterRow guardedNumber = CheckRow("1.00", "-5", "Number");
  reg.AppendRow(guardedNumber);
  EXPECT_EQ(RecomputeBalances(reg), BalanceFit::Fits);
  const std::string csv = ExportCsv(reg);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // After check i the balance is 10 - 100 * (i + 1), which is -(90 + 100 * i): -90.00 for the
    // first check and -790.00 for the eighth.
    const std::string line = "101,1991-07-04," + std::string(cases[i].Written) + ",,100.00,no,-" +
                             std::to_string(90 + 100 * i) + ".00,\r\n";
    EXPECT_NE(csv.find(line), std::string::npos) << line << csv;
  }
  EXPECT_NE(csv.find("'-5,1991-07-04,Number,,1.00,no,-791.00,\r\n"), std::string::npos) << csv;

  const Result<StatementFile> read = ReadCsvStatement(csv);
  ASSERT_TRUE(read.Ok()) << read.Error();
  // The two beyond the cases are the opening row and the row numbered -5.
  ASSERT_EQ(read.Value().First.Entries.size(), std::size(cases) + 2);
  // Entry 0 is the opening row, so case i is entry i + 1.
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(read.Value().First.Entries[i + 1].Description, cases[i].Description);
  // A guard left on a number or payee, or an amount misread, would show here as an added row or a
  // changed register.
  const ImportPlan plan = PlanImport(reg, read.Value().First);
  EXPECT_EQ(plan.Summary.Matched, reg.RowCount());
  EXPECT_EQ(plan.After, reg);
}

// Each character that needs quoting quotes the field on its own: a quote
// without a comma too. What is written reads back as it was.
TEST(Exports, CsvQuotesAFieldForEachCharacterThatNeedsItAndReadsItBack) {
  // The lone quote becomes four: two that wrap the field and two for the doubled character.
  const std::pair<std::string, std::string> cases[] = {
      {"Plain", "Plain"},
      {"Say \"hi\"", "\"Say \"\"hi\"\"\""},
      {"\"", "\"\"\"\""},
      {"A, B", "\"A, B\""},
  };
  for (const auto& [description, field] : cases) {
    SCOPED_TRACE(description);
    Register reg = OpenRegister("100.00");
    reg.AppendRow(CheckRow("1.00", "0101", description));
    EXPECT_EQ(RecomputeBalances(reg), BalanceFit::Fits);
    const std::string csv = ExportCsv(reg);
    // The search starts at the line break before the row and ends past the next comma, so the
    // field has to stand whole in its own column; a bare search for Plain would pass with stray
    // quotes around it.
    EXPECT_NE(csv.find("\r\n0101,1991-07-04," + field + ",,1.00,"), std::string::npos) << csv;
    const Result<StatementFile> back = ReadCsvStatement(csv);
    ASSERT_TRUE(back.Ok()) << back.Error();
    ASSERT_EQ(back.Value().First.Entries.size(), 2u);
    EXPECT_EQ(back.Value().First.Entries[1].Description, description);
  }
}

// Amounts carry their sign, and readable dates are written month first with a four-digit year. The
// XXX of the opening row and the deposit is no check number, so they get no N line; M appears just
// for the row with a memo, and C* for cleared rows. Quotes need no escaping here.
TEST(Exports, QifHasARecordARow) {
  EXPECT_EQ(ExportQif(SmallRegister()),
            "!Type:Bank\r\n"
            "D07/04/1991\r\nT100.00\r\nPOpening Ballance\r\nC*\r\n^\r\n"
            "D13/45/91\r\nT-12.50\r\nN0101\r\nPA, \"B\" C\r\nMRent, \"Dec\" paid\r\n^\r\n"
            "D07/06/1991\r\nT5.00\r\nPDeposit\r\nC*\r\n^\r\n");
}

// Each entry has two postings that cancel, such as $-12.50 and $12.50. The unreadable date and the
// memo are kept as comment lines, so the borrowed date hides nothing. The date passed in goes
// unused, as the register has dates of its own.
TEST(Exports, JournalBooksARowWithoutADateOnTheDateBeforeIt) {
  EXPECT_EQ(ExportJournal(SmallRegister(), {2024, 1, 1}),
            "1991-07-04 * Opening Ballance\n"
            "    assets:checking  $100.00\n"
            "    equity:opening balances  $-100.00\n"
            "\n"
            "1991-07-04 (0101) A, \"B\" C\n"
            "    ; register date \"13/45/91\"\n"
            "    ; memo: Rent, \"Dec\" paid\n"
            "    assets:checking  $-12.50\n"
            "    expenses:unknown  $12.50\n"
            "\n"
            "1991-07-06 * Deposit\n"
            "    assets:checking  $5.00\n"
            "    income:unknown  $-5.00\n");
}

TEST(Exports, JournalDatesWhenTheFirstRowsHaveNone) {
  Register reg = SmallRegister();
  // Rows 1 and 2 now both lack a readable date, so the opening row has none before it and takes
  // the first one after it, 07/06/91 of row 3.
  reg.Row(1).Date = "??";
  const std::string journal = ExportJournal(reg, {2024, 1, 1});
  EXPECT_TRUE(journal.starts_with("1991-07-06 * Opening Ballance\n    ; register date \"??\"\n"))
      << journal;
  // With no date in the whole register, the date passed in is the last resort.
  Register none = OpenRegister("1.00", "");
  EXPECT_TRUE(ExportJournal(none, {2024, 1, 2}).starts_with("2024-01-02 * Opening Ballance\n"));
}

// A register made after its first rows: the opening row is booked on the
// earliest date (its own in a comment), in the journal and in the QIF; a
// description the tools would read as a mark, a code or a comment is
// protected.
TEST(Exports, JournalAndQifReadBackWhatTheRegisterHolds) {
  Register reg = OpenRegister("100.00", "03/01/24");
  const char* descriptions[] = {"*SALE* Store", "!Pending", "(gift) from Mom",
                                "Grocer; milk and bread"};
  for (const char* description : descriptions) {
    // The number is left empty, so the journal has to write () before a payee that starts with *,
    // ! or (. The semicolon is handled otherwise: the payee line gets a comma and a comment line
    // keeps the original text.
    RegisterRow check = CheckRow("1.00", "", description);
    check.Date = "01/02/24";
    reg.AppendRow(check);
  }
  // A numbered row needs no empty code: (107) already stands between the date and the star.
  RegisterRow numbered = CheckRow("2.00", "107", "*Starred*");
  numbered.Date = "01/03/24";
  reg.AppendRow(numbered);
  EXPECT_EQ(RecomputeBalances(reg), BalanceFit::Fits);
  EXPECT_EQ(ExportJournal(reg, {2024, 1, 1}),
            "2024-01-02 * Opening Ballance\n"
            "    ; register date \"03/01/24\"\n"
            "    assets:checking  $100.00\n"
            "    equity:opening balances  $-100.00\n"
            "\n"
            "2024-01-02 () *SALE* Store\n"
            "    assets:checking  $-1.00\n"
            "    expenses:unknown  $1.00\n"
            "\n"
            "2024-01-02 () !Pending\n"
            "    assets:checking  $-1.00\n"
            "    expenses:unknown  $1.00\n"
            "\n"
            "2024-01-02 () (gift) from Mom\n"
            "    assets:checking  $-1.00\n"
            "    expenses:unknown  $1.00\n"
            "\n"
            "2024-01-02 Grocer, milk and bread\n"
            "    ; description: Grocer; milk and bread\n"
            "    assets:checking  $-1.00\n"
            "    expenses:unknown  $1.00\n"
            "\n"
            "2024-01-03 (107) *Starred*\n"
            "    assets:checking  $-2.00\n"
            "    expenses:unknown  $2.00\n");
  // The QIF has no comment for the opening row's own 03/01/24; it just carries the earliest date,
  // 01/02/2024.
  EXPECT_TRUE(ExportQif(reg).starts_with("!Type:Bank\r\nD01/02/2024\r\nT100.00\r\n"));
}

// Names match by exact case, so CSV in capitals gives no format.
TEST(Exports, FormatsAreNamedAsOnTheCommandLine) {
  EXPECT_EQ(ExportFormatNamed("csv"), ExportFormat::Csv);
  EXPECT_EQ(ExportFormatNamed("qif"), ExportFormat::Qif);
  EXPECT_EQ(ExportFormatNamed("journal"), ExportFormat::Journal);
  EXPECT_EQ(ExportFormatNamed("CSV"), std::nullopt);
}

}  // namespace
}  // namespace penwick
