#pragma once
// The backup each save takes of the file it replaces, and what follows the
// save: the undo history learns what the file now holds, and a backup that
// could not be written is told, once for the window. The save itself goes
// on whether or not its backup was written.

#include <string>

#include "core/Backups.h"
#include "core/Register.h"

namespace penwick {

class CommandHost;

// Keeps what the file at `path` holds before the save replaces it with `reg`.
BackupResult BackupBeforeSave(const std::string& path, const Register& reg);
// After the register was written: see above.
void AfterSave(CommandHost& host, const BackupResult& backup);

}  // namespace penwick
