#include "FileOps.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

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

}  // namespace penwick
