/*
 * Finds this user's own folders, makes and checks them, and reads, replaces and sweeps the files
 * in them. The subfolder functions join a name to a base folder and pass both to UsePrivateFolder,
 * which returns success only after the checks. Reading goes through OpenPrivateFile, and writing
 * fills a temporary from MakeLockedTemporary, then renames it into place. That temporary's lock is
 * what SweepLeftTemporaries tests to tell a leftover from a write still going on.
 */
#include "PrivateFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "BoundedRead.h"
#include "FileOps.h"
#include "PosixFile.h"

namespace penwick {
namespace {

// O_NOFOLLOW makes the open fail with ELOOP when the last part of the path is a link, and
// O_NONBLOCK keeps a FIFO from holding up the open before its type can be checked.
constexpr int kOpenFlags = O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK;

Failure FolderRefused(const std::string& folder, std::string_view why) {
  return Failure{"The folder " + folder + " cannot be used: " + std::string(why)};
}

// One folder, as it is now.
Result<> CheckFolder(const std::string& folder) {
  struct stat info {};
  // lstat looks at the link itself, so a link to a folder fails the S_ISDIR test instead of
  // passing for its target.
  if (::lstat(folder.c_str(), &info) != 0) return FolderRefused(folder, std::strerror(errno));
  if (!S_ISDIR(info.st_mode)) return FolderRefused(folder, "it is not a folder");
  if (info.st_uid != ::geteuid()) return FolderRefused(folder, "it belongs to another user");
  if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    return FolderRefused(folder, "other users may write in it");
  return {};
}

// Penwick's folder under the base folder `variable` names when that is an
// absolute path, else under $HOME + `fallback`; empty without either.
std::string OwnFolder(const char* variable, std::string_view fallback) {
  const char* base = std::getenv(variable);
  if (base && base[0] == '/') return std::string(base) + "/penwick";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + std::string(fallback) + "/penwick";
  return {};
}

Result<std::string> Subfolder(const std::string& root, std::string_view name) {
  // An empty root means that neither variable gave an absolute path. It must stop here, or a name
  // would be joined to "/" and land at the top of the file system.
  if (root.empty()) return Failure{"There is no home folder for Penwick's files"};
  const std::string folder = name.empty() ? root : root + "/" + std::string(name);
  if (Result<> used = UsePrivateFolder(root, folder); !used) return Failure{used.Error()};
  return folder;
}

}  // namespace

std::string StateFolder() {
  return OwnFolder("XDG_STATE_HOME", "/.local/state");
}

std::string DataFolder() {
  return OwnFolder("XDG_DATA_HOME", "/.local/share");
}

std::string ConfigFolder() {
  return OwnFolder("XDG_CONFIG_HOME", "/.config");
}

bool IsUsablePrivateFolder(const std::string& root, const std::string& folder) {
  struct stat info {};
  // The lstat must come first, because UsePrivateFolder would make a missing folder.
  return !folder.empty() && ::lstat(folder.c_str(), &info) == 0 &&
         UsePrivateFolder(root, folder).Ok();
}

// Works from the top down. For root /h/.local/state/penwick and folder
// /h/.local/state/penwick/recovery, it makes /h/.local/state if missing, without checking its
// owner or mode, then makes and checks penwick, then recovery. A failure stops the walk, so
// nothing is made below a refused folder.
Result<> UsePrivateFolder(const std::string& givenRoot, const std::string& folder) {
  // A folder outside the root (a test's own) is checked alone.
  const std::string& root =
      !givenRoot.empty() && folder.starts_with(givenRoot) ? givenRoot : folder;
  const std::size_t slash = root.rfind('/');
  // A root directly under "/" has no parent to make.
  if (slash != std::string::npos && slash > 0) {
    if (const int error = MakePrivateFolders(root.substr(0, slash)); error != 0)
      return Failure{SystemError("Cannot make the folder " + root.substr(0, slash), error)};
  }
  // Each folder checked before anything is made in it.
  for (std::size_t at = root.size(); at <= folder.size(); ++at) {
    // Stops at the end of the root, at each later slash and at the end of the folder, so each pass
    // handles one whole path component.
    if (at != folder.size() && folder[at] != '/') continue;
    const std::string part = folder.substr(0, at);
    // EEXIST says only that something has the name; CheckFolder then decides whether it is a
    // folder fit for use.
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
      return Failure{SystemError("Cannot make the folder " + part, errno)};
    if (Result<> checked = CheckFolder(part); !checked) return checked;
  }
  return {};
}

Result<std::string> StateSubfolder(std::string_view name) {
  return Subfolder(StateFolder(), name);
}

Result<std::string> DataSubfolder(std::string_view name) {
  return Subfolder(DataFolder(), name);
}

Result<std::string> ConfigSubfolder(std::string_view name) {
  return Subfolder(ConfigFolder(), name);
}

Result<int> OpenPrivateFile(const std::string& path, int flags) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | kOpenFlags, 0600);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    if (errno == ELOOP) return Failure{"Cannot open " + path + ": it is a symbolic link"};
    return Failure{SystemError("Cannot open " + path, errno)};
  }
  // From here each failure return closes the descriptor, and Release at the end hands it to the
  // caller still open.
  Descriptor file(fd);
  struct stat info {};
  if (::fstat(fd, &info) != 0) return Failure{SystemError("Cannot examine " + path, errno)};
  if (!S_ISREG(info.st_mode)) return Failure{"Cannot open " + path + ": it is not a regular file"};
  // The mode given to open counts only for a new file and is narrowed by the umask, so the bits
  // are set again here. An own file with 0644 becomes 0600; another user's file keeps its bits,
  // since changing them takes its owner or a privileged process.
  if (info.st_uid == ::geteuid() && (info.st_mode & 07777) != 0600 && ::fchmod(fd, 0600) != 0)
    return Failure{SystemError("Cannot make " + path + " private", errno)};
  return file.Release();
}

Result<std::string> ReadPrivateFile(const std::string& path, std::size_t limit) {
  Result<int> opened = OpenPrivateFile(path, O_RDONLY);
  if (!opened) return Failure{opened.Error()};
  Descriptor file(opened.Value());
  struct stat info {};
  // Refuses a file already too large before any of it is read.
  if (::fstat(file.Get(), &info) != 0 || static_cast<std::size_t>(info.st_size) > limit)
    return Failure{"Cannot read " + path + ": it is too large"};
  std::string content;
  // One byte more than the limit is asked for, so a file that grew after the fstat is noticed:
  // with a limit of 65536, reading 65537 bytes means refusal, not a silently cut text.
  if (const int error = ReadUpTo(file.Get(), limit + 1, content); error != 0)
    return Failure{SystemError("Cannot read " + path, error)};
  if (content.size() > limit) return Failure{"Cannot read " + path + ": it is too large"};
  return content;
}

Result<int> MakeLockedTemporary(const std::string& folder, std::string_view prefix,
                                std::string& path) {
  // The temporary's name is made in this string's own buffer, so the caller's path holds the name
  // to rename or unlink later.
  path = folder + "/" + std::string(prefix) + "XXXXXX";
  FileOps ops;
  const int fd = ops.CreateTemporary(path.data());
  if (fd < 0) {
    const int error = errno;
    Failure failure{SystemError("Cannot create a temporary file in " + folder, error)};
    errno = error;  // for a caller that words it its own way
    return failure;
  }
  ::fchmod(fd, 0600);
  return fd;
}

// For /s/payees the temporary is /s/.payees.new- and six letters. It lies in the same folder
// because rename cannot cross file systems. The flush comes before the rename, so the old file
// keeps its name until the new content is on disk.
Result<> WritePrivateFile(const std::string& path, std::string_view content) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  std::string temporary;
  Result<int> made = MakeLockedTemporary(folder, "." + name + ".new-", temporary);
  if (!made) return Failure{made.Error()};  // errno kept for the caller
  // Holds the descriptor, and the lock with it, until the function returns, so a sweep cannot take
  // the temporary before its rename.
  Descriptor file(made.Value());
  FileOps plain;
  int error = WriteAll(file.Get(), content, plain);
  if (error == 0 && ::fsync(file.Get()) != 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    Failure failure{SystemError("Cannot write " + path, error)};
    // Set after the unlink and the message, which may change errno; the Descriptor's destructor
    // then preserves it.
    errno = error;  // for a caller that words it its own way
    return failure;
  }
  return {};
}

void SweepLeftTemporaries(const std::string& folder, std::string_view prefix) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const int dirFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    // A name equal to the prefix is passed over. With the prefix ".", this skips the entry ".";
    // ".." gets past here but fails the regular file test.
    if (name.size() <= prefix.size() || !name.starts_with(prefix)) continue;
    struct stat info {};
    if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
    Descriptor file(::openat(dirFd, entry->d_name, O_RDONLY | kOpenFlags));
    // A live writer still holds its lock, so the attempt fails at once and the file stays. A
    // killed writer's lock went when the system closed its descriptors.
    if (file.Get() < 0 || ::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) continue;
    // Still the file looked at, under the lock: not one renamed away meanwhile.
    struct stat locked {};
    struct stat named {};
    if (::fstat(file.Get(), &locked) != 0 ||
        ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        locked.st_dev != named.st_dev || locked.st_ino != named.st_ino)
      continue;
    ::unlinkat(dirFd, entry->d_name, 0);
  }
  ::closedir(dir);
}

}  // namespace penwick
