#pragma once
// Backups of register files: before a save replaces a register, the content
// it replaces is kept in the user's state folder (never beside the
// register), in the register file's own format, under a name that gives the
// register's name, a short hash of its full path (two registers of one name
// in two folders keep apart) and a number that counts up from the newest
// backup, so that a clock set back or the end of summer time never puts a new
// backup below an old one. Each backup's modification time is when the
// content it holds was written (the replaced file's). What a save does with
// it, and when a backup is offered back, is the caller's.

#include <time.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "PrivateFiles.h"
#include "core/Result.h"

namespace penwick {

using WallClock = std::chrono::system_clock;

// A file time as a time of the wall clock.
inline WallClock::time_point WallTimeOf(const timespec& time) {
  return WallClock::time_point(std::chrono::duration_cast<WallClock::duration>(
      std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec)));
}

// StateFolder() + "/backups".
std::string BackupFolder();

// The start of every backup name of the register at `registerPath` (a full
// path): its file name, cut to a bounded length, '~' and the hash of the path.
std::string BackupPrefix(const std::string& registerPath);

// Writes `content`, which was written to the register at `written`, as a new
// backup of `registerPath`, making the folder (for this user only) when
// needed. The backup is whole on disk (flushed, then given its name) before
// this returns Ok, with the backup's path; a name already taken is never
// replaced. Fails with why not, in the system's words.
[[nodiscard]] Result<std::string> KeepBackup(const std::string& registerPath,
                                             std::string_view content,
                                             WallClock::time_point written);

// The backups of `registerPath` in the backup folder, newest (the last kept)
// first.
[[nodiscard]] std::vector<std::string> BackupsOf(const std::string& registerPath);
// When the content of the backup at `backupPath` was written.
WallClock::time_point BackupWritten(const std::string& backupPath);

// Removes the temporary files of backups whose writer was killed.
void SweepBackupTemporaries();

inline constexpr std::size_t kKeptSaves = 20;
inline constexpr int kKeptDays = 30;
// Removes the backups of `registerPath` that are neither among the newest
// kKeptSaves nor, for each of the last kKeptDays local days up to `now`'s,
// the one whose content was written last that day.
void PruneBackups(const std::string& registerPath, WallClock::time_point now);

}  // namespace penwick
