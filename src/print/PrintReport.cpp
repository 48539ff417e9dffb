/*
 * Prints the checks and deposits between two dates the user picks. The range lives in the
 * document: the dialog writes its picks there, and the report lines are built from the same texts
 * once it ends with OK.
 */
#include "PrintCommands.h"

#include <memory>

#include "JobsToCancel.h"
#include "ReportDialog.h"
#include "ReportLines.h"
#include "document/Document.h"
#include "framework/Application.h"
#include "framework/Styles.h"
#include "host/CommandHost.h"
#include "printerlayer/LinePrinter.h"

namespace penwick {
namespace {

// Resizing first makes positions 2 and 5 exist even in an empty text, which becomes blanks around
// the two slashes.
void SetSeparators(std::string& range) {
  range.resize(8, ' ');
  range[2] = '/';
  range[5] = '/';
}

}  // namespace

void PrintReport(CommandHost& host) {
  ReportRange& range = host.Doc().Report();
  SetSeparators(range.From);
  SetSeparators(range.To);
  if (fw::Application::ExecDialog(std::make_unique<ReportDialog>(host)) != fw::kIdOk) return;

  fw::Window* owner = &host.Owner();
  KeepJobsToCancelInStateFolder();
  printer::LinePrinter printer(owner);
  if (!printer.Start(kReportTitle, owner)) return;
  // Errors while printing are the printer's to report; every line goes out regardless.
  for (const std::string& line : ReportLines(host.Doc().Reg(), range.From, range.To))
    printer.WriteLn(line);
  printer.Finish();
}

}  // namespace penwick
