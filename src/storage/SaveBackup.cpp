#include "SaveBackup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "BoundedRead.h"
#include "PosixFile.h"

namespace penwick {
namespace {

// Whether the file at `path` holds exactly `content`.
bool holds(const std::string& path, const std::string& content) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  std::string there;
  return fd.Get() >= 0 && ReadUpTo(fd.Get(), content.size() + 1, there) == 0 && there == content;
}

}  // namespace

BackupResult BackupBeforeReplacing(const std::string& path, std::string_view replacement,
                                   WallClock::time_point now) {
  // Not blocking on a FIFO, nor reading a device, before the save refuses them.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.Get() < 0) {
    if (errno == ENOENT) return {true, {}, {}};
    return {false, {}, SystemError("Cannot read the file", errno)};
  }
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) return {false, {}, SystemError("Cannot read the file", errno)};
  if (!S_ISREG(info.st_mode)) return {true, {}, {}};
  std::string content;
  if (const int error = ReadAll(fd.Get(), content); error != 0)
    return {false, {}, SystemError("Cannot read the file", error)};
  if (content == replacement) return {true, {}, {}};

  const std::vector<std::string> backups = BackupsOf(path);
  if (!backups.empty() && holds(backups.front(), content)) return {true, backups.front(), {}};
  BackupResult kept = KeepBackup(path, content, WallTimeOf(info.st_mtim));
  if (kept.Ok) PruneBackups(path, now);
  return kept;
}

}  // namespace penwick
