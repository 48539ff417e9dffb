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
#include <map>
#include <set>

#include "FileLinks.h"
#include "FileOps.h"
#include "NameHash.h"
#include "PosixFile.h"
#include "PrivateFiles.h"

namespace penwick {
namespace {

// Bytes of the register's own name in a backup's name: the rest of NAME_MAX
// holds the hash, the time and the extension.
constexpr std::size_t kNameBytes = 160;
constexpr std::string_view kExtension = ".pwk";
constexpr std::string_view kTemporaryPrefix = ".backup-";

// Cut at `bytes` without splitting a UTF-8 character.
std::string Bounded(std::string name, std::size_t bytes) {
  if (name.size() <= bytes) return name;
  std::size_t cut = bytes;
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  name.resize(cut);
  return name;
}

std::tm LocalTime(WallClock::time_point when) {
  const std::time_t seconds = WallClock::to_time_t(when);
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

// "20261224": the local day of `when`.
std::string DayText(WallClock::time_point when) {
  const std::tm local = LocalTime(when);
  char text[48];
  std::snprintf(text, sizeof text, "%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday);
  return text;
}

// The local day `daysAgo` calendar days before `now`'s, whatever the length
// of the days between (a change of summer time).
std::string DayBefore(WallClock::time_point now, int daysAgo) {
  std::tm local = LocalTime(now);
  local.tm_mday -= daysAgo;
  local.tm_hour = 12;
  local.tm_min = local.tm_sec = 0;
  local.tm_isdst = -1;
  return DayText(WallClock::from_time_t(std::mktime(&local)));
}

// A backup's sequence number in its name: "s" and 12 digits, counting up
// from the newest backup there is, so that a clock set back never makes a new
// backup look older. (Names of older versions hold the local time, a digit
// first: they sort below every numbered one.)
constexpr std::string_view kSequenceMark = "s";
constexpr int kSequenceDigits = 12;

std::string SequenceText(unsigned long long sequence) {
  char text[32];
  std::snprintf(text, sizeof text, "%0*llu", kSequenceDigits, sequence);
  return std::string(kSequenceMark) + text;
}

// The sequence number of a backup named `name` (without its folder) after
// `prefix`; 0 for a name of an older version.
unsigned long long SequenceOf(std::string_view name, std::size_t prefixSize) {
  name.remove_prefix(std::min(prefixSize, name.size()));
  if (!name.starts_with(kSequenceMark)) return 0;
  name.remove_prefix(kSequenceMark.size());
  unsigned long long sequence = 0;
  for (std::size_t i = 0; i < name.size() && i < kSequenceDigits; ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
    sequence = sequence * 10 + static_cast<unsigned>(name[i] - '0');
  }
  return sequence;
}

Failure Failed(std::string_view what, int error) {
  return Failure{SystemError(what, error)};
}

// Writes `content` to a new temporary file in `folder`, locked until it is
// given its name (a start's sweep takes one whose writer was killed), dated
// `written`, and flushes it; its name, or a failure.
Result<std::string> WriteTemporary(const std::string& folder, std::string_view content,
                                   const timespec& written, Descriptor& hold) {
  std::string name;
  Result<int> made = MakeLockedTemporary(folder, kTemporaryPrefix, name);
  if (!made) return Failure{SystemError("Cannot write the backup", errno)};
  hold.Reset(made.Value());
  FileOps plain;
  int error = WriteAll(hold.Get(), content, plain);
  // Dated by when its content was written, not by the save that replaced it.
  const timespec times[2] = {written, written};
  if (error == 0 && (::futimens(hold.Get(), times) != 0 || ::fsync(hold.Get()) != 0)) error = errno;
  if (error != 0) {
    ::unlink(name.c_str());
    return Failure{SystemError("Cannot write the backup", error)};
  }
  return name;
}

}  // namespace

std::string BackupFolder() {
  const std::string state = StateFolder();
  return state.empty() ? state : state + "/backups";
}

std::string BackupPrefix(const std::string& registerPath) {
  return Bounded(NameOf(registerPath), kNameBytes) + "~" + NameHashText(registerPath, 8) + "~";
}

Result<std::string> KeepBackup(const std::string& registerPath, std::string_view content,
                               WallClock::time_point written) {
  const Result<std::string> used = StateSubfolder("backups");
  if (!used) return Failure{used.Error()};
  const std::string& folder = used.Value();
  const auto since = written.time_since_epoch();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since);
  timespec writtenAt{};
  writtenAt.tv_sec = static_cast<std::time_t>(seconds.count());
  writtenAt.tv_nsec = static_cast<long>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(since - seconds).count());
  Descriptor hold(-1);
  const Result<std::string> made = WriteTemporary(folder, content, writtenAt, hold);
  if (!made) return Failure{made.Error()};
  const std::string& temporary = made.Value();
  // A link, not a rename, so that a backup of the same number (another
  // window's, meanwhile) is never replaced: the next number is taken instead.
  const std::string prefix = BackupPrefix(registerPath);
  const std::vector<std::string> existing = BackupsOf(registerPath);
  unsigned long long sequence =
      existing.empty() ? 0 : SequenceOf(NameOf(existing.front()), prefix.size());
  for (;;) {
    std::string path = folder;
    path += '/';
    path += prefix;
    path += SequenceText(++sequence);
    path += kExtension;
    if (::link(temporary.c_str(), path.c_str()) == 0) {
      ::unlink(temporary.c_str());
      if (Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY)); dir.Get() >= 0)
        ::fsync(dir.Get());
      return path;
    }
    if (errno != EEXIST) {
      const int error = errno;
      ::unlink(temporary.c_str());
      return Failed("Cannot write the backup", error);
    }
  }
}

std::vector<std::string> BackupsOf(const std::string& registerPath) {
  // Only from a folder of the user's own, which no one else could fill.
  const Result<std::string> used = StateSubfolder("backups");
  if (!used) return {};
  const std::string& folder = used.Value();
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

WallClock::time_point BackupWritten(const std::string& backupPath) {
  struct stat info {};
  if (::stat(backupPath.c_str(), &info) != 0) return {};
  return WallTimeOf(info.st_mtim);
}

void PruneBackups(const std::string& registerPath, WallClock::time_point now) {
  const std::vector<std::string> backups = BackupsOf(registerPath);
  std::set<std::string> recentDays;
  for (int day = 0; day < kKeptDays; ++day) recentDays.insert(DayBefore(now, day));
  // The newest of each recent day by when its content was written; among
  // backups of one time, the later in the sequence.
  std::map<std::string, std::pair<WallClock::time_point, std::size_t>> newestOfDay;
  for (std::size_t i = 0; i < backups.size(); ++i) {
    const WallClock::time_point written = BackupWritten(backups[i]);
    const std::string day = DayText(written);
    if (!recentDays.count(day)) continue;
    const auto [at, added] = newestOfDay.try_emplace(day, written, i);
    if (!added && written > at->second.first) at->second = {written, i};
  }
  std::set<std::size_t> keptDays;
  for (const auto& [day, newest] : newestOfDay) keptDays.insert(newest.second);
  for (std::size_t i = kKeptSaves; i < backups.size(); ++i) {
    if (!keptDays.count(i)) ::unlink(backups[i].c_str());
  }
}

void SweepBackupTemporaries() {
  const std::string folder = BackupFolder();
  if (IsUsablePrivateFolder(StateFolder(), folder)) SweepLeftTemporaries(folder, kTemporaryPrefix);
}

}  // namespace penwick
