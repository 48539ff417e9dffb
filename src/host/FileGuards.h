#pragma once
// What keeps a second window or another program from silently spoiling a
// register file: the lock a window takes on the register it opens or saves,
// with the question asked when another window holds it, and the check before
// a save that the file is still what this window last read or wrote, with the
// question asked when it is not.

#include <string>

#include "storage/FileLock.h"

namespace penwick {

class CommandHost;
class Document;

// This window's lock on `path` for an Open. When another window holds it,
// asks whether to open the register anyway: false when the user answers No,
// and `lock` then holds nothing. Where no lock file can be made the register
// opens without one. A lock that cannot be taken for another reason (a link
// in the lock file's place, a file system without flock) is told, once for
// the window, and the register opens without it.
[[nodiscard]] bool LockForOpen(CommandHost& host, const std::string& path, FileLock& lock);

// This window's lock on `path`, which a save has just written: the document's
// own when it is the same file, none when another window holds it; told as
// for an Open when it cannot be taken.
FileLock LockForSave(CommandHost& host, const std::string& path);

// Whether a save may replace `path`. When it is the file this window last
// read or wrote and another has changed it since, asks whether to replace it:
// false when the user answers No, and nothing may be written.
[[nodiscard]] bool MayReplace(CommandHost& host, const std::string& path);

}  // namespace penwick
