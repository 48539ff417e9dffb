#pragma once
// A window's advisory lock on the register it has open: flock(2) on a lock
// file beside the register, ".NAME.lock" for a register NAME, so that the
// lock goes with the process however it ends and can never go stale. The lock
// file says who holds it (user, host and process id) for a person who looks;
// it stays when the lock is released, since removing it would race with
// another window taking it. The lock only keeps out programs that ask for it;
// the check before a save (FileStamp.h) guards against the others.

#include <sys/types.h>

#include <string>

namespace penwick {

class FileLock {
 public:
  enum class Outcome {
    Held,        // the lock is this object's
    Elsewhere,   // another process or window holds it
    NoLockFile,  // no lock file can be made there (a read-only or missing folder)
    Failed,      // there is one, or could be, but it cannot be locked (see the reason)
  };

  FileLock() = default;
  ~FileLock() { Release(); }
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Takes the lock of the register at `registerPath` (of the file at the end
  // of its links). `held` is the lock the caller holds now: when it is the
  // same lock file, the lock is shared with it rather than refused.
  // On Failed, `reason` says why in the system's words: a link or anything
  // but a regular file in the lock file's place, a lock file this user may
  // not open, a file system without flock.
  [[nodiscard]] static FileLock Take(const std::string& registerPath, const FileLock& held,
                                     Outcome& outcome, std::string& reason);
  [[nodiscard]] static FileLock Take(const std::string& registerPath, const FileLock& held,
                                     Outcome& outcome) {
    std::string reason;
    return Take(registerPath, held, outcome, reason);
  }

  bool Held() const { return fd_ >= 0; }
  void Release();

 private:
  int fd_ = -1;
  dev_t device_ = 0;  // of the lock file
  ino_t inode_ = 0;
};

// The lock file's name for a register named `name`: ".NAME.lock", or
// ".penwick-lock-HASH.lock" when that would be longer than a name may be.
std::string LockFileName(const std::string& name);
// The lock file of the register at `registerPath`: beside the file at the end
// of its links.
std::string LockFilePath(const std::string& registerPath);

}  // namespace penwick
