#include "PrintCommands.h"

#include "app/MainWindow.h"
#include "framework/LinePrinter.h"

namespace penwick {

void PrinterSetup(MainWindow& window) {
  // A fresh printer object each time: nothing of one setup is kept in it for the next.
  fw::LinePrinter printer(&window);
  printer.Setup(&window);
}

}  // namespace penwick
