#include "RecoveryCopy.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "BoundedRead.h"
#include "FileLinks.h"
#include "FileOps.h"
#include "PrivateFiles.h"
#include "core/Log.h"

namespace penwick {
namespace {

constexpr std::string_view kInfoFirstLine = "Penwick recovery copy";
constexpr std::string_view kCopyExtension = ".pwk";
constexpr std::string_view kInfoExtension = ".info";
constexpr std::size_t kMaxInfoBytes = 65536;
// Every temporary file in the folder starts with a point: an info's (this
// prefix) and a copy's (the atomic writer's).
constexpr std::string_view kTemporaryPrefix = ".info-";

std::string InfoText(const std::string& registerPath) {
  // Last, to the end of the file: a path may hold any character but NUL.
  return std::string(kInfoFirstLine) + "\nregister " + registerPath;
}

// The register path an info holds; false when it is none.
bool ParseInfo(const std::string& text, std::string& registerPath) {
  const std::string start = std::string(kInfoFirstLine) + "\nregister ";
  if (!text.starts_with(start)) return false;
  registerPath = text.substr(start.size());
  return true;
}

bool LockedNow(int fd) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EINTR) return false;
  }
}

// Whether `fd` is still the file named `path` (not one renamed or removed).
bool StillNamed(int fd, const std::string& path) {
  struct stat held {};
  struct stat named {};
  return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

std::string InfoOf(const std::string& copyPath) {
  return copyPath.substr(0, copyPath.size() - kCopyExtension.size()) + std::string(kInfoExtension);
}

}  // namespace

std::string RecoveryFolder() {
  const std::string state = StateFolder();
  return state.empty() ? state : state + "/recovery";
}

RecoveryCopy::RecoveryCopy(std::string folder) : folder_(std::move(folder)) {}

Result<> RecoveryCopy::WriteInfo(const std::string& text) {
  // A new info, locked before it has a name, takes the old one's place, so
  // the lock is never let go while the copy stands.
  std::string temporary;
  Result<int> made = MakeLockedTemporary(folder_, kTemporaryPrefix, temporary);
  if (!made) return Failure{SystemError("Cannot write the recovery copy", errno)};
  Descriptor info(made.Value());
  FileOps plain;
  int error = WriteAll(info.Get(), text, plain);
  if (error == 0 && ::fsync(info.Get()) != 0) error = errno;
  if (error == 0 && info_.empty()) {
    // The copy's name: the temporary file's own letters, never one in use.
    const std::string base = folder_ + "/copy-" + temporary.substr(temporary.size() - 6);
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, (base + ".info").c_str(),
                    RENAME_NOREPLACE) != 0)
      error = errno;
    else {
      info_ = base + std::string(kInfoExtension);
      path_ = base + std::string(kCopyExtension);
    }
  } else if (error == 0 && ::rename(temporary.c_str(), info_.c_str()) != 0) {
    error = errno;
  }
  if (error != 0) {
    ::unlink(temporary.c_str());
    return Failure{SystemError("Cannot write the recovery copy", error)};
  }
  hold_.Reset(info.Release());
  return {};
}

Result<> RecoveryCopy::Write(std::string_view content, const std::string& registerPath) {
  if (folder_.empty()) return Failure{"There is no home folder for Penwick's state"};
  if (Result<> used = UsePrivateFolder(StateFolder(), folder_); !used) return used;
  const std::string info = InfoText(registerPath);
  if (!exists_ || info != writtenInfo_) {
    if (Result<> written = WriteInfo(info); !written) return written;
    writtenInfo_ = info;
  }
  exists_ = true;  // the info stands: Remove must take it away
  // Whole, for this user only, under its name only once it is flushed.
  Result<> written = WritePrivateFile(path_, content);
  Log(LogCategory::Recovery, [&] {
    return "copy " + path_ + ", " + std::to_string(content.size()) +
           " bytes: " + (written ? "written" : "failed: " + written.Error());
  });
  if (!written) return Failure{SystemError("Cannot write the recovery copy", errno)};
  return {};
}

void RecoveryCopy::Remove() {
  if (!exists_) return;
  Log(LogCategory::Recovery, [this] { return "copy " + path_ + ": removed"; });
  ::unlink(path_.c_str());
  ::unlink(info_.c_str());
  hold_.Reset(-1);
  exists_ = false;
  writtenInfo_.clear();
  info_.clear();
  path_.clear();
}

std::vector<LeftCopy> LeftCopies(const std::string& folder) {
  struct Found {
    LeftCopy Copy;
    struct timespec Written;
  };
  std::vector<Found> found;
  if (folder.empty() || !UsePrivateFolder(StateFolder(), folder)) return {};
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return {};
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (!name.ends_with(kInfoExtension) || name.starts_with(".")) continue;
    std::string info = folder;
    info += '/';
    info += name;
    LeftCopy copy;
    copy.Path = info.substr(0, info.size() - kInfoExtension.size()) + std::string(kCopyExtension);
    // Only when no one holds it, and not kept: the offer takes it later.
    Result<int> opened = OpenPrivateFile(info, O_RDONLY);
    if (!opened) continue;
    Descriptor probe(opened.Value());
    if (!LockedNow(probe.Get())) continue;
    std::string text;
    if (ReadUpTo(probe.Get(), kMaxInfoBytes, text) != 0 || !ParseInfo(text, copy.RegisterPath))
      continue;
    struct stat written {};
    if (::lstat(copy.Path.c_str(), &written) != 0) {
      if (errno == ENOENT && StillNamed(probe.Get(), info)) ::unlink(info.c_str());
      continue;
    }
    if (!S_ISREG(written.st_mode) || written.st_uid != ::geteuid()) continue;
    found.push_back({std::move(copy), written.st_mtim});
  }
  ::closedir(dir);
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return std::pair(a.Written.tv_sec, a.Written.tv_nsec) >
           std::pair(b.Written.tv_sec, b.Written.tv_nsec);
  });
  std::vector<LeftCopy> copies;
  copies.reserve(found.size());
  for (Found& f : found) copies.push_back(std::move(f.Copy));
  return copies;
}

void SweepRecoveryTemporaries(const std::string& folder) {
  if (IsUsablePrivateFolder(StateFolder(), folder)) SweepLeftTemporaries(folder, ".");
}

bool TakeLeftCopy(LeftCopy& copy) {
  const std::string info = InfoOf(copy.Path);
  Result<int> opened = OpenPrivateFile(info, O_RDONLY);
  if (!opened) return false;
  auto hold = std::make_shared<Descriptor>(opened.Value());
  if (!LockedNow(hold->Get()) || !StillNamed(hold->Get(), info)) return false;
  struct stat written {};
  if (::lstat(copy.Path.c_str(), &written) != 0 || !S_ISREG(written.st_mode)) return false;
  copy.Hold = std::move(hold);
  return true;
}

void RemoveLeftCopy(LeftCopy& copy) {
  if (!copy.Hold) return;
  ::unlink(copy.Path.c_str());
  ::unlink(InfoOf(copy.Path).c_str());
  copy.Hold.reset();
}

}  // namespace penwick
