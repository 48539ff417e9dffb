#pragma once
// The command table: each menu command's number and the handler of the
// subsystem that owns it. The main window looks commands up here; a test
// checks that every item of the menu has its handler.

#include <span>

namespace penwick {

class CommandHost;

struct CommandEntry {
  int Command;
  void (*Handler)(CommandHost&);
};

std::span<const CommandEntry> CommandTable();

// Runs the handler of `command` on `host`; false when there is none.
bool RunCommand(int command, CommandHost& host);

}  // namespace penwick
