#include "PrintCommands.h"

#include "app/MainWindow.h"
#include "printerlayer/LinePrinter.h"

namespace penwick {

void PrinterSetup(MainWindow& window) {
  // A fresh printer object each time: nothing of one setup is kept in it for the next.
  printer::LinePrinter printer(&window);
  printer.Setup(&window);
}

}  // namespace penwick
