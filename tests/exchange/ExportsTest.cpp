#include "exchange/Exports.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/Balances.h"
#include "core/Rows.h"
#include "exchange/StatementReaders.h"

namespace penwick {
namespace {

using fixtures::CheckRow;
using fixtures::DepositRow;
using fixtures::OpenRegister;

// The opening row, a check whose date text is no date and whose payee needs
// quoting, and a deposit.
Register SmallRegister() {
  Register reg = OpenRegister("100.00");
  RegisterRow check = CheckRow("12.50", "0101", "A, \"B\"\tC");
  check.Date = "13/45/91";
  reg.AppendRow(check);
  RegisterRow deposit = DepositRow("05.00");
  deposit.Date = "07/06/91";
  reg.AppendRow(deposit);
  EXPECT_EQ(RecomputeBalances(reg), BalanceFit::Fits);
  return reg;
}

TEST(Exports, CsvHasTheHeaderAndOneQuotedLineARow) {
  EXPECT_EQ(ExportCsv(SmallRegister()),
            "Number,Date,Description,Deposit,Withdrawal,Cleared,Balance\r\n"
            "XXX,1991-07-04,Opening Ballance,100.00,,yes,100.00\r\n"
            "0101,13/45/91,\"A, \"\"B\"\" C\",,12.50,no,87.50\r\n"
            "XXX,1991-07-06,Deposit,05.00,,yes,92.50\r\n");
  EXPECT_EQ(ExportCsv(Register()),
            "Number,Date,Description,Deposit,Withdrawal,Cleared,Balance\r\n");
}

// Each character that needs quoting quotes the field on its own: a quote
// without a comma too. What is written reads back as it was.
TEST(Exports, CsvQuotesAFieldForEachCharacterThatNeedsItAndReadsItBack) {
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
    EXPECT_NE(csv.find("\r\n0101,1991-07-04," + field + ",,1.00,"), std::string::npos) << csv;
    const Result<Statement> back = ReadCsvStatement(csv);
    ASSERT_TRUE(back.Ok()) << back.Error();
    ASSERT_EQ(back.Value().Entries.size(), 2u);
    EXPECT_EQ(back.Value().Entries[1].Description, description);
  }
}

TEST(Exports, QifHasARecordARow) {
  EXPECT_EQ(ExportQif(SmallRegister()),
            "!Type:Bank\r\n"
            "D07/04/1991\r\nT100.00\r\nPOpening Ballance\r\nC*\r\n^\r\n"
            "D13/45/91\r\nT-12.50\r\nN0101\r\nPA, \"B\" C\r\n^\r\n"
            "D07/06/1991\r\nT5.00\r\nPDeposit\r\nC*\r\n^\r\n");
}

TEST(Exports, JournalBooksARowWithoutADateOnTheDateBeforeIt) {
  EXPECT_EQ(ExportJournal(SmallRegister(), {2024, 1, 1}),
            "1991-07-04 * Opening Ballance\n"
            "    assets:checking  $100.00\n"
            "    equity:opening balances  $-100.00\n"
            "\n"
            "1991-07-04 (0101) A, \"B\" C\n"
            "    ; register date \"13/45/91\"\n"
            "    assets:checking  $-12.50\n"
            "    expenses:unknown  $12.50\n"
            "\n"
            "1991-07-06 * Deposit\n"
            "    assets:checking  $5.00\n"
            "    income:unknown  $-5.00\n");
}

TEST(Exports, JournalDatesWhenTheFirstRowsHaveNone) {
  Register reg = SmallRegister();
  reg.Row(1).Date = "??";
  const std::string journal = ExportJournal(reg, {2024, 1, 1});
  EXPECT_TRUE(journal.starts_with("1991-07-06 * Opening Ballance\n    ; register date \"??\"\n"))
      << journal;
  Register none = OpenRegister("1.00", "");
  EXPECT_TRUE(ExportJournal(none, {2024, 1, 2}).starts_with("2024-01-02 * Opening Ballance\n"));
}

TEST(Exports, FormatsAreNamedAsOnTheCommandLine) {
  EXPECT_EQ(ExportFormatNamed("csv"), ExportFormat::Csv);
  EXPECT_EQ(ExportFormatNamed("qif"), ExportFormat::Qif);
  EXPECT_EQ(ExportFormatNamed("journal"), ExportFormat::Journal);
  EXPECT_EQ(ExportFormatNamed("CSV"), std::nullopt);
}

}  // namespace
}  // namespace penwick
