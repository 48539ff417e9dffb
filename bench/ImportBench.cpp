// Import: the best pairing of a full register with a month's statement and
// with a year of lines of few amounts (the hardest case for the pairing),
// and reading and planning a large CSV statement. Records, no floor: a user
// waits for them once an import.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>

#include "FloorReport.h"
#include "core/Balances.h"
#include "core/Register.h"
#include "exchange/ImportPlan.h"
#include "exchange/ImportReview.h"
#include "exchange/OfxImport.h"
#include "exchange/StatementMatching.h"
#include "exchange/StatementReaders.h"
#include "exchange/TextRules.h"

namespace penwick::bench {
namespace {

// Pads a single digit only: 7 gives "07", 12 stays "12".
std::string TwoDigits(int n) {
  std::string text = std::to_string(n);
  if (text.size() < 2) text.insert(text.begin(), '0');
  return text;
}

// 199 rows of checks and deposits in 2024, their amounts from `amounts` kinds.
Register RegisterOf(int amounts, std::mt19937& random) {
  Register reg;
  reg.SetRegisterOpen(true);
  reg.AppendRow(OpeningRow("5000.00", "01/01/24"));
  // Days stop at 28 so that every month drawn has the day, February included. A coin of 0 to 3
  // comes up 0 about once in four.
  std::uniform_int_distribution<int> month(1, 12), day(1, 28), amount(1, amounts), coin(0, 3);
  // The number rises for deposits too, which do not use it, so the check numbers climb with gaps.
  for (int number = 1000; reg.RowCount() < kMaxRows - 1; ++number) {
    RegisterRow row = BlankRow();
    row.InUse = true;
    row.Date = TwoDigits(month(random)) + "/" + TwoDigits(day(random)) + "/24";
    row.IsDeposit = coin(random) == 0;
    // Amounts are multiples of 500 cents: with `amounts` at 1 every row has 500, at 5 they run
    // from 500 to 2500. The fewer the kinds, the more rows share an amount with a statement line.
    const std::string cents = CentsText(static_cast<std::int64_t>(amount(random)) * 500);
    if (row.IsDeposit) {
      row.Number = kNotACheckNumber;
      row.DepositAmount = cents;
    } else {
      // About a quarter of the checks get no number, so the pairing also meets rows that have only
      // their other fields to go by.
      row.Number = coin(random) == 0 ? "" : std::to_string(number);
      row.CheckAmount = cents;
    }
    row.Description = "Payee";
    reg.AppendRow(row);
  }
  return reg;
}

// Draws lines from the same months, days and amounts as RegisterOf, so that rows and lines can
// agree. The generator is taken by reference and moves on, so the lines depend on what was drawn
// before the call.
Statement LinesOf(int count, int amounts, std::mt19937& random) {
  Statement statement;
  statement.FromBank = true;
  // The range starts where RegisterOf starts its check numbers, so many numbers drawn here fall
  // among those of the register. They can repeat between lines.
  std::uniform_int_distribution<int> month(1, 12), day(1, 28), amount(1, amounts), coin(0, 3),
      number(1000, 1200);
  for (int i = 0; i < count; ++i) {
    StatementEntry entry;
    // Braces evaluate from left to right, so the month is drawn before the day.
    entry.Date = CivilDate{2024, month(random), day(random)};
    entry.DateText = IsoDateText(*entry.Date);
    entry.IsDeposit = coin(random) == 0;
    entry.Cents = static_cast<std::int64_t>(amount(random)) * 500;
    // The coin is tossed for withdrawals only, and about three in four of them get a number;
    // deposits have none.
    if (!entry.IsDeposit && coin(random) != 0) entry.Number = std::to_string(number(random));
    statement.Entries.push_back(entry);
  }
  return statement;
}

// 199 rows and 1,000 lines: arg 0 is the number of different amounts.
void BM_BestPairing(benchmark::State& state) {
  // The fixed seed gives each run of the program the same data. The register must be built before
  // the statement, because both draw from this one generator and swapping them would change the
  // case measured.
  std::mt19937 random(1);
  const int amounts = static_cast<int>(state.range(0));
  const Register reg = RegisterOf(amounts, random);
  const Statement statement = LinesOf(1000, amounts, random);
  std::size_t pairs = 0;
  for (auto _ : state) {
    const std::vector<int> pairing = BestPairing(reg, statement);
    // A 0 in the pairing is not counted as a pair. The count is taken inside the loop, so its
    // small cost is part of the time; the counter shows the last run's value.
    pairs = static_cast<std::size_t>(
        std::count_if(pairing.begin(), pairing.end(), [](int row) { return row != 0; }));
    benchmark::DoNotOptimize(pairing);
  }
  state.counters["pairs"] = static_cast<double>(pairs);
}
// The argument becomes part of the name, such as "BM_BestPairing/5", which the records at the end
// must repeat.
BENCHMARK(BM_BestPairing)->Arg(1)->Arg(5)->Arg(200)->Unit(benchmark::kMillisecond);

std::string CsvOf(int lines) {
  std::mt19937 random(2);
  std::uniform_int_distribution<int> month(1, 12), day(1, 28), cents(1, 999999);
  std::string text = "Date,Description,Amount,Number\n";
  for (int i = 0; i < lines; ++i)
    text += TwoDigits(month(random)) + "/" + TwoDigits(day(random)) + "/2024,Payee " +
            std::to_string(i) + ",-" + CentsText(cents(random)) + "," +
            std::to_string(1000 + i % 9000) + "\n";
  return text;
}

// 100,000 CSV lines against a full register: read, then planned (matched
// and every line's action), then the counts the review shows.
void BM_ReadCsv100k(benchmark::State& state) {
  const std::string text = CsvOf(100000);
  for (auto _ : state) benchmark::DoNotOptimize(ReadCsvStatement(text));
}
BENCHMARK(BM_ReadCsv100k)->Unit(benchmark::kMillisecond);

void BM_PlanCsv100k(benchmark::State& state) {
  std::mt19937 random(3);
  const Register reg = RegisterOf(200, random);
  // Read once ahead of the loop, so that the time covers proposing and applying but not parsing.
  const Result<StatementFile> read = ReadCsvStatement(CsvOf(100000));
  for (auto _ : state) {
    const std::vector<PlannedLine> lines = ProposeLines(reg, read.Value().First);
    benchmark::DoNotOptimize(ApplyLines(reg, read.Value().First, lines));
  }
}
BENCHMARK(BM_PlanCsv100k)->Unit(benchmark::kMillisecond);

// An OFX statement of `lines` transactions, as a bank writes one.
std::string OfxOf(int lines) {
  std::string text =
      "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nSECURITY:NONE\nENCODING:USASCII\n"
      "CHARSET:1252\nCOMPRESSION:NONE\nOLDFILEUID:NONE\nNEWFILEUID:NONE\n\n<OFX>\n"
      "<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS><DTSERVER>20240331"
      "<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1>\n<BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STATUS>"
      "<CODE>0<SEVERITY>INFO</STATUS><STMTRS><CURDEF>USD<BANKACCTFROM><BANKID>1<ACCTID>1234"
      "<ACCTTYPE>CHECKING</BANKACCTFROM>\n<BANKTRANLIST><DTSTART>20240101<DTEND>20241231\n";
  for (int i = 0; i < lines; ++i)
    text += "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>2024" + TwoDigits(1 + i % 12) +
            TwoDigits(1 + i % 28) + "120000<TRNAMT>-" + CentsText(100 + i) + "<FITID>F" +
            std::to_string(i) + "<NAME>Payee " + std::to_string(i) + "\n</STMTTRN>\n";
  return text +
         "</BANKTRANLIST><LEDGERBAL><BALAMT>0<DTASOF>20241231</LEDGERBAL></STMTRS>"
         "</STMTTRNRS></BANKMSGSRSV1>\n</OFX>\n";
}

void BM_ReadOfx(benchmark::State& state) {
  const std::string text = OfxOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const Result<StatementFile> read = ReadOfxStatement(text);
    if (!read.Ok()) state.SkipWithError(read.Error().c_str());
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_ReadOfx)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(static_cast<int>(kLargestOfxTransactions))
    ->Unit(benchmark::kMillisecond);

// What the review shows for 100,000 lines: each line's text and the counts.
void BM_ReviewCsv100k(benchmark::State& state) {
  // The same seed and text as in BM_PlanCsv100k, so both times concern the same plan. The proposal
  // is made before the loop and not timed.
  std::mt19937 random(3);
  const Register reg = RegisterOf(200, random);
  const Result<StatementFile> read = ReadCsvStatement(CsvOf(100000));
  const std::vector<PlannedLine> lines = ProposeLines(reg, read.Value().First);
  for (auto _ : state) {
    std::size_t characters = 0;
    // A planned line and its statement entry share an index. Adding up the sizes gives the texts a
    // use, so that building them is not optimised away.
    for (std::size_t i = 0; i < lines.size(); ++i)
      characters += ReviewLineText(read.Value().First.Entries[i], lines[i], reg).size();
    benchmark::DoNotOptimize(characters);
    // The lines are applied again in each run to get the summary, so this time includes that work
    // as well as the counting.
    benchmark::DoNotOptimize(SummaryCounts(ApplyLines(reg, read.Value().First, lines).Summary));
  }
}
BENCHMARK(BM_ReviewCsv100k)->Unit(benchmark::kMillisecond);

void BM_PlanOfx12000(benchmark::State& state) {
  std::mt19937 random(4);
  const Register reg = RegisterOf(200, random);
  const Result<StatementFile> read =
      ReadOfxStatement(OfxOf(static_cast<int>(kLargestOfxTransactions)));
  for (auto _ : state) {
    const std::vector<PlannedLine> lines = ProposeLines(reg, read.Value().First);
    benchmark::DoNotOptimize(ApplyLines(reg, read.Value().First, lines));
  }
}
BENCHMARK(BM_PlanOfx12000)->Unit(benchmark::kMillisecond);

// The records are printed in this order, each only if its name was run. "BM_ReadOfx/12000" spells
// out the value of kLargestOfxTransactions: if that constant changes, the text must follow or the
// record vanishes from the report.
const bool kReported[] = {
    KeepAsRecord("BM_BestPairing/1", "pair 199 rows with 1,000 lines, one amount"),
    KeepAsRecord("BM_BestPairing/5", "pair 199 rows with 1,000 lines, 5 amounts"),
    KeepAsRecord("BM_BestPairing/200", "pair 199 rows with 1,000 lines, 200 amounts"),
    KeepAsRecord("BM_ReadCsv100k", "read 100,000 CSV lines"),
    KeepAsRecord("BM_ReviewCsv100k", "review texts and counts of 100,000 CSV lines"),
    KeepAsRecord("BM_ReadOfx/12000", "read the largest OFX file admitted (12,000 lines)"),
    KeepAsRecord("BM_PlanOfx12000", "plan the largest OFX file admitted"),
    KeepAsRecord("BM_PlanCsv100k", "plan 100,000 CSV lines"),
};

}  // namespace
}  // namespace penwick::bench

int main(int argc, char** argv) {
  return penwick::bench::RunBenchmarks(argc, argv);
}
