#pragma once
// What the file writers share: the file operations a save makes, one virtual
// call each, so that tests can make any of them fail on demand, the verdict a
// save returns (Result<FileStamp>: the file as written), the caller's hook that keeps an old
// content before it is written over, and the one write loop of the core.

#include <functional>
#include <string>
#include <string_view>

#include "FileStamp.h"
#include "core/Result.h"

namespace penwick {

// The defaults are the system calls.
class FileOps {
 public:
  virtual ~FileOps() = default;
  // As write(2): bytes written or -1 with errno set.
  virtual long Write(int fd, const char* data, unsigned long size);
  // As fsync(2) and rename(2).
  virtual int Sync(int fd);
  virtual int Rename(const char* from, const char* to);
  // As mkstemp(3) on `pattern` (a path ending in XXXXXX, replaced by the
  // name made), with the file locked (flock, exclusive) before any other
  // process can see it: made unnamed (O_TMPFILE) and linked under its name
  // once locked, or, where the file system cannot make an unnamed file, made
  // by mkstemp and locked at once.
  virtual int CreateTemporary(char* pattern);
  // As close(2); the descriptor is gone whatever it returns.
  virtual int Close(int fd);
  // As fsync(2) on the folder's descriptor, once the file is renamed.
  virtual int SyncFolder(int fd);
};

// Keeps the old content of a file that is about to be written over in place
// (as a backup); fails with why it could not.
using KeepOld = std::function<Result<>(std::string_view oldContent)>;

// All of `content` through as many writes as it takes, from the descriptor's
// offset; 0, or the error.
[[nodiscard]] int WriteAll(int fd, std::string_view content, FileOps& ops);

}  // namespace penwick
