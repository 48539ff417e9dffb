/*
 * Holds an exclusive flock on a file beside the register's real file for as long as a descriptor
 * stays open. Taking it opens or makes the lock file, checks that it is a regular one, shares the
 * caller's own lock if it is the same file, and otherwise locks without waiting. Only when the
 * path still leads to the file just locked does the lock count as held.
 */
#include "FileLock.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>
#include <utility>

#include "FileLinks.h"
#include "NameHash.h"
#include "PosixFile.h"
#include "core/Log.h"

namespace penwick {
namespace {

// O_NOFOLLOW makes a link in the lock file's place fail with ELOOP, and O_NONBLOCK keeps the open
// from waiting on a pipe put there.
constexpr int kOpenFlags = O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK;

std::string UserName() {
  char buffer[1024];
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::geteuid(), &entry, buffer, sizeof buffer, &found) == 0 && found)
    return found->pw_name;
  // A user with no entry in the password database is given by number.
  return std::to_string(::geteuid());
}

std::string HostName() {
  // The call is told of one byte less than the array has, so the name ends in a zero even if it
  // was cut.
  char name[HOST_NAME_MAX + 1] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return "unknown";
  return name;
}

// Who holds the lock, for a person who looks at the file.
void WriteHolder(int fd) {
  const std::string text =
      "user " + UserName() + "\nhost " + HostName() + "\npid " + std::to_string(::getpid()) + "\n";
  // Emptied first, so that a shorter text leaves no tail of the last holder's. A failure here does
  // not affect the lock.
  if (::ftruncate(fd, 0) != 0) return;
  [[maybe_unused]] const ssize_t ignored = ::pwrite(fd, text.data(), text.size(), 0);
}

// On false, errno is still flock's, and Take reads it to tell a lock held elsewhere from one that
// cannot be had.
bool LockedNow(int fd) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EINTR) return false;
  }
}

}  // namespace

// The source is left with -1, so its destructor closes nothing; its device and inode stay but mean
// nothing unless Held().
FileLock::FileLock(FileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), device_(other.device_), inode_(other.inode_) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    device_ = other.device_;
    inode_ = other.inode_;
  }
  return *this;
}

// Descriptors duplicated by Take share one flock, so closing one of them leaves the lock in place
// until the last is closed.
void FileLock::Release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::string LockFileName(const std::string& name) {
  // The dot and ".lock" add 6 bytes: with a NAME_MAX of 255, names of up to 249 bytes keep this
  // form.
  std::string lockName = "." + name + ".lock";
  if (lockName.size() <= NAME_MAX) return lockName;
  return ".penwick-lock-" + NameHashText(name) + ".lock";
}

std::string LockFilePath(const std::string& registerPath) {
  int error = 0;
  const std::optional<ResolvedPath> resolved = ResolveLinks(registerPath, error);
  // If the links cannot be followed, the lock file is placed beside the path as given.
  const std::string& file = resolved ? resolved->Target : registerPath;
  return FolderOf(file) + "/" + LockFileName(NameOf(file));
}

FileLock FileLock::Take(const std::string& registerPath, const FileLock& held, Outcome& outcome,
                        std::string& reason) {
  // Stands for the return below where nothing is at the path; the other ways out set their own
  // outcome.
  outcome = Outcome::NoLockFile;
  reason.clear();
  const std::string path = LockFilePath(registerPath);
  // Whichever way the function returns, the decision is logged.
  struct Logged {
    const std::string& Path;
    const Outcome& Decided;
    ~Logged() {
      Log(LogCategory::File, [this] {
        const char* what = Decided == Outcome::Held        ? "held by this window"
                           : Decided == Outcome::Elsewhere ? "held elsewhere"
                           : Decided == Outcome::Failed    ? "cannot be taken"
                                                           : "no lock file can be made";
        return "lock " + Path + ": " + what;
      });
    }
  } logged{path, outcome};
  const auto fail = [&](std::string text) {
    outcome = Outcome::Failed;
    reason = std::move(text);
    return FileLock();
  };
  // A lock file that someone removes and makes again between the open and the
  // lock would leave this lock on a file no other window finds: a few tries.
  for (int attempt = 0; attempt < 3; ++attempt) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | kOpenFlags, 0666);
    const bool writable = fd >= 0;
    // Another user's lock file in a shared folder can still be locked.
    if (fd < 0 && errno != ELOOP) fd = ::open(path.c_str(), O_RDONLY | kOpenFlags);
    if (fd < 0) {
      // Saved before lstat can overwrite it.
      const int error = errno;
      struct stat there {};
      // Nothing there and none can be made: a read-only or missing folder.
      if (::lstat(path.c_str(), &there) != 0) return {};
      if (S_ISLNK(there.st_mode)) return fail("The lock file is a symbolic link");
      return fail(SystemError("Cannot open the lock file", error));
    }
    // From here the descriptor belongs to `lock`, so a failed return or another try closes it.
    FileLock lock;
    lock.fd_ = fd;
    struct stat info {};
    if (::fstat(fd, &info) != 0) return fail(SystemError("Cannot examine the lock file", errno));
    if (!S_ISREG(info.st_mode)) return fail("The lock file is not a regular file");
    lock.device_ = info.st_dev;
    lock.inode_ = info.st_ino;
    // A second open of the same file would be refused by flock even within this process, so the
    // caller's descriptor is duplicated instead and the new one closed.
    if (held.Held() && held.device_ == lock.device_ && held.inode_ == lock.inode_) {
      lock.Release();
      lock.fd_ = ::fcntl(held.fd_, F_DUPFD_CLOEXEC, 0);
      if (lock.Held()) outcome = Outcome::Held;
      return lock;
    }
    if (!LockedNow(fd)) {
      if (errno == EWOULDBLOCK) {
        outcome = Outcome::Elsewhere;
        return {};
      }
      return fail(SystemError("Cannot lock the lock file", errno));
    }
    struct stat now {};
    if (::stat(path.c_str(), &now) != 0 || now.st_dev != info.st_dev || now.st_ino != info.st_ino)
      continue;
    // Only a lock file of this user's own, with no other name, is written.
    if (writable && info.st_uid == ::geteuid() && info.st_nlink == 1) WriteHolder(fd);
    outcome = Outcome::Held;
    return lock;
  }
  return fail("The lock file keeps being replaced");
}

}  // namespace penwick
