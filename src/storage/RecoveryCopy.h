#pragma once
// Recovery copies: while a window's register has changes that are not saved,
// the window keeps a copy of it in the user's state folder, never beside the
// register, so that a Penwick that is killed or crashes loses nothing. A copy
// is two files named after the process that keeps it: NAME.pwk, the register
// in its file's own format, and NAME.info, which says which process keeps it
// and which register file it is a copy of. The info is written first and
// removed last, so a copy never stands without it. When a copy is written,
// offered or read back is the caller's.

#include <string>
#include <string_view>
#include <vector>

namespace penwick {

// StateFolder() + "/recovery"; empty when there is no state folder.
std::string RecoveryFolder();

// A process, told apart from every other one on this machine since its boot
// (a process id alone is used again).
struct ProcessMark {
  std::string Host;
  std::string Boot;  // the kernel's id of this boot
  long Pid = 0;
  unsigned long long Start = 0;  // when it started, in clock ticks since the boot

  static ProcessMark ThisProcess();
  // Whether the process still runs. A process of another host cannot be
  // told: it counts as running, so its copy is left alone.
  [[nodiscard]] bool Runs() const;
};

// The copy this process keeps.
class RecoveryCopy {
 public:
  explicit RecoveryCopy(std::string folder);

  // Writes `content` as the copy of the register at `registerPath` (empty:
  // a register that has no file yet), each file replaced whole. False when
  // it could not be written; the copy may then be the one written before.
  [[nodiscard]] bool Write(std::string_view content, const std::string& registerPath);
  // Removes the copy; nothing when there is none.
  void Remove();
  bool Exists() const { return exists_; }
  // The register's copy, NAME.pwk.
  const std::string& Path() const { return path_; }

 private:
  std::string folder_;
  ProcessMark mark_;
  std::string path_;
  std::string info_;
  std::string writtenInfo_;
  bool exists_ = false;
};

// A copy left by a process that no longer runs.
struct LeftCopy {
  std::string Path;          // NAME.pwk
  std::string RegisterPath;  // the register it is a copy of; empty: one with no file yet
};

// The copies in `folder` whose process no longer runs, newest first. An
// info whose copy is missing (its process ended between the two) is removed.
std::vector<LeftCopy> LeftCopies(const std::string& folder);
void RemoveLeftCopy(const LeftCopy& copy);

}  // namespace penwick
