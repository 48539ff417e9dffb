#pragma once
// The register a window works on and the state that outlives a command: the
// register itself, the file it is saved to, whether it has changed since it
// was last read or written, the entry dialogs' buffers, the printed
// report's range, the undo history and what Find looks for. Plain data with
// the rules of its file state; it shows nothing and knows no window. It
// holds, beside the file's name, this window's lock on the file and what the
// file held when it was last read or written, so that both move with the
// name.

#include <string>
#include <utility>

#include "EntryBuffer.h"
#include "History.h"
#include "core/Register.h"
#include "storage/FileLock.h"
#include "storage/FileStamp.h"

namespace penwick {

// The printed report's range, MM/DD/YY each; kept from one report to the next.
struct ReportRange {
  std::string From = "  /  /  ";
  std::string To = "  /  /  ";
};

// The file name of a register that has no file yet, as New leaves it: the
// capitals stand for "no name yet" (Save offers the lower-case pattern).
inline constexpr const char* kNoFilePattern = "*.PWK";

// What Find looked for last, offered again, and the row it found (0: none yet).
struct FindState {
  std::string Text;
  int FoundRow = 0;
};

class Document {
 public:
  Register& Reg() { return register_; }
  const Register& Reg() const { return register_; }

  // The file Save writes. While NoFileName() it is no file but what the file
  // dialog is to offer: kNoFilePattern, or empty at start-up.
  const std::string& FileName() const { return fileName_; }
  bool NoFileName() const { return noFileName_; }
  // The register now belongs to the file `path`: it was read from it or
  // written to it. `lock` is this window's lock on it (none when another
  // window holds it or none can be made), `stamp` what the file held then;
  // the lock and stamp of the file before are let go.
  void NameFile(std::string path, FileLock lock = {}, FileStamp stamp = {}) {
    fileName_ = std::move(path);
    noFileName_ = false;
    lock_ = std::move(lock);
    stamp_ = std::move(stamp);
  }
  // The register has no file yet; the file dialog offers `pattern`.
  void UnnameFile(std::string pattern) {
    fileName_ = std::move(pattern);
    noFileName_ = true;
    lock_ = {};
    stamp_ = {};
  }
  const FileLock& Lock() const { return lock_; }
  const FileStamp& Stamp() const { return stamp_; }

  // Whether the register has changed since it was last read or written (the
  // close query asks about it). Commands set it as the register's rules say,
  // also some that move nothing.
  bool Changed() const { return changed_; }
  void SetChanged(bool changed) { changed_ = changed; }

  // The entry dialogs' program-wide buffers.
  EntryBuffers& Buffers() { return buffers_; }
  ReportRange& Report() { return report_; }
  History& UndoHistory() { return history_; }
  FindState& Find() { return find_; }
  // Whether the user has been told that a save could not keep its backup:
  // they are told once for the window, not at every save.
  bool BackupFailureTold() const { return backupFailureTold_; }
  void SetBackupFailureTold() { backupFailureTold_ = true; }
  // The same for a register that could not be locked against other windows.
  bool LockFailureTold() const { return lockFailureTold_; }
  void SetLockFailureTold() { lockFailureTold_ = true; }

  // The register and the changed flag, as the undo history keeps them.
  DocumentState State() const { return {register_, changed_}; }

 private:
  Register register_;
  std::string fileName_;
  bool noFileName_ = true;
  FileLock lock_;
  FileStamp stamp_;
  bool changed_ = false;
  EntryBuffers buffers_;
  ReportRange report_;
  History history_;
  FindState find_;
  bool backupFailureTold_ = false;
  bool lockFailureTold_ = false;
};

}  // namespace penwick
