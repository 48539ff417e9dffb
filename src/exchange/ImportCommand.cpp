/*
 * Runs an import from the file dialog to the summary box. The chosen file is read in a loop that
 * keeps the window alive; a CSV whose columns are unknown is read a second time, through columns
 * remembered or asked for. The user picks an account if the file lists them, then reviews the
 * proposed lines. Just after that review is the plan worked out and the document's register
 * replaced, so a cancel in any of these dialogs leaves its rows alone. Bank ids are remembered
 * last, from the rows the plan ended up with.
 */
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AccountChoiceDialog.h"
#include "CsvColumnsDialog.h"
#include "ExchangeCommands.h"
#include "ImportMemory.h"
#include "ImportPlan.h"
#include "ImportReviewDialog.h"
#include "ReadingDialog.h"
#include "StatementFile.h"
#include "StatementReading.h"
#include "TextRules.h"
#include "document/Document.h"
#include "framework/Application.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/PendingMessages.h"
#include "framework/Styles.h"
#include "host/CommandHost.h"
#include "host/LogCategories.h"
#include "host/RegisterReading.h"
#include "host/UndoableStep.h"
#include "resources/CommandIds.h"
#include "storage/BankIds.h"

namespace penwick {
namespace {

constexpr const char* kCaption = "Import";
constexpr std::chrono::milliseconds kProgressAfter{500};

// In the order of the dialog's types.
constexpr StatementKind kKinds[] = {StatementKind::Ofx, StatementKind::Qif, StatementKind::Csv};

void Tell(CommandHost& host, const std::string& path, const std::string& why) {
  TellFileError(host, "The file could not be imported:", path, why, kCaption);
}

// The register's file, whose bank ids are kept; empty while it has no file.
std::string RegisterKey(const Document& doc) {
  return doc.NoFileName() ? std::string() : doc.FileName();
}

// A CSV file whose header is not known is read through the columns the
// user chose for that header before, or chooses now (and are remembered).
// Fails with kCancelledCode when the user cancelled.
Result<StatementFile> ReadWithColumns(CommandHost& host, const std::string& path) {
  // The first reading handed back a failure and no bytes, so the file is read again here; header
  // and rows then come from this one buffer.
  const Result<std::string> bytes = ReadStatementBytes(path);
  if (!bytes) return Failure{bytes.Error()};
  const CsvHeader header = ReadCsvHeader(bytes.Value(), 5);
  // A remembered choice is used without asking. If the file cannot be read through it, that
  // failure is returned and the dialog does not open.
  if (const std::optional<CsvColumns> known = RememberedColumns(header.Names))
    return ReadCsvStatement(bytes.Value(), &*known);
  CsvColumns chosen;
  if (fw::Application::ExecDialog(
          std::make_unique<CsvColumnsDialog>(&host.Owner(), header, chosen)) != fw::kIdOk)
    return Failure{"Cancelled.", kCancelledCode};
  Result<StatementFile> read = ReadCsvStatement(bytes.Value(), &chosen);
  // Columns are remembered after the file was read through them, so a choice that failed is asked
  // for again next time. Failing to store them is told but does not fail the import.
  if (read) {
    if (const Result<> kept = RememberColumns(header.Names, chosen); !kept)
      fw::MessageBox(&host.Owner(),
                     "The choice of columns could not be remembered:\r\n" + kept.Error(), kCaption,
                     fw::kMbOk | fw::kMbIconExclamation);
  }
  return read;
}

// The file read apart, the window painting meanwhile; past half a second a
// box with Cancel shows. Fails with kCancelledCode when the user cancelled.
Result<StatementFile> ReadWithProgress(CommandHost& host, const std::string& path,
                                       StatementKind kind) {
  StatementReading reading(path, kind);
  // Each round gives the reading 20 ms to finish and then dispatches pending messages. A file read
  // in 300 ms ends the loop without the box ever showing.
  while (!reading.Finished(std::chrono::milliseconds(20))) {
    fw::DispatchPendingMessages();
    if (reading.Elapsed() < kProgressAfter) continue;
    const int ended =
        fw::Application::ExecDialog(std::make_unique<ReadingDialog>(&host.Owner(), reading));
    // Cancel carries a code that Import ends on silently; running over budget carries a message
    // without that code, which Import shows.
    if (ended == fw::kIdCancel) return Failure{"Cancelled.", kCancelledCode};
    if (ended == ReadingDialog::kOverBudget) return Failure{kOverBudgetMessage};
    // Asked with no wait: the box has closed by some other way than the two above, and the reading
    // may still be going on.
    if (!reading.Finished(std::chrono::milliseconds(0))) {
      reading.Stop();  // the box could not be shown: stopped rather than waited for blind
    }
    // The box is shown at most once. By now the reading has finished or been told to stop, so its
    // outcome is fetched instead of waiting further.
    break;
  }
  return reading.Outcome();
}

// Used for the log line in Import. The "?" is reached just for a value that none of the cases
// names.
const char* KindName(StatementKind kind) {
  switch (kind) {
    case StatementKind::Ofx:
      return "OFX";
    case StatementKind::Qif:
      return "QIF";
    case StatementKind::Csv:
      return "CSV";
  }
  return "?";
}

// The plan in counts (penwick.import), and with each transaction's amount
// and payee (penwick.import.data).
void LogPlan(const Register& before, const Statement& statement, const ImportPlan& plan) {
  const ImportSummary& s = plan.Summary;
  qCDebug(ImportLog) << "plan: transactions" << statement.Entries.size() << "from a bank"
                     << statement.FromBank << "rows before" << before.RowCount() << "added"
                     << s.Added << "matched" << s.Matched << "marked cleared" << s.MarkedCleared
                     << "refused" << s.Refused << "skipped" << s.Skipped << "descriptions cut"
                     << s.DescriptionsCut;
  // The loops below format every entry and added row, so they are skipped altogether while the
  // data category is off.
  if (!ImportDataLog().isDebugEnabled()) return;
  for (const StatementEntry& e : statement.Entries)
    qCDebug(ImportDataLog).noquote()
        << "read:" << QString::fromStdString(e.DateText) << (e.IsDeposit ? "deposit" : "check")
        << QString::fromStdString(CentsText(e.Cents)) << "number"
        << QString::fromStdString(e.Number) << "payee" << QString::fromStdString(e.Description)
        << (e.Cleared ? "cleared" : "") << QString::fromStdString(e.Problem);
  // ApplyLines appends new rows after the existing ones and rows count from 1: with 12 rows before
  // and 3 added, rows 13 to 15 are logged.
  for (int i = before.RowCount() + 1; i <= plan.After.RowCount(); ++i) {
    const RegisterRow& row = plan.After.Row(i);
    qCDebug(ImportDataLog).noquote()
        << "added row" << i << QString::fromStdString(row.Date.Str())
        << QString::fromStdString(row.Number.Str())
        << QString::fromStdString(row.IsDeposit ? row.DepositAmount.Str() : row.CheckAmount.Str())
        << QString::fromStdString(row.Description.Str());
  }
  for (const std::string& line : s.RefusedLines)
    qCDebug(ImportDataLog).noquote() << "refused:" << QString::fromStdString(line);
}

}  // namespace

void Import(CommandHost& host) {
  Document& doc = host.Doc();
  if (!doc.Reg().Started()) {
    host.RunCommand(command::kNew);
    if (!doc.Reg().Started()) return;  // New was cancelled
  }
  const std::vector<fw::FileType> types = {
      {"Bank statements", "*.ofx *.qfx"}, {"QIF", "*.qif"}, {"CSV", "*.csv"}};
  std::string path = "*.ofx";
  int chosen = 0;
  if (fw::FileOpenDialog(&host.Owner(), path, types, &chosen, "Import") != fw::kIdOk) return;
  // The kind found from the path goes before the type set in the dialog, which decides only when
  // the path tells nothing: choice 1 is then read as QIF.
  std::optional<StatementKind> kind = KindOfPath(path);
  if (!kind && chosen >= 0) kind = kKinds[chosen];
  if (!kind) {
    Tell(host, path,
         "Its type is not known: a statement ends in .ofx or .qfx, or the file in .qif or .csv.");
    return;
  }
  Result<StatementFile> read = ReadWithProgress(host, path, *kind);
  // The second result replaces the first, so a cancel in the columns dialog is caught by the next
  // line too.
  if (read.FailedWith(kColumnsUnknownCode)) read = ReadWithColumns(host, path);
  if (read.FailedWith(kCancelledCode)) return;
  qCDebug(ImportLog) << "read" << path.c_str() << "as" << KindName(*kind) << ":"
                     << (read ? "read" : read.Error().c_str()) << "accounts"
                     << (read && !read.Value().Accounts.empty() ? read.Value().Accounts.size() : 1);
  if (!read) {
    Tell(host, path, read.Error());
    return;
  }
  StatementFile& file = read.Value();
  // First stands when the file lists no accounts; otherwise the account picked below replaces it.
  Statement statement = std::move(file.First);
  if (!file.Accounts.empty()) {
    int account = 0;
    if (fw::Application::ExecDialog(std::make_unique<AccountChoiceDialog>(
            &host.Owner(), file.Accounts, account)) != fw::kIdOk)
      return;
    statement = file.Accounts[static_cast<std::size_t>(account)];
  }

  const std::string registerKey = RegisterKey(doc);
  // A register without a file has no key: nothing is looked up here and nothing stored at the end,
  // so repeats are then recognised by matching rows alone.
  const BankIds remembered = registerKey.empty() ? BankIds{} : RememberedBankIds(registerKey);
  // The review gets these lines to work on and ApplyLines reads the same vector afterwards, so
  // planning has to wait until the dialog closed with OK.
  std::vector<PlannedLine> lines = ProposeLines(doc.Reg(), statement, remembered.Known());
  if (fw::Application::ExecDialog(std::make_unique<ImportReviewDialog>(
          &host.Owner(), doc.Reg(), statement, lines)) != fw::kIdOk)
    return;

  const ImportPlan plan = ApplyLines(doc.Reg(), statement, lines);
  // Logged before the document changes: doc.Reg() is still the old register here, and its row
  // count tells LogPlan which rows are new.
  LogPlan(doc.Reg(), statement, plan);
  // Opened before the register is replaced and kept only if it is. When every line matched a row
  // that needed no change, plan.After equals the register and Keep is not called.
  UndoableStep step(host, "Import");
  if (!(plan.After == doc.Reg())) {
    const int before = doc.Reg().RowCount();
    doc.Reg() = plan.After;
    doc.SetChanged(true);
    // The last row added comes into view in the fourth line, as a new check does.
    const int last = doc.Reg().RowCount();
    // With last 20 and top row 10, 14 is less than 20, so the position becomes 17 and row 20 is
    // the fourth from there. Without added rows the view and the current row stay.
    if (last > before && host.TopRow() + 4 < last) host.SetScrollPosition(last - 3);
    if (last > before) host.SetCurrentRow(last);
    host.RedrawRows();
    step.Keep();
  }
  // Ids are taken from lines that ended on a row, matched or added, even when the register did not
  // change. Skipped and refused lines have row 0 and are left out, so a refused transaction can be
  // proposed again. The fingerprint is of the row as it stands after the import.
  std::vector<std::pair<std::string, std::string>> taken;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (plan.RowOfLine[i] != 0 && !statement.Entries[i].BankId.empty())
      taken.emplace_back(statement.Entries[i].BankId,
                         RowFingerprint(plan.After.Row(plan.RowOfLine[i])));
  if (!registerKey.empty()) {
    // The rows are already in the register at this point, so a failure here is told and the import
    // stands.
    if (const Result<> kept = RememberBankIds(registerKey, taken); !kept)
      fw::MessageBox(&host.Owner(), "The bank's ids could not be remembered:\r\n" + kept.Error(),
                     kCaption, fw::kMbOk | fw::kMbIconExclamation);
  }
  fw::MessageBox(&host.Owner(), SummaryText(plan.Summary, kSummaryRefusedLines), kCaption,
                 fw::kMbOk | fw::kMbIconInformation);
}

}  // namespace penwick
