/*
 * Passes the file operations of a save to the system, and writes whole buffers through that same
 * interface. Making a temporary file takes more work: it is created without a name, locked, and
 * only then linked under a random name, with a named file as the way out where that is not
 * supported.
 */
#include "FileOps.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FileLinks.h"
#include "PosixFile.h"
#include "core/Assert.h"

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
  const std::size_t length = std::strlen(pattern);
  // The six letters are overwritten in place, so the caller reads the name made from its own
  // buffer.
  PENWICK_ASSERT(length >= 6 && std::string_view(pattern + length - 6) == "XXXXXX");
  const std::string folder = FolderOf(pattern);
  Descriptor file(::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
  if (file.Get() < 0) {
    // These errors mean that unnamed files are not supported here; others, such as a missing
    // folder, are returned as they are.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return -1;
    file.Reset(::mkostemp(pattern, O_CLOEXEC));
    if (file.Get() < 0) return -1;
    while (::flock(file.Get(), LOCK_EX) != 0 && errno == EINTR) {
    }
    return file.Release();
  }
  while (::flock(file.Get(), LOCK_EX) != 0 && errno == EINTR) {
  }
  const std::string self = "/proc/self/fd/" + std::to_string(file.Get());
  constexpr std::string_view kLetters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned char random[6];
    if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return -1;
    for (std::size_t i = 0; i < 6; ++i)
      pattern[length - 6 + i] = kLetters[random[i] % kLetters.size()];
    // Following the /proc entry gives the open, unnamed file its name. linkat never replaces a
    // file, so a name already taken gives EEXIST and new letters are drawn.
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, pattern, AT_SYMLINK_FOLLOW) == 0)
      return file.Release();
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}
int FileOps::Close(int fd) {
  return ::close(fd);
}
int FileOps::SyncFolder(int fd) {
  return ::fsync(fd);
}

int WriteAll(int fd, std::string_view content, FileOps& ops) {
  while (!content.empty()) {
    const long written = ops.Write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    // A write that takes nothing would otherwise repeat without end.
    if (written == 0) return EIO;
    // A write may be short: after 4 of 10 bytes, the next one starts at the fifth.
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace penwick
