#pragma once
// Import from the command line, for scripts, without a display:
// --import-plan prints what Import would do to a register file and changes
// nothing; --import does it to the file as the window's Import would (the
// lock, the backup, the check for a change from outside) and prints the
// summary.

#include "CommandLine.h"

namespace penwick {

// The exit status: 0 done, 1 refused (the message on standard error), 2 a
// file of several accounts without --account (the accounts on standard error).
[[nodiscard]] int RunImportFromCommandLine(const CommandLine& line);

}  // namespace penwick
