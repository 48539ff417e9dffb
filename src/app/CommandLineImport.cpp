/*
 * Carries out an import without a window, either for real or as a printed plan. Both ways load the
 * register, read the statement, choose one of its accounts, propose an action for each entry and
 * apply the proposals to get the register as it would be afterwards. The plan prints that outcome
 * and stops; the import saves it, remembers the bank's ids and prints the summary. The proposed
 * lines, the statement's entries and the plan's refusals and rows share one index, so none may be
 * reordered or filtered alone.
 */
#include "CommandLineImport.h"

#include <cstdio>
#include <string>
#include <vector>

#include "exchange/ImportMemory.h"
#include "exchange/ImportPlan.h"
#include "exchange/StatementReading.h"
#include "exchange/TextRules.h"
#include "file/SaveBackup.h"
#include "storage/BankIds.h"
#include "storage/FileLock.h"
#include "storage/FileStamp.h"
#include "storage/RegisterFileIo.h"

namespace penwick {
namespace {

// Returns the exit status as well as printing, so that a caller can refuse and leave in one
// statement.
int Refuse(const std::string& message) {
  std::fprintf(stderr, "penwick: %s\n", message.c_str());
  return 1;
}

// "add", "match", "before", "refused": the action a plan's line ends with.
const char* ActionWord(const PlannedLine& line, const std::string& refusal) {
  // A refusal outranks the proposed action: a line proposed as an addition may still be refused
  // when the lines are applied.
  if (!refusal.empty()) return "refused";
  switch (line.Action) {
    case LineAction::Add:
      return "add";
    case LineAction::Match:
      return "match";
    case LineAction::Before:
    case LineAction::Skip:
      return "before";
    case LineAction::Refused:
      return "refused";
  }
  return "";
}

// Five tab-separated fields are always written: action, date, number, amount and description. A
// sixth follows for a match (its register row) or a refusal (the reason).
std::string PlanLine(const StatementEntry& entry, const PlannedLine& line,
                     const std::string& refusal) {
  std::string text = ActionWord(line, refusal);
  text += '\t';
  text += entry.Date ? IsoDateText(*entry.Date) : entry.DateText;
  text += '\t';
  text += entry.Number;
  text += '\t';
  // An entry with a problem leaves the amount empty, but the tab after it is still written, so
  // that the description stays in the fifth field.
  if (entry.Problem.empty()) {
    if (!entry.IsDeposit) text += '-';
    text += CentsText(entry.Cents);
  }
  text += '\t';
  text += entry.Description;
  if (line.Action == LineAction::Match && refusal.empty()) {
    text += '\t';
    text += std::to_string(line.Row);
  } else if (!refusal.empty()) {
    text += '\t';
    text += refusal;
  }
  return text;
}

// The statement's account: the only one, or the one --account names.
std::optional<Statement> ChooseAccount(StatementFile& file, const std::string& lastFour,
                                       int& status) {
  // With no list of accounts the statement is in First, and lastFour is not consulted. It is moved
  // out, so file.First must not be used afterwards.
  if (file.Accounts.empty()) return std::move(file.First);
  // An empty lastFour matches nothing, so a file that lists accounts needs --account. If two
  // accounts end alike, the first one is taken.
  for (const Statement& account : file.Accounts)
    if (!lastFour.empty() && AccountLastFour(account) == lastFour) return account;
  std::fprintf(stderr,
               lastFour.empty()
                   ? "penwick: the file holds %zu accounts; choose one with --account LAST4:\n"
                   : "penwick: the file holds no account ending in that; its %zu accounts:\n",
               file.Accounts.size());
  for (const Statement& account : file.Accounts)
    std::fprintf(stderr, "%s\t%s\n", AccountLastFour(account).c_str(),
                 AccountChoiceText(account).c_str());
  status = 2;
  return std::nullopt;
}

}  // namespace

int RunImportFromCommandLine(const CommandLine& line) {
  const bool apply = line.What == CommandLine::Action::Import;
  FileLock lock;
  if (apply) {
    FileLock::Outcome outcome{};
    // The lock object lives to the end of the function, spanning the read, the save and the
    // remembering of ids. Only Elsewhere stops the import; other outcomes go on.
    lock = FileLock::Take(line.File, FileLock(), outcome);
    if (outcome == FileLock::Outcome::Elsewhere)
      return Refuse("The register is already open in another window.");
  }
  Register reg;
  const Result<FileStamp> loaded = LoadRegisterFile(line.File, reg);
  if (!loaded) return Refuse("cannot read " + line.File + ": " + loaded.Error());
  reg.SetRegisterOpen(reg.RowCount() > 0);
  if (!reg.Started()) return Refuse(line.File + " holds no register with an opening balance.");

  const std::optional<StatementKind> kind = KindOfPath(line.Statement);
  if (!kind)
    return Refuse("the type of " + line.Statement + " is not known: .ofx, .qfx, .qif or .csv");
  SweepReadingFolders();
  Result<StatementFile> read = ReadStatementApart(line.Statement, *kind, nullptr, nullptr);
  // Only the unknown-columns failure gets a second try. Any other error falls through to the
  // general refusal below.
  if (read.FailedWith(kColumnsUnknownCode)) {
    // Through the columns chosen for its header in the window before.
    const Result<std::string> bytes = ReadStatementBytes(line.Statement);
    // A failed read of the bytes gives no columns either, and so ends in the same refusal as a
    // header that is not remembered.
    const std::optional<CsvColumns> known =
        bytes ? RememberedColumns(ReadCsvHeader(bytes.Value(), 0).Names) : std::nullopt;
    if (!known) return Refuse(kCsvColumnsUnknown);
    read = ReadCsvStatement(bytes.Value(), &*known);
  }
  if (!read) return Refuse(line.Statement + ": " + read.Error());
  int status = 0;
  const std::optional<Statement> statement = ChooseAccount(read.Value(), line.Account, status);
  if (!statement) return status;

  const BankIds remembered = RememberedBankIds(line.File);
  const std::vector<PlannedLine> lines = ProposeLines(reg, *statement, remembered.Known());
  const ImportPlan plan = ApplyLines(reg, *statement, lines);
  if (!apply) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      std::printf("%s\n", PlanLine(statement->Entries[i], lines[i], plan.Refusals[i]).c_str());
    // Output is buffered, so a failed write, to a full disk for example, may only show at the
    // flush; it then makes the status 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
  }

  // When the import alters nothing, the file is left unwritten and gets no new backup, but the
  // bank's ids are still remembered below.
  if (!(plan.After == reg)) {
    // As a window's save: not over a file that changed since it was read.
    if (ChangedSince(line.File, loaded.Value()))
      return Refuse(line.File +
                    " was changed by another program while it was imported; nothing was written.");
    const SaveWithBackupResult saved = SaveWithBackup(line.File, plan.After);
    if (!saved.Written) return Refuse("cannot write " + line.File + ": " + saved.Written.Error());
    // The register is already written at this point, so a failed backup is only a warning and the
    // status can still be 0.
    if (!saved.Backup)
      std::fprintf(stderr,
                   "penwick: the register was saved, but its backup could not be written: %s\n",
                   saved.Backup.Error().c_str());
  }
  std::vector<std::pair<std::string, std::string>> taken;
  // RowOfLine is 0 for a line that has no register row. The fingerprint is taken from plan.After,
  // since RowOfLine numbers the rows of that register.
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (plan.RowOfLine[i] != 0 && !statement->Entries[i].BankId.empty())
      taken.emplace_back(statement->Entries[i].BankId,
                         RowFingerprint(plan.After.Row(plan.RowOfLine[i])));
  if (const Result<> kept = RememberBankIds(line.File, taken); !kept)
    std::fprintf(stderr, "penwick: the bank's ids could not be remembered: %s\n",
                 kept.Error().c_str());
  // The summary's lines as a terminal ends them.
  std::string summary;
  for (const char c : SummaryText(plan.Summary))
    if (c != '\r') summary.push_back(c);
  std::printf("%s\n", summary.c_str());
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace penwick
