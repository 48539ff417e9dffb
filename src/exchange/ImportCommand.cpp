#include <QString>

#include <string>
#include <vector>

#include "ExchangeCommands.h"
#include "ImportPlan.h"
#include "StatementFile.h"
#include "TextRules.h"
#include "document/Document.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/Styles.h"
#include "host/CommandHost.h"
#include "host/LogCategories.h"
#include "host/RegisterReading.h"
#include "host/UndoableStep.h"
#include "resources/CommandIds.h"

namespace penwick {
namespace {

constexpr const char* kCaption = "Import";

// In the order of the dialog's types.
constexpr StatementKind kKinds[] = {StatementKind::Ofx, StatementKind::Qif, StatementKind::Csv};

void tell(CommandHost& host, const std::string& path, const std::string& why) {
  TellFileError(host, "The file could not be imported:", path, why, kCaption);
}

const char* kindName(StatementKind kind) {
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
void logPlan(const Register& before, const Statement& statement, const ImportPlan& plan) {
  const ImportSummary& s = plan.Summary;
  qCDebug(ImportLog) << "plan: transactions" << statement.Entries.size() << "from a bank"
                     << statement.FromBank << "rows before" << before.RowCount() << "added"
                     << s.Added << "matched" << s.Matched << "marked cleared" << s.MarkedCleared
                     << "refused" << s.Refused << "descriptions cut" << s.DescriptionsCut;
  if (!ImportDataLog().isDebugEnabled()) return;
  for (const StatementEntry& e : statement.Entries)
    qCDebug(ImportDataLog).noquote()
        << "read:" << QString::fromStdString(e.DateText) << (e.IsDeposit ? "deposit" : "check")
        << QString::fromStdString(CentsText(e.Cents)) << "number"
        << QString::fromStdString(e.Number) << "payee" << QString::fromStdString(e.Description)
        << (e.Cleared ? "cleared" : "") << QString::fromStdString(e.Problem);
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
    host.RunCommand(command::New);
    if (!doc.Reg().Started()) return;  // New was cancelled
  }
  const std::vector<fw::FileType> types = {
      {"Bank statements", "*.ofx *.qfx"}, {"QIF", "*.qif"}, {"CSV", "*.csv"}};
  std::string path = "*.ofx";
  int chosen = 0;
  if (fw::FileOpenDialog(&host.Owner(), path, types, &chosen) != fw::IdOk) return;
  std::optional<StatementKind> kind = KindOfPath(path);
  if (!kind && chosen >= 0) kind = kKinds[chosen];
  if (!kind) {
    tell(host, path,
         "Its type is not known: a statement ends in .ofx or .qfx, or the file in .qif or .csv.");
    return;
  }
  const Result<Statement> read = ReadStatementFile(path, *kind);
  qCDebug(ImportLog) << "read" << path.c_str() << "as" << kindName(*kind) << ":"
                     << (read ? "read" : read.Error().c_str());
  if (!read) {
    tell(host, path, read.Error());
    return;
  }

  const ImportPlan plan = PlanImport(doc.Reg(), read.Value());
  logPlan(doc.Reg(), read.Value(), plan);
  UndoableStep step(host, "Import");
  if (!(plan.After == doc.Reg())) {
    const int before = doc.Reg().RowCount();
    doc.Reg() = plan.After;
    doc.SetChanged(true);
    // The last row added comes into view in the fourth line, as a new check does.
    const int last = doc.Reg().RowCount();
    if (last > before && host.TopRow() + 4 < last) host.SetScrollPosition(last - 3);
    host.RedrawRows();
    step.Keep();
  }
  fw::MessageBox(&host.Owner(), SummaryText(plan.Summary), kCaption,
                 fw::MbOk | fw::MbIconInformation);
}

}  // namespace penwick
