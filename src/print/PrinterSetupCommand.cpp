#include "JobsToCancel.h"
#include "PrintCommands.h"

#include "host/CommandHost.h"
#include "printerlayer/LinePrinter.h"

namespace penwick {

void PrinterSetup(CommandHost& host) {
  KeepJobsToCancelInStateFolder();
  // A fresh printer object each time: nothing of one setup is kept in it for the next.
  printer::LinePrinter printer(&host.Owner());
  printer.Setup(&host.Owner());
}

}  // namespace penwick
