#include "AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <fstream>
#include <optional>
#include <vector>

#include "FileLinks.h"
#include "InPlaceFile.h"
#include "NameHash.h"
#include "PosixFile.h"
#include "PrivateFiles.h"
#include "SaveNotes.h"
#include "core/Log.h"

namespace penwick {

namespace {

// The permissions of a new file: 0666 less the process's umask, read from
// the kernel's status of the process (Linux has shown it there since 4.7).
// Setting the mask and back, the only other way to learn it, would race with
// any other thread that creates a file meanwhile.
mode_t NewFileMode() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with("Umask:")) continue;
    const std::size_t digits = line.find_first_not_of(" \t", 6);
    if (digits == std::string::npos) break;
    unsigned mask = 0;
    const char* end = line.data() + line.size();
    if (std::from_chars(line.data() + digits, end, mask, 8).ec != std::errc{}) break;
    return 0666 & ~static_cast<mode_t>(mask);
  }
  // Without the mask, the owner alone: never more open than the user's mask
  // allows, and a user who wants more can widen it, which later saves keep.
  return 0600;
}

// The start of the names of this register's temporary files: of bounded
// length whatever the register's name (a name may take all of NAME_MAX), and
// the same for every save of it, so that one killed mid-way can be found.
std::string TemporaryPrefix(const std::string& name) {
  return ".penwick-save-" + NameHashText(name) + "-";
}
constexpr std::string_view kTemporaryTail = "XXXXXX";

// Whether the user may replace the file by its permissions, as editors
// decide: root too is held to a file's missing write bit for its owner.
bool Writable(const std::string& path, const struct stat& info) {
  if ((info.st_mode & S_IWUSR) == 0) return false;
  if (::geteuid() == 0) return true;
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 || errno != EACCES;
}

// What a save replaces, and how the file that replaces it is made.
struct Target {
  std::string Path;    // the file itself, at the end of any links
  std::string Folder;  // where the temporary file goes
  std::string Prefix;  // the start of this file's temporary names
  mode_t Mode = 0;     // the permissions of the new file
  bool Exists = false;
  uid_t Owner = 0;  // of the old file, when it exists
  gid_t Group = 0;
  bool InPlace = false;  // a new file could not carry the old one's owner or links
};

// The check: where `path` leads, and whether the file there may be replaced.
Result<> CheckTarget(const std::string& path, Target& target) {
  int error = 0;
  const std::optional<ResolvedPath> resolved = ResolveLinks(path, error);
  if (!resolved) return Failure{SystemError("Cannot reach the file", error)};
  if (resolved->ForeignLink)
    return Failure{"Cannot replace the file: the link belongs to another user"};
  target.Path = resolved->Target;
  target.Folder = FolderOf(target.Path);
  target.Prefix = TemporaryPrefix(NameOf(target.Path));

  struct stat old {};
  target.Exists = ::stat(target.Path.c_str(), &old) == 0;
  if (!target.Exists) {
    if (errno != ENOENT) return Failure{SystemError("Cannot examine the file", errno)};
    target.Mode = NewFileMode();
    return {};
  }
  if (S_ISDIR(old.st_mode)) return Failure{SystemError("Cannot replace the file", EISDIR)};
  if (!S_ISREG(old.st_mode)) return Failure{"Cannot replace the file: it is not a regular file"};
  if (resolved->ViaLink && old.st_uid != ::geteuid())
    return Failure{"Cannot replace the file: the link leads to a file of another user"};
  if (!Writable(target.Path, old)) return Failure{"Cannot replace the file: it is read-only"};
  target.Mode = old.st_mode & 07777;
  target.Owner = old.st_uid;
  target.Group = old.st_gid;
  // Only root may give a file away; a new file would split the other names.
  target.InPlace = old.st_nlink > 1 || (old.st_uid != ::geteuid() && ::geteuid() != 0);
  return {};
}

// The names of the extended attributes of `path` (the ACL among them), NUL
// after each; nullopt when they cannot be listed. None where the file system
// has none.
std::optional<std::vector<char>> AttributeNames(const std::string& path) {
  for (;;) {
    const ssize_t size = ::llistxattr(path.c_str(), nullptr, 0);
    if (size < 0) {
      if (errno == ENOTSUP) return std::vector<char>{};
      return std::nullopt;
    }
    std::vector<char> names(static_cast<std::size_t>(size));
    const ssize_t got = ::llistxattr(path.c_str(), names.data(), names.size());
    if (got >= 0) {
      names.resize(static_cast<std::size_t>(got));
      return names;
    }
    if (errno != ERANGE) return std::nullopt;  // else it grew meanwhile
  }
}

// Gives the file `fd` every extended attribute of `from` (its ACL included);
// false when one cannot be read or set.
bool CopyAttributes(const std::string& from, int fd) {
  const std::optional<std::vector<char>> names = AttributeNames(from);
  if (!names) return false;
  for (std::size_t at = 0; at < names->size();) {
    const char* name = names->data() + at;
    at += std::char_traits<char>::length(name) + 1;
    std::vector<char> value;
    ssize_t size = 0;
    do {
      size = ::lgetxattr(from.c_str(), name, nullptr, 0);
      if (size < 0) return false;
      value.resize(static_cast<std::size_t>(size));
      size = ::lgetxattr(from.c_str(), name, value.data(), value.size());
    } while (size < 0 && errno == ERANGE);
    if (size < 0 || ::fsetxattr(fd, name, value.data(), static_cast<std::size_t>(size), 0) != 0)
      return false;
  }
  return true;
}

// A temporary file beside the target, made and locked before any other
// process sees it; its descriptor, or -1 with errno set. Only where it had
// to be made with its name (no unnamed files there) can a sweep take it
// before its lock: then it is gone, and another is made.
int MakeLockedTemporary(const Target& target, FileOps& ops, std::string& temporary) {
  for (int attempt = 0;; ++attempt) {
    temporary = target.Folder + "/" + target.Prefix + std::string(kTemporaryTail);
    const int fd = ops.CreateTemporary(temporary.data());
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_nlink > 0) return fd;
    ::close(fd);
    if (attempt == 3) {
      errno = ENOENT;
      return -1;
    }
  }
}

// A temporary file, written and ready to be renamed: the descriptor that
// keeps it locked until then, and the stamp of what it holds.
struct Written {
  std::string Path;
  Descriptor Lock{-1};
  FileStamp Stamp;
};

// Removes a temporary file that will not be renamed, and lets its lock go.
void Discard(Written& written) {
  ::unlink(written.Path.c_str());
  written.Lock.Reset(-1);
}

// The outcome of the write: Ok, a failure, or a file that could not carry the
// old one's owner, group or attributes (then nothing is left of it).
enum class WriteStep { Ok, Failed, CannotCarry };

// The write: `content` in a new temporary file beside the target, with the
// old file's owner, group, permissions and attributes, flushed and closed.
WriteStep WriteTemporary(const Target& target, std::string_view content, FileOps& ops,
                         Written& written, Failure& failure) {
  const int fd = MakeLockedTemporary(target, ops, written.Path);
  if (fd < 0) {
    failure = Failure{SystemError("Cannot create a temporary file in the folder", errno)};
    return WriteStep::Failed;
  }
  Descriptor file(fd);
  const auto fail = [&](std::string_view what, int code) {
    file.Close();
    ::unlink(written.Path.c_str());
    failure = Failure{SystemError(what, code)};
    return WriteStep::Failed;
  };
  const auto cannotCarry = [&] {
    file.Close();
    ::unlink(written.Path.c_str());
    return WriteStep::CannotCarry;
  };

  if (const int error = WriteAll(file.Get(), content, ops); error != 0)
    return fail("Cannot write the file", error);
  // The owner and group before the permissions, since a change of owner
  // clears the set-id bits; the ACL after them, since it sets the group bits.
  if (target.Exists && (target.Owner != ::geteuid() || target.Group != ::getegid()) &&
      ::fchown(file.Get(), target.Owner, target.Group) != 0)
    return cannotCarry();
  if (::fchmod(file.Get(), target.Mode) != 0)
    return fail("Cannot set the file's permissions", errno);
  if (target.Exists && !CopyAttributes(target.Path, file.Get())) return cannotCarry();
  if (ops.Sync(file.Get()) != 0) return fail("Cannot flush the file to disk", errno);
  written.Stamp = StampOf(file.Get(), std::string(content));
  // The lock outlives the close, which reports what a delayed write failed.
  written.Lock.Reset(::fcntl(file.Get(), F_DUPFD_CLOEXEC, 0));
  if (ops.Close(file.Release()) != 0) {
    const int code = errno;
    Discard(written);
    failure = Failure{SystemError("Cannot close the file", code)};
    return WriteStep::Failed;
  }
  return WriteStep::Ok;
}

// The commit: the temporary file renamed over the target, then what killed
// saves left behind taken away and the rename made durable.
Result<FileStamp> CommitTemporary(const Target& target, Written& written, FileOps& ops) {
  if (ops.Rename(written.Path.c_str(), target.Path.c_str()) != 0) {
    const int code = errno;
    Discard(written);
    return Failure{SystemError("Cannot replace the file", code)};
  }
  // The rename changes the file's change time on some file systems.
  RestampTimes(written.Lock.Get(), written.Stamp);
  written.Lock.Reset(-1);
  // Whole now, whatever an earlier save written in place left.
  EndSaveNote(target.Path);
  // What earlier saves of the same register left when they were killed before
  // their rename: a live save holds its file locked from before it has a name.
  SweepLeftTemporaries(target.Folder, target.Prefix);
  // The new file is in place and flushed whatever this gives, so a failure
  // here does not make the save a failure.
  const int folder = ::open(target.Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ops.SyncFolder(folder);
    ::close(folder);
  }
  return std::move(written.Stamp);
}

constexpr const char* kCannotCarry =
    "Cannot replace the file without losing its owner, its other names or its sharing";

// The write, as WriteFileAtomically says, and the way it took for the log.
Result<FileStamp> Write(const std::string& path, std::string_view content, FileOps& ops,
                        const KeepOld& keepOld, const char*& route) {
  Target target;
  route = "refused before writing";
  if (Result<> checked = CheckTarget(path, target); !checked) return Failure{checked.Error()};
  WriteStep step = WriteStep::CannotCarry;
  Written written;
  Failure failure;
  route = target.Exists ? "a new file renamed over the old one" : "a new file";
  if (!target.InPlace) step = WriteTemporary(target, content, ops, written, failure);
  if (step == WriteStep::Failed) return failure;
  if (step == WriteStep::Ok) return CommitTemporary(target, written, ops);
  route = "in place (a new file could not keep the old one's owner, names or sharing)";
  if (!keepOld) return Failure{kCannotCarry};
  return WriteInPlace(target.Path, content, keepOld, ops);
}

}  // namespace

Result<FileStamp> WriteFileAtomically(const std::string& path, std::string_view content,
                                      FileOps& ops, const KeepOld& keepOld) {
  const char* route = "";
  Result<FileStamp> written = Write(path, content, ops, keepOld, route);
  Log(LogCategory::File, [&] {
    return "write " + path + ", " + std::to_string(content.size()) + " bytes, " + route + ": " +
           (written ? "written" : "failed: " + written.Error());
  });
  return written;
}

Result<FileStamp> WriteFileAtomically(const std::string& path, std::string_view content) {
  FileOps ops;
  return WriteFileAtomically(path, content, ops);
}

}  // namespace penwick
