#pragma once
// The backup a save takes of the file it is about to replace: what the file
// holds now, byte for byte, goes to the register's backups (Backups.h), and
// the backups are pruned. What the save does with a backup that could not be
// written is the caller's.

#include <string>
#include <string_view>

#include "Backups.h"

namespace penwick {

// Keeps what the file at `path` holds as a backup taken at `now`, before a
// save replaces it with `replacement`, then prunes the register's backups.
// The result's value is the backup's path: Ok with an empty path when there is nothing to keep: no
// file, something other than a regular file (a save refuses those), or a file that already holds
// `replacement`. Ok with the newest backup's path when that backup holds the same bytes: saves
// without a change push no older backup out. Not Ok, with the reason, when the file could not be
// read or the backup could not be written.
Result<std::string> BackupBeforeReplacing(const std::string& path, std::string_view replacement,
                                          WallClock::time_point now);

}  // namespace penwick
