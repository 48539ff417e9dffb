#pragma once
// Replacing a file's whole content so that a reader, a crash or a killed
// process only ever finds the old content or the new: the new content goes
// into a temporary file beside the old one, is given the old file's owner,
// group, permissions, ACL and extended attributes, flushed to disk, and
// renamed over it. Where a new file cannot carry what the old one has (another
// user's file, a file with more than one name, attributes this user may not
// set), the old file is written in place instead (InPlaceFile.h), once
// `keepOld` has kept its content. It knows nothing of registers; it does not
// lock the file against another writer (FileLock.h) or tell whether another
// has changed it (FileStamp.h).

#include <string>
#include <string_view>

#include "FileOps.h"

namespace penwick {

// Writes `content` to `path`: a temporary file in the same folder (the folder
// of the link's target when `path` is a symbolic link, so the link stays a
// link), flushed, given the old file's owner and group, permissions, ACL and
// attributes (a new file the permissions the user's umask allows), then
// renamed over the old file. The temporary file is locked until it is renamed.
// On any failure the old file is left as it was and the temporary file is
// removed; a successful save removes the temporary files that earlier saves of
// the same file left when they were killed, but none that a live save still
// holds. Where the old file must be written in place, that happens when
// `keepOld` is given; without it the save is refused. Refused, with the
// reason: a file without write permission by its bits (for root too), a link
// of another user, a link to a file of another user, anything but a regular
// file.
// Fails with the reason in the system's words; Ok with the file as written.
Result<FileStamp> WriteFileAtomically(const std::string& path, std::string_view content,
                                      FileOps& ops, const KeepOld& keepOld = {});
Result<FileStamp> WriteFileAtomically(const std::string& path, std::string_view content);

}  // namespace penwick
