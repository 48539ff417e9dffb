#include "PrintCommands.h"

#include "framework/LinePrinter.h"
#include "host/CommandHost.h"

namespace penwick {

void PrinterSetup(CommandHost& host) {
  // A fresh printer object each time: nothing of one setup is kept in it for the next.
  fw::LinePrinter printer(&host.Owner());
  printer.Setup(&host.Owner());
}

}  // namespace penwick
