#pragma once
// Recovery copies: while a window's register has changes that are not saved,
// the window keeps a copy of it in the user's state folder, never beside the
// register, so that a Penwick that is killed or crashes loses nothing. A copy
// is two files of one name: NAME.pwk, the register in its file's own format,
// and NAME.info, which says which register file it is a copy of. The process
// that keeps a copy holds a lock (flock) on its info while it runs, so a copy
// whose info no one holds is left; an offer takes that lock before it shows
// the copy, so two Penwicks never offer the same one. The info is written
// first and removed last, so a copy never stands without it. When a copy is
// written, offered or read back is the caller's.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "PosixFile.h"
#include "core/Result.h"

namespace penwick {

// StateFolder() + "/recovery"; empty when there is no state folder.
std::string RecoveryFolder();

// The copy this process keeps.
class RecoveryCopy {
 public:
  explicit RecoveryCopy(std::string folder);
  RecoveryCopy(const RecoveryCopy&) = delete;
  RecoveryCopy& operator=(const RecoveryCopy&) = delete;

  // Writes `content` as the copy of the register at `registerPath` (empty:
  // a register that has no file yet), each file replaced whole. On failure,
  // the reason; the copy may then be the one written before.
  [[nodiscard]] Result<> Write(std::string_view content, const std::string& registerPath);
  // Removes the copy; nothing when there is none.
  void Remove();
  bool Exists() const { return exists_; }
  // The register's copy, NAME.pwk; empty before the first write.
  const std::string& Path() const { return path_; }

 private:
  [[nodiscard]] Result<> WriteInfo(const std::string& text);

  std::string folder_;
  std::string path_;
  std::string info_;
  std::string writtenInfo_;
  Descriptor hold_{-1};  // the lock on the info, while it stands
  bool exists_ = false;
};

// A copy that no running Penwick holds.
struct LeftCopy {
  std::string Path;                  // NAME.pwk
  std::string RegisterPath;          // the register it is a copy of; empty: one with no file yet
  std::shared_ptr<Descriptor> Hold;  // the lock on its info, once taken
};

// The copies in `folder` that no process holds, newest first. An info whose
// copy is missing (its process ended between the two) is removed. None when
// the folder is not one of this user's own (PrivateFiles.h).
std::vector<LeftCopy> LeftCopies(const std::string& folder);
// Removes the temporary files in `folder` whose writer was killed.
void SweepRecoveryTemporaries(const std::string& folder);
// Takes the copy's lock, for this process only; false when another process
// took it meanwhile.
[[nodiscard]] bool TakeLeftCopy(LeftCopy& copy);
// Removes a copy this process holds (TakeLeftCopy); nothing for another.
void RemoveLeftCopy(LeftCopy& copy);

}  // namespace penwick
