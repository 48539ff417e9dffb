#pragma once
// HELP! opens a further help window; About shows the About box.

namespace penwick {

class MainWindow;

void ShowHelp(MainWindow& window);  // 666
void About(MainWindow& window);     // 900

}  // namespace penwick
