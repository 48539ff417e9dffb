#include <string>
#include <vector>

#include "ExchangeCommands.h"
#include "ImportPlan.h"
#include "StatementFile.h"
#include "document/Document.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/Styles.h"
#include "host/CommandHost.h"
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
  if (fw::FileOpenDialog(&host.Owner(), path, types, &chosen, "Import") != fw::IdOk) return;
  std::optional<StatementKind> kind = KindOfPath(path);
  if (!kind && chosen >= 0) kind = kKinds[chosen];
  if (!kind) {
    tell(host, path,
         "Its type is not known: a statement ends in .ofx or .qfx, or the file in .qif or .csv.");
    return;
  }
  const StatementRead read = ReadStatementFile(path, *kind);
  if (!read.Ok) {
    tell(host, path, read.Error);
    return;
  }

  const ImportPlan plan = PlanImport(doc.Reg(), read.Read);
  UndoableStep step(host, "Import");
  if (!(plan.After == doc.Reg())) {
    const int before = doc.Reg().RowCount();
    doc.Reg() = plan.After;
    doc.SetChanged(true);
    // The last row added comes into view in the fourth line, as a new check does.
    const int last = doc.Reg().RowCount();
    if (last > before && host.TopRow() + 4 < last) host.SetScrollPosition(last - 3);
    if (last > before) host.SetCurrentRow(last);
    host.RedrawRows();
    step.Keep();
  }
  fw::MessageBox(&host.Owner(), SummaryText(plan.Summary), kCaption,
                 fw::MbOk | fw::MbIconInformation);
}

}  // namespace penwick
