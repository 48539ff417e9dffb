// The CSV and QIF readers and the import's plan on arbitrary bytes: a
// reader either fails with a reason or gives transactions; the plan keeps
// the register whole (rows in use 1..RowCount, every added amount an amount
// the entry rules accept, every text valid UTF-8), accounts for every
// transaction once, and what it leaves exports as a CSV that imports back
// with every row matched and nothing added.
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "core/AmountRules.h"
#include "core/Balances.h"
#include "core/TextEncoding.h"
#include "exchange/Exports.h"
#include "exchange/ImportPlan.h"
#include "exchange/StatementReaders.h"

using namespace penwick;

namespace {

Register Start() {
  Register reg;
  reg.SetRegisterOpen(true);
  RegisterRow opening = BlankRow();
  opening.InUse = opening.IsDeposit = opening.Cleared = true;
  opening.Number = kNotACheckNumber;
  opening.Date = "01/02/24";
  opening.Description = kOpeningDescription;
  opening.DepositAmount = opening.Balance = "500.00";
  reg.AppendRow(opening);
  RegisterRow check = BlankRow();
  check.InUse = true;
  check.Number = "101";
  check.Date = "01/05/24";
  check.CheckAmount = "12.50";
  reg.AppendRow(check);
  FUZZ_CHECK(RecomputeBalances(reg) == BalanceFit::Fits);
  return reg;
}

void CheckPlan(const Register& before, const Statement& statement) {
  const ImportPlan plan = PlanImport(before, statement);
  const ImportSummary& s = plan.Summary;
  FUZZ_CHECK(s.Added + s.Matched + s.Refused == static_cast<int>(statement.Entries.size()));
  FUZZ_CHECK(plan.After.RowCount() == before.RowCount() + s.Added);
  for (int i = 1; i <= kRowSlots; ++i) {
    const RegisterRow& row = plan.After.Row(i);
    FUZZ_CHECK(row.InUse == (i <= plan.After.RowCount()));
    FUZZ_CHECK(IsValidUtf8(row.Description.View()) && IsValidUtf8(row.Number.View()));
    if (i > before.RowCount() && row.InUse)
      FUZZ_CHECK(ValidateAmount(row.IsDeposit ? row.DepositAmount.View() : row.CheckAmount.View())
                     .Accepted);
  }
  const Result<StatementFile> back = ReadCsvStatement(ExportCsv(plan.After));
  FUZZ_CHECK(back.Ok());
  FUZZ_CHECK(back.Value().Accounts.empty());
  const ImportPlan again = PlanImport(plan.After, back.Value().First);
  FUZZ_CHECK(again.Summary.Matched == plan.After.RowCount() && again.Summary.Added == 0);
}

// Every account of a file that was read; a file that was not says why.
void CheckRead(const Register& before, const Result<StatementFile>& read) {
  if (!read.Ok()) {
    FUZZ_CHECK(!read.Error().empty());
    return;
  }
  const StatementFile& file = read.Value();
  FUZZ_CHECK(file.Accounts.size() != 1);
  if (file.Accounts.empty()) CheckPlan(before, file.First);
  for (const Statement& account : file.Accounts) CheckPlan(before, account);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static const Register kBefore = Start();
  CheckRead(kBefore, ReadCsvStatement(bytes));
  CheckRead(kBefore, ReadQifStatement(bytes));
  return 0;
}
