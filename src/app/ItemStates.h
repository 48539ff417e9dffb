#pragma once
// The menu items added beside the classic ones are greyed while they have
// nothing to do (the classic ones never are): the main window asks for their
// states after each command. Each command folder says what its items need.

namespace penwick {

class CommandHost;

void ShowItemStates(CommandHost& host);

}  // namespace penwick
