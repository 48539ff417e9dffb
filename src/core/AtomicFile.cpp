#include "AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <vector>

#include "PosixFile.h"

namespace penwick {

long FileOps::Write(int fd, const char* data, unsigned long size) {
  return ::write(fd, data, size);
}
int FileOps::Sync(int fd) {
  return ::fsync(fd);
}
int FileOps::Rename(const char* from, const char* to) {
  return ::rename(from, to);
}
int FileOps::CreateTemporary(char* pattern) {
  return ::mkstemp(pattern);
}
int FileOps::Close(int fd) {
  return ::close(fd);
}
int FileOps::SyncFolder(int fd) {
  return ::fsync(fd);
}

namespace {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

struct Resolved {
  std::string Target;
  bool ViaLink = false;
  bool ForeignLink = false;  // a link on the way belongs to another user (not root)
};

// The file that a save must replace: `path` itself, or the end of the chain of
// symbolic links that starts there (which need not exist yet). Replacing the
// link itself would turn it into a plain file.
std::optional<Resolved> ResolveLinks(const std::string& path, int& error) {
  constexpr int kMaxLinks = 40;
  Resolved resolved{path};
  std::string& current = resolved.Target;
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0) {
      if (errno == ENOENT) return resolved;
      error = errno;
      return std::nullopt;
    }
    if (!S_ISLNK(info.st_mode)) return resolved;
    resolved.ViaLink = true;
    if (info.st_uid != ::geteuid() && info.st_uid != 0) resolved.ForeignLink = true;
    std::vector<char> target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
    const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
    if (length < 0) {
      error = errno;
      return std::nullopt;
    }
    std::string next(target.data(), static_cast<std::size_t>(length));
    if (next.empty() || next[0] != '/') next = FolderOf(current).append("/").append(next);
    current = std::move(next);
  }
  error = ELOOP;
  return std::nullopt;
}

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
  std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  char text[40];
  std::snprintf(text, sizeof text, ".penwick-save-%016llx-", static_cast<unsigned long long>(hash));
  return text;
}
constexpr std::string_view kTemporaryTail = "XXXXXX";

// Takes away what earlier saves of the same register left behind when they
// were killed before their rename: our own plain files of our own naming.
void RemoveStaleTemporaries(const std::string& folder, const std::string& prefix) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const int dirFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() != prefix.size() + kTemporaryTail.size() || !name.starts_with(prefix)) continue;
    struct stat info {};
    if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) ::unlinkat(dirFd, entry->d_name, 0);
  }
  ::closedir(dir);
}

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
};

// The check: where `path` leads, and whether the file there may be replaced.
WriteResult CheckTarget(const std::string& path, Target& target) {
  int error = 0;
  const std::optional<Resolved> resolved = ResolveLinks(path, error);
  if (!resolved) return WriteResult{false, SystemError("Cannot reach the file", error)};
  if (resolved->ForeignLink)
    return WriteResult{false, "Cannot replace the file: the link belongs to another user"};
  target.Path = resolved->Target;
  target.Folder = FolderOf(target.Path);
  target.Prefix = TemporaryPrefix(NameOf(target.Path));

  struct stat old {};
  target.Exists = ::stat(target.Path.c_str(), &old) == 0;
  if (!target.Exists) {
    if (errno != ENOENT) return WriteResult{false, SystemError("Cannot examine the file", errno)};
    target.Mode = NewFileMode();
    return WriteResult{true, {}};
  }
  if (S_ISDIR(old.st_mode))
    return WriteResult{false, SystemError("Cannot replace the file", EISDIR)};
  if (!S_ISREG(old.st_mode))
    return WriteResult{false, "Cannot replace the file: it is not a regular file"};
  if (resolved->ViaLink && old.st_uid != ::geteuid())
    return WriteResult{false, "Cannot replace the file: the link leads to a file of another user"};
  if (!Writable(target.Path, old))
    return WriteResult{false, "Cannot replace the file: it is read-only"};
  target.Mode = old.st_mode & 07777;
  target.Owner = old.st_uid;
  target.Group = old.st_gid;
  return WriteResult{true, {}};
}

// All of `content` through as many writes as it takes; 0, or the error.
int WriteAll(int fd, std::string_view content, FileOps& ops) {
  while (!content.empty()) {
    const long written = ops.Write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (written == 0) return EIO;
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// The write: `content` in a new temporary file beside the target, with the
// old file's owner and permissions, flushed and closed; its name goes into
// `temporary`. On any failure the temporary file is removed again.
WriteResult WriteTemporary(const Target& target, std::string_view content, FileOps& ops,
                           std::string& temporary) {
  temporary = target.Folder + "/" + target.Prefix + std::string(kTemporaryTail);
  const int fd = ops.CreateTemporary(temporary.data());
  if (fd < 0)
    return WriteResult{false, SystemError("Cannot create a temporary file in the folder", errno)};
  Descriptor file(fd);
  const auto fail = [&](std::string_view what, int code) {
    file.Close();
    ::unlink(temporary.c_str());
    return WriteResult{false, SystemError(what, code)};
  };

  if (const int error = WriteAll(file.Get(), content, ops); error != 0)
    return fail("Cannot write the file", error);
  // Keep the owner and group where allowed (only root may give a file away);
  // before fchmod, since a change of owner clears the set-id bits.
  if (target.Exists && (target.Owner != ::geteuid() || target.Group != ::getegid())) {
    [[maybe_unused]] const int ignored = ::fchown(file.Get(), target.Owner, target.Group);
  }
  if (::fchmod(file.Get(), target.Mode) != 0)
    return fail("Cannot set the file's permissions", errno);
  if (ops.Sync(file.Get()) != 0) return fail("Cannot flush the file to disk", errno);
  if (ops.Close(file.Release()) != 0) {
    const int code = errno;
    ::unlink(temporary.c_str());
    return WriteResult{false, SystemError("Cannot close the file", code)};
  }
  return WriteResult{true, {}};
}

// The commit: the temporary file renamed over the target, then what killed
// saves left behind taken away and the rename made durable.
WriteResult CommitTemporary(const Target& target, const std::string& temporary, FileOps& ops) {
  if (ops.Rename(temporary.c_str(), target.Path.c_str()) != 0) {
    const int code = errno;
    ::unlink(temporary.c_str());
    return WriteResult{false, SystemError("Cannot replace the file", code)};
  }
  RemoveStaleTemporaries(target.Folder, target.Prefix);
  // The new file is in place and flushed whatever this gives, so a failure
  // here does not make the save a failure.
  const int folder = ::open(target.Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ops.SyncFolder(folder);
    ::close(folder);
  }
  return WriteResult{true, {}};
}

}  // namespace

WriteResult WriteFileAtomically(const std::string& path, std::string_view content, FileOps& ops) {
  Target target;
  if (WriteResult checked = CheckTarget(path, target); !checked.Ok) return checked;
  std::string temporary;
  if (WriteResult written = WriteTemporary(target, content, ops, temporary); !written.Ok)
    return written;
  return CommitTemporary(target, temporary, ops);
}

WriteResult WriteFileAtomically(const std::string& path, std::string_view content) {
  FileOps ops;
  return WriteFileAtomically(path, content, ops);
}

}  // namespace penwick
