#pragma once
// Backups of register files: before a save replaces a register, the content
// it replaces is kept in the user's state folder (never beside the
// register), in the register file's own format, under a name that gives the
// register's name, a short hash of its full path (two registers of one name
// in two folders keep apart) and the local time to the nanosecond. What a
// save does with it, and when a backup is offered back, is the caller's.

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "core/Result.h"

namespace penwick {

using WallClock = std::chrono::system_clock;

// $XDG_STATE_HOME/penwick when that is an absolute path, else
// $HOME/.local/state/penwick. Empty when neither can be found.
std::string StateFolder();
// StateFolder() + "/backups".
std::string BackupFolder();

// The start of every backup name of the register at `registerPath` (a full
// path): its file name, cut to a bounded length, '~' and the hash of the path.
std::string BackupPrefix(const std::string& registerPath);

// Writes `content` as a new backup of `registerPath`, taken at `now`, making
// the folder (for this user only) when needed. The backup is whole on disk
// (flushed, then given its name) before this returns Ok, with the backup's
// path; a name already taken is never replaced. Fails with why not, in the
// system's words.
Result<std::string> KeepBackup(const std::string& registerPath, std::string_view content,
                               WallClock::time_point now);

// The backups of `registerPath` in the backup folder, newest first.
[[nodiscard]] std::vector<std::string> BackupsOf(const std::string& registerPath);

inline constexpr std::size_t kKeptSaves = 20;
inline constexpr int kKeptDays = 30;
// Removes the backups of `registerPath` that are neither among the newest
// kKeptSaves nor the newest of their day for each of the last kKeptDays days.
void PruneBackups(const std::string& registerPath, WallClock::time_point now);

}  // namespace penwick
