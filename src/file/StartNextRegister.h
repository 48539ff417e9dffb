#pragma once
// Start Next Register (command 305): when a register is full, the next one
// carries on from it. It asks for a file of its own, writes there a register
// that opens with the old one's cleared balance and holds its uncleared
// checks, and opens it in the window; the old file is saved first when the
// register has changes, and is never written after that.

namespace penwick {

class CommandHost;

void StartNextRegister(CommandHost& host);

}  // namespace penwick
