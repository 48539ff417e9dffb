#pragma once
// The rules of Penwick's own folders and files (the state, data and config
// folders and everything in them: backups, recovery copies, the jobs to
// cancel, the import's memory, the payees), so that no other user can read
// them or use them against the user. A folder is made for this user only
// (0700) and, when it exists, used only when it is a folder of this user's
// that no one else may write in; else the feature that needs it is off for
// the run, and the message says which folder. A file is made 0600 whatever
// the umask, opened without following a symbolic link and without blocking,
// and read only when it is a regular file within a size bound. Temporary
// files are locked before anyone can see them, so a sweep at the next start
// takes exactly the ones whose writer is gone.

#include <string>
#include <string_view>

#include "core/Result.h"

namespace penwick {

// $XDG_STATE_HOME/penwick when that is an absolute path, else
// $HOME/.local/state/penwick. Empty when neither can be found.
std::string StateFolder();

// $XDG_DATA_HOME/penwick and $XDG_CONFIG_HOME/penwick, by the same rule
// ($HOME/.local/share/penwick and $HOME/.config/penwick without them).
std::string DataFolder();
std::string ConfigFolder();

// Makes `folder` (and the folders above it that are missing, each 0700) and
// checks each folder from `root` (or `folder` alone, when outside it) down
// to it: a folder, not a link, of this
// user's, not writable by group or others. The failure names the folder:
// "The folder /x/penwick cannot be used: it belongs to another user".
[[nodiscard]] Result<> UsePrivateFolder(const std::string& root, const std::string& folder);
// Whether `folder` is there and passes UsePrivateFolder's checks; one that is
// not there is not made (a sweep at start-up makes no folder).
[[nodiscard]] bool IsUsablePrivateFolder(const std::string& root, const std::string& folder);
// StateFolder() + "/" + `name` (or StateFolder() itself for an empty name),
// made and checked from StateFolder() down.
[[nodiscard]] Result<std::string> StateSubfolder(std::string_view name);
// The same in DataFolder() and ConfigFolder() (the payees, the import's memory).
[[nodiscard]] Result<std::string> DataSubfolder(std::string_view name);
[[nodiscard]] Result<std::string> ConfigSubfolder(std::string_view name);

// Opens `path` with `flags` (O_RDONLY, or O_RDWR and O_CREAT), never
// following a symbolic link and never blocking; a new file, or one of this
// user's with other bits, is made 0600. Anything but a regular file is
// refused. The descriptor, which the caller closes.
[[nodiscard]] Result<int> OpenPrivateFile(const std::string& path, int flags);

// The whole content of the regular file `path`, of at most `limit` bytes.
inline constexpr std::size_t kMaxPrivateFileBytes = 4u << 20;
[[nodiscard]] Result<std::string> ReadPrivateFile(const std::string& path,
                                                  std::size_t limit = kMaxPrivateFileBytes);

// Writes `content` as the whole of `path` (0600, flushed, then renamed over
// it). On failure errno is the reason, for a caller that words it its own way.
[[nodiscard]] Result<> WritePrivateFile(const std::string& path, std::string_view content);

// A temporary file in `folder` named `prefix` and six letters, 0600, locked
// (flock) before it has its name; its descriptor and, in `path`, its name.
[[nodiscard]] Result<int> MakeLockedTemporary(const std::string& folder, std::string_view prefix,
                                              std::string& path);

// Removes the files in `folder` whose names start with `prefix` that are
// regular files of this user's no process holds locked: the temporary files
// of writers that were killed.
void SweepLeftTemporaries(const std::string& folder, std::string_view prefix);

}  // namespace penwick
