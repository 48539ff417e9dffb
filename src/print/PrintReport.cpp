#include "PrintCommands.h"

#include <memory>

#include "ReportDialog.h"
#include "ReportLines.h"
#include "app/MainWindow.h"
#include "framework/Application.h"
#include "framework/Styles.h"
#include "printerlayer/LinePrinter.h"

namespace penwick {
namespace {

void SetSeparators(std::string& range) {
  range.resize(8, ' ');
  range[2] = '/';
  range[5] = '/';
}

}  // namespace

void PrintReport(MainWindow& window) {
  SetSeparators(window.ReportFrom);
  SetSeparators(window.ReportTo);
  if (fw::Application::Instance()->ExecDialog(std::make_unique<ReportDialog>(window)) != fw::IdOk)
    return;

  printer::LinePrinter printer(&window);
  if (!printer.Start(kReportTitle, &window)) return;
  // Errors while printing are the printer's to report; every line goes out regardless.
  for (const std::string& line : ReportLines(window.Reg(), window.ReportFrom, window.ReportTo))
    printer.WriteLn(line);
  printer.Finish();
}

}  // namespace penwick
