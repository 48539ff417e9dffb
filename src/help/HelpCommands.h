#pragma once
// HELP! opens a further help window; About shows the About box.

namespace penwick {

class CommandHost;

void ShowHelp(CommandHost& host);  // 666
void About(CommandHost& host);     // 900

}  // namespace penwick
