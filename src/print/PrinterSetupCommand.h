#pragma once
// Printer Setup (command 400): opens the default printer's own setup dialog.

namespace penwick {

class MainWindow;

void PrinterSetup(MainWindow& window);

}  // namespace penwick
