// Preloaded by the kill test to stand for a slow disk: every write to a
// regular file goes 1 KiB at a time with a pause after each, and every flush
// waits, so that kills fall inside saves written in place.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>

namespace {

using WriteFunction = ssize_t (*)(int, const void*, size_t);
using SyncFunction = int (*)(int);

bool RegularFile(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

extern "C" ssize_t write(int fd, const void* data, size_t size) {  // NOLINT
  static const auto kReal = reinterpret_cast<WriteFunction>(::dlsym(RTLD_NEXT, "write"));
  if (!RegularFile(fd)) return kReal(fd, data, size);
  const ssize_t written = kReal(fd, data, std::min<size_t>(size, 1024));
  ::usleep(2000);
  return written;
}

extern "C" int fsync(int fd) {  // NOLINT
  static const auto kReal = reinterpret_cast<SyncFunction>(::dlsym(RTLD_NEXT, "fsync"));
  ::usleep(20000);
  return kReal(fd);
}
