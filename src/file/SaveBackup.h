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

// What a save with its backup did: the save's result (the file as written)
// and the backup's (its path), which AfterSave tells when it failed.
struct SaveWithBackupResult {
  Result<FileStamp> Written;
  Result<std::string> Backup;
};

// Saves `reg` to `path` after keeping what the file holds now as a backup
// (storage/SaveBackup.h). A file that must be written in place (to keep its
// owner, its ACL or its other names) is written only when that backup holds
// its old content, so that a crash leaves the backup or the new file whole.
[[nodiscard]] SaveWithBackupResult SaveWithBackup(const std::string& path, const Register& reg);
// After the register was written: see above.
void AfterSave(CommandHost& host, const Result<std::string>& backup);

}  // namespace penwick
