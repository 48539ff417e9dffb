/*
 * Keeps a file's present content as a backup before a save replaces it. Backup first rules out a
 * missing file, one that is not regular, content equal to the replacement and content the newest
 * backup already holds; only past these does it write a backup and prune. BackupBeforeReplacing
 * logs the outcome and returns it unchanged.
 */
#include "SaveBackup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "BoundedRead.h"
#include "PosixFile.h"
#include "core/Log.h"

namespace penwick {
namespace {

// Whether the file at `path` holds exactly `content`.
bool Holds(const std::string& path, const std::string& content) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  std::string there;
  // One byte beyond the content's size is enough to expose a longer file. A file that cannot be
  // opened or read counts as different, so a new backup is written.
  return fd.Get() >= 0 && ReadUpTo(fd.Get(), content.size() + 1, there) == 0 && there == content;
}

Result<std::string> Backup(const std::string& path, std::string_view replacement,
                           WallClock::time_point now) {
  // Not blocking on a FIFO, nor reading a device, before the save refuses them.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.Get() < 0) {
    if (errno == ENOENT) return std::string();
    return Failure{SystemError("Cannot read the file", errno)};
  }
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) return Failure{SystemError("Cannot read the file", errno)};
  if (!S_ISREG(info.st_mode)) return std::string();
  std::string content;
  if (const int error = ReadAll(fd.Get(), content); error != 0)
    return Failure{SystemError("Cannot read the file", error)};
  if (content == replacement) return std::string();

  const std::vector<std::string> backups = BackupsOf(path);
  if (!backups.empty() && Holds(backups.front(), content)) return backups.front();
  Result<std::string> kept = KeepBackup(path, content, WallTimeOf(info.st_mtim));
  // After a failed backup nothing is pruned, so the older ones stay.
  if (kept) PruneBackups(path, now);
  return kept;
}

}  // namespace

Result<std::string> BackupBeforeReplacing(const std::string& path, std::string_view replacement,
                                          WallClock::time_point now) {
  Result<std::string> kept = Backup(path, replacement, now);
  Log(LogCategory::File, [&] {
    if (!kept) return "backup of " + path + ": failed: " + kept.Error();
    if (kept.Value().empty()) return "backup of " + path + ": nothing to keep";
    return "backup of " + path + ": " + kept.Value();
  });
  return kept;
}

}  // namespace penwick
