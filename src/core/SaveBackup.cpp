#include "SaveBackup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "PosixFile.h"

namespace penwick {
namespace {

// The whole of an open file; false with errno set on a read error.
bool readAll(int fd, std::string& content) {
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    content.append(buffer, static_cast<std::size_t>(got));
  }
}

// Whether the file at `path` holds exactly `content`.
bool holds(const std::string& path, const std::string& content) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  std::string there;
  return fd.Get() >= 0 && readAll(fd.Get(), there) && there == content;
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
  if (!readAll(fd.Get(), content)) return {false, {}, SystemError("Cannot read the file", errno)};
  if (content == replacement) return {true, {}, {}};

  const std::vector<std::string> backups = BackupsOf(path);
  if (!backups.empty() && holds(backups.front(), content)) return {true, backups.front(), {}};
  BackupResult kept = KeepBackup(path, content, now);
  if (kept.Ok) PruneBackups(path, now);
  return kept;
}

}  // namespace penwick
