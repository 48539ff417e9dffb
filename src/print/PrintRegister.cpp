#include "JobsToCancel.h"
#include "PrintCommands.h"
#include "RegisterListing.h"
#include "document/Document.h"
#include "host/CommandHost.h"
#include "printerlayer/LinePrinter.h"

namespace penwick {

void PrintRegisterFrom(const Register& reg, fw::Window& window) {
  KeepJobsToCancelInStateFolder();
  printer::LinePrinter printer(&window);
  if (!printer.Start(kRegisterDocumentTitle, &window)) return;
  // Every line goes to the printer even after a failure: the printer object
  // reports it, and what follows goes nowhere.
  for (const std::string& line : RegisterListing(reg)) printer.WriteLn(line);
  printer.Finish();
}

void PrintRegister(CommandHost& host) {
  PrintRegisterFrom(host.Doc().Reg(), host.Owner());
}

}  // namespace penwick
