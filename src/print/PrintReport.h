#pragma once
// Print Report (command 401): asks for a range of dates and prints the checks
// and the deposits in it, each group with its total.

namespace penwick {

class MainWindow;

void PrintReport(MainWindow& window);

}  // namespace penwick
