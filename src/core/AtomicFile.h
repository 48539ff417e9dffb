#pragma once
// Replacing a file's whole content so that a reader, a crash or a killed
// process only ever finds the old content or the new: the new content goes
// into a temporary file beside the old one, is flushed to disk, and is renamed
// over it. It knows nothing of registers; it does not lock the file against
// another writer, keep a backup of the old content, or write part of a file.

#include <string>
#include <string_view>

namespace penwick {

// The file operations a save makes, one virtual call each, so that tests can
// make any of them fail on demand. The defaults are the system calls.
class FileOps {
 public:
  virtual ~FileOps() = default;
  // As write(2): bytes written or -1 with errno set.
  virtual long Write(int fd, const char* data, unsigned long size);
  // As fsync(2) and rename(2).
  virtual int Sync(int fd);
  virtual int Rename(const char* from, const char* to);
  // As mkstemp(3) on `pattern` (ending in XXXXXX, replaced by the name made).
  virtual int CreateTemporary(char* pattern);
  // As close(2); the descriptor is gone whatever it returns.
  virtual int Close(int fd);
  // As fsync(2) on the folder's descriptor, once the file is renamed.
  virtual int SyncFolder(int fd);
};

struct WriteResult {
  bool Ok = false;
  std::string Error;  // what went wrong, in the system's words (strerror), when !Ok
};

// Writes `content` to `path` atomically: a temporary file in the same folder
// (the folder of the link's target when `path` is a symbolic link, so the
// link stays a link), flushed, given the old file's permissions (a new file
// those the user's umask allows), then renamed over the old file. On any
// failure the old file is left as it was and the temporary file is removed; a
// successful save removes the temporary files that earlier saves of the same
// file left when they were killed. Refused, with the reason: a file without
// write permission by its bits (for root too), a link of another user, a link
// to a file of another user, anything but a regular file.
WriteResult WriteFileAtomically(const std::string& path, std::string_view content, FileOps& ops);
WriteResult WriteFileAtomically(const std::string& path, std::string_view content);

}  // namespace penwick
