#pragma once
// The backup each save takes of the file it replaces, and what follows the
// save: the undo history learns what the file now holds, and a backup that
// could not be written is told, once for the window. The save itself goes
// on whether or not its backup was written.

#include <string>

#include "core/Register.h"
#include "storage/Backups.h"
#include "storage/FileOps.h"

namespace penwick {

class CommandHost;

// Saves `reg` to `path` after keeping what the file holds now as a backup
// (storage/SaveBackup.h), whose result goes to `backup`. A file that must be
// written in place (to keep its owner, its ACL or its other names) is written
// only when that backup holds its old content, so that a crash leaves the
// backup or the new file whole.
WriteResult SaveWithBackup(const std::string& path, const Register& reg, BackupResult& backup);
// After the register was written: see above.
void AfterSave(CommandHost& host, const BackupResult& backup);

}  // namespace penwick
