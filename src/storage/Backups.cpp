#include "Backups.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>

#include "FileLinks.h"
#include "FileOps.h"
#include "NameHash.h"
#include "PosixFile.h"

namespace penwick {
namespace {

// Bytes of the register's own name in a backup's name: the rest of NAME_MAX
// holds the hash, the time and the extension.
constexpr std::size_t kNameBytes = 160;
constexpr std::string_view kExtension = ".pwk";

// Cut at `bytes` without splitting a UTF-8 character.
std::string bounded(std::string name, std::size_t bytes) {
  if (name.size() <= bytes) return name;
  std::size_t cut = bytes;
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  name.resize(cut);
  return name;
}

std::tm localTime(WallClock::time_point when) {
  const std::time_t seconds = WallClock::to_time_t(when);
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

// "20261224-223015.123456789": the local time, which sorts as the time does
// (but for the hour a change from summer time repeats).
std::string timeText(WallClock::time_point when) {
  const std::tm local = localTime(when);
  const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(
                               when.time_since_epoch() % std::chrono::seconds(1))
                               .count();
  char text[64];
  std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d.%09lld", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                static_cast<long long>(nanoseconds));
  return text;
}

// The day of a backup's name, "20261224"; empty when the name has no time.
std::string dayOf(const std::string& name, std::size_t prefixSize) {
  if (name.size() < prefixSize + 8) return {};
  return name.substr(prefixSize, 8);
}

Failure failed(std::string_view what, int error) {
  return Failure{SystemError(what, error)};
}

// Writes `content` to a new temporary file in `folder` and flushes it; its
// name, or empty with errno set.
std::string writeTemporary(const std::string& folder, std::string_view content) {
  std::string name = folder + "/.backup-XXXXXX";
  Descriptor fd(::mkstemp(name.data()));
  if (fd.Get() < 0) return {};
  FileOps plain;
  if (const int error = WriteAll(fd.Get(), content, plain); error != 0) {
    ::unlink(name.c_str());
    errno = error;
    return {};
  }
  if (::fsync(fd.Get()) != 0 || fd.Close() != 0) {
    const int error = errno;
    ::unlink(name.c_str());
    errno = error;
    return {};
  }
  return name;
}

}  // namespace

std::string StateFolder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state && state[0] == '/') return std::string(state) + "/penwick";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.local/state/penwick";
  return {};
}

std::string BackupFolder() {
  const std::string state = StateFolder();
  return state.empty() ? state : state + "/backups";
}

std::string BackupPrefix(const std::string& registerPath) {
  return bounded(NameOf(registerPath), kNameBytes) + "~" + NameHashText(registerPath, 8) + "~";
}

Result<std::string> KeepBackup(const std::string& registerPath, std::string_view content,
                               WallClock::time_point now) {
  const std::string folder = BackupFolder();
  if (folder.empty()) return Failure{"There is no home folder for the backups"};
  if (const int error = MakePrivateFolders(folder))
    return failed("Cannot make the backup folder", error);
  const std::string temporary = writeTemporary(folder, content);
  if (temporary.empty()) return failed("Cannot write the backup", errno);
  // A link, not a rename, so that a backup of the same nanosecond is never
  // replaced: the next nanosecond is taken instead.
  const std::string prefix = folder + "/" + BackupPrefix(registerPath);
  for (WallClock::time_point when = now;; when += std::chrono::nanoseconds(1)) {
    const std::string path = prefix + timeText(when) + std::string(kExtension);
    if (::link(temporary.c_str(), path.c_str()) == 0) {
      ::unlink(temporary.c_str());
      if (Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY)); dir.Get() >= 0)
        ::fsync(dir.Get());
      return path;
    }
    if (errno != EEXIST) {
      const int error = errno;
      ::unlink(temporary.c_str());
      return failed("Cannot write the backup", error);
    }
  }
}

std::vector<std::string> BackupsOf(const std::string& registerPath) {
  const std::string folder = BackupFolder();
  const std::string prefix = BackupPrefix(registerPath);
  std::vector<std::string> names;
  DIR* dir = folder.empty() ? nullptr : ::opendir(folder.c_str());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() > prefix.size() + kExtension.size() && name.starts_with(prefix) &&
        name.ends_with(kExtension))
      names.push_back(name);
  }
  ::closedir(dir);
  std::sort(names.rbegin(), names.rend());
  for (std::string& name : names) name.insert(0, folder + "/");
  return names;
}

void PruneBackups(const std::string& registerPath, WallClock::time_point now) {
  const std::vector<std::string> backups = BackupsOf(registerPath);
  const std::size_t prefixSize = BackupFolder().size() + 1 + BackupPrefix(registerPath).size();
  std::set<std::string> recentDays;
  for (int day = 0; day < kKeptDays; ++day)
    recentDays.insert(timeText(now - std::chrono::hours(24) * day).substr(0, 8));
  std::set<std::string> daysKept;
  for (std::size_t i = 0; i < backups.size(); ++i) {
    const std::string day = dayOf(backups[i], prefixSize);
    const bool newestOfItsDay = recentDays.count(day) && daysKept.insert(day).second;
    if (i < kKeptSaves || newestOfItsDay) continue;
    ::unlink(backups[i].c_str());
  }
}

}  // namespace penwick
