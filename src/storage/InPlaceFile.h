#pragma once
// Writing a file's new content over its old content in place, for a file
// that a new file could not replace without losing what it has: another
// user's file shared with this one, a file with more than one name, attributes
// this user may not set. Its inode stays, and with it the owner, group,
// permissions, ACL, attributes and every other name. It is not atomic, so the
// old content is kept first (a backup, by the caller's `keepOld`): a crash
// part-way leaves that copy or the new file whole.

#include <string>
#include <string_view>

#include "FileOps.h"

namespace penwick {

// A file larger than this is not written in place: its copy would not be kept.
inline constexpr std::size_t kMaxInPlaceBytes = 64u << 20;

// Writes `content` over the regular file `file` (already checked by the
// atomic writer: not a link, writable): reads its old content and hands it to
// `keepOld`, which must keep it or refuse; reserves room for a longer content,
// so that a full disk stops the save before anything is written; writes from
// the start, cuts the file to the new length and flushes it. When a step fails
// part-way, the old content is written back.
Result<FileStamp> WriteInPlace(const std::string& file, std::string_view content,
                               const KeepOld& keepOld, FileOps& ops);

}  // namespace penwick
